#pragma once
#include <array>
#include <string>

#include <optional>

#include "content/TimelineSheet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Root {

class ROOT_PathTarget;

// The 26 by 26 grid of a location scene that story rows address by cell ("C7"); its
// transform places the grid in the world. One per location scene; scripts pick the active one.
class StoryGrid : public engine::Component {
public:
    static constexpr engine::Vec2 fieldSize{TimelineSheet::CELL_SIZE, TimelineSheet::CELL_SIZE};
    static constexpr int gridSize = TimelineSheet::GRID_SIZE;
    static constexpr std::array<char, gridSize> chars{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',
                                                      'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};
    std::string mat;  // material of the debug drawing
    bool _debugMode = false;

    void Start() override;
    // A grid location (x, y, z) in the world: the grid's transform applied to (x, y), z added.
    engine::Vec3 ToWorld(engine::Vec3 location) const;

    // The grid a script row's place is read on: with no active scene named, the one active
    // grid; with one named, the only grid or the first in that scene. Null after a report.
    static StoryGrid* FindGridForPlace(const std::string& place, const std::string& currentSheetActiveScene);
    // Where a TELEPORT row's place is: an active path target's seat or node (target set),
    // else a grid location ("" is the grid's corner) on the grid above. None after a report.
    static std::optional<engine::Vec3> TeleportPosition(const std::string& place, const std::string& currentSheetActiveScene,
                                                        ROOT_PathTarget*& target);
};

}  // namespace Root
