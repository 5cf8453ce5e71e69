// The mechanics' side of the debug tools: the debug manager's registration and its panel.
#include <typeinfo>

#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Layout.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/gameplay/BaseDebugManager.h"
#include "mechanics/gameplay/BaseDebugPanel.h"

namespace Mechanics {

void BaseDebugManager::OnEnable() {
    MechanicComponent::OnEnable();
    if (MechanicsModel* model = Model()) model->DebugManager.Set(this, this);
}

void BaseDebugManager::ConnectDebugPanel(BaseDebugPanel* panel) { debugPanel.Reset(panel); }

void BaseDebugManager::ShowDebugPanel() {
    // A panel that was never shown has not started, so it has not connected yet: one kept
    // under the manager's own object is taken, and joins the level panel before it shows.
    // Shown where the scene keeps it, it would stand over the game (and over any popup)
    // whether the level panel is open or not.
    if (!debugPanel) {
        if (BaseDebugPanel* kept = GetGameObject().GetComponentInChildren<BaseDebugPanel>(true)) {
            ConnectDebugPanel(kept);
            kept->JoinRootLevelControl();
        }
    }
    if (BaseDebugPanel* panel = debugPanel.Get()) {
        panel->Show();
        return;
    }
    Root::ROOT_DebugManager::LogError(Root::FUNCTIONS::FullTypeName(typeid(*this)) +
                                      "'s debugPanel not connected! Add it to mechanic's DebugManager.");
}

MechanicsEnum BaseDebugPanel::MechanicKey() const { return MechanicsConnector::GetMechanicTypeFromClass(typeid(*this)); }

void BaseDebugPanel::Start() {
    // Its buttons are built at once: the level tools use them with or without a mechanic.
    ROOT_DebugPanel::Start();
    StartRoutine(Connect());
}

IDebugManager* BaseDebugPanel::OwnDebugManager() const {
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicKey());
    return model ? model->DebugManager.Get() : nullptr;
}

engine::Routine BaseDebugPanel::Connect() {
    // The mechanic's debug manager may wake after its panel; one that is there is joined now.
    if (!OwnDebugManager()) co_await engine::WaitUntil([this] { return OwnDebugManager() != nullptr; });
    OwnDebugManager()->ConnectDebugPanel(this);
    JoinRootLevelControl();
}

void BaseDebugPanel::JoinRootLevelControl() {
    Root::ROOT_DebugManager* tools = Root::Reach<Root::ROOT_DebugManager>();
    Root::ROOT_DebugPanel* root = tools ? tools->RootLevelControl() : nullptr;
    if (!root || root == this) return;
    root->AddSubPanel(this);
    engine::GameObject& levelPanel = root->GetGameObject();
    if (GetGameObject().Parent() != &levelPanel) {
        // The page stands beside the level panel, its top-right corner at the panel's top-left
        // (a page's content hangs from that corner), not among the panel's column of buttons.
        engine::LayoutElement* element = GetGameObject().GetComponent<engine::LayoutElement>();
        if (!element) element = GetGameObject().AddComponent<engine::LayoutElement>();
        element->ignoreLayout = true;
        GetGameObject().SetParent(&levelPanel, false);
        if (engine::RectTransform* rect = GetGameObject().GetRectTransform()) {
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({1, 1});
            rect->SetAnchoredPosition({0, 0});
            rect->SetLocalRotation(0);
            // It was a canvas of its own, scaled to the screen; now the panel's canvas scales it.
            rect->SetLocalScale({1, 1, 1});
        }
    }
    Init();
}

}  // namespace Mechanics
