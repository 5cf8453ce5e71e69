/*
 * Turns game events into sounds and answers the audio manager's questions about the level in
 * progress. SubscribeEventSounds adds listeners to the event hub, and each one calls back into the
 * audio manager with a sound marker or an animation name. The other methods look up the launcher,
 * the profile or the connected mechanic when they are called and fall back to a plain answer when
 * one is absent. The listeners hold a plain pointer, so the audio manager has to stay alive as
 * long as they can fire.
 */
#include "boot/AudioWiring.h"

#include "content/ROOT_AudioManager.h"
#include "core/ROOT_EventManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "core/Reach.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "core/BonusType.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_SummaryPopup.h"
#include "story/Actor.h"
#include "ui/Button.h"
#include "ui/Popup.h"

namespace Root {

namespace {

// Lets the listeners pass on an event that came without a button, popup or actor: null in gives
// null out.
engine::GameObject* ObjectOf(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

bool Restarting() {
    const ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    return launcher && launcher->IsRestarting;
}

}  // namespace

// Without a hub nothing is subscribed and nothing here tries again, so the hub has to exist before
// this is called.
void AudioWiring::SubscribeEventSounds(ROOT_AudioManager& audio) {
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (!hub) return;
    ROOT_AudioManager* self = &audio;
    hub->ButtonClick.Add(self, [self](Button* button) { self->OnPlayUISoundDelegate(UISoundMarker::buttonClick, ObjectOf(button)); });
    hub->PopupShow.Add(self, [self](Popup* popup) {
        if (popup && popup->playGenericPopupSound) self->OnPlayUISoundDelegate(UISoundMarker::popupShow, ObjectOf(popup));
    });
    hub->PopupHide.Add(self, [self](Popup* popup) {
        if (popup && popup->playGenericPopupSound) self->OnPlayUISoundDelegate(UISoundMarker::popupHide, ObjectOf(popup));
    });
    // A second listener on the same event, independent of the generic one: a summary popup with
    // playGenericPopupSound set asks for both sounds, and one without it still asks for
    // gameFinished.
    hub->PopupShow.Add(self, [self](Popup* popup) {
        if (popup && popup->gameObject() && popup->gameObject()->GetComponent<ROOT_SummaryPopup>())
            self->OnPlayGameSoundDelegate(GameSoundMarker::gameFinished, nullptr);
    });
    hub->AnimationStarted.Add(self, [self](Actor* actor, const std::string& animationName) {
        self->OnPlayAnimationSoundDelegate(animationName, ObjectOf(actor));
    });
    // An animation that is missing still asks for its sound by name, just as a started one does.
    hub->AnimationMissing.Add(self, [self](Actor* actor, const std::string& animationName) {
        self->OnPlayAnimationSoundDelegate(animationName, ObjectOf(actor));
    });
    hub->ScoreAdded.Add(self, [self](int) { self->OnPlayGameSoundDelegate(GameSoundMarker::customerServe, nullptr); });
    hub->BonusEarned.Add(self, [self](TimeManagement::BonusType bt, int, int) {
        if (bt == TimeManagement::BonusType::FullOrder) self->OnPlayGameSoundDelegate(GameSoundMarker::customerServeFull, nullptr);
    });
    // Objectives reported while a level restarts make no sound, neither for success nor for
    // failure.
    hub->SideObjectiveComplete.Add(self, [self](ROOT_Objective*, bool success) {
        if (Restarting()) return;
        self->OnPlayGameSoundDelegate(success ? GameSoundMarker::sideObjectiveSuccess : GameSoundMarker::sideObjectiveFail,
                                self->gameObject());
    });
    hub->TimelineFinished.Add(self, [self](ROOT_TimelineData*, bool) {
        if (self->ambient) self->ambient->Stop();
    });
    hub->LevelFailed.Add(self, [self](const std::string&) { self->OnPlayGameSoundDelegate(GameSoundMarker::levelFailed, self->gameObject()); });
}

// Needs a connected mechanic, but not a level manager: only a manager that reports an interrupted
// minigame turns the sounds off.
bool AudioWiring::GameSoundsAllowed() const {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return false;
    const Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
    return !(levelManager && levelManager->MinigameInterrupted());
}

bool AudioWiring::LevelRestarting() const { return Restarting(); }

void AudioWiring::StorePlayMusic(bool on) {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetCurrentPlayMusic(on);
}

void AudioWiring::StorePlaySound(bool on) {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetCurrentPlaySound(on);
}

// An empty optional means that there is no launcher; with one, the place is returned even if its
// texts are empty.
std::optional<IAudioHost::LevelPlace> AudioWiring::CurrentLevelPlace() const {
    const ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return std::nullopt;
    return LevelPlace{launcher->ContentID(), launcher->LocationNo, launcher->LevelName()};
}

}  // namespace Root
