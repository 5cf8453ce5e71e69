/*
 * Makes the energy manager, the wallet and the coin counter known to the component registry by
 * name, and binds the counter's two fields.
 */
#include "mechanics/merge/MRG_EnergyAndCoinComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/merge/MRG_CoinCounter.h"
#include "mechanics/merge/MRG_CurrencyManager.h"
#include "mechanics/merge/MRG_EnergyManager.h"
#include "ui/SkinableImage.h"
#include "ui/SkinableText.h"

namespace Merge {

void RegisterEnergyAndCoinComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for all three, so a repeated call leaves the registry as it is.
    if (r.Find("MRG_CurrencyManager")) return;
    r.Register<MRG_EnergyManager>("MRG_EnergyManager");
    r.Register<MRG_CurrencyManager>("MRG_CurrencyManager");
    r.Register<MRG_CoinCounter>("MRG_CoinCounter")
        .Field("coinsCounterText", &MRG_CoinCounter::coinsCounterText)
        .Field("coinsCounterIcon", &MRG_CoinCounter::coinsCounterIcon);
}

}  // namespace Merge
