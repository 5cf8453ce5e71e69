/*
 * Runs a puzzle in which taps turn pipe pieces by quarter turns until the whole board lies in
 * accepted ways. OnStart unlocks the board and draws an orientation per piece; a release in
 * OnButtonUp finds the tapped piece by its transform, turns it and tests the board. Tapping and
 * auto play both end in InitiateVictoryEnding, and the two flags they share keep later taps and
 * restarts out. The stored direction, not the live angle, decides whether a piece is right, so
 * turns go through SetStableRotation or Rotate, which set both.
 */
#include "minigames/MinigameBuildPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/MinigameElementButton.h"

namespace Root {

namespace {

// The enum can carry an int outside its four values, and SetStableRotation treats such a value
// separately.
bool Valid(Direction d) { return static_cast<int>(d) >= 0 && static_cast<int>(d) <= 3; }

engine::TextRenderer* Label(engine::Transform& piece) {
    return piece.GetGameObject().GetComponentInChildren<engine::TextRenderer>(true);
}

}  // namespace

// --- Pieces --------------------------------------------------------------------------------

float BuildPathElement::OrientationAngle(Direction direction) {
    switch (direction) {
        case Direction::North: return 0;
        case Direction::East: return -90;
        case Direction::South: return -180;
        case Direction::West: return -270;
    }
    return 0;
}

void BuildPathElement::SetStableRotation(Direction direction) {
    engine::Transform* tr = Tr.Get();
    if (!tr) return;
    if (Valid(direction)) {
        tr->SetRotation(OrientationAngle(direction));
        currentDirection = direction;
    } else {
        tr->SetRotation(0);
    }
    // Comes after the piece has turned, because the label belongs to the piece and would be
    // carried round with it.
    if (engine::TextRenderer* label = Label(*tr)) label->GetTransform().SetRotation(0);
}

void BuildPathElement::Rotate() {
    engine::Transform* tr = Tr.Get();
    if (!tr) return;
    // fmod keeps the sign, so a piece at -90 (East) becomes 270 here; less 90 that is 180, which
    // reads as South.
    float present = std::fmod(tr->Rotation(), 360.0f);
    if (present < 0) present += 360;
    currentDirection = GetDirection(present - 90);
    // Snapped to its quarter: taps never gather a drift.
    tr->SetRotation(OrientationAngle(currentDirection));
}

Direction BuildPathElement::GetElementOppositeDirection(Direction direction) {
    switch (direction) {
        case Direction::West: return Direction::East;
        case Direction::East: return Direction::West;
        case Direction::South: return Direction::North;
        case Direction::North: return Direction::South;
    }
    return direction;
}

// A piece without a list is never wrong. With {West, East} it passes facing either of them and
// fails facing North, as neither entry lies on that axis.
bool BuildPathElement::IsWrong() const {
    if (CorrectDirections.empty()) return false;
    if (CorrectDirections.size() == 1) return currentDirection != CorrectDirections.front();
    return std::any_of(CorrectDirections.begin(), CorrectDirections.end(), [this](Direction d) {
        return d != currentDirection && d != GetElementOppositeDirection(currentDirection);
    });
}

// The result is not the enum's own number: DeadEnd is 2 but picks index 4, ThreeWay is 3 but picks
// 2.
int BuildPathElement::GetSpriteIndex(SpriteName name) {
    switch (name) {
        case SpriteName::Plain: return 1;
        case SpriteName::DeadEnd: return 4;
        case SpriteName::ThreeWay: return 2;
        case SpriteName::Turning: return 3;
        default: return 0;
    }
}

// West is 90 here and -270 in OrientationAngle: the same orientation, one full turn apart.
float BuildPathElement::GetAngle(Direction direction) {
    switch (direction) {
        case Direction::West: return 90;
        case Direction::East: return -90;
        case Direction::South: return -180;
        default: return 0;
    }
}

Direction BuildPathElement::GetDirection(float angle) {
    // Quarter turns anticlockwise from North: 0 North, 1 West, 2 South, 3 East.
    const long quarter = ((std::lround(angle / 90.0f) % 4) + 4) % 4;
    // The order must match the quarter count. An angle of -90 rounds to -1, and adding 4 makes it
    // 3, East; without that the C++ remainder stays negative and would index before the table.
    static constexpr Direction kByQuarter[4] = {Direction::North, Direction::West, Direction::South, Direction::East};
    return kByQuarter[quarter];
}

// --- A run ---------------------------------------------------------------------------------

void MinigameBuildPath::OnStart() {
    ROOT_Minigame::OnStart();
    ToggleRestartPad(true);
    // Every launch is a fresh puzzle: a won one is not left locked, nor its count of pieces
    // that started right.
    _allowRotation = true;
    _minigameComplete = false;
    availableCorrectAngles = 0;
    engine::Random& random = engine::Random::Of(engine::World::Current());
    auto pick = [&] { return availableAngles[static_cast<size_t>(random.Range(0, static_cast<int>(availableAngles.size())))]; };
    // Must precede the first call of pick, which indexes into the list.
    if (availableAngles.empty()) return;
    for (BuildPathElement& e : elements) {
        if (engine::Transform* tr = e.Tr.Get())
            if (engine::TextRenderer* label = Label(*tr)) label->GetGameObject().SetActive(false);
        e.initialDirection = pick();
        e.SetStableRotation(e.initialDirection);
        if (e.IsWrong()) continue;
        // Once five pieces have landed right, a further one is drawn a second time and that draw
        // stands, whatever it is. Pieces that accept any orientation use up the allowance too.
        if (availableCorrectAngles >= kMaxCorrectAtStart) {
            e.initialDirection = pick();
            e.SetStableRotation(e.initialDirection);
        } else {
            ++availableCorrectAngles;
        }
    }
}

BuildPathElement* MinigameBuildPath::ElementOf(const engine::Transform* transform) {
    for (BuildPathElement& e : elements)
        if (transform && e.Tr.Get() == transform) return &e;
    return nullptr;
}

bool MinigameBuildPath::IsSolved() const {
    return std::none_of(elements.begin(), elements.end(), [](const BuildPathElement& e) { return e.IsWrong(); });
}

void MinigameBuildPath::OnButtonDown(MinigameElementButton* /*button*/) {}

void MinigameBuildPath::OnButtonUp(MinigameElementButton* button) {
    if (!button || !_allowRotation) return;
    BuildPathElement* piece = ElementOf(&button->GetTransform());
    if (!piece) return;
    piece->Rotate();
    InvokeClick(&GetGameObject());
    PlayMinigameSound(MinigameSoundMarker::pipeRotation);
    if (IsSolved()) InitiateVictoryEnding();
}

void MinigameBuildPath::InitiateVictoryEnding() {
    PlayMinigameSound(MinigameSoundMarker::pipeWaterFlow);
    // Locked before the delayed finish starts, so a tap during the wait cannot start a second
    // ending.
    _allowRotation = false;
    _minigameComplete = true;
    StartRoutine(OnMinigameFinishWithDelay());
}

void MinigameBuildPath::OnMinigameRestart() {
    if (_minigameComplete) return;
    for (BuildPathElement& e : elements) e.RestartElement();
    ROOT_Minigame::OnMinigameRestart();
}

engine::Routine MinigameBuildPath::AutoPlayToFinish() {
    // The routine pauses between pieces, so taps and restarts are shut out before the first turn.
    _allowRotation = false;
    _minigameComplete = true;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i].IsWrong()) continue;
        // The list has an entry here, since IsWrong is false for an empty one.
        elements[i].SetStableRotation(elements[i].CorrectDirections.front());
        PlayMinigameSound(MinigameSoundMarker::pipeRotation);
        co_await engine::WaitSeconds{kAutoPlayStep};
    }
    InitiateVictoryEnding();
}

engine::Sprite MinigameBuildPath::GetSpriteByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(availableSprites.size())) return {};
    return availableSprites[static_cast<size_t>(index)];
}

}  // namespace Root
