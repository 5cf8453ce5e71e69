/*
 * Makes the example mechanic's classes known to the engine and to the mechanics connector.
 * Components go into the global component registry under their names, together with the fields
 * that can be set by name. The player profile and the player controller go to the connector
 * instead, as factories under the mechanic's key.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "mechanics/example/E_BriefingManager.h"
#include "mechanics/example/E_DebugManager.h"
#include "mechanics/example/E_DebugPanel.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/example/E_LevelButton.h"
#include "mechanics/example/E_LevelManager.h"
#include "mechanics/example/E_MainManager.h"
#include "mechanics/example/E_Parts.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseIngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"
#include "ui/ROOT_DebugPanel.h"
#include "screens/ScreenComponents.h"

namespace Example {

void RegisterExampleMechanic() {
    // The HUD's bases first: a type takes its base's fields when it is registered.
    Root::RegisterHudComponents();
    auto& r = engine::ComponentRegistry::Global();
    // The first name stands for the whole block: once E_LevelManager is found, none of the
    // components is registered again. The factories below are outside this test and are set on
    // each call.
    if (!r.Find("E_LevelManager")) {
        r.Register<E_LevelManager>("E_LevelManager");
        r.Register<E_GameplayCore>("E_GameplayCore");
        r.Register<E_MainManager>("E_MainManager");
        r.Register<E_IngameMenu>("E_IngameMenu").Base<Mechanics::BaseIngameMenu>();
        r.Register<E_HUD>("E_HUD")
            .Base<Root::ROOT_ScoreBased_HUD>()
            .Field("completeButton", &E_HUD::completeButton)
            .Field("hardFailButton", &E_HUD::hardFailButton)
            .Field("softFailButton", &E_HUD::softFailButton);
        // The address of an inherited member has the type of the class that declares it. The cast
        // makes it a member of E_UIManager, whichever class in its line declares the field.
        r.Register<E_UIManager>("E_UIManager")
            .Field("_levelButton", static_cast<engine::Weak<engine::GameObject> E_UIManager::*>(&E_UIManager::_levelButton));
        r.Register<E_LevelButton>("E_LevelButton")
            .Base<Root::ROOT_LevelButton>()
            .Field("starImages", &E_LevelButton::starImages)
            .Field("lockIcon", &E_LevelButton::lockIcon);
        r.Register<E_BriefingManager>("E_BriefingManager");
        r.Register<E_ConfigManager>("E_ConfigManager");
        r.Register<E_BalanceConfig>("E_BalanceConfig");
        r.Register<E_BalanceManager>("E_BalanceManager");
        r.Register<E_LocationConnector>("E_LocationConnector");
        r.Register<E_MechanicValues>("E_MechanicValues").Field("testValue1", &E_MechanicValues::testValue1);
        r.Register<E_DebugManager>("E_DebugManager");
        r.Register<E_DebugPanel>("E_DebugPanel")
            .Base<Root::ROOT_DebugPanel>()
            .Field("text", &E_DebugPanel::text)
            .Field("logButton", &E_DebugPanel::logButton);
    }
    // The registry lists these classes by name; only the mechanic itself can make them.
    Mechanics::MechanicsTypes factories;
    // Two of the four entries are filled. The level data and configuration entries keep an empty
    // factory, so their CanCreate() is false and their Create() returns null. The factories here
    // build a new object on each call, owned by the caller.
    factories.playerProfileType = {"Example.E_PlayerProfile", [] { return std::make_unique<E_PlayerProfile>(); }};
    factories.playerControllerType = {"Example.E_PlayerController", [] { return std::make_unique<E_PlayerController>(); }};
    Mechanics::MechanicsConnector::SetMechanicFactories("E", factories);
}

}  // namespace Example
