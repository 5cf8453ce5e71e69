#include "minigames/MinigameCompletePopup.h"

#include "content/GameSoundMarker.h"
#include "content/ROOT_AudioManager.h"

namespace Root {

void MinigameCompletePopup::Escape(bool& escapeHandled) { escapeHandled = false; }

void MinigameCompletePopup::PlayLastCustomerSound() {
    if (ROOT_AudioManager* audio = ROOT_AudioManager::Current())
        audio->PlaySound(GameSoundMarker::sideObjectiveSuccess, audio->gameObject());
}

}  // namespace Root
