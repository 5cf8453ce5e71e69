/*
 * Shows the wallet's coin total in the HUD and lets other code find the counter through
 * Root::Lookup. The text is a copy that nothing here keeps up to date, so Refresh has to run after
 * the wallet changes.
 */
#include "mechanics/merge/MRG_CoinCounter.h"

#include <string>

#include "core/Reach.h"
#include "engine/core/World.h"
#include "mechanics/merge/MRG_CONSTANTS.h"
#include "mechanics/merge/MRG_CurrencyManager.h"
#include "mechanics/merge/MRG_CurrentHud.h"
#include "mechanics/merge/MRG_HUD.h"
#include "engine/core/GameObject.h"
#include "ui/SkinableText.h"

namespace Merge {

// Does not read the wallet, so it may run before the wallet is emptied.
void MRG_CoinCounter::Init() {
    if (Root::SkinableText* text = coinsCounterText.Get()) text->text = "0";
}

void MRG_CoinCounter::Refresh() {
    const MRG_CurrencyManager* wallet = Root::Reach<MRG_CurrencyManager>();
    const int32_t coins = wallet ? wallet->GetResourcesFromWallet(MRG_CONSTANTS::CURRENCY_KEY_COIN) : 0;
    if (Root::SkinableText* text = coinsCounterText.Get()) text->text = std::to_string(coins);
}

}  // namespace Merge

namespace Root {

Merge::MRG_CoinCounter* Lookup<Merge::MRG_CoinCounter>::Find() {
    if (Merge::MRG_HUD* hud = Merge::CurrentMergeHud())
        if (Merge::MRG_CoinCounter* counter = hud->GetGameObject().GetComponentInChildren<Merge::MRG_CoinCounter>(false)) return counter;
    // Reached also when the HUD has no matching counter; without a world the result is null.
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<Merge::MRG_CoinCounter>(false) : nullptr;
}

}  // namespace Root
