#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class ROOT_DebugPanel;

// The control panel that key D or a three-finger touch opens: time scale, navigation, level
// completion, autoplay, the online-sheets switch, the "LOG" popup, achievement tests, and a row
// of tabs showing and hiding its child panels and the level debug panel.
class ROOT_CommonDebugPanel : public engine::Component {
public:
    // --- Scene fields ---
    // Enabled exactly while debug actions are available, checked every frame.
    std::vector<engine::Weak<engine::Button>> _buttons;
    engine::Weak<engine::GameObject> debugUIButton;  // tab template; its child "button_text" labels it
    engine::Weak<engine::RectTransform> debugPanelsButtons;
    float mobilePanelHeight = 60;
    float mobileSpacing = 20;
    bool mobileAddTopPadding = true;
    engine::Weak<engine::Button> timelineDebugPanelButton;
    engine::Weak<ROOT_DebugPanel> timelineDebugPanel;
    engine::Color panelOnColor{0.45f, 0.85f, 0.45f, 1};
    engine::Color panelOffColor{1, 1, 1, 1};
    engine::Weak<engine::Button> timescaleZeroButton, timescaleHalfButton, timescaleOneButton, timescaleDoubbleButton;
    engine::Weak<engine::Button> mainMenuButton, mapMenuButton, journalButton;
    engine::Weak<engine::Button> introButton, outroButton, creditsButton;
    engine::Weak<engine::Button> completeLevelsButton;
    engine::Weak<engine::InputField> targetLevelName;
    engine::Weak<engine::Button> debugPlayButton;
    engine::Weak<engine::Button> autoplayButton;
    engine::Weak<engine::InputField> autoplayLevelsTarget, autoplayGameSpeed, autoplayRepeatLevels;
    engine::Weak<engine::Button> openLogButton, toggleOnlineButton, testPushNotification;
    engine::Weak<engine::Button> resetAllAchievementsButton, resetSpecificAchievementButton, unlockAchievementButton;
    engine::Weak<engine::InputField> achievementIDInputField;
    engine::Weak<engine::GameObject> outputPanel;
    engine::Weak<engine::Text> outputText;

    static constexpr const char* TIMELINE_TAB_LABEL = "Timeline (T)";
    static constexpr float MESSAGE_SECONDS = 3;

    // Tabs, layout, then the buttons wired; once, by the debug tools' Init.
    virtual void Init();
    // When the tools complete the levels up to levelId, the map is opened afresh.
    virtual void UnlockLevels(const std::string& levelId, bool unlockAll);
    void ReloadMap();
    // Shows text in the strip for time seconds of game time, after the one shown now.
    engine::Routine ShowOutputTextRoutine(std::string text, float time);
    // The field's edit ended: only Return or the keypad's Enter completes the levels.
    void ReturnTargetLevelName(const std::string& levelId);
    // The title names a configured achievement; otherwise the strip says why not.
    bool CheckExistsAchievement(const std::string& id);
    // The autoplay button: repeats, speed and levels from the three fields.
    void StartAutoplay();

    // A present button joins _buttons and its click runs action.
    void AddButtonWithListener(engine::Button* button, std::function<void()> action);
    // Tab colours follow whether the panel is shown; a click toggles it.
    void SetupPanelButton(engine::Button* button, engine::GameObject* panel);
    void InitDebugPanelsButtons();
    void AdjustSpacingAndScale(float panelHeight, float spacing, bool addTopPadding);
    void SetButtonsState(bool enabled);
    void Update() override;

    bool Initialized() const { return initialized_; }

private:
    engine::Button* MakeTab(const std::string& label, engine::GameObject* panel);
    void ShowOutputText(const std::string& text) { StartRoutine(ShowOutputTextRoutine(text, MESSAGE_SECONDS)); }
    bool initialized_ = false;
};

}  // namespace Root
