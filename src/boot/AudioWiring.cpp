// The audio and theme managers' links to the subsystems above content: the hub events that
// sound, the connected mechanic, the level launcher and the player profile. Wired here, with
// the start-up, for the same reason as the hub's log lines.
#include "content/ROOT_AudioManager.h"
#include "content/ROOT_ThemeManager.h"
#include "core/ROOT_EventManager.h"
#include "boot/Managers.h"
#include "boot/ROOT_LevelLauncher.h"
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

engine::GameObject* ObjectOf(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

void ROOT_AudioManager::SubscribeEventSounds() {
    ROOT_EventManager* hub = ROOT_EventManager::Current();
    if (!hub) return;
    hub->ButtonClick.Add(this, [this](Button* button) { OnPlayUISoundDelegate(UISoundMarker::buttonClick, ObjectOf(button)); });
    hub->PopupShow.Add(this, [this](Popup* popup) {
        if (popup && popup->playGenericPopupSound) OnPlayUISoundDelegate(UISoundMarker::popupShow, ObjectOf(popup));
    });
    hub->PopupHide.Add(this, [this](Popup* popup) {
        if (popup && popup->playGenericPopupSound) OnPlayUISoundDelegate(UISoundMarker::popupHide, ObjectOf(popup));
    });
    hub->PopupShow.Add(this, [this](Popup* popup) {
        if (popup && popup->gameObject() && popup->gameObject()->GetComponent<ROOT_SummaryPopup>())
            OnPlayGameSoundDelegate(GameSoundMarker::gameFinished, nullptr);
    });
    hub->AnimationStarted.Add(this, [this](Actor* actor, const std::string& animationName) {
        OnPlayAnimationSoundDelegate(animationName, ObjectOf(actor));
    });
    hub->AnimationMissing.Add(this, [this](Actor* actor, const std::string& animationName) {
        OnPlayAnimationSoundDelegate(animationName, ObjectOf(actor));
    });
    hub->ScoreAdded.Add(this, [this](int) { OnPlayGameSoundDelegate(GameSoundMarker::customerServe, nullptr); });
    hub->BonusEarned.Add(this, [this](TimeManagement::BonusType bt, int, int) {
        if (bt == TimeManagement::BonusType::FullOrder) OnPlayGameSoundDelegate(GameSoundMarker::customerServeFull, nullptr);
    });
    hub->SideObjectiveComplete.Add(this, [this](ROOT_Objective*, bool success) {
        if (LevelRestarting()) return;
        OnPlayGameSoundDelegate(success ? GameSoundMarker::sideObjectiveSuccess : GameSoundMarker::sideObjectiveFail,
                                gameObject());
    });
    hub->TimelineFinished.Add(this, [this](ROOT_Timeline*, bool) {
        if (ambient) ambient->Stop();
    });
    hub->LevelFailed.Add(this, [this](const std::string&) { OnPlayGameSoundDelegate(GameSoundMarker::levelFailed, gameObject()); });
}

bool ROOT_AudioManager::GameSoundsAllowed() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return false;
    const Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
    return !(levelManager && levelManager->MinigameInterrupted());
}

bool ROOT_AudioManager::LevelRestarting() {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    return launcher && launcher->IsRestarting;
}

void ROOT_AudioManager::StorePlayMusic(bool on) {
    if (ROOT_PlayerProfile* profile = ROOT_PlayerProfile::Current()) profile->SetCurrentPlayMusic(on);
}

void ROOT_AudioManager::StorePlaySound(bool on) {
    if (ROOT_PlayerProfile* profile = ROOT_PlayerProfile::Current()) profile->SetCurrentPlaySound(on);
}

void ROOT_ThemeManager::SetCurrentTheme(float duration) {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) return;
    SetContentTheme(launcher->ContentID(), launcher->LocationNo, launcher->LevelName(), duration);
}

}  // namespace Root
