/*
 * Runs a game of carrying pieces to the slots they belong to. Each launch narrows the configured
 * pairs, hides the rest, and builds one record per used piece and per distinct slot; dragging then
 * works on these records. Piece buttons and the background share one carried-piece pointer: a
 * press sets it, holds move the piece and update highlights, and a release from either source
 * places the piece or applies the reset policy, then clears it. A placement that meets the victory
 * condition starts the ending. Clearing returns pieces to their recorded positions, because the
 * next launch reads them from the scene.
 */
#include "minigames/ROOT_MinigameDragAndDrop.h"

#include <algorithm>

#include "core/Extensions.h"
#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/ROOT_DraggedAndDropped.h"
#include "ui/ClickCallback.h"

namespace Root {

namespace {

constexpr int kPlacementAttempts = 10;
// How "_UseHighlight" = 1 shows on a sprite.
constexpr engine::Color kHighlightTint{1.0f, 0.92f, 0.45f, 1.0f};

// A pair needs both a live piece and a live slot; placeForElement is optional, since OnUp falls
// back to the slot's own position.
bool Usable(const ROOT_MinigameDragAndDrop::ElementPair& pair) { return pair.draggedElement.Get() && pair.slotObject.Get(); }

// Pairs are compared by the objects they resolve to, so two list entries naming the same piece,
// slot and place count as one: choosing either keeps both from being hidden.
bool SamePair(const ROOT_MinigameDragAndDrop::ElementPair& a, const ROOT_MinigameDragAndDrop::ElementPair& b) {
    return a.draggedElement.Get() == b.draggedElement.Get() && a.slotObject.Get() == b.slotObject.Get() &&
           a.placeForElement.Get() == b.placeForElement.Get();
}

// Gives null for an object without a sprite renderer, which is why both SetHighlight methods test
// the pointer first. The sprite's colour at this moment becomes the base that switching the
// highlight off returns to.
std::unique_ptr<ROOT_MinigameDragAndDrop::HighlightOverride> OverrideFor(engine::GameObject* object) {
    engine::SpriteRenderer* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return nullptr;
    auto highlight = std::make_unique<ROOT_MinigameDragAndDrop::HighlightOverride>();
    highlight->renderer.Reset(renderer);
    highlight->baseColor = renderer->color;
    return highlight;
}

void SetDepth(engine::Transform& transform, float z) {
    const engine::Vec3 at = transform.Position();
    transform.SetPosition({at.x, at.y, z});
}

}  // namespace

// --- Records -------------------------------------------------------------------------------

void ROOT_MinigameDragAndDrop::HighlightOverride::Apply(bool on) {
    // The flag is updated even when the sprite is gone; only the colour change depends on the
    // renderer.
    useHighlight = on ? 1 : 0;
    engine::SpriteRenderer* sprite = renderer.Get();
    if (!sprite) return;
    engine::Color tint = on ? kHighlightTint : baseColor;
    // The tint replaces the colour but keeps the sprite's own alpha, so a half-transparent sprite
    // stays so: a base alpha of 0.5 gives (1, 0.92, 0.45, 0.5).
    tint.a = baseColor.a;
    sprite->color = tint;
}

ROOT_MinigameDragAndDrop::Slot::Slot(engine::GameObject* object, bool constHighlight)
    : SceneObject(object), ConstHighlight(constHighlight), highlight(OverrideFor(object)) {}

// With ConstHighlight set, a request to switch off still leaves the tint on, so callers can clear
// highlights without checking for permanently lit slots.
void ROOT_MinigameDragAndDrop::Slot::SetHighlight(bool on) {
    if (highlight) highlight->Apply(ConstHighlight || on);
}

// A slot whose object has been destroyed reports the default vector, so the distance checks need
// no null test of their own.
engine::Vec3 ROOT_MinigameDragAndDrop::Slot::Position() const {
    const engine::GameObject* object = SceneObject.Get();
    return object ? object->GetTransform().Position() : engine::Vec3{};
}

// The button must not be null, as it is dereferenced at once; ConnectPairs checks that before
// building a record. Position and scale are captured here as the values later resets go back to,
// so the piece has to be in its starting state by now.
ROOT_MinigameDragAndDrop::Element::Element(ROOT_DraggedAndDropped* button, Slot* slotRecord, engine::Transform* place,
                                           bool highlightSlot, bool constHighlight)
    : Button(button), slot(slotRecord), FilledElementPlace(place), HighlightSlot(highlightSlot), ConstHighlight(constHighlight) {
    engine::GameObject& object = button->GetGameObject();
    BoxCollider.Reset(object.GetComponent<engine::BoxCollider2D>());
    // Transform has to be set before OriginalPosition is read, because Position() goes through it
    // and would otherwise give the default vector.
    Transform.Reset(button->cachedTransform ? button->cachedTransform : &object.GetTransform());
    OriginalPosition = Position();
    Scale = Transform.Get()->LocalScale();
    highlight = OverrideFor(&object);
    SetHighlight(false);
}

void ROOT_MinigameDragAndDrop::Element::SetHighlight(bool on) {
    if (highlight) highlight->Apply(ConstHighlight || on);
}

engine::GameObject* ROOT_MinigameDragAndDrop::Element::Object() const {
    ROOT_DraggedAndDropped* button = Button.Get();
    return button ? &button->GetGameObject() : nullptr;
}

engine::Vec3 ROOT_MinigameDragAndDrop::Element::Position() const {
    const engine::Transform* transform = Transform.Get();
    return transform ? transform->Position() : engine::Vec3{};
}

void ROOT_MinigameDragAndDrop::Element::SetPosition(engine::Vec3 at) {
    if (engine::Transform* transform = Transform.Get()) transform->SetPosition(at);
}

void ROOT_MinigameDragAndDrop::Element::SetScale(engine::Vec3 scale) {
    if (engine::Transform* transform = Transform.Get()) transform->SetLocalScale(scale);
}

// --- Set-up --------------------------------------------------------------------------------

void ROOT_MinigameDragAndDrop::FirstLaunchInitialization() {
    // The callbacks hold a weak handle, so a background hold or release that arrives after this
    // object is destroyed does nothing.
    engine::Weak<ROOT_MinigameDragAndDrop> self(this);
    AddBackgroundCallbacks(
        [self] {
            if (ROOT_MinigameDragAndDrop* game = self.Get()) game->OnHold();
        },
        [self] {
            if (ROOT_MinigameDragAndDrop* game = self.Get()) game->OnUp();
        });
}

// The order is min x, max x, min y, max y. Without a camera manager the rectangle is all zeros,
// which has no width or height; with no limiter and non-negative margins, MoveElementsRandomly
// then refuses to place anything.
std::array<float, 4> ROOT_MinigameDragAndDrop::CameraRectangle() const {
    const ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    return cameras ? cameras->GetCameraBoundaries(UsedCamera(), CAMERA_PADDING) : std::array<float, 4>{0, 0, 0, 0};
}

std::array<float, 4> ROOT_MinigameDragAndDrop::RandomPlacementBoundaries() const {
    std::array<float, 4> area = CameraRectangle();
    // Margins shrink the camera area from each side: {-5, 5, -3, 3} with a horizontal distance of
    // 1 and a vertical one of 0.5 becomes {-4, 4, -2.5, 2.5}. Margins that are too large push a
    // minimum past its maximum, which MoveElementsRandomly detects.
    area = {area[0] + horizontalBoundariesDistance, area[1] - horizontalBoundariesDistance, area[2] + verticalBoundariesDistance,
            area[3] - verticalBoundariesDistance};
    if (const engine::BoxCollider2D* limiter = randomPlacementLimiter.Get()) {
        const engine::Vec3 at = limiter->GetTransform().Position();
        const engine::Rect box = limiter->Bounds();
        const float hw = box.width / 2, hh = box.height / 2;
        // The limiter can only narrow the area, since the result is the overlap of both
        // rectangles. Its size comes from the collider bounds and its centre from the transform.
        area = Extensions::CrossSection(area, {at.x - hw, at.x + hw, at.y - hh, at.y + hh});
    }
    return area;
}

// The order matters: pairs are chosen first, records are built from them, and only then can pieces
// and slots be moved through those records. The depth change follows placement because spawn
// points bring their own z, and the overlap warning comes last so that it sees the final slot
// positions.
void ROOT_MinigameDragAndDrop::EveryLaunchInitialization() {
    _elements.clear();
    _slots.clear();
    // This is a raw pointer to a record owned by _elements, so it has to be dropped whenever that
    // list is cleared.
    _draggedElement = nullptr;
    reportedFewerPairs_ = false;

    std::vector<SpawnPoint> prepared;
    const std::vector<ElementPair> candidates =
        objectsUsing == ObjectsUsing::NormalPlacement ? VisibleSlotPairs() : SpawnPointPairs(prepared);
    // The count limit applies in both placement modes, so with spawn points it can leave fewer
    // pieces than there are points.
    ConnectPairs(UseObjectsCountLimiter(candidates));

    if (objectsUsing == ObjectsUsing::SpawnPointsPlacement) PlaceOnSpawnPoints(prepared);
    else if (placeRandomly) MoveElementsRandomly();

    const engine::GameObject* back = background.Get();
    if (initialiseElementsBehindBackground && back) {
        // Slots go 0.1 and pieces 0.5 below the background's z, which keeps pieces at a lower z
        // than slots: a background at 2 gives slots at 1.9 and pieces at 1.5.
        const float z = back->GetTransform().Position().z;
        for (const auto& slot : _slots)
            if (engine::GameObject* object = slot->SceneObject.Get()) SetDepth(object->GetTransform(), z - 0.1f);
        for (const auto& element : _elements)
            if (engine::Transform* transform = element->Transform.Get()) SetDepth(*transform, z - 0.5f);
    }
    WarnOverlappingSlots();
}

// Keeps the pairs whose slot can be reached completely: the square of slotFillingDistance around
// it must lie inside the camera rectangle. Pairs with a missing half are left out too, and the
// half that remains is hidden.
std::vector<ROOT_MinigameDragAndDrop::ElementPair> ROOT_MinigameDragAndDrop::VisibleSlotPairs() {
    const std::array<float, 4> camera = CameraRectangle();
    std::vector<ElementPair> kept;
    for (const ElementPair& pair : pairs) {
        if (!Usable(pair)) continue;
        const engine::Vec3 at = pair.slotObject.Get()->GetTransform().Position();
        const float d = slotFillingDistance;
        // Two opposite corners are enough for an upright rectangle. With a camera of {-5, 5, -3,
        // 3} and a distance of 1, a slot at (4.5, 0) has its upper corner at (5.5, 1), so its pair
        // is dropped.
        if (!Extensions::CheckCollision(camera, {at.x - d, at.y - d}) || !Extensions::CheckCollision(camera, {at.x + d, at.y + d})) {
            LogWarning("Slot " + pair.slotObject.Get()->Name() + " is too close to minigame boundaries! It will not be used!");
            continue;
        }
        kept.push_back(pair);
    }
    HideNotUsed(pairs, kept);
    return kept;
}

std::vector<ROOT_MinigameDragAndDrop::ElementPair> ROOT_MinigameDragAndDrop::SpawnPointPairs(std::vector<SpawnPoint>& prepared) {
    for (size_t i = 0; i < spawnPointsPairs.size(); ++i) {
        if (!spawnPointsPairs[i].draggedObjectsSpawnPoint.Get())
            LogError("DraggedObjectsSpawnPoint in spawnPointsPairs at " + std::to_string(i) + " is not connected!");
        if (!spawnPointsPairs[i].slotObjectsSpawnPoint.Get())
            LogError("SlotObjectsSpawnPoint in spawnPointsPairs at " + std::to_string(i) + " is not connected!");
    }
    if (pairs.size() < spawnPointsPairs.size()) {
        LogError("There is not enough pairs for all spawnPointsPairs!");
        // Remembers that the shortage was already logged, so PlaceOnSpawnPoints does not warn
        // about the same shortage again.
        reportedFewerPairs_ = true;
    }

    // Piece points and slot points are split into two lists so that they can be shuffled
    // independently; after that, a piece point may be matched with any slot point.
    std::vector<engine::Weak<engine::Transform>> dragged, slots;
    for (const SpawnPoint& point : spawnPointsPairs) {
        dragged.push_back(point.draggedObjectsSpawnPoint);
        slots.push_back(point.slotObjectsSpawnPoint);
    }
    if (placeRandomly) {
        auto shuffle = [](std::vector<engine::Weak<engine::Transform>>& list) {
            const int n = static_cast<int>(list.size());
            for (int i = 0; i < n; ++i) {
                // The first n - i entries are those not yet drawn, and drawn ones collect at the
                // end. For A, B, C, drawing index 1 gives A, C, B, and the next draw picks only
                // between A and C. Each entry is therefore drawn exactly once.
                const int r = engine::Random::Of(engine::World::Current()).Range(0, n - i);
                engine::Weak<engine::Transform> item = list[static_cast<size_t>(r)];
                list.erase(list.begin() + r);
                list.push_back(item);
            }
        };
        shuffle(dragged);
        shuffle(slots);
    }
    for (size_t i = 0; i < dragged.size(); ++i) prepared.push_back({dragged[i], slots[i]});

    // Only the pairs there are are drawn: one per spawn point while any are left.
    std::vector<ElementPair> remaining = pairs, selected;
    for (size_t i = 0; i < prepared.size() && !remaining.empty(); ++i) {
        // Drawing without replacement keeps one list entry from being used for two spawn points.
        const int ix = engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(remaining.size()));
        selected.push_back(remaining[static_cast<size_t>(ix)]);
        remaining.erase(remaining.begin() + ix);
    }
    HideNotUsed(pairs, selected);
    return selected;
}

// Drops pairs with a missing half, then picks objectsCount of the rest at random if the limit is
// on and smaller than their number. With 5 usable pairs and a count of 2, the draws run over 5 and
// then 4 entries. A count of zero or less uses no pair at all, and everything is hidden.
std::vector<ROOT_MinigameDragAndDrop::ElementPair> ROOT_MinigameDragAndDrop::UseObjectsCountLimiter(
    const std::vector<ElementPair>& input) {
    std::vector<ElementPair> candidates;
    for (const ElementPair& pair : input)
        if (Usable(pair)) candidates.push_back(pair);
    std::vector<ElementPair> used;
    if (!useObjectsCount || objectsCount >= static_cast<int>(candidates.size())) {
        used = candidates;
    } else if (objectsCount >= 1) {
        std::vector<ElementPair> remaining = candidates;
        for (int i = 0; i < objectsCount; ++i) {
            const int ix = engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(remaining.size()));
            used.push_back(remaining[static_cast<size_t>(ix)]);
            remaining.erase(remaining.begin() + ix);
        }
    }
    // Compares against this step's own input only; pairs removed by the earlier selection were
    // already hidden there.
    HideNotUsed(input, used);
    return used;
}

// Deactivates the objects of pairs that were not chosen. A piece that also appears in a chosen
// pair is switched off here as well, and ConnectPairs switches it on again, so this has to run
// first.
void ROOT_MinigameDragAndDrop::HideNotUsed(const std::vector<ElementPair>& input, const std::vector<ElementPair>& chosen) {
    for (const ElementPair& pair : input) {
        const bool isChosen = std::any_of(chosen.begin(), chosen.end(), [&](const ElementPair& c) { return SamePair(c, pair); });
        if (isChosen) continue;
        if (ROOT_DraggedAndDropped* element = pair.draggedElement.Get()) element->GetGameObject().SetActive(false);
        engine::GameObject* slot = pair.slotObject.Get();
        if (!slot) continue;
        // Several pairs may share a slot, so it stays visible as long as one chosen pair still
        // uses it.
        const bool shared = std::any_of(chosen.begin(), chosen.end(), [&](const ElementPair& c) { return c.slotObject.Get() == slot; });
        if (!shared) slot->SetActive(false);
    }
}

// Builds the records for the run. A piece may belong to one slot only, so its second appearance is
// logged and skipped, while a slot may serve many pieces and gets a single record.
void ROOT_MinigameDragAndDrop::ConnectPairs(const std::vector<ElementPair>& used) {
    for (size_t i = 0; i < used.size(); ++i) {
        ROOT_DraggedAndDropped* button = used[i].draggedElement.Get();
        engine::GameObject* slotObject = used[i].slotObject.Get();
        if (!button || !slotObject) continue;
        // This check comes before the slot lookup, so a skipped pair neither creates a slot record
        // nor raises a slot's count.
        const bool known = std::any_of(_elements.begin(), _elements.end(), [&](const auto& e) { return e->Button.Get() == button; });
        if (known) {
            LogError("Element " + button->GetGameObject().Name() + " in pair at index " + std::to_string(i) +
                     " was already added to another slot! Skipping...");
            continue;
        }
        auto found = std::find_if(_slots.begin(), _slots.end(), [&](const auto& s) { return s->SceneObject.Get() == slotObject; });
        Slot* slot = nullptr;
        if (found != _slots.end()) {
            slot = found->get();
        } else {
            slotObject->SetActive(true);
            // Elements keep plain pointers to their slots. These stay valid as the list grows
            // because the list holds unique_ptrs: only the owners move, not the Slot objects.
            _slots.push_back(std::make_unique<Slot>(slotObject, slotsHighlighted));
            slot = _slots.back().get();
            slot->SetHighlight(false);
        }
        // The initial count is the number of pieces that belong to the slot: three pairs naming
        // one slot bring it to 3.
        slot->SetInitialCount(slot->InitialCount() + 1);
        button->GetGameObject().SetActive(true);
        // A piece hidden by an earlier launch missed that launch's element set-up.
        button->Init();
        _elements.push_back(
            std::make_unique<Element>(button, slot, used[i].placeForElement.Get(), highlightElementsSlots, elementsHighlighted));
    }
}

// Matches by index: the n-th piece goes to the n-th piece point and the n-th distinct slot to the
// n-th slot point. An entry whose point is missing stays where it is.
void ROOT_MinigameDragAndDrop::PlaceOnSpawnPoints(const std::vector<SpawnPoint>& prepared) {
    for (size_t i = 0; i < _elements.size() && i < prepared.size(); ++i) {
        const engine::Transform* point = prepared[i].draggedObjectsSpawnPoint.Get();
        if (!point) continue;
        _elements[i]->SetPosition(point->Position());
        // The start position moves along, so a failed drop returns the piece to its spawn point
        // and not to where it stood in the scene.
        _elements[i]->OriginalPosition = point->Position();
    }
    for (size_t i = 0; i < _slots.size() && i < prepared.size(); ++i) {
        const engine::Transform* point = prepared[i].slotObjectsSpawnPoint.Get();
        engine::GameObject* object = _slots[i]->SceneObject.Get();
        if (point && object) object->GetTransform().SetPosition(point->Position());
    }
    if (reportedFewerPairs_) return;
    if (_elements.size() < prepared.size())
        LogWarning("Not all spawnPoints got element because there is not enough elements after initialization.");
    // Pieces that share a slot also lead here: three pairs over two slots give three pieces but
    // two slots, leaving the third slot point empty.
    if (_slots.size() < prepared.size())
        LogWarning("Not all spawnPoints got slot because there is not enough slots after initialization.");
}

// Gives each piece a random spot that keeps the collision distance from the slots. Pieces are not
// checked against each other, and one that finds no spot in its ten attempts keeps its position.
void ROOT_MinigameDragAndDrop::MoveElementsRandomly() {
    const std::array<float, 4> area = RandomPlacementBoundaries();
    if (area[0] >= area[1] || area[2] >= area[3]) {
        LogError("Camera boundaries are overlapping! Try changing parameters in " + GetGameObject().Name() +
                 " or changing randomPlacementLimiter. Objects will not be placed randomly.");
        return;
    }
    const float cd = CollisionDistance();
    engine::Random& random = engine::Random::Of(engine::World::Current());
    for (const auto& element : _elements) {
        float ix = 0, iy = 0;
        if (const engine::BoxCollider2D* collider = element->BoxCollider.Get()) {
            const engine::Rect box = collider->Bounds();
            // The inset is a share of the collider's size and keeps the piece's centre away from
            // the edges: a width of 2 with a percentage of 0.5 insets the x range by 1 on both
            // sides. Without a collider the inset is zero.
            ix = box.width * outOfBoundObjectPercentage;
            iy = box.height * outOfBoundObjectPercentage;
        }
        bool placed = false;
        for (int attempt = 0; attempt < kPlacementAttempts && !placed; ++attempt) {
            const float x = random.Range(area[0] + ix, area[1] - ix);
            // Only when some slot lies within the collision distance of x does y need testing;
            // otherwise the spot is free at any height.
            const bool slotInColumn = std::any_of(_slots.begin(), _slots.end(), [&](const auto& s) {
                const float sx = s->Position().x;
                return sx >= x - cd && sx <= x + cd;
            });
            float y = random.Range(area[2] + iy, area[3] - iy);
            if (slotInColumn) {
                auto blocked = [&] {
                    return std::any_of(_slots.begin(), _slots.end(), [&](const auto& s) {
                        const float sy = s->Position().y;
                        return sy >= y - cd && sy <= y + cd;
                    });
                };
                // A collision distance of 0 would never step past a slot at y.
                if (cd <= 0 && blocked()) continue;
                while (blocked()) y += cd;
                // Climbing may leave the area at the top; such a try is given up and the next
                // attempt draws new coordinates.
                if (y >= area[3]) continue;
            }
            const engine::Vec3 at{x, y, element->Position().z};
            element->SetPosition(at);
            element->OriginalPosition = at;
            placed = true;
        }
        if (!placed) {
            engine::GameObject* object = element->Object();
            LogError("Could not find spot for " + (object ? object->Name() : std::string()) + "! Element didn't move.");
        }
    }
}

// Only logs. It matters because FindOverlappingSlot takes the first slot in range, so when slots
// are this close, the list order can decide which one receives a drop.
void ROOT_MinigameDragAndDrop::WarnOverlappingSlots() const {
    const float d = slotFillingDistance;
    for (const auto& slot : _slots) {
        const engine::Vec3 at = slot->Position();
        const Extensions::Range square{at.x - d, at.x + d, at.y - d, at.y + d};
        const bool overlapping = std::any_of(_slots.begin(), _slots.end(), [&](const auto& other) {
            if (other.get() == slot.get()) return false;
            const engine::Vec3 o = other->Position();
            return Extensions::CheckCollision(square, {o.x, o.y});
        });
        if (!overlapping) continue;
        const engine::GameObject* object = slot->SceneObject.Get();
        LogWarning("Slot " + (object ? object->Name() : std::string()) +
                   " is too close to other slots! Try to use the same slot for multiple elements if slots are overlapping!");
    }
}

// --- Carrying ------------------------------------------------------------------------------

ROOT_MinigameDragAndDrop::Element* ROOT_MinigameDragAndDrop::FindElement(const MinigameElementButton* button, bool loose) const {
    // With loose set, placed pieces are passed over, so a piece already in its slot cannot be
    // picked up again.
    for (const auto& element : _elements)
        if (element->Button.Get() == button && (!loose || !element->Placed)) return element.get();
    return nullptr;
}

void ROOT_MinigameDragAndDrop::OnButtonDown(MinigameElementButton* button) {
    // One piece is carried at a time. A press during a carry picks up nothing, but still refreshes
    // the stored pointer position below.
    if (!_draggedElement) {
        Element* picked = button ? FindElement(button, true) : nullptr;
        if (picked) {
            _draggedElement = picked;
            picked->SetHighlight(true);
            if (picked->HighlightSlot && picked->slot) picked->slot->SetHighlight(true);
            if (ROOT_DraggedAndDropped* piece = picked->Button.Get()) piece->OnPickedUp();
            // The enlargement is added to the recorded scale and not to the current one, so
            // repeating it does not accumulate: a scale of 1 with scaleUp 0.2 stays at 1.2.
            // CheckSlotsOverlapping relies on this on every hold.
            picked->SetScale({picked->Scale.x + scaleUp, picked->Scale.y + scaleUp, picked->Scale.z});
            MoveElementToBack(*picked);
            onElementPicked.Raise(picked->Object());
        }
    }
    if (!_draggedElement) return;
    ROOT_DraggedAndDropped* carried = _draggedElement->Button.Get();
    if (const ClickCallback* click = carried ? carried->GetClickCallback() : nullptr)
        _previousMousePosition = {click->eventPosition.x, click->eventPosition.y};
}

// Moves the picked piece to the end of the list and renumbers depths. For pieces with equal start
// z, the last one gets the lowest z: with three pieces at 0, the picked one ends at -2 * Z_SHIFT.
void ROOT_MinigameDragAndDrop::MoveElementToBack(Element& picked) {
    if (!initialiseElementsBehindBackground)
        std::stable_sort(_elements.begin(), _elements.end(), [](const auto& a, const auto& b) { return a->Position().z < b->Position().z; });
    auto it = std::find_if(_elements.begin(), _elements.end(), [&](const auto& e) { return e.get() == &picked; });
    // Sorting and rotating move the owning pointers, not the records, so _draggedElement and the
    // reference passed in remain valid.
    if (it != _elements.end()) std::rotate(it, it + 1, _elements.end());
    for (size_t i = 0; i < _elements.size(); ++i) {
        Element& element = *_elements[i];
        // Placed pieces keep the depth they got in their slot, though they still take up an index.
        if (element.Placed) continue;
        const engine::Vec3 at = element.Position();
        element.SetPosition({at.x, at.y, element.OriginalPosition.z - Z_SHIFT * static_cast<float>(i)});
    }
}

void ROOT_MinigameDragAndDrop::OnButtonHold(MinigameElementButton* button) {
    // Holds from a button other than the carried piece's are ignored, so a second touch cannot
    // drag the piece.
    if (!_draggedElement || !button || _draggedElement->Button.Get() != button) return;
    const ClickCallback* click = button->GetClickCallback();
    if (!click) return;
    MoveActiveElement(click->eventPosition.x, click->eventPosition.y);
    CheckSlotsOverlapping();
}

void ROOT_MinigameDragAndDrop::OnHold() {
    const ClickCallback* click = BackgroundClickCallback();
    if (!_draggedElement || !click) return;
    MoveActiveElement(click->eventPosition.x, click->eventPosition.y);
    CheckSlotsOverlapping();
    _previousMousePosition = {click->eventPosition.x, click->eventPosition.y};
}

// Moves the carried piece in x and y and keeps its z. Pivot mode puts it right at the pointer,
// while the other mode shifts it by the pointer's movement, turned by the piece's rotation.
void ROOT_MinigameDragAndDrop::MoveActiveElement(float x, float y) {
    engine::Transform* transform = _draggedElement ? _draggedElement->Transform.Get() : nullptr;
    if (!transform) return;
    const engine::Vec3 at = transform->Position();
    if (dragType == DragType::Pivot) {
        transform->SetPosition({x, y, at.z});
    } else {
        const engine::Vec2 along = Extensions::Rotate({x - _previousMousePosition.x, y - _previousMousePosition.y}, transform->Rotation());
        transform->Translate({along.x, along.y, 0});
    }
    // Clamping follows the move in both modes, so the slot checks afterwards use the limited
    // position.
    if (const ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>())
        cameras->ClampToBoundaries(*transform, UsedCamera(), CAMERA_PADDING, maxOutsidePercent);
    const engine::Vec3 now = transform->Position();
    _previousMousePosition = {now.x, now.y};
}

ROOT_MinigameDragAndDrop::Slot* ROOT_MinigameDragAndDrop::FindOverlappingSlot(const Element& element) const {
    const engine::Vec3 at = element.Position();
    for (const auto& slot : _slots) {
        const engine::Vec3 s = slot->Position();
        // Only x and y count, and the limit itself is included: an offset of (3, 4) matches a
        // filling distance of 5. The first match wins, even if a later slot is closer.
        if (engine::Vec2{s.x - at.x, s.y - at.y}.Length() <= slotFillingDistance) return slot.get();
    }
    return nullptr;
}

void ROOT_MinigameDragAndDrop::CheckSlotsOverlapping() {
    if (!_draggedElement) return;
    Element& element = *_draggedElement;
    // Over its own slot the piece returns to normal size and the slot lights up. Over a foreign
    // slot the highlight is cleared and the size is left alone. Both cases return before the other
    // slots are touched.
    if (Slot* under = FindOverlappingSlot(element)) {
        if (under == element.slot) {
            element.SetScale(element.Scale);
            under->SetHighlight(true);
        } else {
            under->SetHighlight(false);
        }
        return;
    }
    element.SetScale({element.Scale.x + scaleUp, element.Scale.y + scaleUp, element.Scale.z});
    // Away from the slots the highlights go out, except on the piece's own slot when that is meant
    // to stay lit during the whole carry.
    for (const auto& slot : _slots)
        if (!element.HighlightSlot || slot.get() != element.slot) slot->SetHighlight(false);
}

// --- Dropping ------------------------------------------------------------------------------

void ROOT_MinigameDragAndDrop::OnButtonUp(MinigameElementButton* /*button*/) { OnUp(); }

void ROOT_MinigameDragAndDrop::OnUp() {
    // Button and background releases both end here, so a second release for the same drop finds
    // nothing carried and returns.
    if (!_draggedElement) return;
    Element& element = *_draggedElement;
    ROOT_DraggedAndDropped* piece = element.Button.Get();
    Slot* under = FindOverlappingSlot(element);
    if (under) under->SetHighlight(false);
    if (under && under == element.slot) {
        PlaceElement(element);
        if (withDisappearing) {
            if (engine::GameObject* object = element.Object()) object->SetActive(false);
        } else {
            const engine::Transform* place = element.FilledElementPlace.Get();
            const engine::Vec3 target = place ? place->Position() : under->Position();
            // The x and y come from the piece's own place if it has one, otherwise from the slot.
            // The z is taken from the slot, one Z_SHIFT lower.
            element.SetPosition({target.x, target.y, under->Position().z - Z_SHIFT});
        }
        InvokeClick(under->SceneObject.Get());
        if (CheckVictoryConditions()) StartRoutine(VictoryRoutine());
        onProperSlotPicked.Raise(element.Object());
    } else {
        // The reset has to come before the hiding below, because ResetElement activates the pieces
        // it resets and would undo the failed-drop delay.
        ApplyResetGroup();
        // Needed for reset groups that leave this piece alone: it then stays where it was dropped,
        // but at its normal size.
        element.SetScale(element.Scale);
        if (withFailedDelay) {
            if (engine::GameObject* object = element.Object()) {
                object->SetActive(false);
                StartRoutine(ReappearAfterDelay(engine::Weak<engine::GameObject>(object)));
            }
        }
        if (under) {
            onWrongSlotPicked.Raise(element.Object());
            if (piece) piece->OnDroppedOnWrong();
        }
        if (piece) piece->OnDroppedNotOnProper();
    }
    element.SetHighlight(false);
    if (element.HighlightSlot && element.slot) element.slot->SetHighlight(false);
    _draggedElement = nullptr;
}

void ROOT_MinigameDragAndDrop::PlaceElement(Element& element) {
    element.Placed = true;
    if (element.slot) --element.slot->Count;
    if (ROOT_DraggedAndDropped* piece = element.Button.Get()) piece->OnDroppedOnProper();
}

// Returns a piece to its start but does not touch its slot's count; ApplyResetGroup has to restore
// that for pieces that were placed.
void ROOT_MinigameDragAndDrop::ResetElement(Element& element) {
    element.Placed = false;
    element.SetPosition(element.OriginalPosition);
    element.SetHighlight(false);
    element.SetScale(element.Scale);
    if (engine::GameObject* object = element.Object()) object->SetActive(true);
    if (ROOT_DraggedAndDropped* piece = element.Button.Get()) piece->OnReset();
}

void ROOT_MinigameDragAndDrop::ApplyResetGroup() {
    switch (positionResetGroup) {
        case PositionResetGroup::AllElements:
            for (const auto& slot : _slots) {
                // All counts go back together here, so this case needs no correction per piece.
                slot->ResetCount();
                slot->SetHighlight(false);
            }
            for (const auto& element : _elements) ResetElement(*element);
            break;
        case PositionResetGroup::ElementsPlacedInSlots:
            for (const auto& element : _elements) {
                if (!element->Placed) continue;
                if (element->slot) {
                    // Each placement took one off the slot's count, so each placed piece taken out
                    // gives one back. The piece just dropped is not marked as placed, so this
                    // group does not move it.
                    ++element->slot->Count;
                    element->slot->SetHighlight(false);
                }
                ResetElement(*element);
            }
            break;
        case PositionResetGroup::ElementsNotPlacedInSlots:
            // Unplaced pieces never lowered a count, so there is none to restore.
            for (const auto& element : _elements)
                if (!element->Placed) ResetElement(*element);
            break;
        case PositionResetGroup::None:
            break;
    }
}

// Holds the object weakly, as it may be destroyed during the wait; in that case nothing is
// reactivated.
engine::Routine ROOT_MinigameDragAndDrop::ReappearAfterDelay(engine::Weak<engine::GameObject> object) {
    co_await engine::WaitSeconds{failedAttemptDelay};
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

// Checks either that all pieces are placed or that all slots report being filled. An empty list
// would pass, but OnUp asks only after placing a piece, so both lists have entries.
bool ROOT_MinigameDragAndDrop::CheckVictoryConditions() const {
    if (victoryCondition == VictoryCondition::PlaceAllElements)
        return std::all_of(_elements.begin(), _elements.end(), [](const auto& e) { return e->Placed; });
    return std::all_of(_slots.begin(), _slots.end(), [](const auto& s) { return s->Filled(); });
}

engine::Routine ROOT_MinigameDragAndDrop::VictoryRoutine() {
    onVictory.Raise();
    co_await OnMinigameFinishWithDelay();
}

// --- Autoplay and end ----------------------------------------------------------------------

engine::Routine ROOT_MinigameDragAndDrop::AutoPlayToFinish() {
    // Iterates over a copy, because the routine is suspended between steps and a change to pairs
    // in the meantime would invalidate the loop.
    const std::vector<ElementPair> walk = pairs;
    for (const ElementPair& pair : walk) {
        ROOT_DraggedAndDropped* button = pair.draggedElement.Get();
        engine::GameObject* slot = pair.slotObject.Get();
        if (!button || !slot) continue;
        // Goes through the same press and release handlers as a player, so counts, events and the
        // victory check run as usual. A pair not used in this launch picks up nothing, and its
        // release has no effect.
        OnButtonDown(button);
        // Only a piece that was picked up is moved: a hidden one moved here would start the
        // next launch from the slot.
        if (_draggedElement && _draggedElement->Button.Get() == button) _draggedElement->SetPosition(slot->GetTransform().Position());
        OnButtonUp(button);
        co_await engine::WaitSeconds{0.2f};
    }
}

void ROOT_MinigameDragAndDrop::Finish(const std::string& levelName, bool interrupted) {
    ROOT_Minigame::Finish(levelName, interrupted);
    Clear();
}

void ROOT_MinigameDragAndDrop::Clear() {
    // Positions go back before the records are dropped, since OriginalPosition is stored only
    // there. Without this the next launch would take the slot positions as the pieces' starting
    // points.
    for (const auto& element : _elements) element->SetPosition(element->OriginalPosition);
    _elements.clear();
    _slots.clear();
    _draggedElement = nullptr;
}

}  // namespace Root
