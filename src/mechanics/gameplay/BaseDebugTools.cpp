// The mechanics' side of the debug tools: the debug manager's registration and its panel.
#include <typeinfo>

#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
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
    // under the manager's own object is taken.
    if (!debugPanel) debugPanel.Reset(GetGameObject().GetComponentInChildren<BaseDebugPanel>(true));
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
}

}  // namespace Mechanics
