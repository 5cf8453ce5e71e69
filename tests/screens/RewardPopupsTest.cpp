/*
 * Builds each reward widget by hand from rects, images, texts and buttons, drives it through its
 * public calls and reads its fields back. The fixture's builders give placeholders and two kinds
 * of popup, with every part wired before the object is activated. The popup tests follow one path:
 * Init fills the rows and stores a callback, Open shows the window, and a button or the back key
 * closes it and runs the callback. Rows are read after a step, since a refill replaces the earlier
 * ones. The last tests cover an award icon, a new-item label and a currency placeholder.
 */
#include <functional>
#include <string>
#include <vector>

#include "RewardTestSupport.h"
#include "core/CONSTANTS.h"
#include "core/Difficulty.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/ui/Canvas.h"
#include "mechanics/gameplay/StoryGameplay.h"
#include "screens/AwardIcon.h"
#include "screens/CurrencyPlaceHolder.h"
#include "screens/NewItemPopup.h"
#include "screens/ROOT_RewardPopup.h"
#include "screens/RewardPlaceHolder.h"
#include "screens/TimelineRewardPopup.h"
#include "ui/SkinableImage.h"
#include "ui/SkinablePanel.h"
#include "ui/SkinableText.h"

namespace {

using rewardtest::RewardFixture;
using Root::RewardPlaceHolder;

class RewardPopupsTest : public RewardFixture {
protected:
    void Click(engine::Button* button) { button->Press(); }

    // A placeholder with every part, as the reward templates have it.
    RewardPlaceHolder* Placeholder(engine::GameObject* parent = nullptr) {
        // The root is created inactive and switched on at the end, so the component's parts are in
        // place before it becomes active.
        engine::GameObject* root = Rect("Reward", parent, {120, 120}, false);
        auto* p = root->AddComponent<RewardPlaceHolder>();
        p->_icon = Rect("Icon", root)->AddComponent<Root::SkinableImage>();
        p->_background = Rect("Background", root)->AddComponent<Root::SkinableImage>();
        p->_frame = Rect("Frame", root)->AddComponent<Root::SkinableImage>();
        // The amount and the additional part start hidden. A test that finds them active therefore
        // knows that the placeholder switched them on.
        p->_amountText = Rect("Amount", root, {100, 100}, false)->AddComponent<Root::SkinableText>();
        p->_additionalObjectsMainParent = Rect("Additional", root, {100, 100}, false);
        p->_additionalRewardParent = Rect("AdditionalPlace", p->_additionalObjectsMainParent.Get());
        p->_easyDifficultySkinType = Root::ImageSkinType::PopupStarEasy;
        // The three difficulty skins are 202, 203 and 204, the first being PopupStarEasy. The
        // tests compare against these numbers.
        p->_mediumDifficultySkinType = static_cast<Root::ImageSkinType>(203);
        p->_hardDifficultySkinType = static_cast<Root::ImageSkinType>(204);
        root->SetActive(true);
        return p;
    }
    // A row template: an image and a text among its children.
    engine::GameObject* RowTemplate(engine::GameObject* parent) {
        // The template is inactive and hangs beside the rows' parent, not under it, so RowTexts
        // doesn't count it as a row.
        engine::GameObject* row = Rect("RowTemplate", parent, {100, 100}, false);
        Rect("Icon", row)->AddComponent<engine::Image>();
        Label("Amount", row);
        return row;
    }
    // Gives the first text of each live child in order, hidden texts included. A child without a
    // text adds nothing, while a row with an empty text adds "", so the two can be told apart.
    static std::vector<std::string> RowTexts(engine::GameObject* parent) {
        std::vector<std::string> texts;
        for (const auto& child : parent->Children())
            if (child->IsAlive())
                if (auto* text = child->GetComponentInChildren<engine::Text>(true)) texts.push_back(text->text);
        return texts;
    }

    // Makes a timeline popup that is ready for Init with rewards and then Open. The caller has to
    // put it into the UI manager itself if the code under test looks for it there.
    Root::TimelineRewardPopup* TimelinePopup() {
        engine::GameObject* root = Rect("TimelineRewardPopup", nullptr, {800, 600}, false);
        root->AddComponent<engine::Canvas>();
        auto* popup = root->AddComponent<Root::TimelineRewardPopup>();
        popup->_rewardsParent = Rect("Rewards", root);
        popup->_rewardObjectTemplate = RowTemplate(root);
        popup->_closeButton = ButtonOn("CloseButton", root);
        popup->header = Label("Header", root);
        engine::GameObject* headerPanel = Rect("HeaderPanel", root);
        auto* panel = headerPanel->AddComponent<Root::SkinablePanel>();
        // Background and frame start hidden, so that Open has to be what shows them.
        panel->background = Rect("Background", headerPanel, {100, 100}, false)->AddComponent<Root::Image>();
        panel->frame = Rect("Frame", headerPanel, {100, 100}, false)->AddComponent<Root::Image>();
        popup->_headerPanel = panel;
        root->SetActive(true);
        // The qualified name picks the base's Init without arguments, not the one that takes
        // rewards. It runs after activation and before the popup is filled.
        popup->Popup::Init();
        return popup;
    }

    // Like the timeline popup, with the parts that Open switches on and off as well: claim button,
    // background panel, item background and descriptions. Each call makes a new popup, so the
    // cases of a table don't share state.
    Root::ROOT_RewardPopup* RewardPopup() {
        engine::GameObject* root = Rect("RewardPopup", nullptr, {800, 600}, false);
        root->AddComponent<engine::Canvas>();
        auto* popup = root->AddComponent<Root::ROOT_RewardPopup>();
        popup->_rewardsParent = Rect("Rewards", root);
        popup->_rewardObjectTemplate = RowTemplate(root);
        popup->_closeButton = ButtonOn("CloseButton", root);
        popup->_claimButton = ButtonOn("ClaimButton", root);
        popup->_backgroundPanel = Rect("BackgroundPanel", root);
        popup->_itemBackground = Rect("ItemBackground", root);
        // InitUnlockable chooses a skin for the item background, and the test reads it back from
        // this component.
        popup->_itemBackground->AddComponent<Root::SkinableImage>();
        popup->_contentHeaderText = Label("ContentHeader", root);
        popup->_rewardDescription = Label("Description", root);
        popup->_unlockableRewardDescription = Label("UnlockableDescription", root);
        popup->header = Label("Header", root);
        engine::GameObject* headerPanel = Rect("HeaderPanel", root);
        auto* panel = headerPanel->AddComponent<Root::SkinablePanel>();
        // The skin that an opening without the award flag has to show; the opening test compares
        // against it.
        panel->skinType = Root::PanelSkinType::PopupBackground;
        panel->background = Rect("Background", headerPanel)->AddComponent<Root::Image>();
        panel->frame = Rect("Frame", headerPanel)->AddComponent<Root::Image>();
        popup->_headerPanel = panel;
        root->SetActive(true);
        popup->Popup::Init();
        Steps(1);  // its start remembers the panel's skin
        return popup;
    }
};

// --- Placeholders ---

TEST_F(RewardPopupsTest, ARewardActionCountsAsSetAlsoWhenEmpty) {
    // Whether an action was set and whether it can be called are two separate things. An empty
    // std::function counts as set, yet InvokeAction must not call it, because calling an empty one
    // throws.
    struct Case {
        const char* name;
        bool set;
        bool withAction;
        int runsPerInvoke;
    };
    for (const Case& c : std::vector<Case>{{"never set", false, false, 0}, {"empty", true, false, 0},
                                           {"an action", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        RewardPlaceHolder* p = Placeholder();
        int runs = 0;
        if (c.set) p->SetRewardAction(c.withAction ? std::function<void()>([&] { ++runs; }) : std::function<void()>());
        EXPECT_EQ(p->HasRewardAction(), c.set);
        p->InvokeAction();
        p->InvokeAction();
        // Invoking twice shows that an action isn't used up by its first run: 2 * 1 = 2 for a real
        // one, 0 for the others.
        EXPECT_EQ(runs, 2 * c.runsPerInvoke);
    }
}

TEST_F(RewardPopupsTest, TheIconTakesTheSkinOfTheDifficulty) {
    // The value 5 matches no known difficulty, so the icon has to keep the skin it had, 220.
    struct Case {
        Root::Difficulty difficulty;
        int skin;
    };
    for (const Case& c : std::vector<Case>{{Root::Difficulty::Easy, 202}, {Root::Difficulty::Medium, 203},
                                           {Root::Difficulty::Hard, 204}, {static_cast<Root::Difficulty>(5), 220}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        RewardPlaceHolder* p = Placeholder();
        // The starting skin differs from all three difficulty skins, so a case that changes
        // nothing can't pass by chance.
        p->_icon->skinType = Root::ImageSkinType::PopupCritterEasy;  // 220
        p->ChangeIconSkinOnDifficulty(c.difficulty);
        EXPECT_EQ(static_cast<int>(p->_icon->skinType), c.skin);
    }
}

TEST_F(RewardPopupsTest, APlaceholderWithoutPartsIgnoresWhatItLacks) {
    Root::Reach<Root::Switches>().DebugMode(true);
    engine::LogCapture log;
    // A component with no part assigned. Each call up to the first log check has to pass over the
    // missing part without the icon error.
    auto* bare = Rect("Bare")->AddComponent<RewardPlaceHolder>();
    bare->Init();
    bare->ChangeIconSkinType(Root::ImageSkinType::PopupStarEasy);
    bare->ChangeIconSprite(engine::Sprite{"art/ui/skins/dot.png"});
    EXPECT_TRUE(bare->GetIconSprite().Empty());
    bare->ToggleIcon(true);
    bare->SetAmmountText("3");
    bare->ToggleAnimator(true);
    bare->SetAnimationTrigger("Show");
    bare->ToggleAdditionalReward(true);
    // This check must come before the next call, because the capture keeps what was logged:
    // ChangeIconSkinOnDifficulty is the one that reports the missing icon.
    EXPECT_FALSE(log.Contains("Couldn't set sprite"));
    bare->ChangeIconSkinOnDifficulty(Root::Difficulty::Hard);
    EXPECT_TRUE(log.Contains("Couldn't set sprite because icon has no reference!", engine::LogLevel::Error));
}

TEST_F(RewardPopupsTest, PartsShowAndTheAmountTextShowsWithItsText) {
    RewardPlaceHolder* p = Placeholder();
    // Setting the text also activates the text's object, which the builder left hidden. Callers
    // need no separate toggle to show an amount.
    p->SetAmmountText("x3");
    EXPECT_TRUE(p->_amountText->gameObject()->ActiveSelf());
    EXPECT_EQ(p->_amountText->text, "x3");
    p->ToggleAmmountText(false);
    p->ToggleFrame(false);
    EXPECT_FALSE(p->_amountText->gameObject()->ActiveSelf());
    EXPECT_FALSE(p->_frame->gameObject()->ActiveSelf());
    // Hiding the amount and the frame must not touch the other parts, so the icon is still on.
    EXPECT_TRUE(p->_icon->gameObject()->ActiveSelf());
    const engine::Sprite coin{"art/ui/skins/star_gold.png"};
    p->ChangeIconSprite(coin);
    EXPECT_EQ(p->GetIconSprite(), coin);
}

TEST_F(RewardPopupsTest, AnAdditionalRewardIsSpawnedUnderItsPlaceAndRemembered) {
    RewardPlaceHolder* p = Placeholder();
    RewardPlaceHolder* tmpl = Placeholder();
    // The text is set on the template before the spawn, so finding "+1" on the new placeholder
    // shows that it is a copy of the template.
    tmpl->SetAmmountText("+1");
    RewardPlaceHolder* extra = p->SpawnAdditionalReward(tmpl);
    ASSERT_NE(extra, nullptr);
    EXPECT_NE(extra, tmpl);
    EXPECT_EQ(extra->gameObject()->Parent(), p->_additionalRewardParent.Get());
    EXPECT_EQ(p->_additionalReward.Get(), extra);
    EXPECT_EQ(extra->_amountText->text, "+1");
    p->ToggleAdditionalReward(true);
    EXPECT_TRUE(p->_additionalObjectsMainParent->ActiveSelf());
    p->ToggleAdditionalReward(false);
    EXPECT_FALSE(p->_additionalObjectsMainParent->ActiveSelf());
    // ActiveSelf reads the object's own flag. Toggling off therefore has to switch off the spawned
    // reward itself, not just the parent that holds it.
    EXPECT_FALSE(extra->gameObject()->ActiveSelf());

    // Without a template: something to talk to, shown nowhere and not remembered.
    RewardPlaceHolder* none = p->SpawnAdditionalReward(nullptr);
    // A null template still gives a usable placeholder, so callers can go on without a null check.
    // The one remembered earlier stays in _additionalReward, as only a real spawn replaces it.
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(p->_additionalReward.Get(), extra);
    none->SetAmmountText("2");
}

// --- The timeline reward popup ---

TEST_F(RewardPopupsTest, ASecondFillLeavesOnlyTheNewRowsAndTheNewCallback) {
    Root::TimelineRewardPopup* popup = TimelinePopup();
    int first = 0, second = 0;
    // Two rows and a callback that the second Init has to replace, not add to. The empty sprite of
    // row "b" is accepted as well.
    popup->Init({{engine::Sprite{"art/ui/skins/dot.png"}, "a"}, {engine::Sprite{}, "b"}}, [&] { ++first; });
    popup->Init({{engine::Sprite{"art/ui/skins/star_gold.png"}, "c"}}, [&] { ++second; });
    // The step lets the removed rows leave the parent. RowTexts skips dead children, but Child(0)
    // below takes whatever comes first, so it relies on this step.
    Steps(1);
    EXPECT_EQ(RowTexts(popup->_rewardsParent.Get()), std::vector<std::string>{"c"});
    auto* icon = popup->_rewardsParent->Child(0)->GetComponentInChildren<engine::Image>(true);
    EXPECT_EQ(icon->sprite.texture, "art/ui/skins/star_gold.png");
    popup->Open("Found it!");
    EXPECT_EQ(popup->header->text, "Found it!");
    EXPECT_TRUE(popup->_headerPanel->background->gameObject()->ActiveSelf());
    // A double click closes once and finishes the award once.
    Click(popup->_closeButton.Get());
    // The first click has already closed the popup, so the second must not run the callback again:
    // second stays 1, and first stays 0 because its callback was replaced.
    Click(popup->_closeButton.Get());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(popup->isOpen);
}

TEST_F(RewardPopupsTest, TheBackKeyLeavesTheTimelineRewardPopupOpen) {
    Root::TimelineRewardPopup* popup = TimelinePopup();
    // Neither rewards nor a callback are needed to open the popup.
    popup->Init({}, {});
    popup->Open("Reward");
    bool handled = false;
    popup->Escape(handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(popup->isOpen);
    // Asked through the UI manager the answer is the same: no open popup takes the key, and this
    // one stays open. The general reward popup does take it.
    EXPECT_FALSE(ui_->TryHandlingEscapeByOpenedPopups());
    EXPECT_TRUE(popup->isOpen);
}

// The story script's award event reaches the popup through the story's gameplay side.
TEST_F(RewardPopupsTest, TheStoryAwardFillsTheTimelineRewardPopupAndGoesOnWhenClaimed) {
    Root::TimelineRewardPopup* popup = TimelinePopup();
    // OpenTimelineRewards is given no popup, so it has to find this one in the UI manager.
    ui_->timelineRewardPopup = popup;
    Root::StoryGameplay story;
    int finished = 0;
    // Each pair is a reward's name and its amount text. The name becomes the icon's path: "cup"
    // gives resources/TimelineRewards/cup.png.
    story.OpenTimelineRewards({{"cup", "x1"}, {"spoon", "x2"}}, "You found a reward!", [&] { ++finished; });
    Steps(1);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->header->text, "You found a reward!");
    EXPECT_EQ(RowTexts(popup->_rewardsParent.Get()), (std::vector<std::string>{"x1", "x2"}));
    auto* icon = popup->_rewardsParent->Child(0)->GetComponentInChildren<engine::Image>(true);
    EXPECT_EQ(icon->sprite.texture, "resources/TimelineRewards/cup.png");
    Click(popup->_closeButton.Get());
    // A second award callback would move the story on twice, so the double click has to count
    // once.
    Click(popup->_closeButton.Get());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(popup->isOpen);
}

// --- The general reward popup ---

TEST_F(RewardPopupsTest, AnUnlockableShowsItsAmountWithAPlusOrNothing) {
    // Only a quantity above zero is written, with a plus: 5 gives "+5", while 0 and -1 give an
    // empty text. The row itself exists either way, which is why one "" is expected and not an
    // empty list.
    struct Case {
        int quantity;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, ""}, {5, "+5"}, {-1, ""}, {12, "+12"}}) {
        SCOPED_TRACE(c.quantity);
        Root::ROOT_RewardPopup* popup = RewardPopup();
        popup->InitUnlockable(engine::Sprite{"art/ui/skins/dot.png"}, c.quantity, "reward_name_key",
                              Root::RewardType::Booster, "reward_description_key");
        Steps(1);
        EXPECT_EQ(RowTexts(popup->_rewardsParent.Get()), std::vector<std::string>{c.text});
        ASSERT_EQ(popup->currentRewards.size(), 1u);
        EXPECT_EQ(popup->currentRewards[0].rewardType, Root::RewardType::Booster);
        // The stored reward keeps the plain number, so -1 stays "-1" here although the row shows
        // nothing.
        EXPECT_EQ(popup->currentRewards[0].rewardQuantity, std::to_string(c.quantity));
        // Untranslated keys read as themselves.
        EXPECT_EQ(popup->_contentHeaderText->text, "reward_name_key");
        EXPECT_EQ(popup->_unlockableRewardDescription->text, "reward_description_key");
        EXPECT_EQ(static_cast<int>(popup->_itemBackground->GetComponent<Root::SkinableImage>()->skinType), 1620);
    }
}

TEST_F(RewardPopupsTest, OpeningPlacesTheClaimButtonAndTheHeaderAsAsked) {
    // The expected columns follow from the flags. The claim button shows only for a single reward;
    // the close button works only if the reward is neither single nor blocked; the description
    // shows only if it isn't empty. The header needs headerActive and a panel skin other than
    // None, so the award case hides it in spite of its flag.
    struct Case {
        const char* name;
        bool single, blocked, headerActive, award;
        const char* description;
        bool claimShown, closeInteractable, headerShown, descriptionShown;
    };
    const std::vector<Case> cases = {
        {"list", false, false, true, false, "", false, true, true, false},
        {"single", true, false, true, false, "", true, false, true, false},
        {"blocked", false, true, true, false, "desc_key", false, false, true, true},
        {"no header", false, false, false, false, "", false, true, false, false},
        {"award without a panel skin", false, false, true, true, "", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root::ROOT_RewardPopup* popup = RewardPopup();
        // Only the award case uses this skin. The others have to keep the panel's own, as the last
        // check of the loop shows.
        popup->_AWARDpanelSkinType = Root::PanelSkinType::None;
        popup->Init({Root::PlayerReward{engine::Sprite{}, "x2", {}, Root::RewardType::PremiumCurrency}});
        popup->Open("Title", c.description, c.award, c.single, c.headerActive, true, nullptr, c.blocked);
        EXPECT_TRUE(popup->isOpen);
        EXPECT_EQ(popup->header->text, "Title");
        EXPECT_EQ(popup->_claimButton->gameObject()->ActiveSelf(), c.claimShown);
        EXPECT_EQ(popup->_backgroundPanel->ActiveSelf(), c.single);
        EXPECT_EQ(popup->_itemBackground->ActiveSelf(), c.single);
        EXPECT_EQ(popup->_closeButton->interactable, c.closeInteractable);
        EXPECT_EQ(popup->_headerPanel->background->gameObject()->ActiveSelf(), c.headerShown);
        EXPECT_EQ(popup->_headerPanel->frame->gameObject()->ActiveSelf(), c.headerShown);
        EXPECT_EQ(popup->_rewardDescription->gameObject()->ActiveSelf(), c.descriptionShown);
        EXPECT_EQ(popup->_headerPanel->skinType,
                  c.award ? Root::PanelSkinType::None : Root::PanelSkinType::PopupBackground);
        // Each case builds its own popup, so this one is closed before the next opens.
        popup->Close();
    }
}

TEST_F(RewardPopupsTest, ClosingOrClaimingRunsTheLatestCallbackOnceAlsoOnADoubleClick) {
    for (const char* which : {"CloseButton", "ClaimButton"}) {
        SCOPED_TRACE(which);
        Root::ROOT_RewardPopup* popup = RewardPopup();
        int earlier = 0, latest = 0;
        popup->Init({}, [&] { ++earlier; });
        // The second Init takes the place of the first: two rewards are stored, and only the later
        // callback is left. The last argument turns off the rows' animation.
        popup->Init({Root::PlayerReward{}, Root::PlayerReward{}}, [&] { ++latest; }, false);
        EXPECT_FALSE(popup->animateRewards);
        EXPECT_EQ(popup->currentRewards.size(), 2u);
        // The claim button is shown only for a single reward, so the popup is opened in the mode
        // that belongs to the button under test.
        popup->Open("Title", "", false, std::string(which) == "ClaimButton");
        engine::Button* button = std::string(which) == "ClaimButton" ? popup->_claimButton.Get() : popup->_closeButton.Get();
        Click(button);
        Click(button);
        EXPECT_EQ(earlier, 0);
        EXPECT_EQ(latest, 1);
        EXPECT_FALSE(popup->isOpen);
    }
}

// The back key answers as the button the player would press, so the reward is handed over;
// a blocked close keeps the popup open, key or no key.
TEST_F(RewardPopupsTest, TheBackKeyOnTheRewardPopupPressesItsCloseOrClaimButtonAndNeverSkipsTheReward) {
    // The key has to end like a click: list and single hand the reward over once and close. The
    // blocked popup hands over nothing and stays open.
    struct Case {
        const char* name;
        bool single, blocked;
        int handedOver;
        bool open;
    };
    for (const Case& c : {Case{"list", false, false, 1, false}, Case{"single", true, false, 1, false},
                          Case{"blocked", false, true, 0, true}}) {
        SCOPED_TRACE(c.name);
        Root::ROOT_RewardPopup* popup = RewardPopup();
        int handedOver = 0;
        popup->Init({Root::PlayerReward{}}, [&] { ++handedOver; });
        popup->Open("Title", "", false, c.single, true, true, nullptr, c.blocked);
        // True in the blocked case too: the popup takes the key even though it doesn't close, so
        // the key isn't passed on as unhandled.
        EXPECT_TRUE(ui_->TryHandlingEscapeByOpenedPopups());
        EXPECT_EQ(handedOver, c.handedOver);
        EXPECT_EQ(popup->isOpen, c.open);
        // Only the blocked popup is still open here and has to be closed by hand.
        if (popup->isOpen) popup->Close();
    }
}

TEST_F(RewardPopupsTest, TheRewardPopupGoesRightAfterTheGivenSiblingAndBack) {
    engine::GameObject* layer = Rect("Layer");
    Rect("A", layer);
    Root::ROOT_RewardPopup* popup = RewardPopup();
    // The popup joins the layer after A and before B and C, which gives it index 1.
    popup->gameObject()->SetParent(layer, false);
    Rect("B", layer);
    engine::GameObject* c = Rect("C", layer);
    popup->_startSiblingIndex = popup->gameObject()->SiblingIndex();  // 1: A, popup, B, C
    popup->Open("Title", "", false, false, true, true, c);
    // Taking the popup out moves C from 3 to 2, and the place right after C is 3.
    EXPECT_EQ(popup->gameObject()->SiblingIndex(), 3);
    EXPECT_EQ(layer->Child(2), c);
    // Goes back to the index stored in _startSiblingIndex, which the test set by hand above.
    popup->SetStartSiblingIndex();
    EXPECT_EQ(popup->gameObject()->SiblingIndex(), 1);
}

// --- Small widgets ---

TEST_F(RewardPopupsTest, AnAwardIconShowsAndHidesThroughItsGroup) {
    engine::GameObject* o = Rect("Award", nullptr, {50, 50}, false);
    auto* group = o->AddComponent<engine::CanvasGroup>();
    auto* icon = o->AddComponent<Root::AwardIcon>();
    // The image is assigned while the object is still inactive, before the icon can start.
    icon->_iconImage = o->AddComponent<engine::Image>();
    o->SetActive(true);
    icon->Init(engine::Sprite{"art/ui/skins/dot.png"});
    EXPECT_EQ(icon->_iconImage->sprite.texture, "art/ui/skins/dot.png");
    // Hiding works through the canvas group: alpha goes to 0, and the group stops taking input and
    // blocking rays. Showing has to bring back all three, or a visible icon would ignore clicks.
    icon->SetActive(false);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->blocksRaycasts);
    icon->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(RewardPopupsTest, ANewItemLabelGoesAtTheEndOfItsShowOrWithTheGameplay) {
    auto* hub = world_->CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
    // The weak references turn null once their objects are destroyed, so the test can ask after
    // removal without touching a dead object.
    engine::Weak<engine::GameObject> shown(Rect("Label"));
    shown->AddComponent<Root::NewItemPopup>();
    engine::Weak<engine::GameObject> cleared(Rect("Label2"));
    cleared->AddComponent<Root::NewItemPopup>();
    // The event is sent by hand to the first label only, in place of a real animation. The second
    // label must survive it and go with the gameplay's end instead.
    engine::SendAnimationEvent(*shown.Get(), {"OnShowAnimationEnd"});
    Steps(1);
    EXPECT_EQ(shown.Get(), nullptr);
    EXPECT_NE(cleared.Get(), nullptr);
    hub->OnLevelGameplayClear();
    Steps(1);
    EXPECT_EQ(cleared.Get(), nullptr);
    hub->OnLevelGameplayClear();  // nobody left to answer
}

TEST_F(RewardPopupsTest, ACurrencyPlaceholderShowsItsAmount) {
    engine::GameObject* o = Rect("Currency");
    auto* currency = o->AddComponent<Root::CurrencyPlaceHolder>();
    currency->_ammountText = Label("Amount", o);
    currency->_image = Rect("Icon", o)->AddComponent<engine::Image>();
    currency->Init("premium_currency", engine::Sprite{"art/ui/skins/dot.png"}, 25);
    EXPECT_EQ(currency->ID(), "premium_currency");
    EXPECT_EQ(currency->_ammountText->text, "25");
    EXPECT_EQ(currency->_image->sprite.texture, "art/ui/skins/dot.png");
    // The amount is written as a plain number: a negative one keeps its sign, and a positive one
    // gets no plus, unlike the unlockable's amount.
    currency->SetAmmount(-4);
    EXPECT_EQ(currency->_ammountText->text, "-4");
}

}  // namespace
