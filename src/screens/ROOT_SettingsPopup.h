#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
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
class ROOT_SettingsPopup : public Popup {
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

    // --- Run-time state ---
    bool isClosedPopup = false;  // from a close until the cool-down ends
    std::string escapeMessage;
    engine::Weak<engine::ToggleGroup> difficultyGroup;
    engine::Weak<engine::GameObject> _originalParent;

    bool IsHalfOpen() const { return isHalfOpen_; }

    // --- Popup ---
    void Init() override {}  // TODO(settings)
    void Start() override {}  // TODO(settings)
    void Open() override {}  // TODO(settings)
    void Close() override {}  // TODO(settings)
    using Popup::Close;
    void OnClose() override {}  // TODO(settings)
    void Escape(bool& escapeHandled) override { (void)escapeHandled; }  // TODO(settings)

    // --- Own virtual operations, in slot order ---
    virtual void AdditionalInit() {}  // TODO(settings)
    virtual void SetDifficultyPanel() {}  // TODO(settings)
    virtual void OnShowHintsChanged(bool value) { (void)value; }  // TODO(settings)
    virtual void OnMapButtonClick() {}  // TODO(settings)
    virtual void OnConfirmMapButton(bool levelFinished) { (void)levelFinished; }  // TODO(settings)
    virtual void OnRestartButtonClick() {}  // TODO(settings)
    virtual void OnQuitGameButtonClick() {}  // TODO(settings)
    virtual void SetupRestartConfirmationPopup() {}  // TODO(settings)

    // --- Stages ---
    // Fully open back to half open; the key counts as handled.
    void HalfClose() {}  // TODO(settings)
    void ShowSettings() {}  // TODO(settings)
    void HideSettings() {}  // TODO(settings)
    void ShowHowToPlay() {}  // TODO(settings)
    void HideHowToPlay() {}  // TODO(settings)
    // A slot difficulty outside 0..2 is reported and reset to Easy.
    void OpenDifficultySetup() {}  // TODO(settings)

    // --- Controls ---
    void SaveGame() {}  // TODO(settings)
    void OnQuitTouchEnd() {}  // TODO(settings)
    void OnFullScreenChanged(bool value) { (void)value; }  // TODO(settings)
    void OnMusicSliderChanged(float value) { (void)value; }  // TODO(settings)
    void OnSoundSliderChanged(float value) { (void)value; }  // TODO(settings)
    void OnChangeDifficulty(int diff, bool value) {
        (void)diff;
        (void)value;
    }  // TODO(settings)
    void OnShowTutorialToggleChanged(bool value) { (void)value; }  // TODO(settings)
    void SetupShowHintsConfirmationPopup(bool value) { (void)value; }  // TODO(settings)
    void ConfirmChangeTutorialsToggle(bool value) { (void)value; }  // TODO(settings)
    void ConfirmChangeDifficulty(int diff) { (void)diff; }  // TODO(settings)
    void CopyUserId() {}  // TODO(settings)

    // Controller navigation for the stage about to show.
    void SetupSelectables() {}  // TODO(settings)
    // Visibility of the column's buttons for where the player is.
    void RefreshButtons() {}  // TODO(settings)

private:
    bool isHalfOpen_ = false;
    engine::RoutineHandle cooldown_;
};

}  // namespace Root
