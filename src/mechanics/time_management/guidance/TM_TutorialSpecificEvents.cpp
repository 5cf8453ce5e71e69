/*
 * Keeps one flag that holds back a tutorial's activation: an event raises it and Activate lowers
 * it, either at once or after a delay. SetSpecificEvents hands the engine both the event and a
 * getter, so the flag is read afresh at each check.
 */
#include "mechanics/time_management/guidance/TM_TutorialSpecificEvents.h"

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "story/ROOT_TutorialManager.h"

namespace TimeManagement {

namespace {

engine::Routine ActivateAfter(float seconds) {
    float waited = 0;
    // With zero or negative seconds the loop is skipped. At 0.2 s a frame, 0.5 s takes three
    // frames; frames without a world add nothing, so the wait just goes on.
    while (waited < seconds) {
        co_await engine::NextFrame{};
        engine::World* world = engine::World::CurrentOrNull();
        waited += world ? world->GetTime().DeltaTime() : 0;
    }
    TM_TutorialSpecificEvents::Activate();
}

}  // namespace

void TM_TutorialSpecificEvents::SetSpecificEvents(Root::ROOT_TutorialManager& manager) {
    manager.AddSpecificEvent(EPISODE1_TUT2A_ID, &playEpisode1_tut2a_Event);
    manager.SpecificEventRunning = [] { return IsEventRunning; };
}

void TM_TutorialSpecificEvents::playEpisode1_tut2a_Event() {
    IsEventRunning = true;
    Activate();
}

void TM_TutorialSpecificEvents::Activate() { IsEventRunning = false; }

void TM_TutorialSpecificEvents::WaitAndActivate(float seconds) {
    // Without the engine nothing would wait on the flag, and nothing would clear it.
    if (Root::ROOT_TutorialManager* manager = Root::ROOT_TutorialManager::Current()) manager->StartRoutine(ActivateAfter(seconds));
    else Activate();
}

}  // namespace TimeManagement
