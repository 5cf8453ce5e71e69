/*
 * Registers a mechanic's balance manager in its model at start, if there is one.
 */
#include "mechanics/framework/BaseBalanceManager.h"

#include "mechanics/framework/MechanicsModel.h"

namespace Mechanics {

void BaseBalanceManager::Start() {
    if (MechanicsModel* model = Model()) model->BalanceManager.Set(this, this);
}

}  // namespace Mechanics
