#include "mechanics/time_management/shell/TM_MainManager.h"

#include "core/Reach.h"
#include "mechanics/time_management/model/TM_OrderManager.h"

namespace TimeManagement {

engine::Routine TM_MainManager::LoadLocation() {
    // Order points are collected by the level's preparation, not here.
    if (TM_OrderManager* orders = Root::Reach<TM_OrderManager>()) orders->Init(false);
    co_await engine::NextFrame{};
}

}  // namespace TimeManagement
