#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "ui/ROOT_DebugPanel.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class ROOT_TimelineDebugPanel;

// The level panel of the debug tools: the content id, jumps to the level's intro, gameplay or
// outro, finishing and restarting the level, play and pause of the timeline (key C), and the
// sub-panels: the timeline panel while a cutscene plays, the mechanic's while gameplay runs.
// Everything shows disabled while no content runs or the loading screen is up.
class ROOT_LevelDebugPanel : public ROOT_DebugPanel {
public:
    float mobileBuildSpacing = 20;
    float mobileBuildPanelHeight = 200;
    engine::Weak<engine::Text> contentID;
    engine::Weak<engine::Button> startIntroButton, startGameplayButton, startOutroButton;
    engine::Weak<engine::Button> completeLevelButton, restartLevelButton, skipToNextLevelButton;
    engine::Weak<engine::Button> toggleAnimationViewerButton, toggleFrameButton, toggleAspectCommonFrameButton, gridButton;
    engine::Weak<engine::Button> continueAfterRestartButton;
    engine::Weak<engine::Button> playPauseButton;
    engine::Weak<engine::Text> playPauseText;
    std::string playText = "Play", pauseText = "Pause";
    engine::Color playColor{0, 1, 0, 1}, pauseColor{1, 1, 0, 1};
    engine::Weak<engine::InputField> targetLevelText;
    engine::Weak<engine::Button> targetLevelButton;
    engine::Weak<ROOT_TimelineDebugPanel> timelineControl;
    engine::Weak<engine::RectTransform> buttonsPanel;

    void InitPanels() override;
    void InitButtons() override;
    void Update() override;
    void OnDestroy() override;

    // Hides every sub-panel, then shows the timeline panel.
    void ShowCutsceneDebugPanel(const std::string& contentId);
    // Hides every sub-panel, then asks the current mechanic to show its own.
    void ShowGameplayDebugPanel(const std::string& levelId);
    void HideAllPanels(const std::string& id);
    // Pauses a playing timeline, plays a paused one; nothing without one.
    void PlayPause();
    // The buttons area and each sub-panel: buttons panelHeight high, their heights no longer
    // following their content, vertical layouts spaced by spacing; the content id on top of the
    // buttons area.
    void AdjustSpacingAndScale(float panelHeight, float spacing);
    static void UnconstraintButtonsHeight(engine::GameObject& parent);
    static void AdjustVerticalSpacing(engine::GameObject& parent, float spacing);
    // Green with "ON" while the continue-on-restart setting is 1, else red with "OFF".
    void UpdateContinueAfterRestartButton();

private:
    engine::Subscription cutsceneStarted_, gameplayStarted_, cutsceneFinished_, gameplayFinished_;
};

}  // namespace Root
