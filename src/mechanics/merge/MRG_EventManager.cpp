#include "mechanics/merge/MRG_EventManager.h"

#include "core/Reach.h"
#include "mechanics/merge/MRG_CONSTANTS.h"
#include "mechanics/merge/MRG_CurrencyManager.h"

namespace Merge {

void MRG_EventManager::Init() {
    if (initialized_) return;
    initialized_ = true;
    // The wallet is looked up at each collection: a level's scene may bring its own.
    CollectCoin.Add(this, [](int amount) {
        if (MRG_CurrencyManager* wallet = Root::Reach<MRG_CurrencyManager>())
            wallet->AddResourcesToWallet(MRG_CONSTANTS::CURRENCY_KEY_COIN, amount);
    });
}

}  // namespace Merge
