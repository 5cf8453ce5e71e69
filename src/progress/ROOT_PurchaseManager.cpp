/*
 * Checks a price against the premium balance, spends it through ROOT_ResourcesManager and tells
 * the buyer the outcome by callback, return value and event. The balance is not kept here:
 * GetData() asks the manager each time. Shortfalls end in OnNotEnoughPremiumCurrency(), which also
 * pauses a running level. The only state held is the icon and the count of its loads.
 */
#include "progress/ROOT_PurchaseManager.h"

#include <filesystem>
#include <system_error>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_ResourcesManager.h"

namespace Root {

bool ROOT_PurchaseManager::PurchaseCollectible(const std::string& source, const std::string& id, int cost,
                                               std::function<void()> successCallback,
                                               std::function<void()> failureCallback) {
    // Without this check a negative cost would pass both tests below: a balance of 0 is not less
    // than -5, and the spend runs only above 0, so the item would be given away.
    if (cost < 0) {
        ROOT_DebugManager::LogError("Collectible " + id + " has a negative price (" + std::to_string(cost) +
                                    "); it is not sold.");
        if (failureCallback) failureCallback();
        return false;
    }
    ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>();
    const int balance = GetData();
    // The manager needs its own test: without one the balance reads 0, which would be enough for a
    // free item.
    if (!resources || balance < cost) {
        ROOT_DebugManager::LogWarning("Not enough premium currency for " + id + ": it costs " + std::to_string(cost) +
                                      ", the balance is " + std::to_string(balance) + ".");
        if (failureCallback) failureCallback();
        OnNotEnoughPremiumCurrency();
        return false;
    }
    // A free item is bought without a spend: nothing of the balance changes hands.
    if (cost > 0 && !resources->SpendResource(ROOT_ResourcesManager::PREMIUM_CURRENCY, cost, COLLECTIBLE_TYPE, id)) {
        // The spend can still be refused after the balance check; the buyer is then told the same
        // way as for a shortfall.
        if (failureCallback) failureCallback();
        OnNotEnoughPremiumCurrency();
        return false;
    }
    // Runs before the event, so listeners of ItemPurchased find the buyer's callback already done.
    if (successCallback) successCallback();
    ItemPurchased.Raise(source, COLLECTIBLE_TYPE, id, 1, PREMIUM_CURRENCY_CODE, static_cast<float>(cost));
    return true;
}

void ROOT_PurchaseManager::OnNotEnoughPremiumCurrency() {
    NotEnoughPremiumCurrency.Raise();
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher || !launcher->IsDuringLevel()) return;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::ILevelManager* levelManager = model ? model->LevelManager.Get() : nullptr) levelManager->PauseGame(false);
}

int ROOT_PurchaseManager::GetData() {
    ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>();
    return resources ? resources->GetResourceValueByName(ROOT_ResourcesManager::PREMIUM_CURRENCY) : 0;
}

engine::Sprite ROOT_PurchaseManager::GetSpriteForCurrency(PriceCurrency currency) {
    if (currency != PriceCurrency::Premium) return {};
    if (!premiumCurrencySprite_) {
        ++premiumSpriteLoads_;
        // Filled before the file is looked for, so a missing icon is remembered as an empty sprite
        // and is neither searched for nor logged again.
        premiumCurrencySprite_.emplace();
        const std::string relative = PREMIUM_ICON_PATH + ".png";
        std::error_code ec;
        const auto path = engine::Paths::Of(engine::World::Current()).ResolveResource(relative);
        if (path && std::filesystem::is_regular_file(*path, ec)) premiumCurrencySprite_->texture = "resources/" + relative;
        else ROOT_DebugManager::LogError("The premium currency icon resources/" + relative + " is missing.");
    }
    return *premiumCurrencySprite_;
}

std::string ROOT_PurchaseManager::GetHumanReadableNameFromCurrencyCode(const std::string& currencyCode) {
    if (currencyCode == COMMON_CURRENCY_CODE) return "Common currency";
    if (currencyCode == PREMIUM_CURRENCY_CODE) return "Premium currency";
    return currencyCode;
}

}  // namespace Root
