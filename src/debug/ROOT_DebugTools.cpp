/*
 * Runs the developers' on-screen tools: time scale, panels, popups, sheet mode and small tests.
 * Init has to come first, since it fills the shortcut table and initialises the panels and the
 * popup; key presses then lead to the handlers here. Scene objects are held as weak references and
 * resolved at the moment of use, so a handler whose object is gone does nothing with it. The level
 * panel is opened through a tab on the control panel, not directly. Longer operations are
 * routines, and they resolve the widget they report on only after their waits, because it may have
 * gone meanwhile.
 */
#include "debug/ROOT_DebugTools.h"

#include <filesystem>

#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "debug/ROOT_CommonDebugPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/delivery/PackBatchRequest.h"
#include "engine/delivery/PackDelivery.h"
#include "engine/delivery/PackRequest.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutNow.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/IIngameMenu.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "progress/Achievement.h"
#include "progress/AchievementsConfig.h"
#include "screens/ROOT_HUD.h"
#include "ui/ConfirmationPopup.h"
#include "ui/CutsceneCommonFrame.h"
#include "ui/ROOT_DebugPanel.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Walks from the connected mechanic to its menu, its HUD and the HUD's borders controller. Each
// link may be null, and the first missing one ends the walk with nothing toggled, so the key can
// be pressed outside a level too.
void ToggleBoardBorders() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    Mechanics::IIngameMenu* menu = model ? model->IngameMenu.Get() : nullptr;
    ROOT_HUD* hud = menu ? menu->currentHUD() : nullptr;
    auto* borders = hud ? dynamic_cast<BoardBordersController*>(hud->BoardBordersController.Get()) : nullptr;
    if (borders) borders->ToggleBordersImage();
}

engine::Text* FirstText(engine::GameObject& object) { return object.GetComponentInChildren<engine::Text>(true); }

}  // namespace

// A multiply above 0 wins and set is then ignored; otherwise set is applied, 0 included. So (0,
// 0.5) halves the current scale, while (0, 0) sets it to 0 and (1, 0) sets it to 1.
void ROOT_DebugTools::DebugTimeScale(float set, float multiply) {
    ROOT_TimeManager* time = Reach<ROOT_TimeManager>();
    if (!time) return;
    if (multiply > 0) time->TimeScaleDebugMultiply(multiply);
    else time->TimeScaleDebugSet(set);
}

void ROOT_DebugTools::Init() {
    // The core's start-up goes first and may already switch autoplay on, so it must not depend on
    // the panels prepared below.
    ROOT_DebugManager::Init();
    RegisterShortcuts();
    ShowDebugScreen(false);
    if (ROOT_DebugPanel* level = rootLevelControl.Get()) {
        level->Init();
        // The sub-panels are hidden one by one before their parent goes inactive, so that showing
        // the parent later does not bring them all up together.
        for (const auto& weak : level->subPanels)
            if (ROOT_DebugPanel* panel = weak.Get()) panel->Hide();
        level->GetGameObject().SetActive(false);
    }
    if (ROOT_CommonDebugPanel* panel = debugControl.Get()) {
        // Initialised while the object is still in its scene state, and only then switched off;
        // TurnDebugControl shows it later without calling Init again.
        panel->Init();
        panel->GetGameObject().SetActive(false);
    }
    if (ConfirmationPopup* popup = debugPopup.Get()) {
        popup->Init();
        popup->SetAsDebug();
    }
}

void ROOT_DebugTools::RegisterShortcuts() {
    AddDebugShortcut(DebugKey::L, [this] { _showLevels = !_showLevels; });
    AddDebugShortcut(DebugKey::F8, [this] { ToggleSceneFrame(); });
    // The four time keys in numbers: F9 sets 0, F10 multiplies by 0.5, F11 sets 1 and F12
    // multiplies by 2. From scale 1, pressing F12 twice asks for 4, and F11 asks for 1 again.
    AddDebugShortcut(DebugKey::F9, [] { DebugTimeScale(0, 0); });
    AddDebugShortcut(DebugKey::F10, [] { DebugTimeScale(0, 0.5f); });
    AddDebugShortcut(DebugKey::F11, [] { DebugTimeScale(1, 0); });
    AddDebugShortcut(DebugKey::F12, [] { DebugTimeScale(0, 2); });
    AddDebugShortcut(DebugKey::T, [this] { TurnLevelControl(); });
    AddDebugShortcut(DebugKey::D, [this] { TurnDebugControl(); });
    AddDebugShortcut(DebugKey::BackQuote, [this] { ShowDebugScreen(true); });
    AddDebugShortcut(DebugKey::A, [this] { ToggleAutoplay(); });
    // The viewer is another section's operation; until it is wired here its key reports that
    // it is not there yet.
    AddDebugShortcut(DebugKey::V, [this] { ToggleAnimationViewer(); });
    AddDebugShortcut(DebugKey::K, [this] { ToggleAspectCommonFrame(); });
    AddDebugShortcut(DebugKey::B, [this] { UnlockAchievementTest(); });
    AddDebugShortcut(DebugKey::S, [this] { ShowTestCloudSaveChoosePopup(); });
    AddDebugShortcut(DebugKey::G, [this] { ToggleGridView(); });
    // The jump keys take their actions from JumpShortcutAction, so this table and
    // RegisterJumpShortcuts give a key the same behaviour.
    AddDebugShortcut(DebugKey::M, JumpShortcutAction(DebugKey::M));
    AddDebugShortcut(DebugKey::N, [] { ToggleBoardBorders(); });
    AddDebugShortcut(DebugKey::F, JumpShortcutAction(DebugKey::F));
    AddDebugShortcut(DebugKey::I, JumpShortcutAction(DebugKey::I));
    AddDebugShortcut(DebugKey::P, JumpShortcutAction(DebugKey::P));
    AddDebugShortcut(DebugKey::O, JumpShortcutAction(DebugKey::O));
}

void ROOT_DebugTools::ShowDebugText(bool shown, const std::string& text) {
    if (engine::Text* label = debugText.Get()) label->text = text;
    if (engine::GameObject* screen = debugScreen.Get()) screen->SetActive(shown);
}

// The popup's one button depends on the log. With errors it starts a reload of all sheets, which
// also clears the logs and goes back to the map; without them it only closes the popup through
// OnDebugPopupClose.
void ROOT_DebugTools::OpenLogPopup(const std::string& text, bool withErrors) {
    ConfirmationPopup* popup = debugPopup.Get();
    if (!popup) return;
    std::function<void()> onButton;
    if (withErrors) onButton = [this] { StartRoutine(ReloadMainSheets()); };
    else onButton = [this] { OnDebugPopupClose(); };
    popup->Open(std::move(onButton), "LOG", text, "X", engine::Sprite{}, true, false);
}

void ROOT_DebugTools::OnDebugPopupClose() {
    // Raised first and regardless of whether a popup exists. The popup is looked up after the
    // listeners have run, so one that a listener destroyed is not touched.
    OnDebugPopupCloseEvent.Raise();
    if (ConfirmationPopup* popup = debugPopup.Get()) popup->Close();
}

namespace {

// Laid out at once, so what reads the panel's rows later in this frame finds them in place.
void LayOutPanel(engine::GameObject& panel) {
    if (engine::RectTransform* rect = panel.GetRectTransform()) engine::LayoutNow(*rect);
}

}  // namespace

void ROOT_DebugTools::TurnDebugControl() {
    ROOT_CommonDebugPanel* panel = debugControl.Get();
    if (!panel) return;
    // Flips the object's own active flag, which Init left off, so the first call shows the panel.
    // The layout below runs on hiding as well.
    panel->GetGameObject().SetActive(!panel->GetGameObject().ActiveSelf());
    LayOutPanel(panel->GetGameObject());
}

void ROOT_DebugTools::TurnLevelControl() {
    ROOT_CommonDebugPanel* panel = debugControl.Get();
    engine::Button* tab = panel ? panel->timelineDebugPanelButton.Get() : nullptr;
    if (!tab) return;
    // Raising the tab's click takes the same path as a press on it, so whatever the control panel
    // does on switching tabs also happens for the key.
    tab->onClick.Raise();
    if (ROOT_DebugPanel* level = rootLevelControl.Get()) LayOutPanel(level->GetGameObject());
}

void ROOT_DebugTools::ToggleSceneFrame() {
    if (engine::GameObject* frame = minSceneFrame.Get()) frame->SetActive(!frame->ActiveSelf());
}

void ROOT_DebugTools::ToggleAspectCommonFrame() {
    if (AspectCommonFrame* frame = aspectCommonFrame.Get()) frame->ToggleDisplay();
}

engine::Routine ROOT_DebugTools::ToggleOnlineMode(engine::Weak<engine::Button> button) {
    // The mode is flipped before the reload starts, so the reload runs under the new mode.
    Reach<Switches>().OnlineMode(!Reach<Switches>().OnlineMode());
    co_await ReloadMainSheets();
    // The reload ends by loading the map, which may take the button with it; the weak reference
    // then gives null, which the label update accepts.
    UpdateOnlineToggleLabel(button.Get());
}

void ROOT_DebugTools::UpdateOnlineToggleLabel(engine::Button* button) {
    // The text is searched for once and then kept; a new search happens only after the kept one is
    // gone. While it lives, passing another button still relabels the first one, and passing null
    // works too.
    if (!_onlineToggleText && button) _onlineToggleText.Reset(FirstText(button->GetGameObject()));
    if (engine::Text* label = _onlineToggleText.Get())
        label->text = std::string("Using ") + (Reach<Switches>().OnlineMode() ? "ONLINE" : "OFFLINE") + " sheets";
}

void ROOT_DebugTools::UnlockAchievementTest() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    auto* achievements = config ? dynamic_cast<AchievementsConfig*>(config->AchievementsConfig.Get()) : nullptr;
    // The highest position used below is 5, so a list of five or fewer is refused as a whole
    // instead of being scored in part.
    if (!achievements || achievements->Achievements().size() < 6) return;
    const std::vector<Achievement*>& list = achievements->Achievements();
    // Pairs of list position and points: {0, 30} gives the first achievement 30. A null entry is
    // passed over and the rest are still scored.
    const std::pair<size_t, int> scores[] = {{5, 5}, {0, 30}, {1, 50}, {2, 60}};
    for (const auto& [at, points] : scores)
        if (list[at]) list[at]->Score(points, true);
    Log("achievement test");
}

void ROOT_DebugTools::ShowTestCloudSaveChoosePopup() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    if (!popup) return;
    // Both choices only write a log line, so this shows the popup's look and wording without
    // starting a save.
    popup->OpenWithCloudButtons([] { Log("facebook"); }, [] { Log("apple"); }, ROOT_LangManager::Translate("ui_cloud_save"),
                                ROOT_LangManager::Translate("ui_cloud_save_method_choice"));
}

// Sends nothing: the fixed message is logged and returned, so that a caller can display the same
// text.
std::string ROOT_DebugTools::TestPushNotification() {
    const std::string text = "<color=red>Can't send test push notification - Services not enabled.</color>";
    Log(text);
    return text;
}

bool ROOT_DebugTools::CheckIfFileExists(const std::string& path, engine::Text* outputText) {
    // A developer's typed path reads only inside the game's own folders.
    const engine::Paths& paths = engine::Paths::Of(GetWorld());
    bool exists = false;
    // With an error code, is_regular_file returns false instead of throwing, so a path that cannot
    // be queried counts as missing. A folder counts as missing too, since only regular files pass.
    std::error_code ec;
    for (const std::filesystem::path& base : {paths.SaveFolder(), paths.DataFolder()})
        if (const auto joined = engine::Paths::JoinInside(base, path); joined && !path.empty())
            exists = exists || std::filesystem::is_regular_file(*joined, ec);
    if (outputText) outputText->text = exists ? "<color=green>True</color>" : "<color=red>False</color>";
    Log("File at " + path + " exists: " + (exists ? "True" : "False"));
    return exists;
}

// The parameters are taken by value because the routine is suspended at the batch and its caller's
// strings may be gone when it resumes.
engine::Routine ROOT_DebugTools::DownloadOnDemandResourceOfTag(std::string tag, engine::Weak<engine::Text> outputText,
                                                               std::string resourceToSearch) {
    // Holding outputText by reference is fine here, as the parameter lives in the routine's own
    // frame. The label is resolved on each call, so if it disappears during the wait the messages
    // still reach the log.
    auto show = [&outputText](const std::string& text, const char* colour) {
        Log(text);
        if (engine::Text* label = outputText.Get()) label->text = std::string("<color=") + colour + ">" + text + "</color>";
    };
    show("Retrieving Play Asset Pack Request of tag " + tag, "blue");
    const std::shared_ptr<engine::PackDelivery> delivery = engine::PackDelivery::Current(GetWorld());
    if (!delivery) {
        show("Error in Play Asset Pack Request: no delivery service", "red");
        co_return;
    }
    const std::shared_ptr<engine::PackBatchRequest> batch = delivery->RetrieveBatch({tag});
    co_await batch;
    const std::shared_ptr<engine::PackRequest> request = batch->Request(tag);
    if (!request) {
        show("Error in Play Asset Pack Request: no request for " + tag, "red");
        co_return;
    }
    // The status is shown before the error is examined. For a failed request the label therefore
    // turns red right after, while the log keeps both lines.
    show("Retrieving Play Asset Pack Request done. Status: " + std::string(engine::PackStatusName(request->Status())), "green");
    if (request->Error() != engine::PackError::NoError) {
        show("Error in Play Asset Pack Request: " + std::string(engine::PackErrorName(request->Error())), "red");
        co_return;
    }
    // No location for the resource is not treated as an error: the line is still shown, with
    // nothing where the path would stand.
    const auto location = request->GetBundleLocation(resourceToSearch);
    show("Path to " + resourceToSearch + " in Play Asset Pack Request: " + (location ? location->string() : std::string()), "blue");
}

std::string ROOT_DebugTools::LogStreamingAssetsPath() {
    const std::string path = engine::Paths::Of(GetWorld()).DataFolder().string();
    Log(path);
    return path;
}

// Returns null without a template, when cloning fails, or when the clone carries no Button; in the
// last case the labelled clone stays under parent. Callers have to test the result.
engine::Button* ROOT_DebugTools::NewButton(const std::string& name, std::function<void()> callback, engine::Transform* parent,
                                           bool fitContent) {
    const engine::GameObject* original = buttonTemplate.Get();
    if (!original) return nullptr;
    engine::GameObject* object = engine::SceneLoader::Clone(GetWorld(), *original, parent ? &parent->GetGameObject() : nullptr);
    if (!object) return nullptr;
    // The template is kept inactive, so its clone has to be switched on to be seen.
    object->SetActive(true);
    if (engine::Text* label = FirstText(*object)) label->text = name;
    auto* button = object->GetComponent<engine::Button>();
    if (button) button->onClick.Add(this, std::move(callback));
    if (fitContent) {
        // A fitter already on the template is reused rather than doubled. Only the width follows
        // the label; the vertical fit is left as it was.
        auto* fitter = object->GetComponent<engine::ContentSizeFitter>();
        if (!fitter) fitter = object->AddComponent<engine::ContentSizeFitter>();
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    }
    return button;
}

engine::Transform* ROOT_DebugTools::NewHorizontalControllPanel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = GetWorld().CreateObject(name, parent ? &parent->GetGameObject() : nullptr, true);
    auto* row = object->AddComponent<engine::HorizontalLayoutGroup>();
    // Widths are controlled by the row and stretched to fill it, while heights stay with the
    // children. The fitter then takes the row's height from its content, so a taller child makes a
    // taller row.
    row->childControlWidth = true;
    row->childForceExpandWidth = true;
    row->childControlHeight = false;
    row->childForceExpandHeight = false;
    object->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return &object->GetTransform();
}

ROOT_DebugTools* Lookup<ROOT_DebugTools>::Find() {
    // The cast passes null through, so having no manager and having only the core's one give the
    // same null.
    return dynamic_cast<ROOT_DebugTools*>(Reach<ROOT_DebugManager>());
}

}  // namespace Root
