#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class Transform;
}

namespace Root {

enum class Direction : int { West = 0, East = 1, South = 2, North = 3 };

enum class SpriteName : int { Empty = 0, Plain = 1, DeadEnd = 2, ThreeWay = 3, Turning = 4 };

// One pipe of the build path: its object carries the element button the player taps.
struct BuildPathElement {
    engine::Weak<engine::Transform> Tr;
    SpriteName spriteName = SpriteName::Empty;
    std::vector<Direction> CorrectDirections;  // empty: any orientation will do
    Direction currentDirection = Direction::North;
    Direction initialDirection = Direction::North;
    float RotationTolerance = 0;

    // The orientation's z angle: clockwise from North 0 to West -270.
    static float OrientationAngle(Direction direction);
    // Turns the piece to the direction (0 for a value that is none) and its label upright.
    void SetStableRotation(Direction direction);
    // A quarter turn clockwise, read to the nearest quarter turn.
    void Rotate();
    void RestartElement() { SetStableRotation(initialDirection); }
    static Direction GetElementOppositeDirection(Direction direction);
    // Not facing an accepted way: a single accepted way must be faced, and every way of a
    // longer list must be faced or opposed.
    bool IsWrong() const;

    static int GetSpriteIndex(SpriteName name);
    static float GetAngle(Direction direction);
    // The direction of a z angle, to the nearest quarter turn.
    static Direction GetDirection(float angle);
    void SetTransform(engine::Transform* tr) { Tr.Reset(tr); }
};

// Pipe laying: every tap turns a pipe a quarter turn clockwise; when each pipe faces an
// accepted way the water flows and the run is won.
class MinigameBuildPath : public ROOT_Minigame {
public:
    // Pieces that may start the right way round before later ones are rolled once more.
    static constexpr int kMaxCorrectAtStart = 5;
    static constexpr float kAutoPlayStep = 0.2f;

    std::vector<BuildPathElement> elements;
    std::vector<engine::Sprite> availableSprites;
    std::vector<Direction> availableAngles{Direction::West, Direction::East, Direction::South, Direction::North};
    int availableCorrectAngles = 0;
    bool _allowRotation = true;
    bool _minigameComplete = false;
    float rotationIncrement = 30;
    float RotationTime = 1;
    int allowedRotationRepetitions = 0;

    void OnStart() override;
    engine::Routine AutoPlayToFinish() override;
    void OnMinigameRestart() override;
    void OnButtonDown(MinigameElementButton* button) override;
    void OnButtonUp(MinigameElementButton* button) override;

    bool IsSolved() const;
    void InitiateVictoryEnding();
    engine::Sprite GetSpriteByIndex(int index) const;

private:
    BuildPathElement* ElementOf(const engine::Transform* transform);
};

}  // namespace Root
