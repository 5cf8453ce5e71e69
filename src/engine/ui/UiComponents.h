#pragma once

namespace engine {

// Registers canvases, graphics, widgets, layout and UI events for scenes and templates.
void RegisterUiComponents();

}  // namespace engine
