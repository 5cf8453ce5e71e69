#include "story/TutorialButtonBlocker.h"

#include "core/Reach.h"
#include "engine/core/Log.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

// Stored as seen at once, so it never shows again; a click on the blocker ends the step,
// and closing hides the blocker.
void TutorialButtonBlocker::Activate() {
    engine::Log::Info("buttonblocker show " + ID());
    InitiateClickToContinueTutorial();
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetSeenUITutorial(ID());
}

}  // namespace Root
