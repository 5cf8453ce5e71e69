/*
 * Answers balance questions about customers, taking the customer sheet first and the game's
 * general balance values second. Both customer lookups find the sheet through the level manager on
 * each call and otherwise fall back to GetValueForObject.
 */
#include "mechanics/time_management/shell/TM_BalanceManager.h"

#include <memory>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_MasterValuesNames.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* GameBalance() {
    return Root::Reach<Root::ROOT_BalanceManager>();
}

// Null when there is no level manager or it holds no sheet; callers then use the general value.
const TM_CustomerSheet* Customers() {
    const TM_LevelManager* levels = Root::Reach<TM_LevelManager>();
    return levels ? levels->CustomerSheet.get() : nullptr;
}

}  // namespace

float TM_BalanceManager::GetSatisfactionDropSpeed(const std::string& customerGenericName, engine::GameObject* go) {
    float speed = 0;
    // The returned bool decides, not the number, so a speed of 0 reported as found is used as it
    // is.
    if (const TM_CustomerSheet* sheet = Customers(); sheet && sheet->TryGetSatisfactionDropSpeed(customerGenericName, speed))
        return speed;
    return GetValueForObject(TM_MasterValuesNames::SATISFACTION_DROP_SPEED, go);
}

float TM_BalanceManager::GetThinkingTime(const std::string& customerGenericName, engine::GameObject* go) {
    float time = 0;
    if (const TM_CustomerSheet* sheet = Customers(); sheet && sheet->TryGetThinkingTime(customerGenericName, time)) return time;
    return GetValueForObject(TM_MasterValuesNames::CUSTOMER_THINK_TIME, go);
}

float TM_BalanceManager::GetValueForObject(const std::string& name, const engine::GameObject* go) const {
    Root::ROOT_BalanceManager* balance = GameBalance();
    if (!balance) return 0;
    return go ? balance->GetValueForObject(name, *go) : balance->GetValueFloat(name, 0);
}

}  // namespace TimeManagement
