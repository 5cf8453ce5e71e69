/*
 * Declares the drag-and-drop board in two layers: scene fields that describe the possible pairs,
 * spawn points and rules, and run state that holds the elements and slots of one launch. Scene
 * objects are held through Weak, while the run's own records are owned by _elements and _slots.
 * Those vectors store unique_ptr, so a record keeps its address when its vector grows, and the raw
 * pointers between records rely on that. Input arrives through the three button overrides, and the
 * carried element is remembered in _draggedElement between them.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_BackgroundBasedMinigame.h"

namespace engine {
// The Weak fields need just these names here; code that calls into the types has to include their
// full headers.
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Root {

class ROOT_DraggedAndDropped;

// The drag-and-drop minigame: the player carries pieces onto their own slots. Each launch
// picks a subset of the configured pairs, may scatter the pieces or deal them onto shuffled
// spawn points, and is won when every piece is placed or every slot holds one.
class ROOT_MinigameDragAndDrop : public ROOT_BackgroundBasedMinigame {
public:
    // The two conditions part ways when elements share a slot: with three elements on two slots,
    // both slots can hold one while the third element is still loose.
    enum class VictoryCondition { PlaceAllElements = 0, FillAllSlots = 1 };
    enum class ObjectsUsing { NormalPlacement = 0, SpawnPointsPlacement = 1 };
    // The values line up as bits: 1 is the loose elements, 2 the placed ones, and 1 | 2 = 3 covers
    // both groups.
    enum class PositionResetGroup { None = 0, ElementsNotPlacedInSlots = 1, ElementsPlacedInSlots = 2, AllElements = 3 };
    enum class DragType { Pivot = 0, Offset = 1 };

    struct ElementPair {
        engine::Weak<ROOT_DraggedAndDropped> draggedElement;
        engine::Weak<engine::GameObject> slotObject;
        engine::Weak<engine::Transform> placeForElement;
    };
    struct SpawnPoint {
        engine::Weak<engine::Transform> draggedObjectsSpawnPoint;
        engine::Weak<engine::Transform> slotObjectsSpawnPoint;
    };

    // What "_UseHighlight" switches on a sprite: the engine's sprites have no material
    // properties, so the override is kept here and shown as a tint.
    struct HighlightOverride {
        engine::Weak<engine::SpriteRenderer> renderer;
        engine::Color baseColor;
        int useHighlight = 0;
        void Apply(bool on);
    };

    // The unique_ptr makes a slot movable but not copyable, so there is one record for a slot and
    // one count to keep right.
    struct Slot {
        engine::Weak<engine::GameObject> SceneObject;
        int Count = 0;
        bool ConstHighlight = false;
        std::unique_ptr<HighlightOverride> highlight;  // none without a renderer

        explicit Slot(engine::GameObject* object, bool constHighlight);
        int InitialCount() const { return initialCount_; }
        // Sets the count and its reference value together, so the slot reads as unfilled
        // afterwards. Calling it in the middle of a run forgets what the slot already holds.
        void SetInitialCount(int count) {
            initialCount_ = count;
            Count = count;
        }
        // True from the first element on, not when the slot is full. With an initial count of 2
        // the slot is unfilled at Count 2, and filled at Count 1 as well as at Count 0.
        bool Filled() const { return Count < initialCount_; }
        void ResetCount() { Count = initialCount_; }
        void SetHighlight(bool on);
        engine::Vec3 Position() const;

    private:
        int initialCount_ = 0;
    };

    struct Element {
        engine::Weak<ROOT_DraggedAndDropped> Button;
        // Points into _slots without owning, and several elements may point to the same slot. It
        // is valid only while _slots keeps that record, so the two vectors have to be emptied
        // together.
        Slot* slot = nullptr;
        engine::Weak<engine::Transform> FilledElementPlace;
        bool Placed = false;
        bool HighlightSlot = false;
        bool ConstHighlight = false;
        engine::Weak<engine::BoxCollider2D> BoxCollider;
        engine::Weak<engine::Transform> Transform;
        engine::Vec3 OriginalPosition;
        engine::Vec3 Scale{1, 1, 1};
        // Starts as null, so it has to be checked before use.
        std::unique_ptr<HighlightOverride> highlight;

        Element(ROOT_DraggedAndDropped* button, Slot* slot, engine::Transform* place, bool highlightSlot, bool constHighlight);
        void SetHighlight(bool on);
        engine::GameObject* Object() const;
        engine::Vec3 Position() const;
        void SetPosition(engine::Vec3 at);
        void SetScale(engine::Vec3 scale);
    };

    using OnVictory = engine::Event<>;
    using OnProperSlotPicked = engine::Event<engine::GameObject*>;
    using OnWrongSlotPicked = engine::Event<engine::GameObject*>;
    using OnElementPicked = engine::Event<engine::GameObject*>;

    static constexpr float CAMERA_PADDING = 0.1f;
    static constexpr float Z_SHIFT = 0.01f;
    static constexpr const char* UseHighlight = "_UseHighlight";

    // --- Scene fields ---
    VictoryCondition victoryCondition = VictoryCondition::PlaceAllElements;
    ObjectsUsing objectsUsing = ObjectsUsing::NormalPlacement;
    bool withDisappearing = false;
    bool initialiseElementsBehindBackground = true;
    float slotFillingDistance = 0.1f;
    bool useObjectsCount = true;
    int objectsCount = 1;
    bool placeRandomly = false;
    float horizontalBoundariesDistance = 0;
    float verticalBoundariesDistance = 0;
    float outOfBoundObjectPercentage = 0;
    engine::Weak<engine::BoxCollider2D> randomPlacementLimiter;
    float slotFillingDistanceCollisionMultiplayer = 1;
    bool highlightElementsSlots = false;
    bool elementsHighlighted = false;
    bool slotsHighlighted = false;
    bool withFailedDelay = false;
    float failedAttemptDelay = 1;
    PositionResetGroup positionResetGroup = PositionResetGroup::None;
    DragType dragType = DragType::Pivot;
    float maxOutsidePercent = 0.5f;
    float scaleUp = 0;
    std::vector<ElementPair> pairs;
    std::vector<SpawnPoint> spawnPointsPairs;
    OnVictory onVictory;
    OnProperSlotPicked onProperSlotPicked;
    OnWrongSlotPicked onWrongSlotPicked;
    OnElementPicked onElementPicked;

    // --- Run state ---
    std::vector<std::unique_ptr<Element>> _elements;
    // Declared after _elements and therefore destroyed before it. For that moment the elements
    // hold pointers to slots that are gone, which is harmless only because Element has no
    // destructor that follows its slot pointer.
    std::vector<std::unique_ptr<Slot>> _slots;
    // Points into _elements without owning, null while nothing is carried. Emptying _elements has
    // to null it too, or the next hold would work on a freed element.
    Element* _draggedElement = nullptr;
    engine::Vec2 _previousMousePosition;

    // With the defaults this is 0.1 * 1 = 0.1; a multiplier of 2 would double the reach to 0.2 and
    // leave slotFillingDistance as configured.
    float CollisionDistance() const { return slotFillingDistance * slotFillingDistanceCollisionMultiplayer; }
    // xMin, xMax, yMin, yMax.
    std::array<float, 4> RandomPlacementBoundaries() const;

    // Also part of the balance keys that ROOT_MinigameReward builds, such as
    // "star1Time%MinigameDragAndDrop". After a rename the old keys no longer match.
    std::string Name() const override { return "MinigameDragAndDrop"; }
    engine::Routine AutoPlayToFinish() override;
    void OnButtonDown(MinigameElementButton* button) override;
    void OnButtonUp(MinigameElementButton* button) override;
    void OnButtonHold(MinigameElementButton* button) override;
    void Finish(const std::string& levelName, bool interrupted) override;
    void Clear() override;
    void FirstLaunchInitialization() override;
    void EveryLaunchInitialization() override;

    void OnHold();
    void OnUp();
    void MoveActiveElement(float x, float y);
    void CheckSlotsOverlapping();
    // The const of this method doesn't reach through the unique_ptr, so the caller gets a slot it
    // may change.
    Slot* FindOverlappingSlot(const Element& element) const;
    void MoveElementsRandomly();
    bool CheckVictoryConditions() const;

private:
    std::vector<ElementPair> VisibleSlotPairs();
    std::vector<ElementPair> SpawnPointPairs(std::vector<SpawnPoint>& prepared);
    std::vector<ElementPair> UseObjectsCountLimiter(const std::vector<ElementPair>& candidates);
    // Static, so it can't read pairs: the full list and the chosen one both have to be passed in.
    static void HideNotUsed(const std::vector<ElementPair>& input, const std::vector<ElementPair>& chosen);
    void ConnectPairs(const std::vector<ElementPair>& used);
    void PlaceOnSpawnPoints(const std::vector<SpawnPoint>& prepared);
    void WarnOverlappingSlots() const;
    Element* FindElement(const MinigameElementButton* button, bool loose) const;
    void MoveElementToBack(Element& picked);
    void PlaceElement(Element& element);
    void ResetElement(Element& element);
    void ApplyResetGroup();
    std::array<float, 4> CameraRectangle() const;
    engine::Routine VictoryRoutine();
    // The object comes by value because a coroutine outlives the call that started it, and a
    // reference parameter could dangle after the first wait. Weak also allows for the object being
    // destroyed during the delay.
    engine::Routine ReappearAfterDelay(engine::Weak<engine::GameObject> object);
    // The pair shortage is reported once for a launch; the later count warnings would repeat it.
    bool reportedFewerPairs_ = false;
};

}  // namespace Root
