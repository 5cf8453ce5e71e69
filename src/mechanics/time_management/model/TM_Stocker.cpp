#include "mechanics/time_management/model/TM_Stocker.h"

#include <algorithm>

#include "core/FindCached.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/framework/ROOT_BalanceManager.h"

namespace TimeManagement {

void TM_Stocker::Init() {
    static Root::FindSlot<Root::ROOT_BalanceManager> balanceSlot;
    if (Root::ROOT_BalanceManager* balance = Root::FindCached(balanceSlot))
        maxCount = static_cast<int>(balance->GetValueForObject("restockExtraCapacity", GetGameObject().Name(),
                                                               static_cast<float>(maxCount), false, false));
    count_ = initialCount;
    displayedCount_ = count_;
    RefreshDisplay();
}

void TM_Stocker::SetCounter(int n) {
    count_ = std::clamp(n, 0, std::max(0, maxCount));
    displayedCount_ = count_;
    RefreshDisplay();
}

void TM_Stocker::RefreshDisplay() {
    if (auto* sprite = GetGameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(visibleWhenEmpty || count_ > 0);
}

}  // namespace TimeManagement
