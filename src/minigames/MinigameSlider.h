#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/CrushableObject.h"
#include "minigames/ROOT_Minigame.h"
#include "minigames/SliderScript.h"

namespace engine {
class GameObject;
}

namespace Root {

class GridBuilder;

// A sliding puzzle: the token slides the way a pad points until an obstacle stops it on the
// cell before; the goal cell wins, open space sends it off the screen and the puzzle starts
// over. Crackable obstacles crack when the token bumps into them.
class MinigameSlider : public ROOT_Minigame {
public:
    static constexpr int crushesCanTake = 3;
    // The physics layer the slide rays test.
    static constexpr const char* kRayLayer = "StoryPopup";

    engine::Weak<engine::GameObject> slider;
    std::string TargetPrefab;
    std::string CrushableObsticlePrefab;
    int PlayerSpawnPositionIndex = 0;
    int TargetPositionIndex = 0;
    std::vector<int> CrushableObsticlePositionIndexes;
    std::vector<int> invisibleWallsIndexes;
    bool enableWalls = false;
    float speed = 5;
    OnSliderMove onSliderMove;
    OnSliderBump onSliderBump;
    OnCrushableCrush onCrushableCrush;

    engine::Weak<GridBuilder> _grid;
    std::vector<engine::Weak<engine::GameObject>> CrushableObsticles;
    engine::Weak<SliderScript> sliderScript;
    engine::Weak<engine::GameObject> target;
    engine::Weak<engine::GameObject> tmpObjectToCrush;
    int positionIndex = 0, currentPositionIndex = 0;
    engine::Vec3 destination;
    SliderDirection _sliderDirection = SliderDirection::Up;
    bool minigameStarted = false, blockInput = false, onSuccesInitialized = false;

    void OnStart() override;
    engine::Routine AutoPlayToFinish() override;
    void OnMinigameRestart() override;
    void OnRightMiniGame() override { OnPad(SliderDirection::Right); }
    void OnLeftMiniGame() override { OnPad(SliderDirection::Left); }
    void OnUpMiniGame() override { OnPad(SliderDirection::Up); }
    void OnDownMiniGame() override { OnPad(SliderDirection::Down); }
    void OnUpdate(float deltaTime) override;

    void FillObsticlesDictionary(const std::vector<engine::GameObject*>& objects);
    void ShowWalls(bool show);
    void SetCrushableObjects();
    void OnDirectionEvent(SliderDirection direction);
    static engine::Vec2 GetVectorDirection(SliderDirection direction);
    // The cell before the obstacle at obstacleIndex, coming from the given direction; -1 off the grid.
    int getPositionIndexByDirectionAndTargetElementPosition(SliderDirection direction, int obstacleIndex) const;
    void SetPositionToTargetAndMove();
    void SetPositionAndLose(engine::Vec3 direction);
    // For the scene's events.
    void CrushActiveObject();
    void ResetAllCrushableObjects();
    void OnFinish();

private:
    void OnPad(SliderDirection direction);
    void PlaceToken();
    bool ValidIndex(int index, const char* what) const;
    bool StartMove(engine::Vec3 to);
    std::vector<engine::Weak<CrushableObject>> crushables_;
    bool crushBound_ = false;  // made once, placed at every start
};

}  // namespace Root
