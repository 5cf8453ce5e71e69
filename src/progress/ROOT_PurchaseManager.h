#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "progress/PriceCurrency.h"

namespace Root {

// Spends premium currency on what the player buys, calls the buyer back, reports a
// shortfall, and gives the currency's icon and the balance the counters show.
class ROOT_PurchaseManager : public engine::Component {
public:
    static inline const std::string COMMON_CURRENCY_CODE = "CC";
    static inline const std::string PREMIUM_CURRENCY_CODE = "PC";
    static inline const std::string COLLECTIBLE_TYPE = "Collectible";
    // The packaged icon, under the resources folder.
    static inline const std::string PREMIUM_ICON_PATH = "F2P/diamond";

    // No arguments; raised when a purchase lacks premium currency.
    engine::Event<> NotEnoughPremiumCurrency;
    // (source, item type, id, quantity, currency code, price)
    engine::Event<const std::string&, const std::string&, const std::string&, int, const std::string&, float>
        ItemPurchased;

    // Spends cost of premium currency and runs success; with too little nothing is spent,
    // failure runs and the shortfall is reported. A cost of 0 buys without a spend; a negative
    // one is refused and reported. True when bought.
    bool PurchaseCollectible(const std::string& source, const std::string& id, int cost,
                             std::function<void()> successCallback, std::function<void()> failureCallback);
    // Raises NotEnoughPremiumCurrency and pauses a running level.
    virtual void OnNotEnoughPremiumCurrency();
    // The premium balance; 0 without resources.
    virtual int GetData();
    // The premium icon, read once (an empty sprite, reported, when the file is missing); none
    // for None and Crown.
    engine::Sprite GetSpriteForCurrency(PriceCurrency currency);
    // "CC" and "PC" by name, "" for "", any other code unchanged.
    static std::string GetHumanReadableNameFromCurrencyCode(const std::string& currencyCode);
    // How often the premium icon was read from the disk.
    int PremiumSpriteLoads() const { return premiumSpriteLoads_; }

private:
    std::optional<engine::Sprite> premiumCurrencySprite_;
    int premiumSpriteLoads_ = 0;
};

}  // namespace Root
