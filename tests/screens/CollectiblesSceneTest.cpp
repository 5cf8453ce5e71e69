// The collectibles screen as the game ships it (tools/scenes/collectibles.py from the
// collectibles sheet): the tree, its states, buying through the purchase popup of the base
// scene, the cheapest offer and the bad input the screen meets.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "core/State.h"
#include "core/StateManager.h"
#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PurchaseManager.h"
#include "progress/ROOT_Resources.h"
#include "progress/ROOT_ResourcesManager.h"
#include "screens/Collectible.h"
#include "screens/CollectiblesMenu.h"
#include "screens/ROOT_CollectiblesParent.h"
#include "screens/ROOT_CollectiblesSceneManager.h"
#include "screens/ROOT_PurchasePopup.h"
#include "screens/StoryAchievementsButton.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"
#include "ui/SkinableText.h"

namespace {

using Root::Collectible;
using State = Root::Collectible::State;

// Entries match by name or by type, so the same lookup serves scene objects, their children and
// component lists. The first match wins, and the empty default lets an entry without either key be
// passed over. The result is a copy that the caller may cut down without touching the scene it
// came from.
nlohmann::json Named(const nlohmann::json& list, const std::string& name) {
    for (const nlohmann::json& o : list)
        if (o.value("name", "") == name || o.value("type", "") == name) return o;
    // A non-fatal failure is used because the fatal macros need a void function and this one
    // returns a value. The caller goes on with an empty object.
    ADD_FAILURE() << "no " << name;
    return nlohmann::json::object();
}

// A missing or malformed file makes parse throw, which fails the test that asked for the scene.
nlohmann::json ReadScene(const std::string& name) {
    std::ifstream file(std::string(GAME_TEST_DATA_DIR) + "/scenes/" + name + ".json");
    return nlohmann::json::parse(file);
}

// The base scene's collectibles menu and purchase popup with the popup layer, a UI manager that points at it and the
// managers a purchase needs (the fixture has the hub).
nlohmann::json PurchasePopupScene() {
    // The base scene is read once and then picked apart; what is returned is built from copies.
    const nlohmann::json base = ReadScene("base");
    const nlohmann::json& objects = base["objects"];
    nlohmann::json ui;
    const nlohmann::json manager = Named(objects, "MainManager");
    // Only the popup and dim references are copied from the UI manager, so its other fields do not
    // refer to objects that this cut scene leaves out.
    for (const nlohmann::json& c : manager["components"])
        if (c["type"] == "ROOT_UIManager")
            ui = {{"type", "ROOT_UIManager"}, {"PurchasePopup", c["PurchasePopup"]}, {"popupDim", c["popupDim"]}};
    ui["collectiblesMenu"] = Named(manager["components"], "ROOT_UIManager")["collectiblesMenu"];
    nlohmann::json canvas = Named(objects, "UICanvas");
    nlohmann::json popups = Named(canvas["children"], "Popups");
    // The child list is replaced by two entries, with the dim still ahead of the popup.
    popups["children"] = nlohmann::json::array({Named(popups["children"], "PopupDim"), Named(popups["children"], "PurchasePopup")});
    canvas["children"] = nlohmann::json::array({Named(canvas["children"], "CollectiblesMenu"), popups});
    // Braces holding pairs that start with a string become a JSON object, while the component list
    // is spelled out as an array.
    nlohmann::json main = {{"name", "MainManager"},
                           {"components", nlohmann::json::array({ui,
                                                                 nlohmann::json{{"type", "InputManager"}},
                                                                 nlohmann::json{{"type", "ROOT_ResourcesManager"}},
                                                                 nlohmann::json{{"type", "ROOT_PurchaseManager"}}})}};
    return {{"objects", nlohmann::json::array({Named(objects, "Main Camera"), main, canvas})}};
}

// SetUp prepares the base scene, the managers and the profile, and LoadScreen adds the
// collectibles scene later. The gap between them lets a test set the balance, finish levels or
// record purchases before the screen is built from them.
class CollectiblesSceneTest : public progress_test::ProgressFixture {
public:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The component types are registered before any scene is loaded, because the loader has to
        // build components from the type names in the JSON.
        Root::RegisterCoreComponents();
        engine::Paths::Of(*world).SetDataFolder(GAME_TEST_DATA_DIR);
        // These are the level ids that the tests finish through CompleteLevel: two in the workshop
        // and one in the cafe.
        UseLevels({{"4_1", "1", "episode_1", "4_workshop"}, {"4_2", "2", "episode_1", "4_workshop"},
                   {"1_1", "3", "episode_1", "1_cafe"}},
                  {{"4_workshop", "E", "workshop_gameplay"}, {"1_cafe", "TM", "cafe_gameplay"}});
        profile = StartProfile();
        auto& scenes = engine::SceneFiles::Of(*world);
        ASSERT_NE(scenes.LoadSceneFromJson("base", PurchasePopupScene(), "base.json (purchase popup)",
                                           engine::LoadSceneMode::Additive),
                  nullptr);
        world->Step(1.0f / 60.0f);
        ui = Root::Reach<Root::ROOT_UIManager>();
        ASSERT_NE(ui, nullptr);
        // The UI manager's reference is not typed as the purchase popup, so the cast also checks
        // the wiring: any other popup gives null and the assertion stops the setup.
        popup = dynamic_cast<Root::ROOT_PurchasePopup*>(ui->PurchasePopup.Get());
        ASSERT_NE(popup, nullptr);
        ui->Init();
        resources = Root::Reach<Root::ROOT_ResourcesManager>();
        ASSERT_NE(resources, nullptr);
        resources->Init();
        hub = Root::Reach<Root::ROOT_EventManager>();
        // The event is turned into text at once, so the tests can compare it without holding on to
        // the item. A purchase that leaves other items unbought reads "lantern some collectibles",
        // and the one that completes the set has "all" in the middle.
        hub->CollectiblePurchased.Add([this](Collectible* c, bool all, const std::string& location) {
            purchased.push_back(c->GetGameObject().Name() + (all ? " all " : " some ") + location);
        });
        hub->CollectibleUnlocked.Add([this](const std::string& id) { unlocked.push_back(id); });
    }
    // The collectibles scene loaded over the rest, as its app state loads it.
    void LoadScreen() {
        // Additive loading keeps the base scene, so the popup and managers found in SetUp stay
        // valid beside the new screen.
        ASSERT_NE(engine::SceneFiles::Of(*world).LoadSceneFromJson("collectibles", ReadScene("collectibles"),
                                                                   "collectibles.json", engine::LoadSceneMode::Additive),
                  nullptr);
        world->Step(1.0f / 60.0f);
        parent = world->FindObjectOfType<Root::ROOT_CollectiblesParent>();
        ASSERT_NE(parent, nullptr);
        scene = world->FindObjectOfType<Root::ROOT_CollectiblesSceneManager>();
        ASSERT_NE(scene, nullptr);
    }
    // The tests rely on this replacing the balance and not adding to it. The price sign test sets
    // 7, 6, 8 and 0 in turn, and sums of 7, 13, 21 and 21 would make each case affordable.
    void SetPremium(int balance) {
        resources->Resources()->AddResource(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY, balance, nullptr, true);
    }
    int Premium() { return resources->GetResourceValueByName(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY); }
    // The id of a collectible is the name of its game object, so a renamed object in the scene is
    // reported here as missing.
    Collectible* Item(const std::string& id) {
        for (Collectible* c : world->FindObjectsOfType<Collectible>(true))
            if (c->GetGameObject().Name() == id) return c;
        ADD_FAILURE() << "no collectible " << id;
        return nullptr;
    }
    // Null stands for an item with no tap area or a tap area with no button; Tap turns it into a
    // failure that shows the id.
    engine::Button* TapButton(const std::string& id) {
        engine::GameObject* tap = Item(id)->TapArea();
        return tap ? tap->GetComponent<engine::Button>() : nullptr;
    }
    // The click is raised on the button itself, with no pointer and no look at whether the tap
    // area is active. That is what lets tests send taps to locked and bought items.
    void Tap(const std::string& id) {
        engine::Button* button = TapButton(id);
        ASSERT_NE(button, nullptr) << id;
        button->onClick.Raise();
    }
    // The answer, and the popup's closing played to its end.
    void Confirm() {
        // The click is raised without looking at the button's interactable flag, so this helper
        // can also try a purchase that ought to be refused.
        ASSERT_NE(popup->confirmButton.Get(), nullptr);
        popup->confirmButton->onClick.Raise();
        // The wait is capped at 60 frames, one second, so a popup that never finishes closing
        // cannot hang the run. If the answer was refused and nothing is closing, the loop is
        // skipped and just the one frame below passes.
        for (int frame = 0; frame < 60 && popup->IsClosing(); ++frame) world->Step(1.0f / 60.0f);
        world->Step(1.0f / 60.0f);
    }
    // It checks that the popup opened but not that the purchase went through; callers compare the
    // balance or the profile afterwards.
    void Buy(const std::string& id) {
        Tap(id);
        ASSERT_TRUE(popup->IsOpen()) << id;
        Confirm();
    }
public:
    // This writes to the profile alone. The tests call it before LoadScreen, or follow it with
    // Rebuild, so that the items take the change in.
    void CompleteLevel(const std::string& level) { profile->GetLevelData(level)->completed = true; }
    // The children are gathered again before the states are worked out. The scene is not reloaded,
    // so item pointers taken earlier can still be used.
    void Rebuild() {
        parent->RefreshCollectiblesChildren();
        parent->UpdateState();
    }

    // The profile is shared, whereas the raw pointers below refer to components that live in the
    // world. The parent and scene pointers stay null until LoadScreen has run.
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    Root::ROOT_UIManager* ui = nullptr;
    Root::ROOT_PurchasePopup* popup = nullptr;
    Root::ROOT_ResourcesManager* resources = nullptr;
    Root::ROOT_CollectiblesParent* parent = nullptr;
    Root::ROOT_CollectiblesSceneManager* scene = nullptr;
    std::vector<std::string> purchased, unlocked;
};

struct ItemState {
    const char* id;
    State state;
};

// Besides the listed state, this checks a rule for each item: its tap area is active exactly when
// the item is unlocked. Items that are not listed go unchecked, and a fatal assertion leaves this
// helper but not the test that called it.
void ExpectStates(CollectiblesSceneTest& t, const std::vector<ItemState>& expected) {
    for (const ItemState& e : expected) {
        Collectible* c = t.Item(e.id);
        ASSERT_NE(c, nullptr) << e.id;
        EXPECT_EQ(c->state(), e.state) << e.id;
        ASSERT_NE(c->TapArea(), nullptr) << e.id;
        EXPECT_EQ(c->TapArea()->ActiveSelf(), e.state == State::Unlocked) << e.id;
    }
}

TEST_F(CollectiblesSceneTest, AFreshProfileOffersTheTopItemsAndTheCheapestOfferOfEveryBranch) {
    // With nothing to spend, the cheapest price must still be found, since it depends on what is
    // on offer and not on what the player can pay.
    SetPremium(0);
    LoadScreen();
    // The two direct children are the tops of the branches, garden_bench and lantern; the other
    // items hang further down.
    ASSERT_EQ(parent->Children().size(), 2u);
    ExpectStates(*this, {{"garden_bench", State::Unlocked}, {"flower_bed", State::Locked}, {"fountain", State::Locked},
                         {"lantern", State::Unlocked}, {"tea_table", State::Locked}, {"awning", State::Locked}});
    // The second branch's lantern (6) is cheaper than the first's bench (7).
    EXPECT_EQ(profile->GetCheapestCollectiblePrice(), 6);
    EXPECT_FALSE(parent->AllCollectiblesPurchased());
}

TEST_F(CollectiblesSceneTest, BuyingAnItemSpendsItsPriceRecordsItAndPutsItsChildOnOffer) {
    SetPremium(30);
    LoadScreen();
    Buy("lantern");
    // The lantern costs 6, so 30 becomes 24.
    EXPECT_EQ(Premium(), 24);
    EXPECT_TRUE(profile->GetPurchasedCollectibles().Contains("lantern"));
    EXPECT_EQ(purchased, std::vector<std::string>{"lantern some collectibles"});
    // One purchase unlocks one level of the branch: tea_table is announced, while awning below it
    // stays locked.
    EXPECT_EQ(unlocked, std::vector<std::string>{"tea_table"});
    ExpectStates(*this, {{"lantern", State::Purchased}, {"tea_table", State::Unlocked}, {"awning", State::Locked},
                         {"garden_bench", State::Unlocked}});
    // The bench (7) is now the cheapest offer: the tea table costs 8.
    EXPECT_EQ(profile->GetCheapestCollectiblePrice(), 7);
    Buy("garden_bench");
    // Counted with the bought item's state refreshed: the tea table (8) beats the flower bed (9).
    EXPECT_EQ(profile->GetCheapestCollectiblePrice(), 8);
    // The bench takes 7 more from the 24 that were left.
    EXPECT_EQ(Premium(), 17);

    // What was bought stays bought when the screen is built again from the profile.
    Rebuild();
    ExpectStates(*this, {{"lantern", State::Purchased}, {"garden_bench", State::Purchased}, {"flower_bed", State::Unlocked},
                         {"tea_table", State::Unlocked}});
}

// Being unlocked and having the required level finished are separate conditions. Buying the bench
// unlocks the flower bed, yet its own level still bars the purchase.
TEST_F(CollectiblesSceneTest, AChildNeedingAnUnfinishedLevelShowsItsLockAndCannotBeConfirmed) {
    SetPremium(100);
    LoadScreen();
    Buy("garden_bench");
    Collectible* bed = Item("flower_bed");
    ASSERT_EQ(bed->state(), State::Unlocked);
    EXPECT_FALSE(bed->RequiredLevelComplete());
    EXPECT_TRUE(bed->lockIcon->gameObject()->ActiveSelf());
    EXPECT_FALSE(bed->priceLabel->gameObject()->ActiveSelf());
    // The balance of 93 would cover the price of 9, so here the "cannot purchase" look comes from
    // the level and not from the money.
    EXPECT_EQ(bed->priceLabelBackground->skinType, Root::ImageSkinType::CollectiblesCostBackgroundCannotPurchase);
    Tap("flower_bed");
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->confirmButton->interactable);
    EXPECT_EQ(popup->okText->text, "ui_collectibles_levelLocked");  // no translations loaded: the key
    // The click is sent although the button is not interactable, and the checks below make sure
    // that it bought nothing.
    Confirm();
    EXPECT_FALSE(profile->GetPurchasedCollectibles().Contains("flower_bed"));
    EXPECT_EQ(Premium(), 93);
    // The popup is closed by hand so that the later Buy starts from a fresh opening and not from
    // the refused one.
    static_cast<Root::Popup*>(popup)->Close(true);

    // Level 4_2 is the one the flower bed waits for; after the rebuild the lock gives way to the
    // price.
    CompleteLevel("4_2");
    Rebuild();
    EXPECT_FALSE(bed->lockIcon->gameObject()->ActiveSelf());
    EXPECT_TRUE(bed->priceLabel->gameObject()->ActiveSelf());
    EXPECT_EQ(bed->priceLabel->text, "9");
    Buy("flower_bed");
    EXPECT_TRUE(profile->GetPurchasedCollectibles().Contains("flower_bed"));
    // The bed's price of 9 comes off the 93 left after the bench.
    EXPECT_EQ(Premium(), 84);
}

TEST_F(CollectiblesSceneTest, ThePriceSignTellsWhetherTheBalanceCoversThePrice) {
    struct Case {
        int balance;
        bool affordable;
    };
    LoadScreen();
    // The price is 7, so the first two cases sit on either side of the limit: an equal balance is
    // enough and one less is not. The results alternate, so a skin left over from the case before
    // would be caught.
    for (const Case& c : {Case{7, true}, Case{6, false}, Case{8, true}, Case{0, false}}) {
        SetPremium(c.balance);
        parent->UpdatePriceLabels();
        Collectible* bench = Item("garden_bench");
        EXPECT_EQ(bench->IsAffordable(), c.affordable) << c.balance;
        EXPECT_EQ(bench->priceLabel->skinType, c.affordable ? Root::TextSkinType::CollectibleSignPriceCanPurchase
                                                             : Root::TextSkinType::CollectibleSignPriceCannotPurchase)
            << c.balance;
        EXPECT_EQ(bench->priceLabelBackground->skinType, c.affordable
                                                             ? Root::ImageSkinType::CollectiblesCostBackgroundCanPurchase
                                                             : Root::ImageSkinType::CollectiblesCostBackgroundCannotPurchase)
            << c.balance;
        Tap("garden_bench");
        ASSERT_TRUE(popup->IsOpen()) << c.balance;
        EXPECT_EQ(popup->confirmButton->interactable, c.affordable) << c.balance;
        EXPECT_EQ(popup->costLabel->text, "7");
        // Each case closes its popup, so the next tap has to open it again and judge the new
        // balance.
        static_cast<Root::Popup*>(popup)->Close(true);
    }
}

TEST_F(CollectiblesSceneTest, TooLittleCurrencyBuysNothingEvenWhenConfirmIsForced) {
    SetPremium(6);
    LoadScreen();
    Tap("garden_bench");
    ASSERT_TRUE(popup->IsOpen());
    // Calling the handler directly goes round the disabled button, so the refusal has to come from
    // the purchase itself. The balance is one short of the bench's price of 7.
    popup->OnConfirm();  // as if the button had been pressed anyway
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(Premium(), 6);
    EXPECT_FALSE(profile->GetPurchasedCollectibles().Contains("garden_bench"));
    EXPECT_TRUE(purchased.empty());
    EXPECT_EQ(Item("garden_bench")->state(), State::Unlocked);
}

TEST_F(CollectiblesSceneTest, BuyingTheLastItemSaysEverythingIsBoughtAndNothingIsLeftOnOffer) {
    SetPremium(100);
    CompleteLevel("4_2");
    CompleteLevel("1_1");
    // These purchases go straight into the profile before the screen exists. They cost nothing and
    // raise no event on the hub, which is why the list checked below holds the awning alone.
    for (const char* id : {"garden_bench", "flower_bed", "fountain", "lantern", "tea_table"}) profile->PurchaseCollectible(id);
    LoadScreen();
    ExpectStates(*this, {{"awning", State::Unlocked}});
    EXPECT_EQ(profile->GetCheapestCollectiblePrice(), 10);
    Buy("awning");
    EXPECT_EQ(purchased, std::vector<std::string>{"awning all collectibles"});
    EXPECT_TRUE(parent->AllCollectiblesPurchased());
    // With no item left to offer, the price query answers with a marker constant in place of a
    // price.
    EXPECT_EQ(profile->GetCheapestCollectiblePrice(), Collectible::NOTHING_ON_OFFER);
}

TEST_F(CollectiblesSceneTest, TapsAreIgnoredAfterAStoryAchievementsButtonUntilTheScreenShowsAgain) {
    SetPremium(50);
    LoadScreen();
    // A story achievements button of the scene, there when the scene manager wakes.
    engine::GameObject* story = world->CreateObject("StoryAchievements", &scene->GetGameObject(), true);
    story->AddComponent<Root::ClickCallback>();
    story->AddComponent<Root::StoryAchievementsButton>();
    // The manager was already loaded before this button was created, so Awake is run again by hand
    // to let it find the button.
    scene->Awake();
    auto* storyButton = world->FindObjectOfType<Root::StoryAchievementsButton>();
    ASSERT_NE(storyButton, nullptr);
    storyButton->ButtonClicked.Raise();
    EXPECT_TRUE(scene->CollectiblesButtonsBlocker());
    Tap("garden_bench");
    EXPECT_FALSE(popup->IsOpen());
    // Hiding and showing the screen is what lifts the block; after that the same tap must open the
    // popup.
    scene->Hide();
    EXPECT_TRUE(scene->Hidden());
    scene->Show();
    EXPECT_FALSE(scene->Hidden());
    EXPECT_FALSE(scene->CollectiblesButtonsBlocker());
    world->Step(1.0f / 60.0f);
    Tap("garden_bench");
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(CollectiblesSceneTest, DoubleTapsAndDoubleConfirmsBuyOnce) {
    SetPremium(50);
    LoadScreen();
    Tap("garden_bench");
    Tap("garden_bench");
    ASSERT_TRUE(popup->IsOpen());
    // No frame passes between the two clicks, so the second arrives before the popup has had time
    // to close. Paying twice would leave 36 instead of 43.
    popup->confirmButton->onClick.Raise();
    popup->confirmButton->onClick.Raise();
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(Premium(), 43);
    EXPECT_EQ(purchased.size(), 1u);
    // A bought item's tap area is gone; a tap on it, or on one still locked, opens nothing.
    Tap("garden_bench");
    Tap("fountain");
    // The popup may still be playing its closing after the purchase, so being open is not enough
    // to fail; it must be open and not closing.
    EXPECT_FALSE(popup->IsOpen() && !popup->IsClosing());
    // The decline button twice closes once and buys nothing.
    Tap("lantern");
    // The lantern's tap must open the popup again even though the last closing may not have been
    // played out.
    ASSERT_TRUE(popup->IsOpen());
    popup->declineButton->onClick.Raise();
    popup->declineButton->onClick.Raise();
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(Premium(), 43);
    EXPECT_FALSE(profile->GetPurchasedCollectibles().Contains("lantern"));
}

TEST_F(CollectiblesSceneTest, RebuildingNeverDoublesAChildOrATapAction) {
    SetPremium(50);
    LoadScreen();
    // Each round repeats both the rebuild and a switch off and on, two occasions on which children
    // or tap actions could be added a second time.
    for (int i = 0; i < 3; ++i) {
        Rebuild();
        parent->GetGameObject().SetActive(false);
        parent->GetGameObject().SetActive(true);
    }
    EXPECT_EQ(parent->Children().size(), 2u);
    EXPECT_EQ(Item("garden_bench")->Children().size(), 1u);
    Root::ClickCallback* callback = Item("garden_bench")->TapArea()->GetComponent<Root::ClickCallback>();
    // One action must remain after three rounds; leftovers would make a single press run the
    // handler several times.
    EXPECT_EQ(callback->GetActions(Root::ActionButtonEventType::ButtonDown).size(), 1u);
    Tap("garden_bench");
    EXPECT_TRUE(popup->IsOpen());
    static_cast<Root::Popup*>(popup)->Close(true);
    Buy("garden_bench");
    EXPECT_EQ(Premium(), 43);
}

TEST_F(CollectiblesSceneTest, AnItemOutsideTheTreeIsReportedAndLeftOutAndUnknownPurchasesAreKept) {
    SetPremium(50);
    // This id matches no item of the scene. It has to survive loading, a purchase and a rebuild,
    // so that a profile does not lose entries the screen does not know.
    profile->PurchaseCollectible("statue_from_an_older_game");
    LoadScreen();
    // An item that hangs under no collectibles parent, as bad scene data would have it.
    engine::GameObject* stray = world->CreateObject("stray", &scene->GetGameObject(), true);
    Collectible* item = stray->AddComponent<Collectible>();
    // Init reports the failure by its result, logs an error and switches the object off, while the
    // items in the tree go on working.
    EXPECT_FALSE(item->Init(scene));
    EXPECT_TRUE(log.Contains("Collectible stray has no collectibles parent above it; it is left out.", engine::LogLevel::Error));
    EXPECT_FALSE(stray->ActiveSelf());
    Buy("garden_bench");
    Rebuild();
    EXPECT_TRUE(profile->GetPurchasedCollectibles().Contains("statue_from_an_older_game"));
    EXPECT_TRUE(profile->GetPurchasedCollectibles().Contains("garden_bench"));
    EXPECT_EQ(parent->Children().size(), 2u);
}

// The app root as the collectibles menu reaches it: the application states' machine, whose top
// state counts the back key's transitions.
class BackCountingState : public Root::State {
public:
    int leaves = 0;
    void OnTransition() override {
        float escape = 0;
        // The transition counts when it carries the key with a value above zero; without the key
        // the lookup fails and the count stays as it was.
        if (stateManager->TransitionInformation()->TryGetInformation("escapeClicked", escape) && escape > 0) ++leaves;
    }
};

// This fake has a real answer just for the state machine and the routine host, which is itself.
// The sheet and story queries report that nothing is loaded or known.
class FakeAppRoot : public engine::Component, public Root::IAppRoot {
public:
    Root::StateManager* machine = nullptr;
    Root::ROOT_MainSpreadSheet* MainSpreadSheet() const override { return nullptr; }
    bool MainSpreadSheetReady() const override { return false; }
    bool AreMainSheetsLoaded() const override { return false; }
    bool EpisodeExists(const std::string&) const override { return false; }
    bool ChapterExists(const std::string&) const override { return false; }
    void EscapeContent() override {}
    engine::Component& RoutineHost() override { return *this; }
    Root::StateManager* MainStateMachine() const override { return machine; }
};

TEST_F(CollectiblesSceneTest, TheMenusBackButtonPressedTwiceLeavesOnceAndWorksAgainNextTime) {
    SetPremium(12);
    LoadScreen();
    engine::GameObject* root = world->CreateObject("AppRoot");
    FakeAppRoot* app = root->AddComponent<FakeAppRoot>();
    app->machine = root->AddComponent<Root::StateManager>();
    // The machine is initialised before the state is pushed, and the pushed state is the one that
    // receives the menu's transitions.
    app->machine->Init();
    auto* state = app->machine->Push<BackCountingState>();
    ASSERT_NE(state, nullptr);
    auto* menu = dynamic_cast<Root::CollectiblesMenu*>(ui->collectiblesMenu.Get());
    ASSERT_NE(menu, nullptr);
    ui->ShowCollectiblesMenu();
    world->Step(1.0f / 60.0f);
    ASSERT_TRUE(menu->Shown());
    ASSERT_NE(menu->coinsCount.Get(), nullptr);
    EXPECT_EQ(menu->coinsCount->text, "12");
    EXPECT_EQ(menu->CollectiblesParent(), parent);
    // Both clicks fall within one frame, and the second must not start another transition.
    menu->BackButton()->onClick.Raise();
    menu->BackButton()->onClick.Raise();
    EXPECT_EQ(state->leaves, 1);
    // Shown again later, the button leaves again.
    menu->Disable();
    ui->ShowCollectiblesMenu();
    world->Step(1.0f / 60.0f);
    menu->BackButton()->onClick.Raise();
    // The count runs on from the first visit, so 2 means that this visit left once more.
    EXPECT_EQ(state->leaves, 2);
}

}  // namespace
