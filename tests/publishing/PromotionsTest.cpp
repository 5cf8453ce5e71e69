// Promotions, the support and product pages, the companion app, cross-promotion buttons and
// rate-us of the publisher's manager, over the stand-in SDK library: what it was asked is read
// from its record, what the device services were asked from publishing.jsonl.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PublishingWorld.h"
#include "boot/CoreComponents.h"
#include "content/ROOT_DownloadManager.h"
#include "engine/delivery/NetworkReachability.h"
#include "engine/ui/Text.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/SettingsStore.h"
#include "engine/published_sdks/DeviceServices.h"
#include "framework/MechanicsConnector.h"
#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/Level.h"
#include "publishing/qmsdk/QuillmoorSDK.h"
#include "qmsdk/QmsdkTestSupport.h"
#include "screens/ROOT_MapMenu.h"
#include "ui/Button.h"
#include "ui/ConfirmationPopup.h"
#include "ui/Image.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using qmsdk::LevelType;
using Root::ButtonShowCondition;
using Root::CrosspromotionGameName;
using Root::QuillmoorPublishingManager;
using nlohmann::json;

std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// One promotion as the stand-in recorded it: type, status and level (chapter, number, type).
struct Promoted {
    int type, status, chapter, number, levelType;
    // Memberwise, so that a whole list of promotions is compared in one expectation, order
    // included.
    bool operator==(const Promoted&) const = default;
};
// gtest prints failed comparisons through this operator, which it finds because it shares
// Promoted's namespace. Without it a mismatch would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Promoted& p) {
    return out << "{" << p.type << ", " << p.status << ", (" << p.chapter << ", " << p.number << ", " << p.levelType << ")}";
}

// Promotion types, then statuses, then level types, written out as the numbers found in the
// record. They are not taken from the SDK's enums, so a changed enum value would fail the tests.
constexpr int kEndOfLevel = 4, kMainMenu = 5, kPreCredits = 1, kPostCredits = 2;
constexpr int kUnknown = 0, kWon = 1, kLost = 2;
constexpr int kStory = 1, kBonus = 2, kChallenge = 3;

class PromotionsTest : public publishing_test::PublishingWorld {
protected:
    void SetUp() override {
        Root::RegisterCoreComponents();
        PublishingWorld::SetUp();
        qmsdktest::StandIn& sdk = qmsdktest::StandIn::Get();
        ASSERT_NE(sdk.handle, nullptr);
        sdk.reset();
        // Needed before the first Script call, which puts this path into the script.
        sdkRecord = (saves.Path() / "sdk.jsonl").string();
        // Web views stay open until closed here: each test decides when the close comes.
        Script(json{{"delays", {{"onInitialized", 0}, {"onPromotionClosed", 3600}}}});
        // The order counts: the script is already in place, the library is chosen next, and only
        // then is the SDK initialised. Deliver waits for the initialised callback, so tests begin
        // with the SDK ready.
        qmsdk::QuillmoorSDK::useLibrary(QUILLMOORSDK_LIBRARY);
        qmsdk::QuillmoorSDK::initialize(qmsdk::Config{});
        ASSERT_TRUE(Deliver());
        // Called for its side effect: it deletes the record, so nothing enforced during start-up
        // appears in a test's first comparison.
        Enforced();

        // Kept as a member so that Offline can switch the network in the middle of a test.
        reachability = std::make_shared<engine::ManualNetworkReachability>();
        engine::NetworkReachability::SetCurrent(*world, reachability);
        world->CreateObject("Download")->AddComponent<Root::ROOT_DownloadManager>();

        ui = world->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
        confirmation = Root::ConfirmationPopup::Create();
        ui->confirmationPopup.Reset(confirmation);
        settings = world->CreateObject("SettingsPopup")->AddComponent<Root::Popup>();
        ui->settingsPopup.Reset(settings);
        map = world->CreateObject("MapMenu")->AddComponent<Root::ROOT_MapMenu>();
        group = world->CreateObject("Buttons", map->gameObject());
        map->buttonsGroup.Reset(group);
        ui->mapMenu.Reset(map);
        engine::GameObject* prefab = world->CreateObject("CrosspromotionTemplate", nullptr, true);
        auto* button = prefab->AddComponent<Root::Button>();
        button->icon.Reset(world->CreateObject("Icon", prefab)->AddComponent<Root::Image>());
        prefab->SetActive(false);
        manager->crosspromotionButtonPrefab.Reset(prefab);
        Steps(1);
    }
    // The base tear-down comes last because the lines before it still use the world.
    void TearDown() override {
        qmsdktest::StandIn::Get().reset();
        // PlayLevel leaves the address of this fixture's level in a model reached through a static
        // call. Cleared here, since the fixture is destroyed after its test and the model would
        // keep a dangling address.
        Model().LevelManager.Set(nullptr, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
        engine::NetworkReachability::SetCurrent(*world, nullptr);
        PublishingWorld::TearDown();
    }
    static Mechanics::MechanicsModel& Model() { return *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE); }

    void Script(json script) {
        // The script is a copy, so the caller's stays as it was. With the path added here, a test
        // that sets a script of its own still records to the file Enforced reads.
        script["record"] = sdkRecord;
        // A failed ASSERT leaves this helper only; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(qmsdktest::StandIn::Get().setScript(script.dump().c_str()));
    }
    void Offline(bool offline) {
        reachability->Set(offline ? engine::Reachability::NotReachable : engine::Reachability::ViaLocalAreaNetwork);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
    }
    // The stand-in's due callbacks delivered, then one frame for the dispatcher to run them.
    bool Deliver() {
        // Bounds the wait: a callback still pending after five seconds gives false, which the
        // callers assert on, instead of hanging the run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (qmsdktest::StandIn::Get().pendingCallbacks() > 0) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Steps(1);
        return true;
    }
    // The SDK closes its open web view (as the player's back button in it would).
    void SdkClosesWebView() {
        qmsdk::QuillmoorSDK::closeActiveWebView();
        ASSERT_TRUE(Deliver());
    }
    // The promotions enforced since the last call.
    std::vector<Promoted> Enforced() {
        std::vector<Promoted> enforced;
        for (const json& line : ReadLines(sdkRecord)) {
            // Other SDK calls share the record. The default given to value makes a line without a
            // call be skipped rather than throw.
            if (line.value("call", "") != "enforce") continue;
            // The level is an array in the order chapter, number, type. A promotion that has no
            // level shows up as three zeros, as the main menu and credits cases expect.
            enforced.push_back({line["type"].get<int>(), line["status"].get<int>(), line["level"][0].get<int>(),
                                line["level"][1].get<int>(), line["level"][2].get<int>()});
        }
        // Removing the file starts the next interval. If nothing more is recorded there is no
        // file, and the next call returns an empty list.
        std::filesystem::remove(sdkRecord);
        return enforced;
    }
    // The device calls ("device" and "review" lines of publishing.jsonl) since the last call.
    std::vector<std::string> DeviceCalls() {
        std::vector<std::string> calls;
        const auto file = saves.Path() / "publishing.jsonl";
        for (const json& line : ReadLines(file.string())) {
            const std::string sdk = line["sdk"];
            // Each call becomes its name, a space and its values as JSON text. dump writes object
            // keys in sorted order, so tests build the expected text with dump too instead of
            // typing it out.
            if (sdk == "device" || sdk == "review") calls.push_back(line["call"].get<std::string>() + " " + line["values"].dump());
        }
        std::ofstream(file, std::ios::trunc);  // emptied, not removed: the record stays open
        return calls;
    }
    std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> events;
        for (const auto& line : TakeLines()) events.push_back(line.first);
        return events;
    }
    // Needs core to be set by the test, as the stars are written through it. Model, mechanic, ids
    // and stars are all in place before the two hub events, because the level end is judged from
    // them; the ids are cleared again afterwards.
    void PlayLevel(const std::string& id, int stars) {
        Model().LevelManager.Set(&level, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
        launcher->levelID = id;
        launcher->contentID = id;
        core->starsReached = stars;
        hub->OnLevelStarted(id);
        hub->OnLevelEnded(id);
        launcher->levelID = "";
        launcher->contentID = "";
    }
    // A map load after the given content, from gameplay or not.
    void BackToMap(const std::string& contentId, bool fromGameplay) {
        if (!contentId.empty()) hub->OnContentLoaded(contentId);
        // Set before the map load is raised, since the load is what looks at where the player came
        // from. The frames after it give work that the load starts time to finish.
        app->cameFromGameplay = fromGameplay;
        hub->OnMapLoaded();
        Steps(3);
    }
    // The game's one condition is that it is not installed. The trigger comes back as the level
    // number of the promotion its button raises: 7 gives level (50, 7).
    Root::CrosspromotionData Game(CrosspromotionGameName name, bool released, const std::string& package, int trigger) {
        Root::CrosspromotionData data;
        data.CrosspromotionGameName = name;
        data.ButtonShowConditions = {ButtonShowCondition::GameNotInstalled};
        data.GameReleased = released;
        data.PackageName = package;
        data.CrosspromotionLevelTriggerpoint = trigger;
        return data;
    }
    // Looks at direct children only and returns null when no name matches. The group keeps
    // ownership of the object.
    engine::GameObject* ButtonObject(const std::string& name) {
        for (const auto& child : group->Children())
            if (child->Name() == name) return child.get();
        return nullptr;
    }

    std::string sdkRecord;
    std::shared_ptr<engine::ManualNetworkReachability> reachability;
    Root::ROOT_UIManager* ui = nullptr;
    Root::ConfirmationPopup* confirmation = nullptr;
    Root::Popup* settings = nullptr;
    Root::ROOT_MapMenu* map = nullptr;
    engine::GameObject* group = nullptr;
    // Null until a test creates the core; PlayLevel may not be called before that.
    publishing_test::PlayedCore* core = nullptr;
    publishing_test::PlayedLevel level;
};

TEST(LevelEndPromotionLevel, AStoryLevelCountsWithinItsEpisode) {
    struct Case {
        const char* episode;
        const char* number;
        bool mysteryLocation;
        int perEpisode;
        std::optional<qmsdk::Level> level;
    };
    // A story number is counted from 1 within its episode: with 10 per episode, 12 becomes (12 -
    // 1) % 10 + 1 = 2, and 10 stays 10 instead of becoming 0. A length of 0 must not be divided
    // by, and gives 1. A mystery location keeps its number, 13, as a challenge. Text that is not
    // wholly a number of at least 1 gives no level, and neither does 4294967296, which would wrap
    // to 0 in 32 bits.
    const std::vector<Case> cases = {
        {"2", "12", false, 10, qmsdk::Level(2, 2, LevelType::Story)},
        {"1", "10", false, 10, qmsdk::Level(1, 10, LevelType::Story)},
        {"2", "11", false, 10, qmsdk::Level(2, 1, LevelType::Story)},
        {"1", "1", false, 10, qmsdk::Level(1, 1, LevelType::Story)},
        {"3", "25", false, 0, qmsdk::Level(3, 1, LevelType::Story)},  // no episode length: every level its own
        {"2", "13", true, 10, qmsdk::Level(2, 13, LevelType::Challenge)},
        {"1", "0", false, 10, std::nullopt},
        {"x", "1", false, 10, std::nullopt},
        {"1", "-1", false, 10, std::nullopt},
        {"1", "", false, 10, std::nullopt},
        {"1", "12a", true, 10, std::nullopt},
        {"1", "4294967296", false, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.episode) + "/" + c.number);
        const auto level = QuillmoorPublishingManager::LevelEndPromotionLevel(c.episode, c.number, c.mysteryLocation, c.perEpisode);
        // An ASSERT, because the lines below dereference both sides. When neither holds a level
        // the case is done.
        ASSERT_EQ(level.has_value(), c.level.has_value());
        if (!level) continue;
        EXPECT_EQ(level->chapter, c.level->chapter);
        EXPECT_EQ(level->number, c.level->number);
        EXPECT_EQ(level->type, c.level->type);
    }
}

TEST_F(PromotionsTest, ALevelEndPromotesItsLevelWonOrLost) {
    core = world->CreateObject("Gameplay")->AddComponent<publishing_test::PlayedCore>();
    // Links the stars to the level: PlayLevel hands the level to the model and writes the stars
    // into this core.
    level.core = core;
    struct Case {
        const char* level;
        int stars;
        Promoted promoted;
    };
    // The stars decide the status of a story level: 2 and 3 are won, 0 is lost. The level sent is
    // not the played id but the place worked out from the story row, so 2_2 matches (2, 2) just
    // because 12 is the second of its ten. ml_1 keeps 13, where a story level would have become 3.
    const std::vector<Case> cases = {
        {"2_2", 2, {kEndOfLevel, kWon, 2, 2, kStory}},  // level 12 of episode 2
        {"2_2", 0, {kEndOfLevel, kLost, 2, 2, kStory}},
        {"1_1", 3, {kEndOfLevel, kWon, 1, 1, kStory}},
        {"ml_1", 0, {kEndOfLevel, kWon, 2, 13, kChallenge}},  // a mystery-location level is always won
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayLevel(c.level, c.stars);
        EXPECT_EQ(Enforced(), std::vector<Promoted>{c.promoted});
        // Closed between cases, so that the next level end does not meet a web view still open.
        SdkClosesWebView();
    }
    PlayLevel("9_9", 3);
    EXPECT_EQ(Enforced(), std::vector<Promoted>{}) << "a level without a story row promotes nothing";
}

TEST_F(PromotionsTest, TheMainMenuAndTheCreditsPromoteAtTheirPoints) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::vector<Promoted> promoted;
    };
    // Credits started promote only for (true, false), at the game's end and not standalone;
    // credits finished promote only for standalone ones. Game-end credits therefore promote before
    // they run and standalone credits after, neither of them twice.
    const std::vector<Case> cases = {
        {"main menu", [&] { hub->OnMainMenuLoaded(); }, {{kMainMenu, kUnknown, 0, 0, 0}}},
        {"credits at the game's end", [&] { hub->OnCreditsStarted(true, false); }, {{kPreCredits, kUnknown, 0, 0, 0}}},
        {"standalone credits start", [&] { hub->OnCreditsStarted(true, true); }, {}},
        {"credits not at the game's end", [&] { hub->OnCreditsStarted(false, false); }, {}},
        {"standalone credits finish", [&] { hub->OnCreditsFinished(true); }, {{kPostCredits, kUnknown, 0, 0, 0}}},
        {"game-end credits finish", [&] { hub->OnCreditsFinished(false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_EQ(Enforced(), c.promoted);
        // Run after the cases that promote nothing too, so each case starts from the same state.
        SdkClosesWebView();
    }
}

TEST_F(PromotionsTest, TheSupportPageIsAWebViewUntilTheSdkClosesIt) {
    settings->Open();
    manager->OpenSupport();
    // The page is asked for as a promotion of the fixed level (50, 50). The services button uses
    // the same type and level, and only the status, lost here and won there, tells the two apart.
    EXPECT_EQ(Enforced(), (std::vector<Promoted>{{kEndOfLevel, kLost, 50, 50, kBonus}}));
    EXPECT_TRUE(manager->IsOpenedWebView());
    EXPECT_TRUE(settings->IsOpen()) << "online, the settings popup stays";
    SdkClosesWebView();
    EXPECT_FALSE(manager->IsOpenedWebView());
}

TEST_F(PromotionsTest, OfflineTheSupportButtonClosesTheSettingsAndSaysSo) {
    Offline(true);
    // Opened first, since the later check that it is closed would otherwise pass without the
    // manager doing anything.
    settings->Open();
    manager->OpenSupport();
    Steps(1);
    EXPECT_EQ(Enforced(), std::vector<Promoted>{});
    EXPECT_FALSE(manager->IsOpenedWebView());
    EXPECT_FALSE(settings->IsOpen());
    ASSERT_TRUE(confirmation->IsOpen());
    EXPECT_EQ(confirmation->titleText->text, "ui_download_error_header");
    EXPECT_EQ(confirmation->descriptionText->text, "ui_download_error_noconnection");
    EXPECT_EQ(confirmation->okText->text, "ui_ok");
    confirmation->confirmButton->Press();
    EXPECT_FALSE(confirmation->IsOpen()) << "its one button closes it";
}

TEST_F(PromotionsTest, APageTheSdkWillNotOpenLeavesNoWebViewAndSaysSo) {
    // The network still counts as reachable and it is the library that is offline, so the manager
    // does ask the SDK and has to deal with its refusal. This differs from Offline, where the SDK
    // is not asked at all.
    Script(json{{"online", false}, {"delays", {{"onPromotionClosed", 3600}}}});
    manager->OpenSupport();
    // Checked with no frame in between: the flag has to be down as soon as the call returns.
    EXPECT_FALSE(manager->IsOpenedWebView()) << "no web view came up, so no close will come";
    ASSERT_TRUE(confirmation->IsOpen());
    EXPECT_EQ(confirmation->titleText->text, "ui_publisher_page_unavailable_header");
    EXPECT_EQ(confirmation->descriptionText->text, "ui_publisher_page_unavailable");
}

TEST_F(PromotionsTest, TheServicesButtonLaunchesTheCompanionAppOrOpensItsPageAFrameLater) {
    manager->HandleServicesButtonClick();
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"qmfw_app_clicked"});
    EXPECT_EQ(Enforced(), std::vector<Promoted>{}) << "not in the frame of the click";
    Steps(2);
    EXPECT_EQ(Enforced(), (std::vector<Promoted>{{kEndOfLevel, kWon, 50, 50, kBonus}}));
    EXPECT_TRUE(manager->IsOpenedWebView());
    SdkClosesWebView();
    EXPECT_FALSE(manager->IsOpenedWebView());
    const std::string package = QuillmoorPublishingManager::QMFW_APP_PACKAGE();
    // Dumped from JSON so that key order and quoting match the record. The found value is the text
    // "false", not a boolean.
    const std::string lookedUp = "getLaunchIntentForPackage " + json{{"package", package}, {"found", "false"}}.dump();
    // Comparing the full list shows that a failed lookup is followed by no attempt to start the
    // app.
    EXPECT_EQ(DeviceCalls(), std::vector<std::string>{lookedUp});

    engine::DeviceApps::Of(*world).SetInstalled(package, true);
    manager->HandleServicesButtonClick();
    Steps(3);
    EXPECT_EQ(Enforced(), std::vector<Promoted>{}) << "the app itself opened";
    const std::string started = "startActivity " + json{{"package", package}, {"flags", "0x10000000"}}.dump();
    // Only the last call is compared, because the lookup is recorded before the start.
    EXPECT_EQ(DeviceCalls().back(), started);
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"qmfw_app_clicked"});
}

TEST_F(PromotionsTest, OfflineTheServicesButtonOnlySaysSo) {
    Offline(true);
    settings->Open();
    manager->HandleServicesButtonClick();
    // One frame more than the online test needs for its page, so an opening that was merely late
    // would still be caught.
    Steps(3);
    EXPECT_EQ(Enforced(), std::vector<Promoted>{});
    // Even the click event is missing, so the network check has to come before the analytics call.
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{});
    EXPECT_EQ(DeviceCalls(), std::vector<std::string>{});
    EXPECT_TRUE(confirmation->IsOpen());
    EXPECT_TRUE(settings->IsOpen()) << "the settings popup is not touched";
}

TEST_F(PromotionsTest, EachCrossPromotedGameHasAButtonOnTheMapShownByItsConditions) {
    // The two games are shown for different reasons: VELD2 is released and not installed, NURB1 is
    // installed but unreleased. If the release flag were ignored, NURB1's condition would hide its
    // button.
    manager->crosspromotionDatas = {Game(CrosspromotionGameName::VELD2, true, "com.example.veld2", 7),
                                    Game(CrosspromotionGameName::NURB1, false, "com.example.nurb1", 9)};
    engine::DeviceApps& apps = engine::DeviceApps::Of(*world);
    apps.SetInstalled("com.example.nurb1", true);
    BackToMap("", false);
    ASSERT_EQ(group->Children().size(), 2u);
    engine::GameObject* veld = ButtonObject("CrosspromotionVELD2_Button");
    engine::GameObject* nurb = ButtonObject("CrosspromotionNURB1_Button");
    ASSERT_TRUE(veld && nurb);
    EXPECT_TRUE(veld->ActiveSelf()) << "not installed: shown";
    EXPECT_TRUE(nurb->ActiveSelf()) << "an unreleased game's button is never hidden";
    ASSERT_TRUE(veld->GetRectTransform() && nurb->GetRectTransform());
    EXPECT_GT(nurb->GetRectTransform()->AnchoredPosition().y, veld->GetRectTransform()->AnchoredPosition().y)
        << "the second button stands above the first, not on it";

    apps.SetInstalled("com.example.veld2", true);
    // Another map load judges the conditions again on the same objects, which is why veld stays
    // valid for the rest of the test.
    BackToMap("", false);
    EXPECT_EQ(group->Children().size(), 2u) << "made once, kept";
    EXPECT_FALSE(veld->ActiveSelf()) << "installed: hidden";
    apps.SetInstalled("com.example.veld2", false);
    BackToMap("", false);
    EXPECT_TRUE(veld->ActiveSelf()) << "uninstalled: shown again";

    veld->GetComponent<Root::Button>()->onClick.Raise();
    // Chapter 50 is fixed, and 7 is the trigger point given to VELD2 above.
    EXPECT_EQ(Enforced(), (std::vector<Promoted>{{kEndOfLevel, kWon, 50, 7, kBonus}}));
    EXPECT_TRUE(manager->IsOpenedWebView());
    // This already runs one frame, enough to clear the flag after the support page. A
    // cross-promotion close takes a further trip through the queue, so the flag is still up here
    // and falls in the next frames.
    SdkClosesWebView();
    EXPECT_TRUE(manager->IsOpenedWebView()) << "the close goes through the main-thread queue";
    Steps(2);
    EXPECT_FALSE(manager->IsOpenedWebView());

    Offline(true);
    nurb->GetComponent<Root::Button>()->onClick.Raise();
    EXPECT_EQ(Enforced(), std::vector<Promoted>{});
    EXPECT_FALSE(manager->IsOpenedWebView());
    EXPECT_TRUE(confirmation->IsOpen());
}

TEST_F(PromotionsTest, AButtonWithoutItsGameOpensNothing) {
    manager->crosspromotionDatas = {Game(CrosspromotionGameName::VELD1, true, "com.example.veld1", 3)};
    BackToMap("", false);
    engine::GameObject* button = ButtonObject("CrosspromotionVELD1_Button");
    ASSERT_NE(button, nullptr);
    // The click finds its game by the button's name, so after the renaming no entry matches. The
    // press must then leave the SDK unasked and the flag down.
    button->SetName("CrosspromotionOther_Button");
    button->GetComponent<Root::Button>()->onClick.Raise();
    EXPECT_EQ(Enforced(), std::vector<Promoted>{});
    EXPECT_FALSE(manager->IsOpenedWebView()) << "no page opened, so none is open";
}

TEST_F(PromotionsTest, TheReviewIsAskedOncePerListedLevelAfterItsGameplay) {
    manager->rateLevels = {"12", "1_1"};  // a level number text and a level id
    engine::SettingsStore& store = Store();
    engine::StoreReview& review = engine::StoreReview::Of(*world);
    struct Case {
        const char* name;
        const char* content;
        bool fromGameplay;
        int requests;  // review requests so far
        const char* key;  // the mark stored, or none
    };
    // Requests are counted over the whole table, so an unchanged number means that nothing was
    // asked. The first case must also leave no mark, or the second would not reach 1. Level 12 is
    // matched by its number, yet its mark is stored under the id, 2_2.
    const std::vector<Case> cases = {
        {"from the main menu", "2_2", false, 0, nullptr},
        {"level 12 by its number", "2_2", true, 1, "RatePopupShown_2_2"},
        {"level 12 again", "2_2", true, 1, "RatePopupShown_2_2"},
        {"1_1 by its id", "1_1", true, 2, "RatePopupShown_1_1"},
        {"an unlisted level", "ml_1", true, 2, nullptr},
        {"a map load with no content before it", "", true, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackToMap(c.content, c.fromGameplay);
        EXPECT_EQ(review.Requests(), c.requests);
        // As long as no request fails, each one leads to exactly one launch.
        EXPECT_EQ(review.Launches(), c.requests);
        if (c.key) {
            EXPECT_EQ(store.GetInt(c.key, 0), 1);
        }
    }
    // The table looks only for marks that should be there. These two should not be: one for the
    // unlisted level, and a bare prefix that a map load without content could leave.
    EXPECT_FALSE(store.HasKey("RatePopupShown_ml_1"));
    EXPECT_FALSE(store.HasKey("RatePopupShown_"));
}

TEST_F(PromotionsTest, OfflineOrRefusedTheReviewEndsQuietlyButTheLevelIsMarked) {
    manager->rateLevels = {"1_1", "2_2"};
    engine::StoreReview& review = engine::StoreReview::Of(*world);
    Offline(true);
    BackToMap("1_1", true);
    EXPECT_EQ(review.Requests(), 0);
    // The mark is stored although nothing was requested, and a marked level is not asked about
    // again, so the offline visit uses up this level's one chance.
    EXPECT_EQ(Store().GetInt("RatePopupShown_1_1", 0), 1);
    Offline(false);
    review.SetRequestFails(true);
    BackToMap("2_2", true);
    // The offline level never got as far as a request, so this one is the first. It fails, hence
    // no launch, and the player sees no popup about it.
    EXPECT_EQ(review.Requests(), 1);
    EXPECT_EQ(review.Launches(), 0);
    EXPECT_FALSE(confirmation->IsOpen());
}

TEST_F(PromotionsTest, RateUsMarksSurviveAClearingOfTheSettings) {
    manager->rateLevels = {"1_1", "2_2"};
    Store().SetInt("RatePopupShown_1_1", 1);
    Store().SetInt("Other", 5);
    // The order is the contract: the marks are read while the store still has them, the store is
    // wiped, and the marks are written back afterwards.
    manager->OnPrePrefsCleared();
    Store().DeleteAll();
    manager->OnPostPrefsCleared();
    EXPECT_EQ(Store().GetInt("RatePopupShown_1_1", 0), 1);
    // Only a mark that was set comes back: 2_2 is listed in rateLevels but had none, so it must
    // not gain one. The missing Other shows that the store really was wiped.
    EXPECT_FALSE(Store().HasKey("RatePopupShown_2_2"));
    EXPECT_FALSE(Store().HasKey("Other"));
}

TEST_F(PromotionsTest, ClosingTheWebViewClearsItsFlag) {
    manager->OpenSupport();
    ASSERT_TRUE(manager->IsOpenedWebView());
    manager->CloseWebView();
    EXPECT_FALSE(manager->IsOpenedWebView());
    // CloseWebView has already lowered the flag by itself. This lets the SDK's own close callback
    // arrive as well, which must not raise it again.
    ASSERT_TRUE(Deliver());
    EXPECT_FALSE(manager->IsOpenedWebView());
}

}  // namespace
