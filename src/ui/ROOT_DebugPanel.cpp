/*
 * Runs a page of developer-tool buttons: one-time setup through two overridable hooks, showing and
 * hiding, and switching the buttons on and off through nested panels. Setup may be asked for by
 * Start or by an earlier direct call to Init. Buttons and sub-panels are held weakly, so entries
 * whose target is gone are passed over.
 */
#include "ui/ROOT_DebugPanel.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Root {

void ROOT_DebugPanel::Start() { Init(); }

void ROOT_DebugPanel::Init() {
    // Without the tools there is no registry for the panel's keys.
    if (initialized_ || !Reach<ROOT_DebugManager>()) return;
    // Set before the hooks run, so a hook that calls Init again returns at once.
    initialized_ = true;
    InitPanels();
    InitButtons();
}

void ROOT_DebugPanel::Show() {
    // Switched on before OnShow, while Hide switches off after OnHide, so both hooks see the
    // object still on.
    GetGameObject().SetActive(true);
    OnShow();
}

void ROOT_DebugPanel::Hide() {
    OnHide();
    GetGameObject().SetActive(false);
}

void ROOT_DebugPanel::SetButtonsState(bool enabled) {
    for (const auto& weak : buttons)
        if (engine::Button* button = weak.Get()) button->interactable = enabled;
    for (const auto& weak : subPanels)
        if (ROOT_DebugPanel* panel = weak.Get(); panel && panel != this) panel->SetButtonsState(enabled);
}

void ROOT_DebugPanel::AddSubPanel(ROOT_DebugPanel* panel) {
    // A panel among its own sub-panels would switch itself for ever.
    if (!panel || panel == this) return;
    // A duplicate entry would make SetButtonsState walk the same panel twice.
    if (std::any_of(subPanels.begin(), subPanels.end(), [panel](const auto& weak) { return weak.Get() == panel; })) return;
    subPanels.emplace_back(panel);
}

void ROOT_DebugPanel::AddButtonWithListener(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.Add(this, action);
    buttons.emplace_back(button);
}

void ROOT_DebugPanel::AddButtonWithListenerAndShortcut(engine::Button* button, std::function<void()> action, DebugKey key) {
    if (!button) return;
    AddButtonWithListener(button, action);
    // The click listener already holds its own copy, so the action can be moved here.
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) debug->AddDebugShortcut(key, std::move(action));
}

void ROOT_DebugPanel::AddButton(engine::Button* button) {
    if (button) buttons.emplace_back(button);
}

}  // namespace Root
