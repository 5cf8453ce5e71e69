// The mechanics' side of the debug tools: the debug manager's registration and its panel.
#include <typeinfo>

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
    if (BaseDebugPanel* panel = debugPanel.Get()) panel->Show();
}

MechanicsEnum BaseDebugPanel::MechanicKey() const { return MechanicsConnector::GetMechanicTypeFromClass(typeid(*this)); }

void BaseDebugPanel::Start() {
    ROOT_DebugPanel::Start();
    if (MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicKey()))
        if (IDebugManager* manager = model->DebugManager.Get()) manager->ConnectDebugPanel(this);
}

}  // namespace Mechanics
