#pragma once
#include <memory>
#include <string>

#include "framework/BaseTutorialManager.h"
#include "core/Services.h"

namespace engine {
class GameObject;
}

namespace Root {
class Bubble;
class ROOT_TutorialManager;
}

namespace TimeManagement {

// One-shot actions the tutorial engine runs right before given tutorials activate. The
// activation waits while IsEventRunning() is set.
class TM_TutorialSpecificEvents {
public:
    static inline const std::string EPISODE1_TUT2A_ID = "playEpisode1_tut2a";
    struct Running {
        bool event = false;
    };
    // The world's.
    static bool& IsEventRunning() { return Root::Service<Running>().event; }

    // Registers the events with the engine and lets its activation wait on IsEventRunning().
    static void SetSpecificEvents(Root::ROOT_TutorialManager& manager);
    static void playEpisode1_tut2a_Event();
    static void Activate();
    // Activates after that many seconds of game time, counted on the engine's routine.
    static void WaitAndActivate(float seconds);
};

class TM_OrderTarget;
class TM_TutorialTriggerEventManager;

// The mechanic's tutorial manager: its trigger events, its "tut_ShowElementOnOrder" and
// "tut_Minigame" kinds, and what the player must tap when a tutorial points at the playing field.
class TM_TutorialManager : public Mechanics::BaseTutorialManager {
public:
    static inline const std::string SHOW_ELEMENT_ON_ORDER_ID = "tut_ShowElementOnOrder";

    TM_TutorialManager();
    ~TM_TutorialManager() override;

    // Made by Init.
    std::unique_ptr<TM_TutorialTriggerEventManager> TutorialTriggerEventManager;

    Mechanics::TutorialObjectAction ObjectActionHandler() override;
    Mechanics::TutorialObjectAction ObjectClearHandler() override;
    Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() override;
    // A new TutorialShowElementOnOrder or TutorialMinigame for their ids; none for any other
    // (the core makes those).
    std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialId) override;
    // Makes the trigger events and registers the specific events with the core's engine.
    void Init() override;

    // Items, order targets and critters must be tapped themselves; an order bubble stands for
    // its customer's order target. Everything else gets the core's rules.
    static void HandleObjectAction(Root::ROOT_Tutorial* tutorial, engine::GameObject* object);
    // The playing field's objects leave nothing to undo; the rest gets the core's clearing.
    static void HandleObjectClear(Root::ROOT_Tutorial* tutorial, engine::GameObject* object);
    // The order target of the registry's first customer whose bubble this is; null when none.
    static TM_OrderTarget* GetBubbleOrderTarget(const Root::Bubble* bubble);
};

}  // namespace TimeManagement
