// The time-management gameplay core: customer value, stars, bonuses, series, start and finish.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/BalanceParameter.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_MainConfig.h"
#include "core/Switches.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "screens/BonusLabel.h"
#include "screens/ScreenComponents.h"
#include "screens/ScoreLabel.h"
#include "screens/ScoreLabelCanvas.h"
#include "story/Actor.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "framework/IBalanceManager.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "support/FakeLevelLauncher.h"
#include "support/GameplayWorld.h"

namespace {

using TimeManagement::BonusType;
using TimeManagement::InteractionType;
using TimeManagement::TM_GameplayCore;

// The interaction kinds by the values the bus and the targets share.
constexpr InteractionType DefaultKind = static_cast<InteractionType>(0);
// These are cast from plain numbers, so a renumbering of the enum would change which kind the
// tests mean without any compile error.
constexpr InteractionType Service = static_cast<InteractionType>(1);
constexpr InteractionType Cleaning = static_cast<InteractionType>(2);
constexpr InteractionType Checkout = static_cast<InteractionType>(3);

// The core with the mechanic's parts handed in by the test instead of found in the registry.
class TestCore : public TM_GameplayCore {
public:
    // The parts are plain pointers that the core does not own. A null one stands for a level
    // without that part; the base fixture sets only the event bus, and tests that need a level or
    // an order manager set those themselves.
    TimeManagement::TM_EventManager* events = nullptr;
    TimeManagement::TM_LevelManager* level = nullptr;
    TimeManagement::TM_OrderManager* orders = nullptr;
    // On by default, so a test has to switch bonuses off explicitly to check the gate.
    bool bonusesAllowed = true;
    engine::GameObject* debug = nullptr;

protected:
    // These overrides replace the registry lookups. They read the fields at the moment of the
    // call, so a part set after the core was made, as late as in the test's body, is still picked
    // up.
    TimeManagement::TM_EventManager* EventBus() const override { return events; }
    TimeManagement::TM_LevelManager* LevelManager() const override { return level; }
    TimeManagement::TM_OrderManager* OrderManager() const override { return orders; }
    bool BonusesAllowed() const override { return bonusesAllowed; }
    // There are no shell screens in these tests, and the core has to start and finish without
    // them.
    TimeManagement::TM_ShellScreens* Screens() const override { return nullptr; }
    engine::GameObject* DebugObject() const override { return debug; }
};

// A target that records how it was made clean or dirty.
class RecordingOrderTarget : public TimeManagement::TM_OrderTarget {
public:
    // One entry for each SetDirty call, in order. Writing isDirty directly, as the tests do when
    // they set up a target, leaves no entry, so what is recorded here was done by the core.
    std::vector<bool> dirtySet;
    // Does not call the base method, so it must set isDirty itself. The finish test relies on
    // that: a table cleaned by the first run has to count as clean in the second.
    void SetDirty(bool dirty) override {
        dirtySet.push_back(dirty);
        isDirty = dirty;
    }
};

// Keeps the balance parameters in a map that the test fills through Value, in place of values from
// a balance sheet.
class FakeBalance : public Mechanics::IBalanceManager {
public:
    Mechanics::BalanceParametersMap& BalanceParameters() override { return parameters; }
    const Mechanics::ParametersModifiers& ObjectsParametersModifiers() const override { return modifiers; }
    void SetObjectsParametersModifiers(Mechanics::ParametersModifiers m) override { modifiers = std::move(m); }
    Mechanics::BalanceParametersMap parameters;
    Mechanics::ParametersModifiers modifiers;
};

// What the hub's BonusEarned passes on, in the hub's order: the size of the series comes before
// the points, the reverse of EarnBonus's arguments.
struct Bonus {
    BonusType type;
    int seriesSize;
    int score;
    // The defaulted comparison lets a test compare whole lists of bonuses at once, so an extra,
    // missing or reordered one fails.
    bool operator==(const Bonus&) const = default;
};

class GameplayCoreTest : public testsupport::GameplayWorld {
protected:
    // The base set-up comes first because it provides the world and the hub used below. The
    // listeners are added before a test raises anything, so the records begin with the first
    // event.
    void SetUp() override {
        GameplayWorld::SetUp();
        // The fake is a member of the fixture and is registered by address, without handing over
        // ownership.
        Model().BalanceManager.Set(&balance, nullptr);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        world->CreateObject("Balance")->AddComponent<Root::ROOT_BalanceManager>();
        launcher = world->CreateObject("Launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        events = world->CreateObject("TM Events")->AddComponent<TimeManagement::TM_EventManager>();
        core = world->CreateObject("Core")->AddComponent<TestCore>();
        // Without this the test core would have no bus, and stars and series would go unrecorded.
        core->events = events;
        // Bonuses and score gains are heard through the hub, stars and series through the
        // mechanic's event bus. The four records together show what the core tells the outside,
        // apart from the fields it keeps.
        hub->BonusEarned.Add([this](BonusType type, int size, int points) { bonuses.push_back({type, size, points}); });
        hub->ScoreAdded.Add([this](int points) { scoresAdded.push_back(points); });
        events->StarReached.Add([this](int star) { stars.push_back(star); });
        events->InteractionSeries.Add([this](InteractionType type, int length) { series.emplace_back(type, length); });
    }
    void TearDown() override {
        // The switch is shared, not part of the fixture, so it is put back before the base clears
        // up; otherwise a debug completion in one test could influence the next.
        Root::Reach<Root::Switches>().runMethodFromDebug = false;
        GameplayWorld::TearDown();
    }
    // Takes the value as text, which the parameter parses itself. Calling it again with the same
    // name replaces the earlier value.
    void Value(const std::string& name, const std::string& text) {
        balance.parameters[name] = std::make_shared<Root::BalanceParameter>(name, text);
    }

    FakeBalance balance;
    testsupport::FakeLevelLauncher* launcher = nullptr;
    TimeManagement::TM_EventManager* events = nullptr;
    TestCore* core = nullptr;
    std::vector<Bonus> bonuses;
    std::vector<int> scoresAdded;
    std::vector<int> stars;
    std::vector<std::pair<InteractionType, int>> series;
};

// --- Customer value ---

TEST(GameplayCoreValue, OrdersGrowByTheIncrementRoundedUpAndHeartsCountWholeOrInShare) {
    using O = TM_GameplayCore::OrderValue;
    // An order value is a price followed by a tip. The expected value is written as a sum, so each
    // part of the calculation can be read off.
    struct Case {
        std::vector<O> orders;
        float satisfaction, increment, scorePerHeart;
        int value;
    };
    // The n-th order, counted from 0, is multiplied by 1 + n x increment, rounded up, and its tip
    // added. Each whole heart then adds scorePerHeart. The begun heart adds its fill divided by
    // 0.14, at most a whole one. The share is cut down: 2.07f lies slightly below 2.07, so its
    // half of 20 comes out just under 10 and counts 9.
    const Case cases[] = {
        // Two orders of 30: 30 + ceil(1.5 x 30); three hearts; a last heart half full counts whole.
        {{{30, 0}, {30, 0}}, 3.5f, 0.5f, 20, 75 + 60 + 20},
        {{{30, 0}, {30, 0}}, 3.0f, 0.5f, 20, 75 + 60},
        // A fill of 0.2 is past 0.14: a whole heart; 0.07 is half of it.
        {{}, 2.2f, 0.5f, 20, 40 + 20},
        {{}, 2.07f, 0.5f, 20, 40 + 9},
        // The factor's product rounds up: 1.25 x 3 = 3.75 -> 4, 1.5 x 3 = 4.5 -> 5.
        {{{3, 0}, {3, 0}, {3, 0}}, 0.0f, 0.25f, 20, 3 + 4 + 5},
        // Tips are added unmultiplied.
        {{{10, 4}, {10, 6}}, 0.0f, 1.0f, 20, 10 + 4 + 20 + 6},
        // Nothing ordered, nothing left.
        {{}, 0.0f, 0.5f, 20, 0},
        // Satisfaction outside 0..5 is held inside it.
        {{}, 7.0f, 0.0f, 10, 50},
        {{}, -1.0f, 0.0f, 10, 0},
    };
    // All the cases go through a static function, so neither a world nor a core is needed.
    for (const Case& c : cases)
        EXPECT_EQ(TM_GameplayCore::CustomerValue(c.orders, c.satisfaction, c.increment, c.scorePerHeart), c.value)
            << "satisfaction " << c.satisfaction << ", " << c.orders.size() << " orders";
}

TEST(GameplayCoreValue, HugeValuesAreHeldAtTheLargestScore) {
    // With an increment of 1 the second order counts double, so the orders alone make
    // 6,000,000,000 and the hearts add 5,000,000,000. Both are far past what an int holds, so the
    // sum has to be limited before it is turned into one.
    const std::vector<TM_GameplayCore::OrderValue> orders{{2000000000, 0}, {2000000000, 0}};
    EXPECT_EQ(TM_GameplayCore::CustomerValue(orders, 5, 1, 1e9f), std::numeric_limits<int>::max());
}

// --- Stars ---

TEST_F(GameplayCoreTest, OneLargeGainReachesStarsOneTwoThreeInOrder) {
    // Despite the method's name these are scores: the first star comes at 100 points, the second
    // at 200 and the third at 300.
    core->SetMinigameTimeTresholds(100, 200, 300);
    core->AddScore(50, nullptr, false, false);
    EXPECT_TRUE(stars.empty());
    // Takes the score from 50 to 1050, past all three thresholds in one call. Each star has to be
    // announced on its own and in rising order; a listener that counts on star 1 would miss it if
    // only the last were raised.
    core->AddScore(1000, nullptr, false, false);
    EXPECT_EQ(stars, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(core->starsReached, 3);
    EXPECT_EQ(core->score, 1050);
    // The hub hears the gains, not the running total of 1050.
    EXPECT_EQ(scoresAdded, (std::vector<int>{50, 1000}));
    // Past three stars nothing more is announced.
    core->AddScore(1000, nullptr, false, false);
    EXPECT_EQ(stars.size(), 3u);
}

TEST_F(GameplayCoreTest, ScoreOnlyGrows) {
    core->SetMinigameTimeTresholds(100, 200, 300);
    // AdjustScore names a new total, AddScore a gain. Both go through the same rule that the score
    // does not fall.
    struct Step {
        bool adjust;
        int amount;
        int score, stars;
    };
    // The steps build on one another and share one core. After 150 the adjustment to 120 is
    // ignored, 250 brings the second star, and a repeated 250 or a gain of 0 brings none. The last
    // step lands exactly on 300 and gets the third star, so a threshold counts as reached when the
    // score equals it.
    const Step steps[] = {
        {false, 150, 150, 1}, {true, 120, 150, 1},  // a lower adjustment changes nothing
        {false, -40, 150, 1},                        // nor does a negative gain
        {true, 250, 250, 2}, {true, 250, 250, 2}, {false, 0, 250, 2}, {true, 300, 300, 3},
    };
    for (const Step& s : steps) {
        if (s.adjust) core->AdjustScore(s.amount);
        else core->AddScore(s.amount, nullptr, false, false);
        EXPECT_EQ(core->score, s.score) << (s.adjust ? "adjust " : "add ") << s.amount;
        EXPECT_EQ(core->starsReached, s.stars) << (s.adjust ? "adjust " : "add ") << s.amount;
    }
    // Across the whole sequence each star was announced once, although the score stood above its
    // threshold in several steps.
    EXPECT_EQ(stars, (std::vector<int>{1, 2, 3}));
}

TEST(GameplayCoreThresholds, EasyAndHardFallBackToMediumWithoutTheirColumnsAndAnUnknownLevelGetsOneTwoThree) {
    // The first row names the columns: an E at the end marks easy, an H hard, and no letter
    // medium.
    const Root::ROOT_StoryLevelsSheet full(
        R"({"values": [["#level", "#number", "#S1E", "#S2E", "#S3E", "#S1", "#S2", "#S3", "#S1H", "#S2H", "#S3H"],
                       ["1_1", "1", "5", "6", "7", "10", "20", "30", "50", "60", "70"]]})",
        "Main/StoryLevels");
    // Has just the medium columns, so easy and hard must find nothing under their own names and
    // take 10, 20, 30.
    const Root::ROOT_StoryLevelsSheet mediumOnly(
        R"({"values": [["#level", "#number", "#S1", "#S2", "#S3"], ["1_1", "1", "10", "20", "30"]]})", "Main/StoryLevels");
    using D = Root::Difficulty;
    struct Case {
        const Root::ROOT_StoryLevelsSheet* sheet;
        std::string level;
        D difficulty;
        std::array<int, 3> thresholds;
    };
    // Level 9_9 has no row in the sheet, and the last case has no sheet at all; both are expected
    // to give 1, 2, 3, so a caller gets usable rising thresholds in either case.
    const Case cases[] = {
        {&full, "1_1", D::Easy, {5, 6, 7}},          {&full, "1_1", D::Medium, {10, 20, 30}},
        {&full, "1_1", D::Hard, {50, 60, 70}},       {&mediumOnly, "1_1", D::Easy, {10, 20, 30}},
        {&mediumOnly, "1_1", D::Hard, {10, 20, 30}}, {&full, "9_9", D::Medium, {1, 2, 3}},
        {nullptr, "1_1", D::Hard, {1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TM_GameplayCore::StarThresholdsFor(c.sheet, c.level, c.difficulty), c.thresholds)
            << c.level << " difficulty " << static_cast<int>(c.difficulty) << (c.sheet == &full ? " full" : " partial");
}

// --- Bonuses ---

TEST_F(GameplayCoreTest, ABonusAddsItsScoreAndTellsTheHubWithItsSeriesSize) {
    // Set well above the 45 points earned here, so that no star mixes into the test.
    core->SetMinigameTimeTresholds(1000, 2000, 3000);
    // EarnBonus takes the points before the series size, here 40 and 2, while the hub reports the
    // size first. The two are easily mixed up because both are plain ints.
    core->EarnBonus(BonusType::Combo, "Combo: 3", 40, 2, nullptr);
    core->EarnBonus(BonusType::TipForOrder, "Tip", 5, 1, nullptr);
    EXPECT_EQ(bonuses, (std::vector<Bonus>{{BonusType::Combo, 2, 40}, {BonusType::TipForOrder, 1, 5}}));
    EXPECT_EQ(core->score, 45);
    // Each bonus reaches the hub as a score gain as well, once and with the same points.
    EXPECT_EQ(scoresAdded, (std::vector<int>{40, 5}));
}

TEST_F(GameplayCoreTest, ALevelWithoutBonusesGrantsNoneOfAnyKind) {
    core->bonusesAllowed = false;
    // The values are set so that the in-a-row and all-clean bonuses would be worth something; an
    // empty result then cannot come from missing parameters.
    Value("inARowBonusBase", "10");
    Value("allCleanBonus", "50");
    // Goes through the kinds by number, 0 to 7, so a kind added beyond that is not covered until
    // the bound is raised.
    for (int kind = 0; kind <= 7; ++kind) core->EarnBonus(static_cast<BonusType>(kind), "any", 25, 1, nullptr);
    core->CheckInteractionSeries(Service);
    // Three services in one run would earn two in-a-row bonuses if the level allowed them.
    for (int i = 0; i < 3; ++i) core->CheckSeriesBonus(Service, nullptr);
    core->SetCleaningFlag();
    // The all-clean check is refused even though the cleaning flag is set.
    core->CheckLevelEndBonuses();
    EXPECT_TRUE(bonuses.empty());
    EXPECT_EQ(core->score, 0);
    // The series is still counted and announced.
    EXPECT_EQ(series.size(), 3u);
}

// --- Interaction series ---

TEST_F(GameplayCoreTest, ServiceAndCleaningRunsLongerThanOneEarnGrowingInARowBonuses) {
    // The n-th interaction of a run earns base + increment x (n - 1), cut down to a whole number,
    // from the second one on: 10 + 5.5 = 15.5 gives 15, and 10 + 11 gives 21.
    Value("inARowBonusBase", "10");
    Value("inARowBonusIncrement", "5.5");
    constexpr InteractionType S = Service, C = Cleaning, K = Checkout;
    // begin: a worker begins an interaction of the kind; otherwise one of the kind ends well.
    struct Step {
        bool begin;
        InteractionType type;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> inARowScores;
        int counter;
    };
    // A run grows only when an interaction of the kind last begun ends. Beginning the same kind
    // again keeps the count, beginning another starts it over. So in "cleaning between" the second
    // service is the first of a new run and earns nothing. Checkouts are counted, up to 3 here,
    // but do not pay. The cleaning that ends within a run of services neither counts nor breaks
    // it, so the next service is the second and earns 15.
    const Case cases[] = {
        {"three services", {{true, S}, {false, S}, {true, S}, {false, S}, {true, S}, {false, S}}, {15, 21}, 3},
        {"cleaning between", {{true, S}, {false, S}, {true, C}, {false, C}, {true, S}, {false, S}}, {}, 1},
        {"two cleanings", {{true, C}, {false, C}, {true, C}, {false, C}}, {15}, 2},
        {"checkouts earn nothing", {{true, K}, {false, K}, {false, K}, {false, K}}, {}, 3},
        {"an end of another kind is not counted", {{true, S}, {false, S}, {false, C}, {false, S}}, {15}, 2},
        {"nothing begun", {{false, S}, {false, S}}, {}, 0},
    };
    for (const Case& c : cases) {
        // Clear resets the counter but keeps the series kind, so the kind is put back separately
        // below. Without that, "nothing begun" would inherit Service from the case before it, and
        // its two services would count and earn.
        core->Clear();
        core->CheckInteractionSeries(DefaultKind);
        // The record belongs to the fixture and would otherwise still hold the bonuses of the case
        // before.
        bonuses.clear();
        for (const Step& s : c.steps) {
            if (s.begin) core->CheckInteractionSeries(s.type);
            else core->CheckSeriesBonus(s.type, nullptr);
        }
        std::vector<int> scores;
        for (const Bonus& b : bonuses) {
            EXPECT_EQ(b.type, BonusType::InARow) << c.name;
            // Each in-a-row bonus is reported as a series of 1, however long the run behind it is;
            // the length shows only in the score.
            EXPECT_EQ(b.seriesSize, 1) << c.name;
            scores.push_back(b.score);
        }
        EXPECT_EQ(scores, c.inARowScores) << c.name;
        EXPECT_EQ(core->_seriesCounter, c.counter) << c.name;
    }
}

TEST_F(GameplayCoreTest, EveryCountedInteractionIsAnnouncedWithTheRunLength) {
    // The lone Service end is neither counted nor announced, since Checkout is the kind begun, and
    // the next checkout goes on to 2. Beginning Service starts a new run, which announces 1 again.
    core->CheckInteractionSeries(Checkout);
    core->CheckSeriesBonus(Checkout, nullptr);
    core->CheckSeriesBonus(Service, nullptr);
    core->CheckSeriesBonus(Checkout, nullptr);
    core->CheckInteractionSeries(Service);
    core->CheckSeriesBonus(Service, nullptr);
    const std::vector<std::pair<InteractionType, int>> expected{
        {Checkout, 1}, {Checkout, 2}, {Service, 1}};
    EXPECT_EQ(series, expected);
}

// --- Level-end bonuses ---

TEST_F(GameplayCoreTest, AllCleanNeedsSomethingCleanedAndEveryPointCleanUncleanableOrIgnored) {
    Value("allCleanBonus", "50");
    auto* orders = world->CreateObject("Orders")->AddComponent<TimeManagement::TM_OrderManager>();
    // The core looks up its order points here; the base fixture leaves this pointer null.
    core->orders = orders;
    auto target = [&](const char* name, bool cleanable, bool dirty, bool ignored) {
        auto* t = world->CreateObject(name)->AddComponent<RecordingOrderTarget>();
        // The fields are set directly instead of through SetDirty, which would leave an entry in
        // the target's record.
        t->cleanable = cleanable, t->isDirty = dirty, t->ignoreByAllCleanBonus = ignored;
        orders->orderPoints.emplace_back(t);
        return t;
    };
    // This point is clean. The next one is dirty but cannot be cleaned, and the third is dirty but
    // left out of the bonus, so neither may stand in the way.
    target("Clean", true, false, false);
    target("Counter", false, true, false);
    RecordingOrderTarget* ignored = target("Ignored", true, true, true);
    orders->orderPoints.emplace_back();  // an empty entry counts as clean

    // All the points would allow the bonus, yet nothing has been cleaned in this run. A level in
    // which there was nothing to clean earns no reward.
    core->CheckLevelEndBonuses();
    EXPECT_TRUE(bonuses.empty()) << "nothing was cleaned";

    // Only the flag changes between the two checks, so it alone decides that the bonus is now
    // granted.
    core->SetCleaningFlag();
    core->CheckLevelEndBonuses();
    EXPECT_EQ(bonuses, (std::vector<Bonus>{{BonusType::AllClean, 1, 50}}));

    // The flag is still set, so the check gets as far as the points and now meets one that is
    // dirty, cleanable and not ignored. The count stays at the single bonus earned above.
    ignored->ignoreByAllCleanBonus = false;
    core->CheckLevelEndBonuses();
    EXPECT_EQ(bonuses.size(), 1u) << "a dirty cleanable point stops it";
}

// --- Start and finish ---

class GameplayCoreRunTest : public GameplayCoreTest {
protected:
    // Adds a level, an order manager and a side objective to the base fixture, for tests that play
    // a run from start to finish. The base comes first because the core and the event bus are made
    // there.
    void SetUp() override {
        GameplayCoreTest::SetUp();
        level = world->CreateObject("Level")->AddComponent<TimeManagement::TM_LevelManager>();
        orders = world->CreateObject("Orders")->AddComponent<TimeManagement::TM_OrderManager>();
        core->level = level;
        core->orders = orders;
        content = world->CreateObject("Content");
        objective = world->CreateObject("Objective")->AddComponent<Root::ROOT_Objective>();
        objective->GetGameObject().SetParent(content);
        // Gives the all-clean bonus a value, so that a run which deserves it leaves a visible
        // bonus.
        Value("allCleanBonus", "50");
        events->TimeManagementGameplayActivated.Add([this] { ++activations; });
    }
    // Puts the target into the level's two lists and the order manager's points as well, so the
    // end-of-run cleaning and the all-clean check see the same target.
    RecordingOrderTarget* Target(const char* name, bool cleanable, bool dirty, bool ignored) {
        auto* t = world->CreateObject(name)->AddComponent<RecordingOrderTarget>();
        t->cleanable = cleanable, t->isDirty = dirty, t->ignoreByAllCleanBonus = ignored;
        level->orderTargets.emplace_back(t);
        level->orderTargetsOnScene.emplace_back(t);
        orders->orderPoints.emplace_back(t);
        return t;
    }
    // Hands the side objective over just before OnStart, because starting the run is what opens
    // it. A test may call Clear and then Start again for a further run.
    void Start() {
        core->currentSideObjective.Reset(objective);
        core->OnStart();
    }

    TimeManagement::TM_LevelManager* level = nullptr;
    TimeManagement::TM_OrderManager* orders = nullptr;
    engine::GameObject* content = nullptr;
    Root::ROOT_Objective* objective = nullptr;
    int activations = 0;
};

TEST_F(GameplayCoreRunTest, TheStartActivatesStageablesOpensTheSideObjectiveAndAnnouncesTheGameplay) {
    engine::GameObject* stage = world->CreateObject("Sign");
    stage->AddComponent<TimeManagement::Stageable>();
    // Switched off beforehand, so the start has to find stageables on inactive objects as well; a
    // search of active objects alone would miss it.
    stage->SetActive(false);
    Start();
    EXPECT_TRUE(core->IsActive);
    // The camera must be free to move once play begins.
    EXPECT_FALSE(core->cameraStop);
    EXPECT_TRUE(stage->ActiveSelf());
    EXPECT_EQ(activations, 1);
    // The objective is opened by the start but not yet settled; that is left to the finish.
    EXPECT_FALSE(objective->IsComplete());
}

TEST_F(GameplayCoreRunTest, TheStartShowsANewItemsPopupAboveEachItemNewInTheLevel) {
    // The popup's caption is looked up by this key, so the translation must exist before the
    // start.
    world->CreateObject("Lang")->AddComponent<Root::ROOT_LangManager>()->CommonTranslations({{"ui_new_item", "New item!"}});
    engine::GameObject* popup = world->CreateObject("NewItemPopup");
    world->CreateObject("Caption", popup)->AddComponent<engine::Text>();
    // The template is inactive, so the start has to switch on the copy it makes; otherwise the
    // popup would exist but not show.
    popup->SetActive(false);
    world->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>()->newItemPopupPrefab.Reset(popup);
    engine::GameObject* counter = world->CreateObject("Counter");
    // Items hang under one counter and differ in x. Their depth of 0.5 is there to show that the
    // popup does not take it over.
    auto item = [&](const char* name, float x) {
        engine::GameObject* o = world->CreateObject(name, counter);
        o->GetTransform().SetPosition({x, 1, 0.5f});
        return o->AddComponent<TimeManagement::Item>();
    };
    TimeManagement::Item* cake = item("Cake", 2);
    item("Tea", -2);
    // Cake is in the scene and new, so it gets a popup. Tea is in the scene but not new, and Pie
    // is new but has no item here; neither may show one or raise an event.
    level->newItems = {"Cake", "Pie"};
    std::vector<TimeManagement::Item*> shown;
    events->NewItemShown.Add([&](TimeManagement::Item* i) { shown.push_back(i); });
    Start();
    EXPECT_EQ(shown, std::vector<TimeManagement::Item*>{cake});
    // The counter holds its two items and the one copy of the popup.
    ASSERT_EQ(counter->ChildCount(), 3u);
    // The children at 0 and 1 are the two items, so the copy comes third. It is a sibling of the
    // cake, not its child.
    engine::GameObject* copy = counter->Child(2);
    EXPECT_TRUE(copy->ActiveSelf());
    // The copy takes the cake's x of 2, stands 0.65 above its y of 1, and has its depth set to 0.
    EXPECT_EQ(copy->GetTransform().Position(), (engine::Vec3{2, 1.65f, 0}));
    EXPECT_EQ(copy->GetComponentInChildren<engine::Text>(true)->text, "New item!");
}

TEST_F(GameplayCoreRunTest, TheFinishSettlesTheSideObjectiveByItsEndSettingUnlessInterrupted) {
    struct Case {
        bool succeedAtEnd, interrupted;
        bool complete, success;
    };
    // A run played to its end completes the objective, and succeedAtTimelineEnd decides whether
    // that is a success. An interrupted run leaves it open, so it is neither complete nor
    // successful even though its end setting would have granted success.
    const Case cases[] = {{true, false, true, true}, {false, false, true, false}, {true, true, false, false}};
    for (const Case& c : cases) {
        // Both are cleared for every case: a finished core or an already completed objective would
        // carry its result into the next one.
        core->Clear();
        objective->Clear();
        objective->succeedAtTimelineEnd = c.succeedAtEnd;
        Start();
        core->Finish(launcher->levelID, c.interrupted);
        EXPECT_FALSE(core->IsActive);
        EXPECT_EQ(core->Interrupted(), c.interrupted);
        EXPECT_EQ(objective->IsComplete(), c.complete) << c.succeedAtEnd << c.interrupted;
        EXPECT_EQ(objective->Success(), c.success) << c.succeedAtEnd << c.interrupted;
    }
}

TEST_F(GameplayCoreRunTest, TheFinishGrantsAllCleanBeforeCleaningTheDirtyTargetsAndNotWhenInterrupted) {
    for (const bool interrupted : {false, true}) {
        bonuses.clear();
        // The lists still refer to the targets of the pass before, so they are emptied to leave
        // only the three made below.
        level->orderTargets.clear(), level->orderTargetsOnScene.clear(), orders->orderPoints.clear();
        RecordingOrderTarget* dirty = Target("Table", true, true, false);
        RecordingOrderTarget* ignored = Target("Plant", true, true, true);
        RecordingOrderTarget* counter = Target("Counter", false, true, false);
        // Clear has to come before the flag is set, because it resets the flag along with the rest
        // of the run.
        core->Clear();
        core->SetCleaningFlag();
        // A dirty point left at the end stops the bonus; it is cleaned only afterwards.
        core->Finish(launcher->levelID, interrupted);
        EXPECT_TRUE(bonuses.empty()) << interrupted;
        // The table was cleaned exactly once, in the interrupted run too. The record holds the
        // false that was passed to SetDirty.
        EXPECT_EQ(dirty->dirtySet, std::vector<bool>{false}) << interrupted;
        // Neither the ignored plant nor the counter that cannot be cleaned is touched at the end,
        // although both are dirty.
        EXPECT_TRUE(ignored->dirtySet.empty()) << interrupted;
        EXPECT_TRUE(counter->dirtySet.empty()) << interrupted;

        // The finish before has closed the run, so it must be cleared before another can be
        // finished. The table is clean by now and the plant is ignored, so this time only an
        // interruption can withhold the bonus.
        core->Clear();
        core->SetCleaningFlag();
        core->Finish(launcher->levelID, interrupted);
        EXPECT_EQ(bonuses.size(), interrupted ? 0u : 1u) << interrupted;
        // A run closes once.
        core->Finish(launcher->levelID, interrupted);
        EXPECT_EQ(bonuses.size(), interrupted ? 0u : 1u) << interrupted;
    }
}

TEST_F(GameplayCoreRunTest, ClearResetsTheRunButKeepsTheSeriesKind) {
    // With these thresholds the 25 points below bring two stars, so Clear has both a score and
    // stars to reset.
    core->SetMinigameTimeTresholds(10, 20, 30);
    Start();
    core->AddScore(25, nullptr, false, false);
    core->CheckInteractionSeries(Cleaning);
    core->CheckSeriesBonus(Cleaning, nullptr);
    core->SetCleaningFlag();
    // Effects are turned off here to show that Clear turns them on again; a new run does not keep
    // the setting.
    core->SwitchVFX(false);
    objective->Complete(true);
    core->Clear();
    EXPECT_EQ(core->score, 0);
    EXPECT_EQ(core->starsReached, 0);
    EXPECT_EQ(core->_seriesCounter, 0);
    // The kind outlives the run while the counter starts again at 0. Code that needs a run without
    // any kind must set the default kind itself after Clear.
    EXPECT_EQ(core->_seriesType, Cleaning);
    EXPECT_FALSE(core->_anythingWasCleaned);
    EXPECT_TRUE(core->_useVFX);
    EXPECT_FALSE(core->IsActive);
    EXPECT_FALSE(objective->IsComplete());
}

// A level without a flying marker for its critter still tells everyone of the find, once.
TEST_F(GameplayCoreRunTest, ACritterFoundWithoutAMarkerToFlyIsAnnouncedAtOnceAndOnce) {
    std::vector<std::string> found;
    events->CritterFound.Add([&found](const std::string& id) { found.push_back(id); });
    // The second click comes when the critter is already found and has to change nothing;
    // otherwise its id would be announced twice.
    core->OnCritterClicked();
    core->OnCritterClicked();
    EXPECT_TRUE(core->CritterFound());
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(GameplayCoreRunTest, DebugCompletionWinsThreeStarsTheSideObjectiveAndTheCritter) {
    // The debug completion gets its object from this field, which is null in the other tests.
    core->debug = world->CreateObject("Debug");
    core->DebugLevelCompletion();
    EXPECT_EQ(core->starsReached, 3);
    EXPECT_EQ(core->CurrentDifficulty(), Root::Difficulty::Medium);
    EXPECT_TRUE(core->CritterFound());
    // Asserted rather than expected, because the next line follows the pointer.
    ASSERT_NE(core->CurrentSideObjective(), nullptr) << "a level without one gets a stand-in";
    EXPECT_TRUE(core->CurrentSideObjective()->Success());

    core->currentSideObjective.Reset(objective);
    core->DebugLevelCompletion();
    EXPECT_TRUE(objective->Success());
}

TEST_F(GameplayCoreTest, TheOutroWaitsTheConfiguredDelayUnlessEffectsAreOff) {
    // Checked before any configuration exists, as a missing one must mean no delay.
    EXPECT_EQ(core->GetGameplayEndDelay(), 0.0f) << "no main configuration";
    auto* config = world->CreateObject("Config")->AddComponent<Root::ROOT_MainConfig>();
    config->_outroDelay = 2.5f;
    // Making the component is not enough; Use makes it the configuration the core reads.
    Root::ROOT_MainConfig::Use(config);
    EXPECT_EQ(core->GetGameplayEndDelay(), 2.5f);
    // The configuration still says 2.5 seconds, but without effects there is nothing to wait for,
    // so the delay falls to 0.
    core->SwitchVFX(false);
    EXPECT_EQ(core->GetGameplayEndDelay(), 0.0f);
}

// --- The registry's parts ---

TEST_F(GameplayCoreTest, ACoreThatFindsItsPartsInTheRegistryPlaysARunWithoutThem) {
    // The real lookups, not the test's: with no managers in the scene the run still counts.
    auto* plain = world->CreateObject("Plain Core")->AddComponent<TM_GameplayCore>();
    // Started with no parameters. The star thresholds are settled here, and without a row for the
    // level they become 1, 2, 3.
    plain->Init({});
    EXPECT_EQ(plain->GetThresholdByIndex(0), 1) << "no story-levels row: 1, 2, 3";
    plain->OnStart();
    EXPECT_TRUE(plain->IsActive);
    // A label is asked for but there is no source to show it at, so only the score counts. Five
    // points pass the thresholds 1, 2 and 3 together, which gives the three stars checked at the
    // end.
    plain->AddScore(5, nullptr, true, false);
    plain->CheckInteractionSeries(Service);
    // The first service only begins the run of interactions; the second is the one that earns the
    // bonus counted below.
    plain->CheckSeriesBonus(Service, nullptr);
    plain->CheckSeriesBonus(Service, nullptr);
    plain->OnUpdate(1.0f / 60);
    plain->Finish(launcher->levelID, false);
    EXPECT_FALSE(plain->IsActive);
    EXPECT_EQ(plain->starsReached, 3);
    EXPECT_EQ(bonuses.size(), 1u) << "the in-a-row bonus of the second service";
}

// --- The level's actors ---

// A launcher whose actor list the test sets.
class ActorsLauncher : public testsupport::FakeLevelLauncher {
public:
    // The actors belong to the world; the launcher only lists them.
    std::vector<Root::Actor*> actors;
    std::vector<Root::Actor*> GetActorsList() const override { return actors; }
};

TEST_F(GameplayCoreTest, PauseAndResumeReachEveryActorOfTheLevel) {
    // The fixture's launcher has to be gone before another takes its place, and the frame lets the
    // destruction take effect. The launcher pointer of the fixture must not be used after this.
    world->Destroy(&launcher->GetGameObject());
    Frames(1);
    auto* withActors = world->CreateObject("Launcher")->AddComponent<ActorsLauncher>();
    std::vector<engine::SkeletonAnimation*> skeletons;
    for (const char* name : {"Mia", "Tom"}) {
        engine::GameObject* o = world->CreateObject(name);
        auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
        auto* actor = o->AddComponent<Root::Actor>();
        // The actor is given its skeleton by hand; it is the part through which a pause can be
        // seen.
        actor->skeletonAnimation.Reset(skeleton);
        withActors->actors.push_back(actor);
        skeletons.push_back(skeleton);
    }
    core->Pause();
    EXPECT_TRUE(core->IsPaused());
    // Pausing disables the skeletons, which stops the animation, and resuming enables them again.
    // Two actors are used so that a core which reached just the first would fail.
    for (const engine::SkeletonAnimation* s : skeletons) EXPECT_FALSE(s->Enabled());
    core->Resume();
    EXPECT_FALSE(core->IsPaused());
    for (const engine::SkeletonAnimation* s : skeletons) EXPECT_TRUE(s->Enabled());
}

// --- The HUD and menu the core talks to ---

TEST_F(GameplayCoreTest, TheCritterFliesToTheHudsIconElseToTheHudAndOnlyATimeManagementHudIsTheMenusOwn) {
    engine::GameObject* hudObject = world->CreateObject("HUD");
    hudObject->GetTransform().SetPosition({5, 6, 0});
    auto* hud = hudObject->AddComponent<TimeManagement::TM_HUD>();
    // No icon is set yet, so the HUD gives its own position.
    EXPECT_EQ(hud->GetCritterPosition(), (engine::Vec3{5, 6, 0}));
    engine::GameObject* icon = world->CreateObject("Critter", hudObject);
    // The position is set in world space, so the icon's place is 7, 8 although its parent stands
    // at 5, 6.
    icon->GetTransform().SetPosition({7, 8, 0});
    hud->critterRawImage.Reset(icon->AddComponent<engine::Image>());
    EXPECT_EQ(hud->GetCritterPosition(), (engine::Vec3{7, 8, 0}));

    auto* menu = world->CreateObject("Menu")->AddComponent<TimeManagement::TM_IngameMenu>();
    menu->SetCurrentHUD(hud);
    EXPECT_EQ(menu->CurrentTMHUD(), hud);
    // A HUD of another type must clear what the menu holds as its time-management HUD, not leave
    // the earlier one in place.
    menu->SetCurrentHUD(world->CreateObject("Other HUD")->AddComponent<Root::ROOT_ScoreBased_HUD>());
    EXPECT_EQ(menu->CurrentTMHUD(), nullptr);
}

// --- Labels ---

class GameplayCoreLabelTest : public GameplayCoreTest {
protected:
    void SetUp() override {
        // The label pools copy their templates through the registry.
        Root::RegisterHudComponents();
        // Comes after the registration above, so the label components are known before the world
        // and its objects are built.
        GameplayCoreTest::SetUp();
        engine::GameObject* templates = UiObject("Templates", nullptr, {10, 10});
        // The templates stay inactive so that only the copies made from them show up as labels.
        templates->SetActive(false);
        engine::GameObject* score = UiObject("ScoreLabel", templates, {80, 30});
        score->AddComponent<Root::ScoreLabel>()->scoreText.Reset(UiObject("Points", score, {80, 30})->AddComponent<engine::Text>());
        engine::GameObject* bonus = UiObject("BonusLabel", templates, {200, 30});
        auto* label = bonus->AddComponent<Root::BonusLabel>();
        label->title.Reset(UiObject("Title", bonus, {200, 30})->AddComponent<engine::Text>());
        label->scoreText.Reset(UiObject("Points", bonus, {200, 30})->AddComponent<engine::Text>());
        canvas = UiObject("ScoreLabelCanvas", nullptr, {1280, 720})->AddComponent<Root::ScoreLabelCanvas>();
        canvas->scoreLabelPrefab.Reset(score);
        // One template serves for both bonus and warning labels, so the warning slot is filled
        // without a template of its own.
        canvas->bonusLabelPrefab.Reset(bonus);
        canvas->warningLabelPrefab.Reset(bonus);
        world->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>()->scoreLabelCanvas.Reset(canvas);
        // The canvas builds its label pools when it starts, which takes a frame. If the pool is
        // still missing, the assertion below fails in SetUp, and the test's body is not run.
        Frames(1);
        ASSERT_TRUE(canvas->scoreLabelPool);
    }
    // The last argument makes the object with a rectangle transform, which the size is then set
    // on.
    engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent, engine::Vec2 size) {
        engine::GameObject* o = world->CreateObject(name, parent, true);
        o->GetRectTransform()->SetSizeDelta(size);
        return o;
    }
    engine::GameObject* Speaker(const std::string& name, float x) {
        engine::GameObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition({x, 0, 0});
        o->AddComponent<Root::BubbleSpeaker>();
        return o;
    }
    // New labels are put at the front of the canvas's list. Gives null when there are none, so a
    // caller can check before reading.
    Root::ScoreLabel* Newest() const { return canvas->scoreLabels.empty() ? nullptr : canvas->scoreLabels.front().Get(); }

    Root::ScoreLabelCanvas* canvas = nullptr;
};

TEST_F(GameplayCoreLabelTest, ABonusLabelShowsAtTheSourcesSpeakerElseAtTheCoresOwnAndTheScoreCountsWithoutEither) {
    enum class From { SourceSpeaker, SourceWithout, NoSource };
    // The cases differ in who can give the label a place: the bonus's source, the core itself, or
    // neither.
    struct Case {
        const char* what;
        From from;
        bool coreSpeaker, vfx;
        bool label;
        float x;  // where the label shows, without a camera the world x
        bool warned;
    };
    // The source's own speaker wins, at -300. A source without one and a missing source both fall
    // back to the core's at 300, with a warning. If the core has none either, there is a warning
    // and no label. With effects off no label is made although a speaker is there.
    const Case cases[] = {
        {"the source's speaker", From::SourceSpeaker, true, true, true, -300, false},
        {"the core's own for a source without one", From::SourceWithout, true, true, true, 300, true},
        {"the core's own without a source", From::NoSource, true, true, true, 300, true},
        {"no speaker at all", From::SourceWithout, false, true, false, 0, true},
        {"effects switched off", From::SourceSpeaker, true, false, false, 0, false},
    };
    engine::GameObject* withSpeaker = Speaker("Table", -300);
    engine::GameObject* without = world->CreateObject("Plant");
    for (const Case& c : cases) {
        // Looked up afresh for each case, because an earlier one may have removed it. The fourth
        // case takes the speaker away and the fifth adds it again.
        Root::BubbleSpeaker* own = core->GetGameObject().GetComponent<Root::BubbleSpeaker>();
        if (c.coreSpeaker && !own) {
            core->GetGameObject().GetTransform().SetPosition({300, 0, 0});
            core->GetGameObject().AddComponent<Root::BubbleSpeaker>();
        }
        if (!c.coreSpeaker && own) world->Destroy(own);
        // Lets an added speaker start, or a destroyed one disappear, before the bonus looks for
        // it.
        Frames(1);
        core->SwitchVFX(c.vfx);
        // Labels of earlier cases may still be on the canvas, so the change in number is checked,
        // not the number itself.
        const size_t before = canvas->scoreLabels.size();
        const int score = core->score;
        // A new capture for each case, so that a warning from the one before is not found again.
        engine::LogCapture log;
        core->EarnBonus(BonusType::FullOrder, "Full order", 30, 1,
                        c.from == From::SourceSpeaker ? withSpeaker : c.from == From::SourceWithout ? without : nullptr);
        // The points count in all the cases, whether or not a label could be shown.
        EXPECT_EQ(core->score, score + 30) << c.what;
        EXPECT_EQ(log.Contains("Couldn't get bubble speaker. Assigning the default from core.", engine::LogLevel::Warning),
                  c.warned)
            << c.what;
        ASSERT_EQ(canvas->scoreLabels.size(), before + (c.label ? 1u : 0u)) << c.what;
        if (!c.label) continue;
        // The canvas keeps score and bonus labels in one list, so the cast tells which kind was
        // added; it gives null for a plain score label.
        auto* label = dynamic_cast<Root::BonusLabel*>(Newest());
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->title->text, "Full order") << c.what;
        // The tolerance allows for a label set off from its speaker, yet keeps the two places
        // apart: -450 to -150 on one side, 150 to 450 on the other.
        EXPECT_NEAR(label->GetTransform().LocalPosition().x, c.x, 150) << c.what;
    }
}

TEST_F(GameplayCoreLabelTest, AScoreLabelShowsOnlyWhenAskedAndTheSourceHasASpeaker) {
    engine::GameObject* customer = Speaker("Customer", 0);
    engine::GameObject* plain = world->CreateObject("Crate");
    struct Case {
        engine::GameObject* source;
        bool showLabel;
        bool label;
    };
    // Only a source with a speaker, together with the request for a label, gives one. Either alone
    // is not enough, and a null source is accepted and simply shows nothing.
    const Case cases[] = {{customer, true, true}, {customer, false, false}, {plain, true, false}, {nullptr, true, false}};
    for (const Case& c : cases) {
        const size_t before = canvas->scoreLabels.size();
        core->AddScore(12, c.source, c.showLabel, false);
        ASSERT_EQ(canvas->scoreLabels.size(), before + (c.label ? 1u : 0u)) << (c.source ? c.source->Name() : "none");
        if (!c.label) continue;
        Root::ScoreLabel* label = Newest();
        // A plain gain must use the score label, not the bonus label, which is derived from it and
        // carries a title as well.
        EXPECT_EQ(dynamic_cast<Root::BonusLabel*>(label), nullptr);
        // Only the number is searched for, as the label may add signs or markup around it.
        EXPECT_NE(label->scoreText->text.str().find("12"), std::string::npos) << label->scoreText->text;
    }
    // Four gains of 12 make 48: the three without a label were counted too.
    EXPECT_EQ(core->score, 48);
}

}  // namespace
