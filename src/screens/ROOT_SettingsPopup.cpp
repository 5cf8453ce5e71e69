/*
 * Runs a pause and settings popup in two stages: first a column of buttons, then a panel with the
 * settings or the how-to-play content. isOpen, isHalfOpen_ (the column alone) and isClosedPopup (a
 * short block on reopening) carry the state. Open() goes a stage forward, HalfClose() a stage
 * back, and Close() undoes what opening changed: parent, blocker, level pause and input view.
 * Control handlers pass choices on to the profile, settings store, audio manager or launcher, and
 * those that would restart or leave the level ask through AskConfirmation() first.
 */
#include "screens/ROOT_SettingsPopup.h"

#include <algorithm>

#include "content/ROOT_AudioManager.h"
#include "content/UISoundMarker.h"
#include "core/CONSTANTS.h"
#include "core/Difficulty.h"
#include "core/Extensions.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/HowToPlayPanel.h"
#include "screens/ROOT_IngameMenu.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/ConfirmationPopup.h"
#include "ui/InputManager.h"
#include "ui/ControllerCursor.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"
#include "ui/ToggleHelper.h"

namespace Root {

namespace {

// With no launcher the answer is false, so the popup behaves as it does outside a level.
bool DuringLevel() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    return launcher && launcher->IsDuringLevel();
}

// A story or gameplay script plays now: changes that alter the level ask and restart it.
bool TimelineRuns() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    return launcher && launcher->PlayingTimeline();
}

bool DuringMap() {
    IAppRoot* root = Reach<IAppRoot>();
    return root && root->IsDuringMap();
}

// An empty how-to-play panel is no help: its button shows only with hints to show.
bool HasHowToPlayHints() {
    const ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    const ROOT_MainConfig* main = config ? config->MainConfig.Get() : nullptr;
    return main && !main->howToPlayHints.empty();
}

IPublishingManager* Publishing() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    return config ? config->PublishingManager.Get() : nullptr;
}

// Takes null, so a scene without the control needs no test at the call site. The whole game object
// is switched, not just the component.
void SetShown(engine::Button* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

ConfirmationPopup* Confirmation() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? ui->confirmationPopup.Get() : nullptr;
}

// A root hidden in the hierarchy adds nothing, so a stage's content has to be active before
// SetupSelectables() runs or its controls get no slots.
void AddSelectablesUnder(InputView& view, engine::GameObject* root) {
    if (!root || !root->ActiveInHierarchy()) return;
    for (SelectableObject* selectable : root->GetComponentsInChildren<SelectableObject>(false))
        view.AddSlotToView(selectable);
}

// The menu button goes back under its own parent before the level is left or restarted.
void ResetIngameMenu() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (auto* menu = ui ? dynamic_cast<ROOT_IngameMenu*>(ui->gamePlayMenu.Get()) : nullptr) menu->ResetMenuUI();
}

SelectableObject* SelectableOf(engine::Component* component) {
    return component ? component->GetGameObject().GetComponent<SelectableObject>() : nullptr;
}

}  // namespace

// --- Popup ---

void ROOT_SettingsPopup::Start() {}

// May run more than once: parentKnown_, panelEventRegistered_ and buttonsBound_ keep the one-time
// parts from repeating, while labels, toggles and button visibility are refreshed.
void ROOT_SettingsPopup::Init() {
    InitCloseButtons();
    isHalfOpen_ = false;
    // Recorded once, because Open() may move the popup to another layer. A later Init() could
    // otherwise take that temporary layer for the home MoveBackToOriginalParent() restores.
    if (!parentKnown_) {
        _originalParent.Reset(GetGameObject().Parent());
        parentKnown_ = true;
    }
    if (HowToPlayPanel* panel = howToPlayPanel.Get()) panel->Init();
    if (!panelEventRegistered_) {
        panelEventRegistered_ = true;
        engine::AnimEventReceivers::On(GetGameObject()).Add(this, "OnPanelClosed", [this](const engine::AnimationEvent&) { OnPanelClosed(); });
    }
    if (engine::Text* label = versionLabel.Get()) {
        IAppRoot* root = Reach<IAppRoot>();
        label->text = root ? root->BuildVersionText() : std::string();
    }
    // There is no separate application version: the popup shows the build's.
    if (engine::Text* label = versionLabelOnPopup.Get()) {
        IAppRoot* root = Reach<IAppRoot>();
        label->text = root ? root->BuildVersionText() : std::string();
    }
    // The toggle gets its value although its object is hidden here. With nothing stored, the
    // default 1 counts as full screen.
    if (engine::Toggle* toggle = fullscreenToggle.Get()) {
        toggle->GetGameObject().SetActive(false);
        // Debug builds show what the window does; players see their stored choice.
        const bool fullScreen = Reach<Switches>().DebugMode() ? engine::RenderSystem::Of(GetWorld()).FullScreen()
                                                           : engine::SettingsStore::Of(GetWorld()).GetInt(CONSTANTS::FULLSCREEN_KEY, 1) == 1;
        ToggleHelper::SetIsOnValue(*toggle, fullScreen);
    }
    SetShown(languageButton.Get(), isLanguageButtonAllowed);
    BindButtons();
    AdditionalInit();
    Popup::Init();
    // For credits this is just the starting state: RefreshButtons() shows that button again
    // outside a level, while the next three stay hidden there too.
    SetShown(creditsButton.Get(), false);
    SetShown(moreStoriesButton.Get(), false);
    SetShown(cloudButton.Get(), false);
    SetShown(saveButton.Get(), false);
    IPublishingManager* publishing = Publishing();
    SetShown(facebookPageButton.Get(), publishing && publishing->ShowFacebookButton());
}

// Adds the listeners once, as a repeat would run an action twice per click. The difficulty toggles
// are bound in SetDifficultyPanel() instead, where their group is created.
void ROOT_SettingsPopup::BindButtons() {
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (engine::Toggle* toggle = showHintToggle.Get())
        toggle->onValueChanged.Add(this, [this](bool on) { OnShowHintsChanged(on); });
    if (engine::Toggle* toggle = showTutorialsToggle.Get())
        toggle->onValueChanged.Add(this, [this](bool on) { OnShowTutorialToggleChanged(on); });
    if (engine::Toggle* toggle = fullscreenToggle.Get())
        toggle->onValueChanged.Add(this, [this](bool on) { OnFullScreenChanged(on); });
    if (engine::Slider* slider = musicSlider.Get())
        slider->onValueChanged.Add(this, [this](float v) { OnMusicSliderChanged(v); });
    if (engine::Slider* slider = soundSlider.Get())
        slider->onValueChanged.Add(this, [this](float v) { OnSoundSliderChanged(v); });
    auto bind = [this](engine::Button* button, std::function<void()> action) {
        if (button) button->onClick.Add(this, std::move(action));
    };
    bind(mapButton.Get(), [this] { OnMapButtonClick(); });
    bind(mainMenuButton.Get(), [] {
        if (IAppRoot* root = Reach<IAppRoot>()) root->LoadMainMenu();
    });
    bind(restartButton.Get(), [this] { OnRestartButtonClick(); });
    // The content is swapped before Open(), which checks which panel is active when it collects
    // the slots. From the column Open() then slides the panel in; with a panel already out it
    // plays no trigger, so only the content changes.
    bind(howToPlayButton.Get(), [this] {
        ShowHowToPlay();
        HideSettings();
        Open();
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnHowToPlayClicked();
    });
    // ShowSettings() also reloads the difficulty toggles from the profile, so a choice declined
    // earlier is corrected here.
    bind(settingsButton.Get(), [this] {
        HideHowToPlay();
        ShowSettings();
        Open();
    });
    bind(supportButton.Get(), [] {
        if (IPublishingManager* publishing = Publishing()) publishing->OpenSupport();
    });
    bind(facebookPageButton.Get(), [] {
        if (IPublishingManager* publishing = Publishing()) publishing->OpenFacebook();
    });
    bind(creditsButton.Get(), [this] {
        Close();
        if (IAppRoot* root = Reach<IAppRoot>()) root->PlayGameCredits();
    });
    bind(quitButton.Get(), [this] { OnQuitGameButtonClick(); });
    // The language list takes the settings' place (it sits below the layer the settings move
    // to while open); the continue button is one of the close buttons.
    bind(languageButton.Get(), [this] {
        Close();
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        if (Popup* languages = ui ? ui->languagePopup.Get() : nullptr) languages->Open();
    });
    bind(copyUserIdButton.Get(), [this] { CopyUserId(); });
}

void ROOT_SettingsPopup::AdditionalInit() {
    SetShown(premiumSettingsObject.Get(), true);
    engine::SettingsStore& store = engine::SettingsStore::Of(GetWorld());
    // Set without events: the stored values are what the audio manager already plays.
    if (engine::Slider* slider = musicSlider.Get())
        slider->SetValueWithoutNotify(store.GetFloat(CONSTANTS::MUSIC_VOLUME_KEY, 0.5f));
    if (engine::Slider* slider = soundSlider.Get())
        slider->SetValueWithoutNotify(store.GetFloat(CONSTANTS::SOUND_VOLUME_KEY, 0.5f));
    SetDifficultyPanel();
}

// Creates the group and its listeners on the first call, then selects the current slot's toggle on
// each call. Without a selected slot the difficulty counts as 0.
void ROOT_SettingsPopup::SetDifficultyPanel() {
    if (!difficultyGroup.Get()) {
        engine::ToggleGroup* group = GetGameObject().AddComponent<engine::ToggleGroup>();
        difficultyGroup.Reset(group);
        for (size_t i = 0; i < difficultyToggles.size(); ++i) {
            engine::Toggle* toggle = difficultyToggles[i].Get();
            // A gap in the list keeps its place: with entry 1 unassigned, entry 2 still reports
            // difficulty 2.
            if (!toggle) continue;
            const int index = static_cast<int>(i);
            toggle->onValueChanged.Add(this, [this, index](bool on) { OnChangeDifficulty(index, on); });
            toggle->SetGroup(group);
        }
    }
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const int difficulty = profile && profile->SelectedSlotIndex() >= 0 && profile->SlotsCount() > 0
                               ? static_cast<int>(profile->CurrentDifficulty())
                               : 0;
    // Cleared first so that SetIsOn(true) below is a real change even for a toggle that was
    // already on. Change events with the value false are ignored by OnChangeDifficulty().
    difficultyGroup->SetAllTogglesOff();
    // With no timeline running this writes the slot's own difficulty back.
    if (difficulty >= 0 && difficulty < static_cast<int>(difficultyToggles.size()))
        if (engine::Toggle* toggle = difficultyToggles[static_cast<size_t>(difficulty)].Get()) toggle->SetIsOn(true);
}

// Returns false without an animator, a controller or a parameter of that name, so a caller can
// switch the content directly, as HalfClose() does.
bool ROOT_SettingsPopup::PlayTrigger(const char* trigger) {
    engine::Animator* animator = Animator();
    if (!animator || !animator->HasController() || animator->Controller()->FindParameter(trigger) < 0) return false;
    animator->SetEnabled(true);
    // A stage asked for replaces one the state machine has not taken yet: left pending, that
    // one would play after it (a panel sliding in again behind the closing popup).
    for (const char* stage : {InState, OutState, OutToHalfState})
        if (stage != trigger && animator->Controller()->FindParameter(stage) >= 0) animator->ResetTrigger(stage);
    // Set after the resets, so the loop cannot clear the trigger just asked for, even if equal
    // text came in at another address.
    animator->SetTrigger(trigger);
    return true;
}

// Runs from the animation event registered in Init(). HalfClose() leaves the content active while
// the clip plays, and this hides it afterwards. If a panel is chosen before the event arrives,
// Open() has already made isHalfOpen_ false and the panel stays.
void ROOT_SettingsPopup::OnPanelClosed() {
    // The panel may have been asked back while it slid out.
    if (!isHalfOpen_) return;
    HideSettings();
    HideHowToPlay();
}

// From closed, the first call shows the column and leaves isOpen and isHalfOpen_ true. A call from
// a panel button then finds isHalfOpen_ true, plays the slide-in and leaves it false, meaning
// fully open; a third call keeps it false and plays nothing. The layer move, blocker, pause and
// popup registration belong to the first stage alone, so Close() has one set to undo.
void ROOT_SettingsPopup::Open() {
    if (isClosedPopup) return;
    if (IAppRoot* root = Reach<IAppRoot>(); root && root->LoadingScene()) return;
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>(); launcher && launcher->IsCutsceneRunning()) return;
    ROOT_DebugManager::Log("SettingsPopup: opening");
    const bool wasClosed = !isOpen;
    const bool wasHalfOpen = isHalfOpen_;
    if (wasClosed) {
        Show();
        // The first stage is the column alone.
        HideSettings();
        HideHowToPlay();
    }
    // Runs before isHalfOpen_ is updated at the end of this method: the flag still names the stage
    // being left, so true here means the panel is coming.
    SetupSelectables();
    if (wasClosed || wasHalfOpen) {
        if (engine::Animator* animator = Animator()) {
            animator->SetEnabled(true);
            // A fresh visit starts from the closed pose, without what the last one left pending.
            if (wasClosed) animator->Rebind();
        }
        PlayTrigger(InState);
    }
    if (wasClosed) SyncTogglesWithSlot();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (wasClosed) {
        isOpen = true;
        if (InputManager* input = Reach<InputManager>())
            if (ControllerCursor* cursor = input->controllerCursor.Get()) cursor->SetActive(false);
        MoveAboveButtonBlocker();
        if (ROOT_ButtonBlocker* blocker = buttonBlocker.Get()) blocker->Show(static_cast<engine::Button*>(nullptr));
        if (ui) ui->RegisterPopupOpen(this);
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPopupShow(this);
        // In this call false pauses and true resumes, as Close() shows. levelPaused_ records that
        // the popup did it, so Close() resumes only what was paused here.
        if (Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager()) {
            level->PauseGame(false);
            levelPaused_ = true;
        }
    }
    if (showPopupDim) ShowPopupDim();
    RefreshButtons();
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
    isHalfOpen_ = wasClosed;
}

void ROOT_SettingsPopup::SyncTogglesWithSlot() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile || profile->SlotsCount() == 0) return;
    if (engine::Toggle* toggle = showHintToggle.Get()) ToggleHelper::SetIsOnValue(*toggle, profile->GetCurrentShowHints());
    if (engine::Toggle* toggle = showTutorialsToggle.Get())
        ToggleHelper::SetIsOnValue(*toggle, profile->GetCurrentShowEventTutorials());
}

// The dim goes last first and the popup after it, which leaves the dim directly before the popup.
// Siblings marker, blocker become marker, blocker, dim, popup.
void ROOT_SettingsPopup::MoveAboveButtonBlocker() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    engine::GameObject* marker = ui ? ui->buttonsAboveButtonBlockerParent.Get() : nullptr;
    engine::GameObject* layer = marker ? marker->Parent() : nullptr;
    if (!layer) return;
    engine::GameObject& self = GetGameObject();
    // The index is stored only on a real move. Storing it again while already on this layer would
    // replace the home index with a temporary one.
    if (self.Parent() != layer) {
        originalSiblingIndex_ = self.SiblingIndex();
        self.SetParent(layer, false);
    }
    if (engine::GameObject* dim = ui->popupDim.Get(); dim && showPopupDim) {
        if (dim->Parent() != layer) dim->SetParent(layer, false);
        dim->SetAsLastSibling();
    }
    self.SetAsLastSibling();
}

// Undoes MoveAboveButtonBlocker(). If the popup was not moved, the parent test skips the
// reparenting; an index of -1 means there is no place to restore.
void ROOT_SettingsPopup::MoveBackToOriginalParent() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The dim first: the popup's old place counts the dim among its siblings.
    if (ui) ui->RestorePopupDimPlace();
    engine::GameObject& self = GetGameObject();
    if (parentKnown_ && self.Parent() != _originalParent.Get()) {
        // The parent comes first, since a sibling index counts within the object's current parent.
        self.SetParent(_originalParent.Get(), false);
        if (originalSiblingIndex_ >= 0) self.SetSiblingIndex(originalSiblingIndex_);
    }
    originalSiblingIndex_ = -1;
}

void ROOT_SettingsPopup::SetupSelectables() {
    ClearView();
    engine::Button* returnButton = _retrunBtn.Get();
    if (isHalfOpen_) {
        // The panel is about to show: its controls, and the way back.
        if (returnButton) AddSlotToView(SelectableOf(returnButton));
        HowToPlayPanel* panel = howToPlayPanel.Get();
        if (panel && panel->GetGameObject().ActiveInHierarchy()) {
            AddSelectablesUnder(*this, &panel->GetGameObject());
            if (SelectableObject* first = SelectableOf(howToPlaySlider.Get())) OverrideStartSlot(first);
        } else {
            AddSelectablesUnder(*this, settingsContent.Get());
        }
        return;
    }
    AddSelectablesUnder(*this, pauseContent.Get());
    if (returnButton) AddSlotToView(SelectableOf(returnButton));
    SetShown(languageButton.Get(), isLanguageButtonAllowed);
    engine::Button* first = nullptr;
    // The start slot must be a button visible in the same situation: continue in a level, main
    // menu on the map, otherwise how-to-play, or settings when there are no hints.
    if (DuringLevel()) {
        first = continueButton.Get();
        SetShown(languageButton.Get(), false);
    } else if (DuringMap()) {
        first = mainMenuButton.Get();
    } else {
        first = HasHowToPlayHints() ? howToPlayButton.Get() : settingsButton.Get();
    }
    if (SelectableObject* start = SelectableOf(first)) OverrideStartSlot(start);
}

// Decides by where the game is now, so it runs on each Open() that gets past the guards. In a
// level and off the map, continue, map and restart show while language, support and credits hide;
// on the map outside a level, main menu and credits show instead.
void ROOT_SettingsPopup::RefreshButtons() {
    const bool level = DuringLevel();
    const bool map = DuringMap();
    IPublishingManager* publishing = Publishing();
    SetShown(continueButton.Get(), level);
    SetShown(mapButton.Get(), level && !map);
    SetShown(mainMenuButton.Get(), map);
    SetShown(restartButton.Get(), level);
    SetShown(languageButton.Get(), isLanguageButtonAllowed && !level);
    SetShown(supportButton.Get(), !level && publishing && publishing->ShowSupportButton());
    SetShown(facebookPageButton.Get(), publishing && publishing->ShowFacebookButton());
    SetShown(creditsButton.Get(), !level);
    SetShown(howToPlayButton.Get(), HasHowToPlayHints());
    SetShown(quitButton.Get(), true);
    SetShown(moreStoriesButton.Get(), false);
    SetShown(cloudButton.Get(), false);
    SetShown(saveButton.Get(), false);
    if (engine::Text* label = versionLabel.Get()) label->GetGameObject().SetActive(true);
    // A key: the title's translator follows it and the language.
    if (engine::Text* title = titleText.Get()) title->text = level ? "ui_pause_title" : "ui_settings";
}

// From a panel, Escape goes back to the column and reports the press as used. From the column, the
// base class decides what happens.
void ROOT_SettingsPopup::Escape(bool& escapeHandled) {
    if (isHalfOpen_) {
        Popup::Escape(escapeHandled);
        return;
    }
    HalfClose();
    escapeHandled = true;
}

// The popup stays open after this: the level remains paused and the blocker remains up.
void ROOT_SettingsPopup::HalfClose() {
    if (!isOpen) return;
    // Without the clip that slides the panel out, it goes at once.
    if (!PlayTrigger(OutToHalfState)) {
        HideSettings();
        HideHowToPlay();
    }
    // Set while the clip may still be sliding the panel out; OnPanelClosed() needs it true to hide
    // the content.
    isHalfOpen_ = true;
    SetupSelectables();
}

// On a popup that is not open this skips the save, the animation and the hide event, but still
// restores the parent, blocker and view and starts the cooldown.
void ROOT_SettingsPopup::Close() {
    // Set first, so that nothing called below can reopen the popup from inside its own closing.
    isClosedPopup = true;
    ROOT_DebugManager::Log("SettingsPopup: closing");
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    const bool wasOpen = isOpen;
    if (wasOpen) {
        // The toggle handlers change the profile without calling Save(); this call covers them.
        if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->Save(false);
        isOpen = false;
        PlayTrigger(OutState);
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPopupHide(this);
    }
    // Has to be false, like isOpen, before OnClose() below, which tests both to decide whether the
    // canvas still needs hiding.
    isHalfOpen_ = false;
    if (engine::Text* label = versionLabel.Get()) label->GetGameObject().SetActive(false);
    MoveBackToOriginalParent();
    if (ROOT_ButtonBlocker* blocker = buttonBlocker.Get()) blocker->Hide();
    if (levelPaused_) {
        // Cleared even when no level manager is left, so a later close cannot resume a level this
        // popup did not pause.
        levelPaused_ = false;
        if (Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager()) level->PauseGame(true);
    }
    if (ui) ui->RegisterPopupClose(this);
    ReturnToPreviousView();
    if (ui) ui->UpdatePopupDim();
    if (wasOpen) OnClose();
    // A repeated close restarts the wait. Left running, the earlier timer would clear
    // isClosedPopup before the newer period had ended.
    StopRoutine(cooldown_);
    cooldown_ = StartRoutine(CloseCooldown());
}

// The instant form does not wait for the closing clip: it calls OnAnimationFinish() itself, even
// if the popup was already closed.
void ROOT_SettingsPopup::Close(bool instant) {
    if (!instant) {
        Close();
        return;
    }
    if (isOpen || isHalfOpen_) Close();
    OnAnimationFinish();
}

// Counts real time, so the block on reopening ends even if game time stands still.
engine::Routine ROOT_SettingsPopup::CloseCooldown() {
    co_await engine::WaitRealSeconds{CloseCooldownSeconds};
    isClosedPopup = false;
}

void ROOT_SettingsPopup::OnClose() {
    // The closing clip hides the canvas at its end; without one it goes now.
    if (!isOpen && !isHalfOpen_) {
        // The same conditions as in PlayTrigger(): if OutState could not be triggered, no clip
        // will come to hide the canvas.
        engine::Animator* animator = Animator();
        const bool animated = animator && animator->HasController() && animator->Controller()->FindParameter(OutState) >= 0;
        if (!animated) Hide();
    }
    Popup::OnClose();
}

// --- Stages ---

void ROOT_SettingsPopup::ShowSettings() {
    OpenDifficultySetup();
    SetShown(settingsContent.Get(), true);
}

void ROOT_SettingsPopup::HideSettings() { SetShown(settingsContent.Get(), false); }

void ROOT_SettingsPopup::ShowHowToPlay() {
    if (HowToPlayPanel* panel = howToPlayPanel.Get()) panel->GetGameObject().SetActive(true);
}

void ROOT_SettingsPopup::HideHowToPlay() {
    if (HowToPlayPanel* panel = howToPlayPanel.Get()) panel->GetGameObject().SetActive(false);
}

// This can write to the profile, not just to the display: a difficulty outside 0 to 2, such as 3,
// is logged, replaced by Easy in the slot and shown as toggle 0.
void ROOT_SettingsPopup::OpenDifficultySetup() {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile || profile->SlotsCount() == 0) return;
    int difficulty = static_cast<int>(profile->CurrentDifficulty());
    if (difficulty < 0 || difficulty > 2) {
        ROOT_DebugManager::LogError("Difficulty is " + std::to_string(difficulty) + ". This shouldn't happen!");
        profile->SetCurrentDifficulty(Difficulty::Easy);
        difficulty = 0;
    }
    for (size_t i = 0; i < difficultyToggles.size(); ++i)
        if (engine::Toggle* toggle = difficultyToggles[i].Get())
            ToggleHelper::SetIsOnValue(*toggle, static_cast<int>(i) == difficulty);
}

// --- Confirmations ---

void ROOT_SettingsPopup::AskConfirmation(std::function<void()> onConfirm, std::function<void()> onDecline,
                                         const std::string& title, const std::string& message) {
    // title is a translation key and is translated below, while message must arrive already
    // translated. Without a confirmation popup neither callback runs, so the change asked about
    // does not happen.
    ConfirmationPopup* confirmation = Confirmation();
    if (!confirmation) {
        ROOT_DebugManager::LogError("SettingsPopup: no confirmation popup to ask \"" + title + "\"");
        return;
    }
    confirmation->Open(std::move(onConfirm), std::move(onDecline), ROOT_LangManager::Translate(title),
                       message, ROOT_LangManager::Translate("ui_yes"), ROOT_LangManager::Translate("ui_no"), {}, {},
                       ButtonSkinType::confirmation, ButtonSkinType::cancel, true, true);
}

void ROOT_SettingsPopup::ShowLeaveBlockedMessage() {
    ConfirmationPopup* confirmation = Confirmation();
    if (!confirmation) return;
    confirmation->Open(nullptr, ROOT_LangManager::Translate("tut_ui_message_leave_title"),
                       ROOT_LangManager::Translate("tut_ui_message_leave"), ROOT_LangManager::Translate("ui_ok"), {}, true,
                       true);
}

void ROOT_SettingsPopup::OnShowHintsChanged(bool value) { SetupShowHintsConfirmationPopup(value); }

// value is the state just asked for: switching on passes true, the toggle goes back to off, and
// Yes turns it on. The reset must not raise onValueChanged, or this method would be entered again.
void ROOT_SettingsPopup::SetupShowHintsConfirmationPopup(bool value) {
    // The toggle shows the old state until the player confirms.
    if (engine::Toggle* toggle = showHintToggle.Get()) ToggleHelper::SetIsOnValue(*toggle, !value);
    AskConfirmation(
        [this, value] {
            engine::Toggle* toggle = showHintToggle.Get();
            if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>())
                audio->PlaySound(UISoundMarker::buttonClick, toggle ? &toggle->GetGameObject() : nullptr);
            // With a hint manager the change goes through it; the profile is written directly here
            // only when there is none.
            if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->ToggleHints(value);
            else if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetCurrentShowHints(value);
            if (toggle) ToggleHelper::SetIsOnValue(*toggle, value);
        },
        nullptr, "escape_gameplay_title", ROOT_LangManager::Translate(value ? "ui_turn_on_hints" : "ui_turn_off_hints"));
}

// Without a running timeline the change applies at once. During one it means a restart, so the
// toggle is put back and the player is asked.
void ROOT_SettingsPopup::OnShowTutorialToggleChanged(bool value) {
    if (!TimelineRuns()) {
        ConfirmChangeTutorialsToggle(value);
        return;
    }
    if (engine::Toggle* toggle = showTutorialsToggle.Get()) ToggleHelper::SetIsOnValue(*toggle, !value);
    // Closed first, so that the return to the previous view does not come after the confirmation
    // has opened.
    Close();
    AskConfirmation([this, value] { ConfirmChangeTutorialsToggle(value); }, nullptr,
                    value ? "ui_tutorial_toggle_on_title" : "ui_tutorial_toggle_off_title",
                    ROOT_LangManager::Translate("ui_restart_level_message"));
}

// Reached directly and from the Yes button, so the timeline is tested again: the direct path had
// none and skips the restart. After Yes, both writes come before Restart(), so the level starts
// with the new choice in place.
void ROOT_SettingsPopup::ConfirmChangeTutorialsToggle(bool value) {
    if (engine::Toggle* toggle = showTutorialsToggle.Get()) ToggleHelper::SetIsOnValue(*toggle, value);
    if (ROOT_TutorialManager* tutorials = Reach<ROOT_TutorialManager>()) tutorials->ToggleTutorials(value);
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->SetCurrentShowEventTutorials(value);
    if (TimelineRuns()) {
        if (ConfirmationPopup* confirmation = Confirmation()) confirmation->Close();
        if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->Restart();
    }
}

// Going from difficulty 0 to 2 can bring the events (0, false) and (2, true); the value test lets
// just the second through, so one switch makes one change.
void ROOT_SettingsPopup::OnChangeDifficulty(int diff, bool value) {
    ROOT_DebugManager::Log("<color=red>OnChangeDifficulty</color>");
    if (!value) return;
    if (diff < 0 || diff > 2) return;
    if (!TimelineRuns()) {
        if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>(); profile && profile->SlotsCount() > 0)
            profile->SetCurrentDifficulty(static_cast<Difficulty>(diff));
        return;
    }
    Close();
    // Declining leaves the profile unchanged and does not touch the toggles; OpenDifficultySetup()
    // sets them from the profile when the settings are next shown.
    AskConfirmation([this, diff] { ConfirmChangeDifficulty(diff); },
                    [] { ROOT_DebugManager::Log("return with previous value of the toggle "); },
                    "ui_difficulty_change_title", ROOT_LangManager::Translate("ui_difficulty_change_message"));
}

// The difficulty is written before the restart, so the level begins again under it. If the
// timeline ended while the question was open, the value is stored and no restart follows.
void ROOT_SettingsPopup::ConfirmChangeDifficulty(int diff) {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>(); profile && profile->SlotsCount() > 0)
        profile->SetCurrentDifficulty(static_cast<Difficulty>(diff));
    if (TimelineRuns()) {
        if (ConfirmationPopup* confirmation = Confirmation()) confirmation->Close();
        if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->Restart();
    }
}

void ROOT_SettingsPopup::OnMapButtonClick() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (launcher && profile && profile->IsLevelWithoutMap(launcher->LevelID())) {
        ShowLeaveBlockedMessage();
        return;
    }
    // A board mechanic's gameplay runs without a script: leaving it before its end fails it too.
    const bool levelFinished = !TimelineRuns() && !(launcher && launcher->IsPlayingGameplay());
    escapeMessage = ROOT_LangManager::Translate("escape_gameplay_message");
    // levelFinished is captured by value when the question is asked: with a script or gameplay
    // running at that moment it is false, and confirming counts the level as failed.
    AskConfirmation([this, levelFinished] { OnConfirmMapButton(levelFinished); }, nullptr, "escape_gameplay_title",
                    escapeMessage);
}

void ROOT_SettingsPopup::OnConfirmMapButton(bool levelFinished) {
    ResetIngameMenu();
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    // Kept before leaving: loading the map clears the launcher's level.
    const std::string levelID = launcher ? launcher->LevelID() : std::string();
    // Read here too, before BackToMainMenu() or LoadMap() can change the launcher's state.
    const bool standalone = launcher && launcher->CutsceneStandalone();
    // The flag covers just the leaving call and is cleared straight after, so it does not carry
    // over to a later level.
    if (launcher) launcher->SetSkipGameplay(true);
    Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    if (level) level->BackToMainMenu();
    else if (IAppRoot* root = Reach<IAppRoot>()) root->LoadMap();
    if (launcher) launcher->SetSkipGameplay(false);
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    // An unfinished level sends OnLevelFailed and then OnLevelFinished, in that order. A finished
    // one marks its summary as seen and turns the score animation on, except after a standalone
    // cutscene, which gets neither that nor the failure event.
    if (!levelFinished) {
        if (hub) hub->OnLevelFailed(levelID);
    } else if (!standalone) {
        if (level) level->MarkSummarySeen();
        if (launcher) launcher->EnableScoreAnimation(true);
    }
    if (hub) hub->OnLevelFinished(levelID);
}

void ROOT_SettingsPopup::OnRestartButtonClick() {
    ROOT_TutorialManager* tutorials = Reach<ROOT_TutorialManager>();
    if (tutorials && tutorials->TutorialChainActive) {
        ShowLeaveBlockedMessage();
        return;
    }
    SetupRestartConfirmationPopup();
}

// Unlike quitting, this does not close the settings first, so they are still open if the player
// answers No.
void ROOT_SettingsPopup::SetupRestartConfirmationPopup() {
    AskConfirmation(
        [] {
            ResetIngameMenu();
            if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->Restart();
        },
        nullptr, "ui_restart", ROOT_LangManager::Translate("ui_try_again"));
}

void ROOT_SettingsPopup::OnQuitGameButtonClick() {
    Close();
    AskConfirmation([this] { OnQuitTouchEnd(); }, nullptr, "escape_main_title",
                    ROOT_LangManager::Translate("escape_main_message"));
}

// Saves again because the save in Close() took place before the question was answered, and
// quitting comes next.
void ROOT_SettingsPopup::OnQuitTouchEnd() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->Save(false);
    GetWorld().RequestQuit();
}

// --- Controls ---

void ROOT_SettingsPopup::SaveGame() {
    // The chain stops at the first failure: without a profile, or when its save fails, the store
    // is not asked to write and the failure message shows.
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // The player is told the save is done only once the store has it on disk.
    const bool saved = profile && profile->Save(false) && engine::SettingsStore::Of(GetWorld()).Save();
    ConfirmationPopup* confirmation = Confirmation();
    if (!confirmation) return;
    // Only a save that reached the store is reported as done.
    if (saved)
        confirmation->Open(nullptr, ROOT_LangManager::Translate("ui_save_successful_title"),
                           ROOT_LangManager::Translate("ui_save_successful_message"), ROOT_LangManager::Translate("ui_ok"), {},
                           true, true);
    else
        confirmation->Open(nullptr, ROOT_LangManager::Translate("ui_save_failed_title"),
                           ROOT_LangManager::Translate("ui_save_failed_message"), ROOT_LangManager::Translate("ui_ok"), {},
                           true, true);
}

// The mode is switched first, then the size is requested: the start resolution for full screen, or
// 80 percent of it with fractions cut off for a window, so 1366 by 768 gives 1092 by 614. Without
// an application root the size is left alone, but the mode is still switched and stored.
void ROOT_SettingsPopup::OnFullScreenChanged(bool value) {
    engine::RenderSystem& render = engine::RenderSystem::Of(GetWorld());
    IAppRoot* root = Reach<IAppRoot>();
    const auto [width, height] = root ? root->StartResolution() : std::pair<int, int>{0, 0};
    render.SetFullScreen(value);
    if (width > 0 && height > 0) {
        if (value) render.RequestWindowSize(width, height);
        else render.RequestWindowSize(static_cast<int>(width * 0.8f), static_cast<int>(height * 0.8f));
    }
    engine::SettingsStore::Of(GetWorld()).SetInt(CONSTANTS::FULLSCREEN_KEY, value ? 1 : 0);
}

// The value goes to the audio manager as it comes; the stored volume that AdditionalInit() reads
// is not written in this handler.
void ROOT_SettingsPopup::OnMusicSliderChanged(float value) {
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->SetMusicVolume(value);
}

void ROOT_SettingsPopup::OnSoundSliderChanged(float value) {
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->SetSoundVolume(value);
}

// With no label assigned, an empty string is what goes to the clipboard.
void ROOT_SettingsPopup::CopyUserId() {
    engine::Text* text = userIdText.Get();
    engine::Input::Of(GetWorld()).SetClipboardText(text ? text->text : std::string());
}

}  // namespace Root
