#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "minigames/MinigameBuildPath.h"

namespace Root {

// A scene helper beside a path piece: it keeps the piece's z angle as the scene set it
// (0 to 360 degrees) and the orientations the piece is meant to take.
class RotateEncreaser : public engine::Component {
public:
    float RotationTolerance = 0;
    std::vector<Direction> correctPositions;

    void Start() override;
};

}  // namespace Root
