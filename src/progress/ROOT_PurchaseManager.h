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

    // The purchase manager of the loaded scenes; null when none.
    static ROOT_PurchaseManager* Current() { return nullptr; }  // TODO(collect)

    // Spends cost of premium currency and runs success; with too little, or a negative cost,
    // nothing is spent, failure runs and the shortfall is reported. True when bought.
    bool PurchaseCollectible(const std::string& source, const std::string& id, int cost,
                             std::function<void()> successCallback, std::function<void()> failureCallback) {
        (void)source, (void)id, (void)cost, (void)successCallback, (void)failureCallback;
        return false;  // TODO(collect)
    }
    // Raises NotEnoughPremiumCurrency and pauses a running level.
    virtual void OnNotEnoughPremiumCurrency() {}  // TODO(collect)
    // The premium balance; 0 without resources.
    virtual int GetData() { return 0; }  // TODO(collect)
    // The premium icon, read once; none for None and Crown.
    engine::Sprite GetSpriteForCurrency(PriceCurrency currency) {
        (void)currency;
        return {};  // TODO(collect)
    }
    // "CC" and "PC" by name, "" for "", any other code unchanged.
    static std::string GetHumanReadableNameFromCurrencyCode(const std::string& currencyCode) {
        return currencyCode;  // TODO(collect)
    }
    // How often the premium icon was read from the disk.
    int PremiumSpriteLoads() const { return premiumSpriteLoads_; }

private:
    std::optional<engine::Sprite> premiumCurrencySprite_;
    int premiumSpriteLoads_ = 0;
};

}  // namespace Root
