#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {

class World;

// What a frame shows, as rectangles in screen pixels (origin bottom-left, y up), so a test can
// check where things stand without reading pictures: every shown UI graphic that draws
// (colour not fully transparent; a text only with something to say) as "ui", every shown
// skeleton as "skeleton" (its posed outline seen by the main camera), and the screen point
// of every shown object outside a canvas as "point". Each entry carries the object's path; a
// text also its words' width ("textWidth", pixels at its preferred size).
// "pixelsPerUnit" is the main camera's scale (0 without one).
nlohmann::json DrawnLayout(World& world);
// DrawnLayout written as JSON; false when the file could not be written.
bool WriteDrawnLayout(World& world, const std::filesystem::path& file);

}  // namespace engine
