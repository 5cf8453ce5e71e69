/*
 * Describes the time-management shell to two registries through a single function. The mechanics
 * connector receives a factory that builds the player profile, and the global component registry
 * receives the component classes under string names, along with the members they expose by key.
 * The connector is filled on every call, while the component part is skipped once a marker name is
 * found in the registry. Classes registered without fields are known by name alone. None of these
 * objects is created here: the profile is made only when its factory runs.
 */
#include "mechanics/time_management/shell/TM_ShellComponents.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/shell/GoToMinigameComponents.h"
#include "mechanics/time_management/shell/TM_BalanceConfig.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LocationConnector.h"
#include "mechanics/time_management/shell/TM_LocationMarker.h"
#include "mechanics/time_management/shell/TM_MainConfig.h"
#include "mechanics/time_management/shell/TM_MainManager.h"
#include "mechanics/time_management/shell/TM_MechanicValues.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "mechanics/time_management/shell/TM_UIConfig.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "mechanics/time_management/shell/TM_AudioManager.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_DebugPanel.h"
#include "mechanics/time_management/shell/TM_VFXManager.h"
#include "ui/ROOT_DebugPanel.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/Critter.h"

namespace TimeManagement {

// Calling this again does no harm to the component list: the second call hands over the factories
// once more, finds the marker name and returns before the first Register.
void RegisterTimeManagementShellComponents() {
    // The registry lists the profile by name; only the mechanic can make it.
    Mechanics::MechanicsTypes factories;
    // The lambda captures nothing, so it stays valid after this function has returned. Each run
    // makes a new profile, owned by whoever receives the unique_ptr. The text beside it is matched
    // as a string, so renaming the class does not change it.
    factories.playerProfileType = {"TimeManagement.TM_PlayerProfile", [] { return std::make_unique<TM_PlayerProfile>(); }};
    // This stands above the early return on purpose of order: the factories reach the connector
    // even when the components were registered by an earlier call. Moving it below the guard would
    // tie it to the first call.
    Mechanics::MechanicsConnector::SetMechanicFactories("TM", factories);
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for the whole set. It works because TM_EventManager is registered further
    // down in this same function, so finding it means an earlier call got that far. If that
    // registration were removed, the test would stop recognising a repeated call and the
    // components would be registered again.
    if (r.Find("TM_EventManager")) return;
    // These components are registered by their own function but share the guard above, so a
    // repeated call skips them too.
    RegisterGoToMinigameComponents();
    // Registry, configuration, event bus.
    r.Register<TM_EventManager>("TM_EventManager");
    r.Register<TM_MainManager>("TM_MainManager");
    r.Register<TM_ConfigManager>("TM_ConfigManager");
    // The list is reached through accessors instead of a member pointer, so reads and writes go
    // through the class's own methods. The getter lambda returns by value, which gives the caller
    // a copy; the setter takes its list by value and moves it on, which saves a second copy.
    r.Register<TM_MainConfig>("TM_MainConfig")
        .Property<std::vector<std::string>>(
            "_levelsWithoutCombos", [](const TM_MainConfig& c) { return c.LevelsWithoutCombos(); },
            [](TM_MainConfig& c, std::vector<std::string> levels) { c.SetLevelsWithoutCombos(std::move(levels)); });
    r.Register<TM_UIConfig>("TM_UIConfig").Field("minigamePreviews", &TM_UIConfig::minigamePreviews);
    r.Register<TM_BalanceConfig>("TM_BalanceConfig");
    r.Register<TM_BalanceManager>("TM_BalanceManager");
    // Each entry pairs a text key with a member pointer. The compiler notices when a member is
    // renamed or removed, but it can't check the text, so a key must be changed by hand together
    // with whatever data uses it. A new value in the class stays unknown to the registry until it
    // gets a line here.
    r.Register<TM_MechanicValues>("TM_MechanicValues")
        .Field("workTime", &TM_MechanicValues::workTime)
        .Field("serveTime", &TM_MechanicValues::serveTime)
        .Field("serveWithTextTime", &TM_MechanicValues::serveWithTextTime)
        .Field("checkoutTime", &TM_MechanicValues::checkoutTime)
        .Field("storyCustomerEatTime", &TM_MechanicValues::storyCustomerEatTime)
        .Field("boatAwayTime", &TM_MechanicValues::boatAwayTime)
        .Field("afterConsumeAnimationTime", &TM_MechanicValues::afterConsumeAnimationTime)
        .Field("firstCustomerThinkTime", &TM_MechanicValues::firstCustomerThinkTime)
        .Field("simpleServiceRenewDelay", &TM_MechanicValues::simpleServiceRenewDelay)
        .Field("serviceConsumeTime", &TM_MechanicValues::serviceConsumeTime)
        .Field("orderBubbleCheckTime", &TM_MechanicValues::orderBubbleCheckTime)
        .Field("happyThreshold", &TM_MechanicValues::happyThreshold)
        .Field("neutralThreshold", &TM_MechanicValues::neutralThreshold)
        .Field("annoyedThreshold", &TM_MechanicValues::annoyedThreshold)
        .Field("fullOrderBonus", &TM_MechanicValues::fullOrderBonus)
        .Field("quickServiceBonus", &TM_MechanicValues::quickServiceBonus)
        .Field("quickServiceTime", &TM_MechanicValues::quickServiceTime)
        .Field("simpleServiceBubbleDropSpeed", &TM_MechanicValues::simpleServiceBubbleDropSpeed)
        .Field("operativeCleanTime", &TM_MechanicValues::operativeCleanTime)
        .Field("thinkTime", &TM_MechanicValues::thinkTime)
        .Field("actionOperativePostWorkTime", &TM_MechanicValues::actionOperativePostWorkTime)
        .Field("critterBonus", &TM_MechanicValues::critterBonus)
        .Field("inARowBonusBase", &TM_MechanicValues::inARowBonusBase)
        .Field("inARowBonusIncrement", &TM_MechanicValues::inARowBonusIncrement)
        .Field("cashComboBonus", &TM_MechanicValues::cashComboBonus)
        .Field("allCleanBonus", &TM_MechanicValues::allCleanBonus)
        .Field("multiOrderBonus", &TM_MechanicValues::multiOrderBonus)
        .Field("scorePerHeart", &TM_MechanicValues::scorePerHeart)
        .Field("scorePerItem", &TM_MechanicValues::scorePerItem)
        .Field("scorePerClean", &TM_MechanicValues::scorePerClean)
        .Field("orderSequenceScoreMultiplierIncrement", &TM_MechanicValues::orderSequenceScoreMultiplierIncrement)
        .Field("idleMinTime", &TM_MechanicValues::idleMinTime)
        .Field("idleMaxTime", &TM_MechanicValues::idleMaxTime)
        .Field("satisfactionTable", &TM_MechanicValues::satisfactionTable)
        .Field("satisfactionCash", &TM_MechanicValues::satisfactionCash)
        .Field("satisfactionDropSpeed", &TM_MechanicValues::satisfactionDropSpeed)
        .Field("simpleServiceDropSpeed", &TM_MechanicValues::simpleServiceDropSpeed)
        .Field("critterShowTime", &TM_MechanicValues::critterShowTime)
        .Field("critterHideTime", &TM_MechanicValues::critterHideTime)
        .Field("customerEatTime", &TM_MechanicValues::customerEatTime)
        .Field("actionOperativeWorkTime", &TM_MechanicValues::actionOperativeWorkTime);
    r.Register<TM_LocationConnector>("TM_LocationConnector")
        .Field("customerGlobalSpawnPoint", &TM_LocationConnector::customerGlobalSpawnPoint)
        .Field("customerGlobalDespawnPoint", &TM_LocationConnector::customerGlobalDespawnPoint)
        .Field("customerGlobalForceDespawnPoint", &TM_LocationConnector::customerGlobalForceDespawnPoint);
    // C++ offers no way to list a class's bases at run time, so the base has to be named here for
    // the registry to know of it.
    r.Register<TM_LocationMarker>("TM_LocationMarker").Base<Root::ROOT_LocationMarker>();
    // The gameplay timeline; its events are made at run time, never read from scenes.
    r.Register<TM_Timeline>("TM_Timeline");
    // The level's main gameplay; its run state is never read from scenes.
    r.Register<TM_GameplayCore>("TM_GameplayCore").Field("restockItemMaker", &TM_GameplayCore::restockItemMaker);
    // Sounds, pulses and the debug hooks.
    r.Register<TM_AudioManager>("TM_AudioManager");
    r.Register<TM_VFXManager>("TM_VFXManager");
    r.Register<TM_DebugManager>("TM_DebugManager");
    // The base is declared first, then the panel's own members: three texts or labels, followed by
    // the buttons for reloading, undoing and skipping lines. Members of the base are not repeated
    // here.
    r.Register<TM_DebugPanel>("TM_DebugPanel")
        .Base<Root::ROOT_DebugPanel>()
        .Field("lineText", &TM_DebugPanel::lineText)
        .Field("commentText", &TM_DebugPanel::commentText)
        .Field("timelineLabel", &TM_DebugPanel::timelineLabel)
        .Field("reloadLineButton", &TM_DebugPanel::reloadLineButton)
        .Field("reloadLineDec3Button", &TM_DebugPanel::reloadLineDec3Button)
        .Field("undoLineButton", &TM_DebugPanel::undoLineButton)
        .Field("undo3LinesButton", &TM_DebugPanel::undo3LinesButton)
        .Field("undoToBeginButton", &TM_DebugPanel::undoToBeginButton)
        .Field("skipLineButton", &TM_DebugPanel::skipLineButton)
        .Field("skip3LinesButton", &TM_DebugPanel::skip3LinesButton)
        .Field("skipToEndButton", &TM_DebugPanel::skipToEndButton);
    // The level driver; its registries are found in the scene at run time.
    r.Register<TM_LevelManager>("TM_LevelManager");
    // The level's critters; the set-up events are made at run time, never read from scenes.
    r.Register<Critter>("Critter")
        .Field("showHole", &Critter::showHole)
        .Field("critter", &Critter::critter)
        .Field("hole", &Critter::hole);
}

}  // namespace TimeManagement
