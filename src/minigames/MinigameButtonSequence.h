#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Root {

class ButtonSequenceObjectPlacer;

// One kind of button of the playfield and the marks its correct and wrong presses show.
struct ObjectsData {
    std::string buttonPrefab;  // template with a box collider, an element button, an animator
    engine::Weak<engine::Transform> correctClickIconSpawn;
    int buttonAmount = 0;
    engine::Weak<engine::GameObject> correctCheckmark, failCheckmark;  // made at the start
};

enum class MinigameSettingsMode : int { ClickAndShowNextMode = 0, requireClickOrder = 1, noClickOrder = 2 };

// Buttons scattered over a playfield, pressed in numbered order, in any order, or one at a
// time as each shows. Each correct press ticks the next entry, a wrong one shows the due
// entry's cross for 1.5 s; every tick shown ends the run 1.5 s later.
class MinigameButtonSequence : public ROOT_Minigame {
public:
    std::vector<ObjectsData> buttonsToSpawn;
    MinigameSettingsMode minigameMode = MinigameSettingsMode::requireClickOrder;
    engine::Weak<engine::Image> minigameBackground;
    engine::Vec2 minDistanceFromBorder{};
    std::string checkMarkPrefab, failMarkPrefab;
    engine::Color validButtonToPressColor = engine::Color::White();
    engine::Color nonValidButtonToPressColor = engine::Color::White();
    engine::Weak<engine::GameObject> missMarker;  // has an animator

    std::vector<engine::Weak<MinigameElementButton>> buttonsToPress;
    std::vector<engine::Weak<engine::GameObject>> buttonsToPressObjects;
    std::vector<engine::Rect> buttonsBounds;
    std::vector<engine::Weak<engine::Text>> numberIndicators;
    int buttonsPressedCount = 0;
    int currentActiveButtonIndex = 0;

    MinigameButtonSequence();
    ~MinigameButtonSequence() override;

    void Awake() override;
    void OnStart() override;
    void OnButtonUp(MinigameElementButton* button) override;

    bool AllButtonsPressed() const;
    void SpawnObjects();
    void RestoreButtons();
    void PrepareCheckmarks();
    void ApplyNumberIndicators();
    void ShowNextButton();
    void ShowCorrectClickIcon(bool correct);
    static void HideCheckmark(engine::GameObject* object);
    engine::Routine FinishAfterDelay(float seconds);
    engine::Routine HideCheckmarkAfterDelay(engine::Weak<engine::GameObject> object, float seconds);
    void ShowFalseWithAnimationName(const std::string& trigger);

    engine::Rect SpawnAreaBounds() const { return spawnBounds_; }
    engine::Vec2 SpawnAreaOffset() const { return spawnOffset_; }

private:
    engine::BoxCollider2D* SpawnArea() const;
    void EnableCollider(size_t index, bool enable);

    bool spawned_ = false;
    std::unique_ptr<ButtonSequenceObjectPlacer> objectPlacer_;
    engine::Rect spawnBounds_{};
    engine::Vec2 spawnOffset_{};
    engine::RoutineHandle hideCross_;
    bool finishing_ = false;
};

// Scatters the buttons over the spawn area, keeping them apart and inside it.
class ButtonSequenceObjectPlacer {
public:
    int objectsToSpawnCount = 0;
    engine::Weak<engine::Image> playfield;
    engine::Vec2 playfieldSize{};
    std::array<int, 2> chunksDimensionsLengths{};
    float chunkWidth = 0, chunkHeight = 0;
    std::vector<int> chosenChunksNumbers;

    static constexpr float kMinDistance = 2.4f;
    static constexpr int kRedraws = 102;

    ButtonSequenceObjectPlacer(int count, engine::Image* field, engine::Vec2 margin);
    void PlaceObjectsOnRandomSpots(const std::vector<engine::GameObject*>& objects, engine::Rect spawnBounds,
                                   const engine::GameObject& minigame, const std::vector<engine::Rect>& bounds,
                                   engine::Vec2 offset);
    static bool CheckPositionInOtherObjects(const engine::GameObject& object, const std::vector<engine::GameObject*>& placed);
    static void FixPositionInsideBounds(engine::GameObject& object, engine::Rect bounds, const engine::GameObject& minigame,
                                        engine::Rect spawnBounds, int depth, engine::Vec2 offset);
};

}  // namespace Root
