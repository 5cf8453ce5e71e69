#pragma once

namespace Root {

// Values are stored in scene data: never renumber.
enum class MinigameSoundMarker {
    gearPlacePickup = 0,
    gearRotation = 1,
    pipeRotation = 2,
    pipeWaterFlow = 3,
    colorPick = 4,
    mastermindComplete = 5,
    sliderSlide = 6,
    sliderTargetHit = 7,
    sliderObstacleHit = 8,
    sliderCrushableObjectHit = 9,
    differenceClick = 10,
    aimGunShot = 11,
    objectComplete = 12,
    buttonSequenceClick = 13,
};

}  // namespace Root
