#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "core/Reach.h"

namespace Root {
class SkinableImage;
class SkinableText;
}  // namespace Root

namespace Merge {

// The HUD's coin counter: the wallet's coins and the icon collected coins fly to.
class MRG_CoinCounter : public engine::Component {
public:
    engine::Weak<Root::SkinableText> coinsCounterText;
    engine::Weak<Root::SkinableImage> coinsCounterIcon;

    Root::SkinableImage* CoinsCounterIcon() const { return coinsCounterIcon.Get(); }

    // Shows "0": a level starts with an empty wallet.
    void Init();
    // Shows the wallet's "coin" amount (0 without a wallet).
    void Refresh();
};

}  // namespace Merge

namespace Root {

// The counter of the HUD on screen; without a merge HUD, the first active one.
template <>
struct Lookup<Merge::MRG_CoinCounter> {
    static Merge::MRG_CoinCounter* Find();
};

}  // namespace Root
