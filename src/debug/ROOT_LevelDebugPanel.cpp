/*
 * Wires the level panel's buttons to the debug tools and keeps its display in step with the
 * running content. Start-up registers the timeline sub-panel and subscribes to the cutscene and
 * gameplay events, which then decide which sub-panel is visible. The tools are looked up at each
 * click rather than stored, so a click without them does nothing. Each frame the launcher's
 * content id decides whether the buttons are enabled, and the playing timeline and the stored
 * settings decide labels and colours.
 */
#include "debug/ROOT_LevelDebugPanel.h"

#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "debug/ROOT_DebugTools.h"
#include "debug/ROOT_TimelineDebugPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/IDebugManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/ROOT_Timeline.h"

namespace Root {

namespace {

// Gives the normal, highlighted and pressed states one colour, so hovering or pressing does not
// hide the state the colour stands for.
void SetTint(engine::Button& button, const engine::Color& color) {
    button.normalColor = color;
    button.highlightedColor = color;
    button.pressedColor = color;
}

}  // namespace

void ROOT_LevelDebugPanel::InitPanels() {
    // Initialised here, at start-up, so that its keys are in the table from the first frame.
    if (ROOT_TimelineDebugPanel* timeline = timelineControl.Get()) {
        timeline->Init();
        // Hidden right after its set-up; it appears when a cutscene starts.
        timeline->Hide();
    }
    AddSubPanel(timelineControl.Get());
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
        // The handlers capture this panel, so their subscriptions are kept in members and released
        // in OnDestroy.
        cutsceneStarted_ = hub->CutsceneStarted.Add(this, [this](const std::string& id) { ShowCutsceneDebugPanel(id); });
        gameplayStarted_ = hub->GameplayStarted.Add(this, [this](const std::string& id) { ShowGameplayDebugPanel(id); });
        cutsceneFinished_ = hub->CutsceneFinished.Add(this, [this](const std::string& id) { HideAllPanels(id); });
        gameplayFinished_ = hub->GameplayFinished.Add(this, [this](const std::string& id) { HideAllPanels(id); });
    }
}

// Replaces the four subscriptions with empty ones, so the event hub is not left holding handlers
// that point to a destroyed panel.
void ROOT_LevelDebugPanel::OnDestroy() {
    cutsceneStarted_ = {};
    gameplayStarted_ = {};
    cutsceneFinished_ = {};
    gameplayFinished_ = {};
}

void ROOT_LevelDebugPanel::InitButtons() {
    AddButtonWithListener(restartLevelButton.Get(), [] {
        if (IAppRoot* app = Reach<IAppRoot>()) app->ReplayContent();
    });
    // The jumps run as routines of the panel.
    AddButtonWithListener(startIntroButton.Get(), [this] {
        // The tools only supply the routine. Running it here ties the jump to this panel instead
        // of to the tools' object.
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) StartRoutine(tools->GoToIntroAction({}));
    });
    AddButtonWithListener(startGameplayButton.Get(), [this] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) StartRoutine(tools->GoToGameplayAction({}));
    });
    AddButtonWithListener(startOutroButton.Get(), [this] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) StartRoutine(tools->GoToOutroAction({}));
    });
    AddButtonWithListener(gridButton.Get(), [] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->ToggleGridView();
    });
    // Checked first, so that without the button the C key is not claimed either.
    if (playPauseButton) AddButtonWithListenerAndShortcut(playPauseButton.Get(), [this] { PlayPause(); }, DebugKey::C);
    AddButtonWithListener(skipToNextLevelButton.Get(), [] {
        ROOT_DebugTools* tools = Reach<ROOT_DebugTools>();
        const ILevelLauncher* launcher = Reach<ILevelLauncher>();
        const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
        // After the story's last level the next id is empty, and the level start refuses it.
        if (tools && launcher && profile) tools->LoadSpecificLevel(profile->GetNextLevel(launcher->LevelID()));
    });
    AddButtonWithListener(toggleFrameButton.Get(), [] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->ToggleSceneFrame();
    });
    AddButtonWithListener(toggleAspectCommonFrameButton.Get(), [] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->ToggleAspectCommonFrame();
    });
    AddButtonWithListener(toggleAnimationViewerButton.Get(), [] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->ToggleAnimationViewer();
    });
    AddButtonWithListener(completeLevelButton.Get(), [] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->ForceLevelFinish();
    });
    AddButtonWithListener(continueAfterRestartButton.Get(), [] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->SwitchContinueOnRestart();
    });
    AddButtonWithListener(targetLevelButton.Get(), [this] {
        const engine::InputField* field = targetLevelText.Get();
        // Without an input field an empty text is passed on. The button starts the jump directly,
        // while the field's end of edit goes through ReturnTargetLevelName, which first looks for
        // Enter.
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->GoToTargetLevel(field ? std::string(field->text) : std::string());
    });
    if (engine::InputField* field = targetLevelText.Get())
        field->onEndEdit.Add(this, [](const std::string& text) {
            if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->ReturnTargetLevelName(text);
        });
    // Runs once, over the sub-panels registered by then; a panel added later keeps its own sizes.
    AdjustSpacingAndScale(mobileBuildPanelHeight, mobileBuildSpacing);
}

void ROOT_LevelDebugPanel::AdjustSpacingAndScale(float panelHeight, float spacing) {
    const auto adjust = [panelHeight, spacing](engine::GameObject& parent) {
        // The fitters must let go of the height first, or they would set it back to the content's
        // height after it is written below.
        UnconstraintButtonsHeight(parent);
        for (engine::Button* button : parent.GetComponentsInChildren<engine::Button>(true))
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&button->GetGameObject().GetTransform()))
                rect->SetSizeDelta({rect->SizeDelta().x, panelHeight});
        AdjustVerticalSpacing(parent, spacing);
    };
    engine::RectTransform* area = buttonsPanel.Get();
    if (area) adjust(area->GetGameObject());
    // Sub-panels whose transform is not a rectangle have no layout to adjust and are passed over,
    // as are those already gone.
    for (const auto& weak : subPanels)
        if (ROOT_DebugPanel* panel = weak.Get(); panel && panel->GetGameObject().GetTransform().IsRect()) adjust(panel->GetGameObject());
    engine::Text* id = contentID.Get();
    auto* idRect = id ? dynamic_cast<engine::RectTransform*>(&id->GetGameObject().GetTransform()) : nullptr;
    if (idRect && area)
        idRect->SetAnchoredPosition({idRect->AnchoredPosition().x, area->AnchoredPosition().y + area->Size().y});
}

// Frees the vertical fit only; a button that follows its content in width goes on doing so.
void ROOT_LevelDebugPanel::UnconstraintButtonsHeight(engine::GameObject& parent) {
    for (engine::Button* button : parent.GetComponentsInChildren<engine::Button>(true))
        if (auto* fitter = button->GetGameObject().GetComponent<engine::ContentSizeFitter>())
            fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
}

void ROOT_LevelDebugPanel::AdjustVerticalSpacing(engine::GameObject& parent, float spacing) {
    for (engine::VerticalLayoutGroup* layout : parent.GetComponentsInChildren<engine::VerticalLayoutGroup>(true)) layout->spacing = spacing;
}

void ROOT_LevelDebugPanel::ShowCutsceneDebugPanel(const std::string& contentId) {
    // Comes before the debug mode check, so panels left open are closed even when none may be
    // shown.
    HideAllPanels(contentId);
    // The panels are developers' tools: a player's run never sees one.
    if (!Reach<Switches>().DebugMode()) return;
    if (ROOT_TimelineDebugPanel* timeline = timelineControl.Get()) timeline->Show();
}

void ROOT_LevelDebugPanel::ShowGameplayDebugPanel(const std::string& levelId) {
    HideAllPanels(levelId);
    if (!Reach<Switches>().DebugMode()) return;
    Mechanics::MechanicsModel* model =
        Mechanics::MechanicsConnector::IsMechanicConnected() ? Mechanics::MechanicsConnector::CurrentMechanicsModel() : nullptr;
    if (Mechanics::IDebugManager* debug = model ? model->DebugManager.Get() : nullptr) debug->ShowDebugPanel();
}

// The id is there to fit the event signature and is not used: the end of any content hides every
// registered sub-panel.
void ROOT_LevelDebugPanel::HideAllPanels(const std::string&) {
    for (const auto& weak : subPanels)
        if (ROOT_DebugPanel* panel = weak.Get()) panel->Hide();
}

// Acts on whichever timeline is playing at the time of the click or key press, so nothing has to
// be kept between cutscenes.
void ROOT_LevelDebugPanel::PlayPause() {
    ROOT_Timeline* timeline = ROOT_TimelineDebugPanel::CurrentTimeline();
    if (!timeline) return;
    if (timeline->IsPaused) timeline->Play(false);
    else timeline->Pause();
}

void ROOT_LevelDebugPanel::UpdateContinueAfterRestartButton() {
    engine::Button* button = continueAfterRestartButton.Get();
    if (!button) return;
    // Read from the store each time rather than remembered, so a change made by
    // SwitchContinueOnRestart shows up at the next update.
    const bool on = engine::SettingsStore::Of(GetWorld()).GetInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0) == 1;
    SetTint(*button, on ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    if (engine::Text* label = button->GetGameObject().GetComponentInChildren<engine::Text>(true))
        label->text = std::string("Continue on restart\n") + (on ? "ON" : "OFF");
}

// Refreshes the panel every frame. With no launcher, no content or debug actions unavailable, it
// disables the buttons, clears the id and leaves before the labels are touched.
void ROOT_LevelDebugPanel::Update() {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const ROOT_DebugTools* tools = Reach<ROOT_DebugTools>();
    // Missing tools count as available, so the decision then rests on the launcher alone.
    const bool available = tools ? tools->AreDebugActionsAvailable() : true;
    if (!launcher || !available || launcher->ContentID().empty()) {
        SetButtonsState(false);
        if (engine::Text* id = contentID.Get()) id->text = std::string();
        return;
    }
    if (engine::Text* id = contentID.Get()) id->text = launcher->ContentID();
    SetButtonsState(true);
    if (engine::Text* label = playPauseText.Get()) {
        if (const ROOT_Timeline* timeline = ROOT_TimelineDebugPanel::CurrentTimeline()) {
            // The label names what a click will do, not the current state: a paused timeline shows
            // playText in playColor. Without a timeline the last label and colour stay.
            label->text = timeline->IsPaused ? playText : pauseText;
            if (engine::Button* button = playPauseButton.Get()) SetTint(*button, timeline->IsPaused ? playColor : pauseColor);
        }
    }
    UpdateContinueAfterRestartButton();
}

}  // namespace Root
