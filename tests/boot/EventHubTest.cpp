/*
 * Raises events on a hub and checks both what is written to the log file and how subscribers are
 * called. The fixture makes a new hub and subscribes HubLog to it, so a raised event travels from
 * the hub through the log handler into hub.csv, which the tests read back. The parameterised suite
 * covers the written format, one event per case. The remaining tests cover the rules of
 * subscription: order, owners, removal, exceptions and handlers added in mid-raise.
 */
#include <functional>

#include "boot/HubLog.h"
#include "core/CoreTestSupport.h"
#include "core/ROOT_EventManager.h"
#include "core/BonusType.h"
#include "core/Switches.h"
#include "ui/Button.h"

namespace {

using coretest::CoreFixture;
using Root::ROOT_EventManager;

class EventHubTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The name is set before the hub gets its log handlers, so the first raised event already
        // goes to this file. The test that expects no file looks for the same name.
        Root::Reach<Root::Switches>().logFileName = "hub.csv";
        hub_ = world_->CreateObject("Hub")->AddComponent<ROOT_EventManager>();
        Root::HubLog::Subscribe(*hub_);
    }
    ROOT_EventManager* hub_ = nullptr;
};

// Has no behaviour of its own; it serves as the owner of a subscription, so that a test can tie a
// handler's life to a component.
class Listener : public engine::Component {};

// One event and the line it must write. The raise function also gets the world because some events
// carry an object or a button that must be created first. The label appears in failure messages
// only, as the test names use the case's index.
struct HubCase {
    const char* label;
    std::function<void(ROOT_EventManager&, engine::World&)> raise;
    std::string expected;  // the line after its time field
};

class HubLineTest : public EventHubTest, public ::testing::WithParamInterface<HubCase> {};

TEST_P(HubLineTest, WritesItsLine) {
    const HubCase& c = GetParam();
    c.raise(*hub_, *world_);
    const auto lines = LogLines();
    // Two lines stand before the event's own, so it is found at index 2. The fatal check on the
    // count also guards that index.
    ASSERT_EQ(lines.size(), 3u) << c.label;
    EXPECT_EQ(AfterTime(lines[2]), c.expected) << c.label;
}

// After the time come the group, the event and, for most events, the names of the values joined by
// " / ", then the values as separate fields. Booleans read True or False, and each coin is
// followed by a space, so {true, false} gives "True False " and an empty list an empty field. A
// value holding a semicolon, quotes or a line break is put in quotes with its inner quotes
// doubled, and still counts as one log line. The currency event writes its third argument before
// its second: (5, "level", "1_1") becomes 5;1_1;level.
INSTANTIATE_TEST_SUITE_P(
    Events, HubLineTest,
    ::testing::Values(
        HubCase{"root button", [](ROOT_EventManager& h, engine::World& w) { h.OnButtonClicked(w.CreateObject("Play")->AddComponent<Root::Button>()); },
                ";Root;Button clicked;Button;Play"},
        HubCase{"root application started", [](ROOT_EventManager& h, engine::World&) { h.OnApplicationStarted(); },
                ";Root;Application started;"},
        HubCase{"root language", [](ROOT_EventManager& h, engine::World&) {
                    // The old language is passed and written first, and both appear under their
                    // enum names.
                    h.OnLanguageChanged(Root::CONSTANTS::SupportedLanguages::en, Root::CONSTANTS::SupportedLanguages::zhHant);
                },
                ";Root;Language changed;Old / New;en;zhHant"},
        HubCase{"root coins", [](ROOT_EventManager& h, engine::World&) { h.OnLevelComplete("1_1", true, {true, false}); },
                ";Root;Level complete.;Level name / First complete / Coins Array;1_1;True;True False "},
        HubCase{"root no coins", [](ROOT_EventManager& h, engine::World&) { h.OnLevelComplete("1_1", false, {}); },
                ";Root;Level complete.;Level name / First complete / Coins Array;1_1;False;"},
        HubCase{"root credits drop their flags", [](ROOT_EventManager& h, engine::World&) { h.OnCreditsStarted(true, false); },
                ";Root;Credits Started;"},
        HubCase{"root quoted profile name", [](ROOT_EventManager& h, engine::World&) { h.OnPlayerProfileSelected("Ann;\"Bo\"\nC"); },
                ";Root;Player Profile selected;Name;\"Ann;\"\"Bo\"\"\nC\""},
        HubCase{"default level started", [](ROOT_EventManager& h, engine::World&) { h.OnLevelStarted("2_3"); },
                ";Default;Level started;Level Name;2_3"},
        HubCase{"default restart in value names", [](ROOT_EventManager& h, engine::World&) { h.OnLevelRestarted("2_3"); },
                ";Default;Level restarted;2_3"},
        HubCase{"default tutorial", [](ROOT_EventManager& h, engine::World&) { h.OnTutorialFinished(true); },
                ";Default;Tutorial finished;Skipped;True"},
        HubCase{"gameplay started", [](ROOT_EventManager& h, engine::World&) { h.OnGamePlayStarted("1_2"); },
                ";Gameplay;GameplayStarted;LevelID;1_2"},
        HubCase{"gameplay bonus", [](ROOT_EventManager& h, engine::World&) { h.OnBonusEarned(TimeManagement::BonusType::Combo, 3, 150); },
                ";Gameplay;Earned bonus.;Bonus type / Series Size / Score;Combo;3;150"},
        HubCase{"gameplay togglable", [](ROOT_EventManager& h, engine::World& w) { h.OnTogglableEnabled(w.CreateObject("Lamp")); },
                ";Gameplay;Item enabled: ;Lamp"},
        HubCase{"gameplay currency order", [](ROOT_EventManager& h, engine::World&) { h.OnVirtualCurrencyEarned(5, "level", "1_1"); },
                ";Gameplay;Virtual Currency Earned;Amount / Source / Source Type;5;1_1;level"},
        HubCase{"missing object reads empty", [](ROOT_EventManager& h, engine::World&) { h.OnMenuShown(nullptr); },
                ";Root;Menu shown;Menu;"}));

// The file must not even exist: subscribing the log does not create it, and neither does an event
// the log has no handler for.
TEST_F(EventHubTest, EventsWithoutALogHandlerWriteNothing) {
    hub_->OnScoreAdded(10);
    hub_->OnPopupOpened(nullptr);
    EXPECT_FALSE(std::filesystem::exists(LogFolder() / "hub.csv"));
}

TEST_F(EventHubTest, ContentLoadedLogsThenReRaisesRefreshUI) {
    std::vector<std::string> order;
    auto* listener = world_->CreateObject("L")->AddComponent<Listener>();
    // Counts the log lines at the moment RefreshUI runs, which turns the order of the two effects
    // into a value: "refresh:2" or less would mean that the refresh came before the event's line.
    hub_->RefreshUI.Add(listener, [&] { order.push_back("refresh:" + std::to_string(LogLines().size())); });
    hub_->OnContentLoaded("");
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "refresh:3");  // the log line is already written
    EXPECT_EQ(AfterTime(LogLines()[2]), ";Root;Content loaded.;Level ID;");
}

TEST_F(EventHubTest, SubscribingTwiceSubscribesOnce) {
    // SetUp has subscribed this hub already. A second set of handlers would write the event twice
    // and make four lines.
    Root::HubLog::Subscribe(*hub_);
    hub_->OnApplicationStarted();
    EXPECT_EQ(LogLines().size(), 3u);
}

TEST_F(EventHubTest, DestroyedOwnerIsNeverCalled) {
    int calls = 0;
    auto* listener = world_->CreateObject("L")->AddComponent<Listener>();
    hub_->LevelFailed.Add(listener, [&](const std::string&) { ++calls; });
    hub_->OnLevelFailed("1_1");
    // The next raise comes before any step, so the handler must fall silent as soon as its owner
    // is destroyed and not at the end of the frame. The raise after the step checks that it stays
    // so, leaving the count at 1.
    world_->Destroy(listener);
    hub_->OnLevelFailed("1_1");
    Steps(1);
    hub_->OnLevelFailed("1_1");
    EXPECT_EQ(calls, 1);
}

TEST_F(EventHubTest, ThrowingHandlerDoesNotStopTheOthers) {
    engine::LogCapture capture;
    auto* listener = world_->CreateObject("L")->AddComponent<Listener>();
    int after = 0;
    // The throwing handler is added first, so the second one can only run if the raise carries on
    // past the exception. The error is logged instead of reaching the caller.
    hub_->ScoreAdded.Add(listener, [](int) { throw std::runtime_error("boom"); });
    hub_->ScoreAdded.Add(listener, [&](int score) { after += score; });
    EXPECT_NO_THROW(hub_->OnScoreAdded(4));
    EXPECT_EQ(after, 4);
    EXPECT_TRUE(capture.Contains("boom", engine::LogLevel::Error));
}

TEST_F(EventHubTest, SubscribeTwiceRunsTwiceUnsubscribeOnce) {
    auto* listener = world_->CreateObject("L")->AddComponent<Listener>();
    int calls = 0;
    auto handler = [&] { ++calls; };
    // Each Add is a subscription of its own, even for the same owner and handler, and its return
    // value removes just that one. Two calls from the first raise and one from the second make 3,
    // and removing the same subscription again reports false.
    auto first = hub_->MapLoaded.Add(listener, handler);
    hub_->MapLoaded.Add(listener, handler);
    hub_->OnMapLoaded();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(hub_->MapLoaded.Remove(first));
    EXPECT_FALSE(hub_->MapLoaded.Remove(first));
    hub_->OnMapLoaded();
    EXPECT_EQ(calls, 3);
}

TEST_F(EventHubTest, HandlerAddedDuringARaiseRunsFromTheNextRaise) {
    auto* listener = world_->CreateObject("L")->AddComponent<Listener>();
    int late = 0;
    // The first raise only adds the inner handler. The second raise runs it once and adds another,
    // which in turn does not run yet, so late is 1 and not 2.
    hub_->ClockFinished.Add(listener, [&] { hub_->ClockFinished.Add(listener, [&] { ++late; }); });
    hub_->OnClockFinished();
    EXPECT_EQ(late, 0);
    hub_->OnClockFinished();
    EXPECT_EQ(late, 1);
}

TEST_F(EventHubTest, ClassWideEventNeedsNoHub) {
    int calls = 0;
    // The event belongs to the class and outlives the test, while the handler refers to a local
    // variable and has no owner. It must therefore be removed by hand before the test returns.
    auto s = ROOT_EventManager::UISkinChanged().Add([&] { ++calls; });
    ROOT_EventManager::OnUISkinChanged();
    ROOT_EventManager::UISkinChanged().Remove(s);
    EXPECT_EQ(calls, 1);
}

}  // namespace
