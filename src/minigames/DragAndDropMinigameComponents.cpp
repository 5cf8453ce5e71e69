/*
 * Registers the drag-and-drop minigame and its draggable piece, and teaches the field codec to
 * load and save two nested records, element pairs and spawn points. Both records are read by one
 * loop over the JSON keys, which calls back with each key and value. The callback tries the known
 * names in turn through ReadDragAndDropKey, and a three-way result tells a bad value apart from a
 * name nobody recognised.
 */
#include "minigames/DragAndDropMinigameComponents.h"

#include "engine/io/JsonFile.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/ROOT_DraggedAndDropped.h"
#include "minigames/ROOT_MinigameDragAndDrop.h"

namespace engine {

namespace {

// Reads {"key": value, ..}; read(key, value) answers 1 read, 0 failed, -1 unknown key.
template <class F>
bool ReadDragAndDropRecord(const nlohmann::json& j, LoadContext& ctx, const char* what, F&& read) {
    // Anything but an object is refused before the loop, with a preview of the value in the error.
    if (!j.is_object()) {
        ctx.Error(std::string(what) + " is an object, got " + JsonFile::Preview(j));
        return false;
    }
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const int r = read(it.key(), it.value());
        if (r < 0) ctx.Error(std::string("unknown ") + what + " field " + it.key());
        // A failure does not stop the loop, so one pass can report several bad keys in the same
        // record. Both 0 and -1 make the result false, but only -1 is reported here as an unknown
        // field. Keys that are absent are not noticed, and their members keep their values.
        ok = ok && r > 0;
    }
    return ok;
}

template <class V>
int ReadDragAndDropKey(const std::string& key, const char* name, const nlohmann::json& value, V& into, LoadContext& ctx) {
    // Here -1 means "not my key" and leaves the value unread, which lets a caller try the next
    // name.
    if (key != name) return -1;
    return FieldCodec<V>::Read(value, into, ctx) ? 1 : 0;
}

}  // namespace

// {"draggedElement": {"ref": ..}, "slotObject": {"ref": ..}, "placeForElement": {"ref": ..}}
template <>
struct FieldCodec<Root::ROOT_MinigameDragAndDrop::ElementPair> {
    using Pair = Root::ROOT_MinigameDragAndDrop::ElementPair;
    static bool Read(const nlohmann::json& j, Pair& v, LoadContext& ctx) {
        return ReadDragAndDropRecord(j, ctx, "element pair", [&](const std::string& k, const nlohmann::json& x) {
            int r = ReadDragAndDropKey(k, "draggedElement", x, v.draggedElement, ctx);
            // The chain goes on only while the result is negative. A matching key whose value
            // failed gives 0 and stops it, so the failure is not turned into "unknown field". For
            // "slotObject" the results run -1, then 1 or 0, and the third name is not tried.
            if (r < 0) r = ReadDragAndDropKey(k, "slotObject", x, v.slotObject, ctx);
            if (r < 0) r = ReadDragAndDropKey(k, "placeForElement", x, v.placeForElement, ctx);
            return r;
        });
    }
    static nlohmann::json Write(const Pair& v, SaveContext& ctx) {
        // These keys must match the names tried in Read, since a key spelled differently here
        // would be refused as unknown on the next load.
        return {{"draggedElement", FieldCodec<Weak<Root::ROOT_DraggedAndDropped>>::Write(v.draggedElement, ctx)},
                {"slotObject", FieldCodec<Weak<GameObject>>::Write(v.slotObject, ctx)},
                {"placeForElement", FieldCodec<Weak<Transform>>::Write(v.placeForElement, ctx)}};
    }
};

// {"draggedObjectsSpawnPoint": {"ref": ..}, "slotObjectsSpawnPoint": {"ref": ..}}
template <>
struct FieldCodec<Root::ROOT_MinigameDragAndDrop::SpawnPoint> {
    using Point = Root::ROOT_MinigameDragAndDrop::SpawnPoint;
    // Works like the element pair, with two names; the label "spawn point" only serves the error
    // texts.
    static bool Read(const nlohmann::json& j, Point& v, LoadContext& ctx) {
        return ReadDragAndDropRecord(j, ctx, "spawn point", [&](const std::string& k, const nlohmann::json& x) {
            int r = ReadDragAndDropKey(k, "draggedObjectsSpawnPoint", x, v.draggedObjectsSpawnPoint, ctx);
            if (r < 0) r = ReadDragAndDropKey(k, "slotObjectsSpawnPoint", x, v.slotObjectsSpawnPoint, ctx);
            return r;
        });
    }
    static nlohmann::json Write(const Point& v, SaveContext& ctx) {
        return {{"draggedObjectsSpawnPoint", FieldCodec<Weak<Transform>>::Write(v.draggedObjectsSpawnPoint, ctx)},
                {"slotObjectsSpawnPoint", FieldCodec<Weak<Transform>>::Write(v.slotObjectsSpawnPoint, ctx)}};
    }
};

}  // namespace engine

namespace Root {

void RegisterDragAndDropMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // Makes repeated calls harmless: the minigame's own name stands for the whole set, so a
    // component added to this function is covered by the same check as long as it is registered
    // below it.
    if (r.Find("ROOT_MinigameDragAndDrop")) return;
    using D = ROOT_MinigameDragAndDrop;
    // The piece has no fields of its own listed, only the base it is declared with.
    r.Register<ROOT_DraggedAndDropped>("ROOT_DraggedAndDropped").Base<MinigameElementButton>();
    r.Register<D>("ROOT_MinigameDragAndDrop")
        .Base<ROOT_BackgroundBasedMinigame>()
        .Field("victoryCondition", &D::victoryCondition)
        .Field("objectsUsing", &D::objectsUsing)
        .Field("withDisappearing", &D::withDisappearing)
        .Field("initialiseElementsBehindBackground", &D::initialiseElementsBehindBackground)
        .Field("slotFillingDistance", &D::slotFillingDistance)
        .Field("useObjectsCount", &D::useObjectsCount)
        .Field("objectsCount", &D::objectsCount)
        .Field("placeRandomly", &D::placeRandomly)
        .Field("horizontalBoundariesDistance", &D::horizontalBoundariesDistance)
        .Field("verticalBoundariesDistance", &D::verticalBoundariesDistance)
        .Field("outOfBoundObjectPercentage", &D::outOfBoundObjectPercentage)
        .Field("randomPlacementLimiter", &D::randomPlacementLimiter)
        .Field("slotFillingDistanceCollisionMultiplayer", &D::slotFillingDistanceCollisionMultiplayer)
        .Field("highlightElementsSlots", &D::highlightElementsSlots)
        .Field("elementsHighlighted", &D::elementsHighlighted)
        .Field("slotsHighlighted", &D::slotsHighlighted)
        .Field("withFailedDelay", &D::withFailedDelay)
        .Field("failedAttemptDelay", &D::failedAttemptDelay)
        .Field("positionResetGroup", &D::positionResetGroup)
        .Field("dragType", &D::dragType)
        .Field("maxOutsidePercent", &D::maxOutsidePercent)
        .Field("scaleUp", &D::scaleUp)
        .Field("pairs", &D::pairs)
        .Field("spawnPointsPairs", &D::spawnPointsPairs);
}

}  // namespace Root
