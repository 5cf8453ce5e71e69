/*
 * Publishes the component in its mechanic's model on start; without a model it does nothing.
 */
#include "framework/BaseBalanceManager.h"

#include "framework/MechanicsModel.h"

namespace Mechanics {

void BaseBalanceManager::Start() {
    if (MechanicsModel* model = Model()) model->BalanceManager.Set(this, this);
}

}  // namespace Mechanics
