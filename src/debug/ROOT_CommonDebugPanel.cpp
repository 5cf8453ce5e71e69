/*
 * Builds the debug control panel and wires its controls. Init makes the tab row, adjusts the
 * layout and gives the buttons that are present their click actions, which look managers up
 * through Reach at click time. Buttons added through AddButtonWithListener share the _buttons
 * list, which Update enables or disables every frame; the tabs and the autoplay button stay
 * outside it. Completing levels leads through UnlockLevels to ReloadMap, and messages reach the
 * output strip through ShowOutputTextRoutine.
 */
#include "debug/ROOT_CommonDebugPanel.h"

#include <charconv>
#include <stdexcept>

#include "content/SheetReader.h"
#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "debug/AutoplayLevelsText.h"
#include "debug/ROOT_DebugButtonsPanel.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/Achievement.h"
#include "progress/AchievementsConfig.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_Slot.h"
#include "ui/Popup.h"
#include "ui/ROOT_DebugPanel.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Null when there is no config manager or its achievements config is absent or of another type.
// The list belongs to that config, so the pointer is for use at once, not for keeping.
const std::vector<Achievement*>* ConfiguredAchievements() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    auto* achievements = config ? dynamic_cast<AchievementsConfig*>(config->AchievementsConfig.Get()) : nullptr;
    return achievements ? &achievements->Achievements() : nullptr;
}

// The text typed into the achievement ID field is matched here against titles, exactly and with
// case. With two equal titles the first in the list wins; null entries are skipped.
Achievement* AchievementTitled(const std::string& title) {
    if (const std::vector<Achievement*>* list = ConfiguredAchievements())
        for (Achievement* achievement : *list)
            if (achievement && achievement->Title() == title) return achievement;
    return nullptr;
}

engine::GameObject* DirectChild(engine::GameObject& parent, const std::string& name) {
    for (const auto& child : parent.Children())
        if (child->Name() == name) return child.get();
    return nullptr;
}

// The whole text as one decimal number, '.' the separator whatever the locale.
float ParseDecimal(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks and stops at the first character it cannot use, hence the
    // check against end: "1.5" gives 1.5, while "1,5" stops at the comma and throws, as do an
    // empty text and " 2". StartAutoplay catches the exception.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) throw std::invalid_argument("'" + text + "' is not a decimal number");
    return value;
}

std::string FieldText(const engine::Weak<engine::InputField>& field) { return field ? field->text : std::string(); }

void SetTabColours(engine::Button& tab, const engine::Color& colour) {
    tab.normalColor = colour;
    tab.highlightedColor = colour;
    tab.pressedColor = colour;
}

}  // namespace

void ROOT_CommonDebugPanel::Init() {
    // A second run would wire the actions again, so one click would act twice, and would build a
    // second tab row.
    if (initialized_) return;
    initialized_ = true;
    // The tab row has to exist before the layout pass, which sizes the panel's children: the row
    // is created 50 high and leaves that pass at mobilePanelHeight, 60 by default.
    InitDebugPanelsButtons();
    AdjustSpacingAndScale(mobilePanelHeight, mobileSpacing, mobileAddTopPadding);

    AddButtonWithListener(timescaleZeroButton.Get(), [] { ROOT_DebugTools::DebugTimeScale(0, 0); });
    AddButtonWithListener(timescaleHalfButton.Get(), [] { ROOT_DebugTools::DebugTimeScale(0, 0.5f); });
    AddButtonWithListener(timescaleOneButton.Get(), [] { ROOT_DebugTools::DebugTimeScale(1, 0); });
    AddButtonWithListener(timescaleDoubbleButton.Get(), [] { ROOT_DebugTools::DebugTimeScale(0, 2); });
    AddButtonWithListener(mainMenuButton.Get(), [] {
        if (IAppRoot* app = Reach<IAppRoot>()) app->LoadMainMenu();
    });
    AddButtonWithListener(mapMenuButton.Get(), [] {
        if (IAppRoot* app = Reach<IAppRoot>()) app->LoadMap();
    });
    AddButtonWithListener(journalButton.Get(), [] {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        if (Popup* journal = ui ? ui->storyJournalPopup.Get() : nullptr) journal->Open();
    });
    AddButtonWithListener(introButton.Get(), [] {
        if (IAppRoot* app = Reach<IAppRoot>()) app->PlayGameIntro();
    });
    AddButtonWithListener(outroButton.Get(), [] {
        if (IAppRoot* app = Reach<IAppRoot>()) app->PlayGameOutro();
    });
    AddButtonWithListener(creditsButton.Get(), [] {
        if (IAppRoot* app = Reach<IAppRoot>()) app->PlayGameCredits();
    });
    if (engine::Button* online = toggleOnlineButton.Get()) {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->UpdateOnlineToggleLabel(online);
        AddButtonWithListener(online, [this] {
            if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) StartRoutine(tools->ToggleOnlineMode(toggleOnlineButton));
        });
    }
    AddButtonWithListener(openLogButton.Get(), [] {
        if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) debug->ShowDebugScreen(true);
    });
    if (engine::InputField* field = targetLevelName.Get())
        field->onEndEdit.Add(this, [this](const std::string& text) { ReturnTargetLevelName(text); });
    AddButtonWithListener(completeLevelsButton.Get(), [this] { UnlockLevels(FieldText(targetLevelName), false); });
    AddButtonWithListener(debugPlayButton.Get(), [] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->DebugPlay();
    });
    // Wired apart from _buttons: the autoplay may be started while the loading screen shows.
    if (engine::Button* autoplay = autoplayButton.Get()) autoplay->onClick.Add(this, [this] { StartAutoplay(); });
    AddButtonWithListener(testPushNotification.Get(), [this] {
        if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) ShowOutputText(tools->TestPushNotification());
    });
    AddButtonWithListener(resetAllAchievementsButton.Get(), [] {
        if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->ResetAchievements();
    });
    AddButtonWithListener(resetSpecificAchievementButton.Get(), [this] {
        const std::string id = FieldText(achievementIDInputField);
        if (!CheckExistsAchievement(id)) return;
        if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->ResetAchievement(AchievementTitled(id));
    });
    AddButtonWithListener(unlockAchievementButton.Get(), [this] {
        const std::string id = FieldText(achievementIDInputField);
        if (!CheckExistsAchievement(id)) return;
        Achievement* achievement = AchievementTitled(id);
        // The count jumps to the last stage's goal before the event goes out, so listeners find it
        // already full: stages with goals 5, 10 and 20 give a count of 20. Without stages the
        // count stays as it is.
        if (!achievement->stages.empty()) achievement->count = achievement->stages.back().Goal();
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAchievementUnlocked(achievement);
    });
}

void ROOT_CommonDebugPanel::AddButtonWithListener(engine::Button* button, std::function<void()> action) {
    // A button the scene leaves unset is skipped, so Init can pass its fields in unchecked.
    // Joining _buttons also hands the button's interactable flag to Update.
    if (!button) return;
    button->onClick.Add(this, std::move(action));
    _buttons.emplace_back(button);
}

// Needs the template and the tab row: InitDebugPanelsButtons checks the first and creates the
// second before calling this. The clone is activated and given unit scale whatever the template's
// own state. Null when cloning fails.
engine::Button* ROOT_CommonDebugPanel::MakeTab(const std::string& label, engine::GameObject* panel) {
    engine::GameObject* tab = engine::SceneLoader::Clone(GetWorld(), *debugUIButton.Get(), &debugPanelsButtons->GetGameObject());
    if (!tab) return nullptr;
    tab->SetName(label);
    tab->SetActive(true);
    tab->GetTransform().SetLocalScale({1, 1, 1});
    if (engine::GameObject* text = tab->Find("button_text"))
        if (auto* caption = text->GetComponent<engine::Text>()) caption->text = label;
    auto* button = tab->GetComponent<engine::Button>();
    SetupPanelButton(button, panel);
    return button;
}

void ROOT_CommonDebugPanel::InitDebugPanelsButtons() {
    if (!debugUIButton) {
        engine::Log::Error("DebugTool: the control panel has no tab button template; its tabs are not made");
        return;
    }
    engine::GameObject* row = GetWorld().CreateObject("DebugPanelsButtons", &GetGameObject(), true);
    row->SetSiblingIndex(0);
    row->GetTransform().SetLocalScale({1, 1, 1});
    debugPanelsButtons.Reset(row->GetRectTransform());
    debugPanelsButtons->SetSizeDelta({0, 50});
    row->AddComponent<engine::HorizontalLayoutGroup>();
    // The children are copied to a plain list first, so making objects in the second loop cannot
    // disturb the walk. The new row is in the list too but carries no ROOT_DebugButtonsPanel, so
    // it gets no tab.
    std::vector<engine::GameObject*> children;
    for (const auto& child : GetGameObject().Children()) children.push_back(child.get());
    for (engine::GameObject* child : children)
        if (auto* marked = child->GetComponent<ROOT_DebugButtonsPanel>()) MakeTab(marked->buttonName, child);
    if (!timelineDebugPanel) {
        engine::Log::Error("DebugTool: the control panel has no level debug panel; its \"Timeline (T)\" tab is not made");
        return;
    }
    timelineDebugPanelButton.Reset(MakeTab(TIMELINE_TAB_LABEL, &timelineDebugPanel->GetGameObject()));
}

void ROOT_CommonDebugPanel::SetupPanelButton(engine::Button* button, engine::GameObject* panel) {
    if (!button || !panel) return;
    SetTabColours(*button, panelOffColor);
    // The click holds weak references, so it can tell when the tab or panel has been destroyed.
    // The colour is chosen after the toggle, from the new state: a hidden panel becomes shown and
    // its tab turns panelOnColor.
    engine::Weak<engine::Button> tab(button);
    engine::Weak<engine::GameObject> shown(panel);
    button->onClick.Add(this, [this, tab, shown] {
        engine::GameObject* target = shown.Get();
        if (!target) return;
        target->SetActive(!target->ActiveSelf());
        if (engine::Button* self = tab.Get()) SetTabColours(*self, target->ActiveSelf() ? panelOnColor : panelOffColor);
    });
}

void ROOT_CommonDebugPanel::AdjustSpacingAndScale(float panelHeight, float spacing, bool addTopPadding) {
    if (auto* column = GetGameObject().GetComponent<engine::VerticalLayoutGroup>()) column->spacing = spacing;
    engine::GameObject* padding = DirectChild(GetGameObject(), "TopPadding");
    for (const auto& child : GetGameObject().Children()) {
        if (child.get() == padding) continue;
        if (auto* rect = child->GetRectTransform()) rect->SetSizeDelta({rect->SizeDelta().x, panelHeight});
        for (const auto& inner : child->Children())
            if (auto* fitter = inner->GetComponent<engine::ContentSizeFitter>())
                fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    }
    // Reusing the padding object found above keeps repeated calls from stacking up more of them.
    // It is created only after the loop over Children has ended, so the list does not change under
    // the loop. Index 0 puts it ahead of the tab row.
    if (addTopPadding) {
        if (!padding) padding = GetWorld().CreateObject("TopPadding", &GetGameObject(), true);
        padding->SetSiblingIndex(0);
        padding->GetRectTransform()->SetSizeDelta({1, 10});
        padding->SetActive(true);
    } else if (padding) {
        padding->SetActive(false);
    }
}

void ROOT_CommonDebugPanel::UnlockLevels(const std::string& levelId, bool unlockAll) {
    ROOT_DebugTools* tools = Reach<ROOT_DebugTools>();
    if (tools && tools->CompleteLevels(levelId, unlockAll)) ReloadMap();
}

void ROOT_CommonDebugPanel::ReloadMap() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>())
        if (ROOT_Slot* slot = profile->SelectedSlot(); slot && slot->isIntroWatched == 0) slot->isIntroWatched = 2;
    if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->TurnDebugControl();
    IAppRoot* app = Reach<IAppRoot>();
    if (!app) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui || !ui->IsCurrentMapMenu()) {
        app->LoadMap();
        return;
    }
    // The map opens afresh by way of the main menu.
    app->LoadMainMenu();
    // The coroutine lambda captures nothing: the lambda object is gone once this statement ends
    // while the routine runs on, so captures would dangle. It runs on the app's host, not on this
    // panel, and looks the managers up afresh. The wait also ends if the UI manager disappears.
    app->RoutineHost().StartRoutine([]() -> engine::Routine {
        co_await engine::WaitUntil([] {
            const ROOT_UIManager* menus = Reach<ROOT_UIManager>();
            return !menus || menus->IsCurrentMainMenu();
        });
        if (IAppRoot* root = Reach<IAppRoot>()) root->LoadMap();
    }());
}

// The text is taken by value because the routine outlives the caller's string. Scene objects may
// go away during a wait, so outputPanel and outputText are checked again after it. Hiding the
// strip at the end is what lets a waiting message proceed.
engine::Routine ROOT_CommonDebugPanel::ShowOutputTextRoutine(std::string text, float time) {
    engine::GameObject* strip = outputPanel.Get();
    if (strip && strip->ActiveSelf())
        co_await engine::WaitUntil([this] { return !outputPanel || !outputPanel->ActiveSelf(); });
    if (!outputPanel) co_return;
    outputPanel->SetActive(true);
    if (engine::Text* label = outputText.Get()) label->text = text;
    co_await engine::WaitSeconds{time};
    if (engine::Text* label = outputText.Get()) label->text = "";
    if (outputPanel) outputPanel->SetActive(false);
}

void ROOT_CommonDebugPanel::ReturnTargetLevelName(const std::string& levelId) {
    const engine::Input& input = engine::Input::Of(GetWorld());
    if (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter")) UnlockLevels(levelId, false);
}

bool ROOT_CommonDebugPanel::CheckExistsAchievement(const std::string& id) {
    if (id.empty()) {
        ShowOutputText("AchievementID input field is empty!");
        return false;
    }
    if (!AchievementTitled(id)) {
        ShowOutputText("Couldn't find achievement with ID: " + id);
        return false;
    }
    return true;
}

void ROOT_CommonDebugPanel::StartAutoplay() {
    ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    if (!debug) return;
    // An empty field gives the fallback silently; a bad one is logged and gives the fallback too,
    // so the autoplay still goes ahead: with "abc" as the speed it is set to 1. Both return paths
    // must have one type, hence 1.0f for the speed.
    auto parsed = [](const std::string& text, auto parse, auto fallback) {
        if (text.empty()) return fallback;
        try {
            return parse(text);
        } catch (const std::exception& e) {
            ROOT_DebugManager::Log(AutoplayLevelsText::ErrorLine(e.what()));
            return fallback;
        }
    };
    const int repeats = parsed(FieldText(autoplayRepeatLevels), [](const std::string& t) { return SheetReader::ParseInt(t); }, 0);
    const float speed = parsed(FieldText(autoplayGameSpeed), [](const std::string& t) { return ParseDecimal(t); }, 1.0f);
    const std::string levels = FieldText(autoplayLevelsTarget);
    debug->SetAutoplaySettings(repeats, speed, levels.empty());
    // Empty levels are handled here because AutoplayLevelsText::Start leaves that form to its
    // caller. When the autoplay is already on, toggling would turn it off, so the hint manager is
    // told to play instead.
    if (levels.empty()) {
        if (!debug->autoplay) debug->ToggleAutoplay();
        else if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->Autoplay();
        return;
    }
    AutoplayLevelsText::Start(levels);
}

void ROOT_CommonDebugPanel::SetButtonsState(bool enabled) {
    // Runs every frame from Update, so an interactable flag set elsewhere on one of these buttons
    // lasts only until the next pass. Without a debug manager all of them are disabled. Destroyed
    // buttons stay in the list and are skipped.
    for (const auto& weak : _buttons)
        if (engine::Button* button = weak.Get()) button->interactable = enabled;
}

void ROOT_CommonDebugPanel::Update() {
    const ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    SetButtonsState(debug && debug->AreDebugActionsAvailable());
}

}  // namespace Root
