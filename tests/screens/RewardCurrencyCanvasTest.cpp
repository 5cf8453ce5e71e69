/*
 * Drives the currency canvas through its own calls, through the UI manager in ui_ and through the
 * event hub, then reads back the counter's text, animator state, parent and place among the root
 * objects. The counter is one object that moves between the canvas's full parent and a canvas on
 * top of the popups, while a simple panel shows its own copy of the count. Tests that check
 * whether a text was rewritten first put a known value there, so an untouched text can be told
 * from a refreshed one.
 */
#include <string>
#include <vector>

#include "RewardTestSupport.h"
#include "core/ROOT_EventManager.h"

namespace {

using rewardtest::RewardFixture;

class RewardCurrencyCanvasTest : public RewardFixture {};

// Landing currency pops the counter and counts a whole number up by one.
TEST_F(RewardCurrencyCanvasTest, ThePremiumCounterCountsUpOnlyAWholeNumber) {
    struct Case {
        const char* shown;
        const char* after;
    };
    // Only a text that is a whole number from its first to its last character changes: "-3"
    // becomes "-2" and "999" gains a digit, while "12a", "1.5" and " 7" with its leading space
    // stay as they are.
    const std::vector<Case> cases = {{"12", "13"}, {"0", "1"}, {"-3", "-2"}, {"999", "1000"}, {"", ""},
                                     {"abc", "abc"}, {"12a", "12a"}, {"1.5", "1.5"}, {" 7", " 7"}};
    Root::ROOT_CurrencyCanvas* canvas = CurrencyCanvas();
    engine::Animator* animator = canvas->_premiumCurrencyObjectAnimator.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        canvas->SetPremiumCurrencyText(c.shown);
        // Back to Idle before each case, or the CounterPop left by the case before would satisfy
        // the state check. The pop is expected for texts that don't count up too.
        animator->Play("Idle");
        canvas->AnimatePremiumCurrency();
        EXPECT_EQ(CountText(canvas)->text, c.after);
        EXPECT_EQ(StateOf(animator), "CounterPop");
    }
}

TEST_F(RewardCurrencyCanvasTest, OnlyThePremiumCurrencyIdAnimatesOrHasAPosition) {
    // The counter stands away from the origin because an unknown id answers with a zero vector; at
    // the origin the two answers would look alike.
    Root::ROOT_CurrencyCanvas* canvas = CurrencyCanvas({300, 200, 0});
    engine::Animator* animator = canvas->_premiumCurrencyObjectAnimator.Get();
    // The id is matched by case as well: "Premium_Currency" is refused, "premium_currency" is
    // taken.
    for (const char* id : {"virtual_currency", "", "Premium_Currency"}) {
        SCOPED_TRACE(id);
        canvas->SetPremiumCurrencyText("12");
        canvas->AnimateCurrency(id);
        EXPECT_EQ(CountText(canvas)->text, "12");
        EXPECT_EQ(StateOf(animator), "Idle");
        EXPECT_EQ(canvas->GetCurrencyPositionByID(id), (engine::Vec3{}));
    }
    canvas->AnimateCurrency("premium_currency");
    EXPECT_EQ(CountText(canvas)->text, "13");
    const engine::Vec3 at = canvas->GetCurrencyPositionByID("premium_currency");
    EXPECT_FLOAT_EQ(at.x, 300);
    EXPECT_FLOAT_EQ(at.y, 200);
}

TEST_F(RewardCurrencyCanvasTest, ShowingPutsTheCounterBackAndTheCanvasInFrontOrBehind) {
    // One root object is made before the canvas and one after it, so neither the first nor the
    // last place is the canvas's by creation order alone.
    engine::GameObject* first = Rect("Before");
    Root::ROOT_CurrencyCanvas* canvas = CurrencyCanvas();
    engine::GameObject* counter = canvas->_premiumCurrencyObject.Get();
    Rect("After");
    // Highlighting lifts the counter out to the top canvas and sends the rest of the canvas behind
    // the other roots; the show that follows has to undo both.
    canvas->HighlightBaseCurrencies({Root::PriceCurrency::Premium});
    EXPECT_EQ(counter->Parent(), canvas->OnTopCanvas());
    EXPECT_EQ(canvas->gameObject()->SiblingIndex(), 0);
    const engine::Vec3 before = counter->GetTransform().Position();

    ui_->ShowCurrencyCanvas(true, true);
    EXPECT_EQ(counter->Parent(), canvas->_fullCanvasParent.Get());
    EXPECT_EQ(counter->GetTransform().Position(), before) << "keeps its place on screen";
    EXPECT_TRUE(canvas->gameObject()->ActiveSelf());
    EXPECT_TRUE(counter->ActiveSelf());
    EXPECT_FALSE(canvas->_simpleCanvasParent->ActiveSelf());
    EXPECT_GT(canvas->gameObject()->SiblingIndex(), first->SiblingIndex());
    EXPECT_EQ(world_->ActiveScene()->RootObjects().back().get(), canvas->gameObject());

    ui_->HideCurrencyCanvas();
    EXPECT_FALSE(canvas->gameObject()->ActiveSelf());
    // With the second argument false the canvas goes to index 0, behind the other roots.
    ui_->ShowCurrencyCanvas(true, false);
    EXPECT_EQ(canvas->gameObject()->SiblingIndex(), 0);
}

TEST_F(RewardCurrencyCanvasTest, SpecificCurrenciesShowOnlyThoseAboveThePopups) {
    Root::ROOT_CurrencyCanvas* canvas = CurrencyCanvas();
    engine::GameObject* counter = canvas->_premiumCurrencyObject.Get();
    // An empty list hides the counter but leaves it under the full parent; it moves to the top
    // canvas only when Premium is listed, whatever else is in the list.
    canvas->ShowSpecificBaseCurrencies({});
    EXPECT_FALSE(counter->ActiveSelf());
    EXPECT_EQ(counter->Parent(), canvas->_fullCanvasParent.Get());
    canvas->ShowSpecificBaseCurrencies({Root::PriceCurrency::Crown, Root::PriceCurrency::Premium});
    EXPECT_TRUE(counter->ActiveSelf());
    EXPECT_EQ(counter->Parent(), canvas->OnTopCanvas());
}

TEST_F(RewardCurrencyCanvasTest, TheSimpleFormShowsThePremiumPanelOnlyWhenAsked) {
    Root::ROOT_CurrencyCanvas* canvas = CurrencyCanvas();
    canvas->ShowBaseSimple({Root::PriceCurrency::Crown});
    EXPECT_FALSE(canvas->_fullCanvasParent->ActiveSelf());
    EXPECT_TRUE(canvas->_simpleCanvasParent->ActiveSelf());
    EXPECT_FALSE(canvas->_simplePremiumPanel->ActiveSelf());
    canvas->_simplePremiumCountText->text = "stale";
    canvas->RefreshSimplePanel();
    EXPECT_EQ(canvas->_simplePremiumCountText->text, "stale") << "a hidden panel is left alone";
    canvas->ShowBaseSimple({Root::PriceCurrency::Premium});
    EXPECT_TRUE(canvas->_simplePremiumPanel->ActiveSelf());
    EXPECT_EQ(canvas->_simplePremiumCountText->text, "0") << "no resources manager: no balance";
}

TEST_F(RewardCurrencyCanvasTest, TheFullPanelFollowsTheClock) {
    auto* hub = world_->CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
    Root::ROOT_CurrencyCanvas* canvas = CurrencyCanvas();
    CountText(canvas)->text = "stale";
    ui_->RefreshCurrencyCanvas();  // the base counter's Refresh is its subclasses' to fill
    EXPECT_EQ(CountText(canvas)->text, "stale");
    // The hub's time event rewrites the count, which the manager's refresh above left alone.
    hub->OnTimeRefreshed();
    EXPECT_EQ(CountText(canvas)->text, "0");
    canvas->HideAllCurrencies();
    EXPECT_FALSE(canvas->_premiumCurrencyObject->ActiveSelf());
}

}  // namespace
