#pragma once
#include <string>

namespace Root {
class ROOT_TutorialManager;
}

namespace TimeManagement {

// One-shot actions the tutorial engine runs right before given tutorials activate. The
// activation waits while IsEventRunning is set.
class TM_TutorialSpecificEvents {
public:
    static inline const std::string EPISODE1_TUT2A_ID = "playEpisode1_tut2a";
    static inline bool IsEventRunning = false;

    // Registers the events with the engine and lets its activation wait on IsEventRunning.
    static void SetSpecificEvents(Root::ROOT_TutorialManager& manager);
    static void playEpisode1_tut2a_Event();
    static void Activate();
    // Activates after that many seconds of game time, counted on the engine's routine.
    static void WaitAndActivate(float seconds);
};

}  // namespace TimeManagement
