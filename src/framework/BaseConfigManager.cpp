/*
 * Publishes the component in its mechanic's model, where BaseBalanceConfig looks it up to
 * register.
 */
#include "framework/BaseConfigManager.h"

#include "framework/MechanicsModel.h"

namespace Mechanics {

void BaseConfigManager::Start() {
    if (MechanicsModel* model = Model()) model->ConfigManager.Set(this, this);
}

}  // namespace Mechanics
