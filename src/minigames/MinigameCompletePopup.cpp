/*
 * Reports the back key as not handled, and plays its sound on the audio manager's own object, or
 * nothing when no manager is reachable.
 */
#include "minigames/MinigameCompletePopup.h"

#include "content/GameSoundMarker.h"
#include "content/ROOT_AudioManager.h"
#include "core/Reach.h"

namespace Root {

void MinigameCompletePopup::Escape(bool& escapeHandled) { escapeHandled = false; }

void MinigameCompletePopup::PlayLastCustomerSound() {
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>())
        audio->PlaySound(GameSoundMarker::sideObjectiveSuccess, audio->gameObject());
}

}  // namespace Root
