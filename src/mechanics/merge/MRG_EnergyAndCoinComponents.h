#pragma once

namespace Merge {

// The scene components of energy and coins: the energy manager, the wallet and the HUD's coin
// counter. The mechanic's registration calls it.
void RegisterEnergyAndCoinComponents();

}  // namespace Merge
