#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/IPauseMenu.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Root {

class HowToPlayPanel;
class ROOT_ButtonBlocker;

// The settings screen of the main menu and the map, and the pause menu of a level. It opens
// in two stages: the column of buttons (half open), then the settings or how-to-play panel
// beside it (fully open); the back key steps back one stage at a time. While open it pauses
// the level's mechanic and sits, with the dim, above the UI manager's button blocker.
class ROOT_SettingsPopup : public Popup, public IPauseMenu {
public:
    static inline const char* const InState = "InState";
    static inline const char* const OutState = "OutState";
    static inline const char* const OutToHalfState = "OutToHalfState";
    // After a close the popup refuses to open for this long (real time).
    static constexpr float CloseCooldownSeconds = 0.3f;

    // --- Scene fields ---
    engine::Weak<engine::GameObject> pauseContent;     // the first-stage column
    engine::Weak<engine::GameObject> settingsContent;  // the settings panel
    engine::Weak<HowToPlayPanel> howToPlayPanel;
    engine::Weak<engine::Scrollbar> howToPlaySlider;
    engine::Weak<engine::Slider> musicSlider, soundSlider;
    engine::Weak<engine::Toggle> fullscreenToggle;  // kept hidden
    engine::Weak<engine::Toggle> showHintToggle;
    engine::Weak<engine::Toggle> showTutorialsToggle;
    // Index = Difficulty value: Easy 0, Medium 1, Hard 2.
    std::vector<engine::Weak<engine::Toggle>> difficultyToggles;
    engine::Weak<engine::CanvasGroup> difficultyContent;
    engine::Weak<engine::Button> continueButton, mapButton, mainMenuButton, restartButton, quitButton;
    engine::Weak<engine::Button> howToPlayButton, settingsButton;
    engine::Weak<engine::Button> languageButton;
    bool isLanguageButtonAllowed = false;
    engine::Weak<engine::Button> supportButton, facebookPageButton, creditsButton;
    engine::Weak<engine::Button> moreStoriesButton, cloudButton, saveButton;  // always hidden
    engine::Weak<engine::Button> copyUserIdButton;
    engine::Weak<engine::Text> userIdText;
    engine::Weak<engine::GameObject> userIdPanel, playerIDText;
    engine::Weak<engine::Text> cloudButtonText, cloudInfoText;
    engine::Weak<engine::Text> versionLabel;         // build version, shown while open
    engine::Weak<engine::Text> versionLabelOnPopup;  // application version
    engine::Weak<engine::GameObject> premiumSettingsObject;
    engine::Weak<ROOT_ButtonBlocker> buttonBlocker;
    // Its key follows the role: "Paused" only while a level is paused under it.
    engine::Weak<engine::Text> titleText;

    // --- Run-time state ---
    bool isClosedPopup = false;  // from a close until the cool-down ends
    std::string escapeMessage;
    engine::Weak<engine::ToggleGroup> difficultyGroup;
    engine::Weak<engine::GameObject> _originalParent;

    bool IsHalfOpen() const override { return isHalfOpen_; }

    // --- Popup ---
    void Init() override;
    void Start() override;
    void Open() override;
    void Close() override;
    // At once: the whole close (resume, blocker, place), then hidden without its clip.
    void Close(bool instant) override;
    void OnClose() override;
    void Escape(bool& escapeHandled) override;

    // --- Own virtual operations, in slot order ---
    virtual void AdditionalInit();
    virtual void SetDifficultyPanel();
    virtual void OnShowHintsChanged(bool value);
    virtual void OnMapButtonClick();
    virtual void OnConfirmMapButton(bool levelFinished);
    virtual void OnRestartButtonClick();
    virtual void OnQuitGameButtonClick();
    virtual void SetupRestartConfirmationPopup();

    // --- Stages ---
    // Fully open back to half open; the key counts as handled.
    void HalfClose();
    void ShowSettings();
    void HideSettings();
    void ShowHowToPlay();
    void HideHowToPlay();
    // A slot difficulty outside 0..2 is reported and reset to Easy.
    void OpenDifficultySetup();

    // --- Controls ---
    void SaveGame();
    void OnQuitTouchEnd();
    void OnFullScreenChanged(bool value);
    void OnMusicSliderChanged(float value);
    void OnSoundSliderChanged(float value);
    // Switching a toggle off is ignored.
    void OnChangeDifficulty(int diff, bool value);
    void OnShowTutorialToggleChanged(bool value);
    void SetupShowHintsConfirmationPopup(bool value);
    void ConfirmChangeTutorialsToggle(bool value);
    void ConfirmChangeDifficulty(int diff);
    void CopyUserId();

    // Controller navigation for the stage about to show.
    void SetupSelectables();
    // Visibility of the column's buttons for where the player is.
    void RefreshButtons();

private:
    // Sets the stage's trigger when the popup has a state machine that knows it.
    bool PlayTrigger(const char* trigger);
    // The end of the clip that folds the second stage away: its panels hide.
    void OnPanelClosed();
    bool panelEventRegistered_ = false;
    void AskConfirmation(std::function<void()> onConfirm, std::function<void()> onDecline, const std::string& title,
                         const std::string& message);
    void ShowLeaveBlockedMessage();
    void BindButtons();
    void SyncTogglesWithSlot();
    void MoveAboveButtonBlocker();
    void MoveBackToOriginalParent();
    engine::Routine CloseCooldown();

    bool isHalfOpen_ = false;
    bool buttonsBound_ = false;
    bool parentKnown_ = false;
    int originalSiblingIndex_ = -1;
    bool levelPaused_ = false;  // this popup's open paused the level
    engine::RoutineHandle cooldown_;
};

}  // namespace Root
