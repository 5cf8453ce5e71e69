/*
 * Keeps one optional level context per world in a world module and gives the model access to its
 * parts. A context arrives either through an explicit install or, on the first lookup, from the
 * process-wide maker. The part accessors at the end all go through that lookup, so any of them can
 * trigger the build or throw.
 */
#include "mechanics/time_management/model/TM_LevelContext.h"

#include <optional>
#include <stdexcept>

#include "engine/core/World.h"
#include "mechanics/time_management/model/TM_ItemSupply.h"
#include "mechanics/time_management/model/TM_LevelBalance.h"
#include "mechanics/time_management/model/TM_LevelCrowd.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_ModelHints.h"
#include "mechanics/time_management/model/TM_OrderEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"

namespace TimeManagement {

namespace {

// The world's context, as handed over or built by the maker.
struct LevelContextSlot {
    explicit LevelContextSlot(engine::World&) {}
    std::optional<TM_LevelContext> context;
};

// Configuration set once at start-up, like the component registry; the contexts themselves
// belong to their worlds.
TM_LevelContextMaker& Maker() {
    // A function-local static is built on first call, so start-up code can set it whatever the
    // static initialisation order.
    static TM_LevelContextMaker maker;
    return maker;
}

}  // namespace

void InstallLevelContext(engine::World& world, const TM_LevelContext& context) {
    auto& slot = world.Module<LevelContextSlot>();
    slot.context.reset();
    // The context's reference members rule out assignment, so a replacement is constructed in
    // place; references to the previous context struct dangle afterwards.
    slot.context.emplace(context);
}

void RemoveLevelContext(engine::World& world) {
    // With a maker set, removal is not final: the next lookup builds a new context.
    if (auto* slot = world.FindModule<LevelContextSlot>()) slot->context.reset();
}

bool HasLevelContext(engine::World& world) {
    auto* slot = world.FindModule<LevelContextSlot>();
    // Asking never builds, so this stays false before the first lookup even when a maker is set.
    return slot && slot->context;
}

const TM_LevelContext& LevelContext(engine::World& world) {
    auto& slot = world.Module<LevelContextSlot>();
    if (!slot.context) {
        if (!Maker()) throw std::logic_error("time management: the world has no level context");
        // The slot is still empty while the maker runs, so a maker that looks up this world's
        // context would recurse.
        slot.context.emplace(Maker()(world));
    }
    return *slot.context;
}

// Contexts already stored are kept; only later builds use the new maker.
void SetLevelContextMaker(TM_LevelContextMaker maker) { Maker() = std::move(maker); }

TM_LevelState& LevelState(engine::World& world) { return LevelContext(world).level; }
TM_LevelCrowd& LevelCrowd(engine::World& world) { return LevelContext(world).crowd; }
TM_LevelStaff& LevelStaff(engine::World& world) { return LevelContext(world).staff; }
TM_ItemSupply& ItemSupply(engine::World& world) { return LevelContext(world).items; }
TM_ScoreSink& ScoreSink(engine::World& world) { return LevelContext(world).score; }
TM_LevelBalance& LevelBalance(engine::World& world) { return LevelContext(world).balance; }
TM_ModelEvents& ModelEvents(engine::World& world) { return LevelContext(world).events; }
TM_OrderEvents& OrderEvents(engine::World& world) { return LevelContext(world).orders; }
TM_ModelHints& ModelHints(engine::World& world) { return LevelContext(world).hints; }

}  // namespace TimeManagement
