/*
 * Checks buying with premium currency: the balance, the callbacks, the events and the icon lookup.
 * A purchase spends through the resources manager, then runs either the success or the failure
 * action, and the listeners set up here record what was announced meanwhile. A price above the
 * balance is a shortfall with its own event, while a negative price is refused without one. The
 * icon tests count loads and error reports to show that the lookup remembers its result, found or
 * missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrencyFixture.h"
#include "progress/PriceCurrency.h"
#include "progress/ROOT_PurchaseManager.h"

namespace {

using Root::PriceCurrency;
using Root::ROOT_PurchaseManager;

class PurchaseManagerTest : public progress_test::CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        purchases = world->CreateObject("purchases")->AddComponent<ROOT_PurchaseManager>();
        purchases->NotEnoughPremiumCurrency.Add([this] { ++shortfalls; });
        // Each purchase becomes one line such as "Shop Collectible vase x1 PC 10", so a single
        // comparison covers all six arguments. The cast drops any fraction of the price; the costs
        // used here are whole numbers.
        purchases->ItemPurchased.Add([this](const std::string& source, const std::string& type, const std::string& id,
                                            int quantity, const std::string& code, float price) {
            bought.push_back(source + " " + type + " " + id + " x" + std::to_string(quantity) + " " + code + " " +
                             std::to_string(static_cast<int>(price)));
        });
    }
    ROOT_PurchaseManager* purchases = nullptr;
    int shortfalls = 0;
    std::vector<std::string> bought;
};

TEST_F(PurchaseManagerTest, APurchaseSpendsWhatTheBalanceCoversAndRefusesTheRest) {
    struct Case {
        const char* name;
        int balance, cost;
        bool bought;
        int balanceAfter;
        std::vector<std::string> events;
        int shortfalls;
    };
    // The edges are a balance equal to the price, which is enough, and one below it, which is not.
    // A free item counts as bought but announces no spend, since nothing leaves the balance.
    const Case cases[] = {
        {"exactly the price", 10, 10, true, 0, {"premium spent 10 Collectible/vase"}, 0},
        {"more than the price", 12, 10, true, 2, {"premium spent 10 Collectible/vase"}, 0},
        {"one short", 9, 10, false, 9, {}, 1},
        {"nothing to spend", 0, 1, false, 0, {}, 1},
        {"free", 5, 0, true, 5, {}, 0},
        {"a negative price", 5, -3, false, 5, {}, 0},
    };
    UseSheets(0);
    StartProfile();
    resources->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPremium(c.balance);
        ASSERT_EQ(Premium(), c.balance);
        // Cleared after the balance is set, so that only what the purchase itself causes is
        // compared.
        events.clear();
        bought.clear();
        shortfalls = 0;
        int successes = 0, failures = 0;
        EXPECT_EQ(purchases->PurchaseCollectible("Shop", "vase", c.cost, [&] { ++successes; }, [&] { ++failures; }), c.bought);
        EXPECT_EQ(successes, c.bought ? 1 : 0);
        EXPECT_EQ(failures, c.bought ? 0 : 1);
        EXPECT_EQ(Premium(), c.balanceAfter);
        EXPECT_EQ(purchases->GetData(), c.balanceAfter);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(shortfalls, c.shortfalls);
        EXPECT_EQ(bought, c.bought ? std::vector<std::string>{"Shop Collectible vase x1 PC " + std::to_string(c.cost)}
                                   : std::vector<std::string>{});
        // The saved balance is compared only where something was spent; the free and refused rows
        // say nothing about saving.
        if (c.bought && c.cost > 0) {
            EXPECT_EQ(SavedPremium(), c.balanceAfter);
        }
    }
}

TEST_F(PurchaseManagerTest, AShortfallIsReportedAndRunsNoSuccessEvenWithoutAFailureAction) {
    UseSheets(3);
    StartProfile();
    resources->Init();
    int successes = 0;
    // The balance is 3 and the price 4. The failure action is null, so the purchase has to cope
    // without one and still report the shortfall.
    EXPECT_FALSE(purchases->PurchaseCollectible("Shop", "lamp", 4, [&] { ++successes; }, nullptr));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(shortfalls, 1);
    EXPECT_TRUE(log.Contains("Not enough premium currency for lamp: it costs 4, the balance is 3.", engine::LogLevel::Warning));
    EXPECT_EQ(Premium(), 3);
}

TEST_F(PurchaseManagerTest, ThePremiumIconIsReadOnceAndOtherCurrenciesHaveNone) {
    // The content is no real picture, and the lookup still gives a sprite with this path as its
    // texture.
    data->Write("resources/F2P/diamond.png", "not checked here");
    const engine::Sprite first = purchases->GetSpriteForCurrency(PriceCurrency::Premium);
    EXPECT_EQ(first.texture, "resources/F2P/diamond.png");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(purchases->GetSpriteForCurrency(PriceCurrency::Premium), first);
    // Four premium lookups have run by now, and one load served them all.
    EXPECT_EQ(purchases->PremiumSpriteLoads(), 1);
    EXPECT_TRUE(purchases->GetSpriteForCurrency(PriceCurrency::None).Empty());
    EXPECT_TRUE(purchases->GetSpriteForCurrency(PriceCurrency::Crown).Empty());
    EXPECT_EQ(purchases->PremiumSpriteLoads(), 1);
}

TEST_F(PurchaseManagerTest, AMissingPremiumIconIsReportedOnceAndGivesNoPicture) {
    EXPECT_TRUE(purchases->GetSpriteForCurrency(PriceCurrency::Premium).Empty());
    EXPECT_TRUE(purchases->GetSpriteForCurrency(PriceCurrency::Premium).Empty());
    // Counts every error in the log, so the second lookup must neither try aloud again nor report
    // anything else.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("resources/F2P/diamond.png is missing", engine::LogLevel::Error));
}

TEST(PurchaseManagerNames, CurrencyCodesReadAsNames) {
    struct Case {
        const char* code;
        const char* name;
    };
    // A code without a name of its own comes back unchanged, as "XP" does.
    const Case cases[] = {{"CC", "Common currency"}, {"PC", "Premium currency"}, {"", ""}, {"XP", "XP"}};
    for (const Case& c : cases) EXPECT_EQ(ROOT_PurchaseManager::GetHumanReadableNameFromCurrencyCode(c.code), c.name) << c.code;
}

}  // namespace
