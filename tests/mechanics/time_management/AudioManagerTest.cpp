/*
 * Checks which sound the mechanic's audio manager plays for each event, and which object's
 * configuration it takes the clip from. Events are raised on the mechanic's bus or the hub, the
 * audio manager looks up a marker, and the core audio manager's one-shot count shows the result.
 * Since only the number of sounds can be seen, a test first puts a clip on the one expected marker
 * and configuration, then gives clips to all markers to show that nothing extra plays. Further
 * tests cover silence while the gameplay is interrupted or force-completed, and subscribing just
 * once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boot/AudioWiring.h"
#include "content/ObjectSoundConfig.h"
#include "content/ROOT_AudioManager.h"
#include "content/SoundConfig.h"
#include "core/CoreTestSupport.h"
#include "core/ROOT_EventManager.h"
#include "core/Services.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/time_management/shell/TM_AudioManager.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "minigames/ROOT_Minigame.h"
#include "support/FakeLevelManager.h"

namespace {

using Root::GameSoundMarker;
using TimeManagement::Item;
using TimeManagement::ItemCookerState;
using ItemType = TimeManagement::Item::ItemType;
using Recipe = TimeManagement::ItemCooker::CookerRecipe;

// The cooker's states by their fixed values, as the bus carries them.
constexpr ItemCookerState kIdle = static_cast<ItemCookerState>(0);
constexpr ItemCookerState kCooking = static_cast<ItemCookerState>(1);
constexpr ItemCookerState kDone = static_cast<ItemCookerState>(2);
constexpr ItemCookerState kBurned = static_cast<ItemCookerState>(3);
constexpr ItemCookerState kBeforeBurned = static_cast<ItemCookerState>(4);

// The bus names the cooker's recipe at namespace scope; it is the cooker's own recipe type.
const TimeManagement::CookerRecipe* OnBus(const Recipe* recipe) {
    // Only the pointer's type changes and nothing is copied, so the recipe must stay alive while
    // the event is handled. The tests keep it on the stack around the raise.
    return reinterpret_cast<const TimeManagement::CookerRecipe*>(recipe);
}

// The level of the mechanic as far as its sounds care: the gameplay that gets the tick.
class GameplayLevel : public testsupport::FakeLevelManager {
public:
    // Tests change the pointer between raises, and null stands for a level with no gameplay
    // running.
    Root::ROOT_Minigame* CurrGameplay() const override { return current; }
    Root::ROOT_Minigame* current = nullptr;
};

// The audio manager listening to the test's bus (the registry's find is not what is tested).
class BusAudioManager : public TimeManagement::TM_AudioManager {
public:
    TimeManagement::TM_EventManager* bus = nullptr;

protected:
    // Hands out the bus the fixture stored, which must be set before the manager starts and
    // subscribes.
    TimeManagement::TM_EventManager* EventBus() const override { return bus; }
};

// The hub, the mechanic's bus, the core audio manager with the global sound configuration,
// and the mechanic's audio manager, started. Every sound configuration starts empty; a case
// gives the one clip it expects to the configuration its object should select.
class TmAudioTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        hub_ = world_->CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
        bus_ = world_->CreateObject("TM_EventManager")->AddComponent<TimeManagement::TM_EventManager>();
        audio_ = world_->CreateObject("Audio")->AddComponent<Root::ROOT_AudioManager>();
        // The audio host is in place before the core audio manager initialises. It points at a
        // member of this fixture, so TearDown takes it back.
        Root::Provide<Root::IAudioHost>(&wiring_);
        audio_->Init();
        global_ = world_->CreateObject("SoundConfig")->AddComponent<Root::SoundConfig>();
        tmObject_ = world_->CreateObject("TM_AudioManager");
        // Kept inactive while it is put together, so that the manager cannot start before it has
        // its bus and its own sound configuration. Activating it and stepping one frame then
        // starts it.
        tmObject_->SetActive(false);
        auto* tm = tmObject_->AddComponent<BusAudioManager>();
        tm->bus = bus_;
        tm_ = tm;
        own_ = tmObject_->AddComponent<Root::ObjectSoundConfig>();
        cake_ = MakeItem("Cake", ItemType::Food);
        oven_ = world_->CreateObject("Oven")->AddComponent<TimeManagement::ItemCooker>();
        // The oven has its own configuration from the start, while the cake gets one only when a
        // case asks for it in OnlyOn.
        ovenConfig_ = oven_->gameObject()->AddComponent<Root::ObjectSoundConfig>();
        tmObject_->SetActive(true);
        Steps(1);  // the audio manager starts and subscribes
    }
    void TearDown() override {
        // The mechanic's model is reached through a static call and outlives the test, while a
        // test's level lives on that test's stack. The pointer is cleared so that the next test
        // does not meet a level that is gone.
        if (auto* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT))
            model->LevelManager.Set(nullptr, nullptr);
        Root::Provide<Root::IAudioHost>(nullptr);
        CoreFixture::TearDown();
    }

    Item* MakeItem(const std::string& name, ItemType type) {
        auto* item = world_->CreateObject(name)->AddComponent<Item>();
        item->type = type;
        return item;
    }
    // Every configuration a lookup could reach in these tests. The cake's is included once OnlyOn
    // has added it. A new object used as a case's source must be listed here too, or its clips
    // would stay behind for later cases.
    std::vector<Root::SoundConfig*> Configs() {
        std::vector<Root::SoundConfig*> all{global_, own_, ovenConfig_};
        if (auto* config = cake_->gameObject()->GetComponent<Root::ObjectSoundConfig>()) all.push_back(config);
        return all;
    }
    // The marker's clip on the configuration the object selects (the global one for none).
    void OnlyOn(GameSoundMarker marker, engine::GameObject* object) {
        // All configurations are emptied first, so a sound can come only from the target filled
        // below. If the manager asked for another marker or another object, the count would be 0
        // instead of 1.
        for (Root::SoundConfig* config : Configs()) {
            config->gameConfig = std::vector<Root::SoundConfig::GameSoundData>{};
            config->InitFields();
        }
        Root::SoundConfig* target = global_;
        // An object without a configuration gets one here, since otherwise there would be nothing
        // of its own to select.
        if (object) {
            target = object->GetComponent<Root::ObjectSoundConfig>();
            if (!target) target = object->AddComponent<Root::ObjectSoundConfig>();
        }
        target->gameConfig = std::vector<Root::SoundConfig::GameSoundData>{{marker, {Clip()}}};
        target->InitFields();
    }
    // Every marker sounds, wherever looked up.
    void Everywhere() {
        for (Root::SoundConfig* config : Configs()) {
            std::vector<Root::SoundConfig::GameSoundData> all;
            // Counts through the markers by value, from 0 up to customerConsume. A marker with a
            // higher value would get no clip, and an unexpected sound for it would go unnoticed.
            for (int m = 0; m <= static_cast<int>(GameSoundMarker::customerConsume); ++m)
                all.push_back({static_cast<GameSoundMarker>(m), {Clip()}});
            config->gameConfig = all;
            config->InitFields();
        }
    }
    // All markers share one clip, as the tests count sounds and never compare clips.
    static engine::AudioClipPtr Clip() { return engine::AudioClip::Load("audio/sfx/tm_item_pick.wav"); }
    // Stops what is playing, raises the events and returns how many one-shots were started.
    // Stopping first keeps sounds of an earlier case out of the count.
    size_t SoundsOf(const std::function<void()>& raise) {
        audio_->StopSound();
        raise();
        return audio_->sound->OneShotCount();
    }

    Root::ROOT_EventManager* hub_ = nullptr;
    TimeManagement::TM_EventManager* bus_ = nullptr;
    Root::AudioWiring wiring_;
    Root::ROOT_AudioManager* audio_ = nullptr;
    Root::SoundConfig* global_ = nullptr;
    engine::GameObject* tmObject_ = nullptr;
    TimeManagement::TM_AudioManager* tm_ = nullptr;
    Root::ObjectSoundConfig* own_ = nullptr;
    Root::ObjectSoundConfig* ovenConfig_ = nullptr;
    Item* cake_ = nullptr;
    TimeManagement::ItemCooker* oven_ = nullptr;
};

// One event and the sound it should make. The lambda raises the event; marker and source together
// say where OnlyOn puts the single clip.
struct SoundCase {
    std::string name;
    std::function<void()> raise;
    std::optional<GameSoundMarker> marker;  // none: nothing plays
    engine::GameObject* source;              // the object whose configuration is asked; null: none
};

TEST_F(TmAudioTest, EachEventPlaysItsMarkerForItsObject) {
    auto* customer = world_->CreateObject("Customer")->AddComponent<TimeManagement::TM_Customer>();
    // A null source means the global configuration, even where the event carries a customer. The
    // cake answers for its own pick-up, and the last three events use the configuration on the
    // audio manager's object.
    const std::vector<SoundCase> cases = {
        {"item picked", [&] { bus_->OnItemPicked(nullptr, cake_); }, GameSoundMarker::itemPick, cake_->gameObject()},
        {"critter found", [&] { bus_->OnCritterFound("1_1"); }, GameSoundMarker::critterFound, nullptr},
        {"target added", [&] { bus_->OnOperativeTargetAdded(nullptr, nullptr); }, GameSoundMarker::targetAdded, nullptr},
        {"customer without a target consumes", [&] { bus_->OnCustomerConsume(customer); }, GameSoundMarker::customerConsume, nullptr},
        {"star 1", [&] { bus_->OnStarReached(1); }, GameSoundMarker::star1Reached, nullptr},
        {"star 2", [&] { bus_->OnStarReached(2); }, GameSoundMarker::star2Reached, nullptr},
        {"star 3", [&] { bus_->OnStarReached(3); }, GameSoundMarker::star3Reached, nullptr},
        {"star 4", [&] { bus_->OnStarReached(4); }, std::nullopt, nullptr},
        {"star 0", [&] { bus_->OnStarReached(0); }, std::nullopt, nullptr},
        {"order complete", [&] { bus_->OnOrderComplete(nullptr, true); }, GameSoundMarker::orderComplete, nullptr},
        {"order failed", [&] { bus_->OnOrderComplete(nullptr, false); }, GameSoundMarker::orderFail, nullptr},
        {"customer orders", [&] { bus_->OnCustomerOrder(customer); }, GameSoundMarker::customerOrder, nullptr},
        {"customer checks out", [&] { bus_->OnCustomerCheckout(customer); }, GameSoundMarker::customerCheckout, nullptr},
        {"critter showed", [&] { bus_->OnCritterShowed(nullptr); }, GameSoundMarker::critterFound, nullptr},
        {"order target spawned", [&] { bus_->OnOrderTargetSpawned(nullptr, nullptr); }, GameSoundMarker::orderTargetSpawn, nullptr},
        {"service point despawned", [&] { bus_->OnServicePointDespawned(nullptr); }, GameSoundMarker::orderTargetDespawn, nullptr},
        {"progress point complete", [&] { bus_->OnProgressPointComplete(nullptr); }, GameSoundMarker::progressBarFullProgress, tmObject_},
        {"hidden object found (hub)", [&] { hub_->OnHiddenObjectFound(nullptr); }, GameSoundMarker::hiddenObjectFound, tmObject_},
        {"clean started", [&] { bus_->OnCleanStarted(); }, GameSoundMarker::cleanTable, tmObject_},
    };
    for (const SoundCase& c : cases) {
        // This half proves that the right marker is looked up on the right object. Cases without a
        // marker skip it, since they have no clip to place, and rely on the check below.
        if (c.marker) {
            OnlyOn(*c.marker, c.source);
            EXPECT_EQ(SoundsOf(c.raise), 1u) << c.name;
        }
        Everywhere();
        // With every marker configured the event still plays exactly its one sound, or none.
        EXPECT_EQ(SoundsOf(c.raise), c.marker ? 1u : 0u) << c.name << " (every marker configured)";
    }
}

TEST_F(TmAudioTest, CookerSoundsFollowTheNewStateAndTheRecipesOutputType) {
    using M = GameSoundMarker;
    struct Row {
        ItemType type;
        M cooking, done, burned;
    };
    // Minigame and Service have no markers of their own and share the three of Default.
    const Row rows[] = {
        {ItemType::Food, M::cookerCookingFood, M::cookerDoneFood, M::cookerBurnedFood},
        {ItemType::Drink, M::cookerCookingDrink, M::cookerDoneDrink, M::cookerBurnedDrink},
        {ItemType::Text, M::cookerCookingText, M::cookerDoneText, M::cookerBurnedText},
        {ItemType::Virtual, M::cookerCookingVirtual, M::cookerDoneVirtual, M::cookerBurnedVirtual},
        {ItemType::Default, M::cookerCookingDefault, M::cookerDoneDefault, M::cookerBurndedDefault},
        {ItemType::Minigame, M::cookerCookingDefault, M::cookerDoneDefault, M::cookerBurndedDefault},
        {ItemType::Service, M::cookerCookingDefault, M::cookerDoneDefault, M::cookerBurndedDefault},
    };
    for (const Row& row : rows) {
        Item* output = MakeItem("Output", row.type);
        Recipe recipe;
        recipe.output = output;
        const std::string name = std::to_string(static_cast<int>(row.type));
        // Each state is tried with only its own marker configured on the oven, so a mix-up of
        // state, type or object gives silence and fails.
        for (auto [state, marker] : {std::pair{kCooking, row.cooking}, std::pair{kDone, row.done}, std::pair{kBurned, row.burned}}) {
            OnlyOn(marker, oven_->gameObject());
            EXPECT_EQ(SoundsOf([&] { bus_->OnCookerChangeState(oven_, state, OnBus(&recipe)); }), 1u)
                << "type " << name << " state " << static_cast<int>(state);
        }
        Everywhere();
        // Every marker has a clip at this point, so the silence comes from the state itself and
        // not from an empty configuration.
        for (ItemCookerState quiet : {kIdle, kBeforeBurned})
            EXPECT_EQ(SoundsOf([&] { bus_->OnCookerChangeState(oven_, quiet, OnBus(&recipe)); }), 0u)
                << "type " << name << " state " << static_cast<int>(quiet);
    }
    // A recipe without an output, or no recipe, sounds like any other type.
    Recipe empty;
    // One clip serves both checks below: the first recipe exists but has a null output, the second
    // is null itself. Neither may be followed to an item type.
    OnlyOn(M::cookerDoneDefault, oven_->gameObject());
    EXPECT_EQ(SoundsOf([&] { bus_->OnCookerChangeState(oven_, kDone, OnBus(&empty)); }), 1u);
    EXPECT_EQ(SoundsOf([&] { bus_->OnCookerChangeState(oven_, kDone, nullptr); }), 1u);
}

TEST_F(TmAudioTest, CompoundSoundsFollowTheIngredientsTypeAndWhetherItStartsTheCompound) {
    using M = GameSoundMarker;
    // An empty marker means that the type makes no sound, neither when it starts a compound nor
    // when it is added to one.
    struct Case {
        ItemType type;
        std::optional<M> first, added;
    };
    const Case cases[] = {
        {ItemType::Food, M::compoundStartFood, M::compoundAddFood},
        {ItemType::Drink, M::compoundStartDrink, M::compoundAddDrink},
        {ItemType::Text, M::compoundStartText, M::compoundAddText},
        {ItemType::Default, std::nullopt, std::nullopt},
        {ItemType::Virtual, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Item* item = MakeItem("Ingredient", c.type);
        for (auto [first, marker] : {std::pair{true, c.first}, std::pair{false, c.added}}) {
            const std::string name = std::to_string(static_cast<int>(c.type)) + (first ? " first" : " added");
            if (marker) {
                // The clip goes to the global configuration, so the ingredient decides the marker
                // by its type but is not asked for a configuration.
                OnlyOn(*marker, nullptr);
                EXPECT_EQ(SoundsOf([&] { bus_->OnCompoundIngredientAdded(item, first); }), 1u) << name;
            }
            Everywhere();
            EXPECT_EQ(SoundsOf([&] { bus_->OnCompoundIngredientAdded(item, first); }), marker ? 1u : 0u) << name;
        }
    }
    // The last pass of the loop left every marker configured, so it is the missing ingredient that
    // keeps this quiet.
    EXPECT_EQ(SoundsOf([&] { bus_->OnCompoundIngredientAdded(nullptr, true); }), 0u);
}

TEST_F(TmAudioTest, AnInterruptedGameplaySilencesTheMechanicUntilItRunsAgain) {
    GameplayLevel level;
    auto* gameplay = world_->CreateObject("Core")->AddComponent<Root::ROOT_Minigame>();
    level.current = gameplay;
    // The manager finds the running gameplay through the mechanic's model. The level is a local
    // variable, and TearDown removes it from the model again.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->LevelManager.Set(&level, nullptr);
    Everywhere();
    // Three events from the mechanic's bus and one from the hub, so an interruption has to silence
    // both sources. Each makes one sound, hence the count of 4.
    auto raiseAll = [&] {
        bus_->OnOrderComplete(nullptr, false);
        bus_->OnStarReached(2);
        bus_->OnCleanStarted();
        hub_->OnHiddenObjectFound(nullptr);
    };
    EXPECT_EQ(SoundsOf(raiseAll), 4u);
    gameplay->SetAsInterrupted();
    EXPECT_EQ(SoundsOf(raiseAll), 0u);
    // The flag is cleared directly, and the next raise sounds again without a restart or a new
    // subscription.
    gameplay->_interrupted = false;
    EXPECT_EQ(SoundsOf(raiseAll), 4u);
    // No current gameplay is no interruption.
    level.current = nullptr;
    EXPECT_EQ(SoundsOf(raiseAll), 4u);
}

// A main gameplay of no particular kind.
class PlainCore : public Mechanics::BaseGameplayCore {
public:
    // Scoring does nothing here; the class only serves as a main gameplay that can be completed.
    void AddScore(int, engine::GameObject*, bool, bool) override {}
    void AdjustScore(int) override {}
};

TEST_F(TmAudioTest, ForceCompletingTheLevelSilencesTheMechanicBeforeTheCompletionRuns) {
    auto* core = world_->CreateObject("Core")->AddComponent<PlainCore>();
    // Extends the level with a main gameplay. The test makes it the same object as the current
    // one, so completing the main gameplay also affects the one the sounds depend on.
    struct MainLevel : GameplayLevel {
        Mechanics::BaseGameplayCore* main = nullptr;
        Mechanics::BaseGameplayCore* MainGameplay() const override { return main; }
    } running;
    running.current = core;
    running.main = core;
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->LevelManager.Set(&running, nullptr);
    auto* tools = world_->CreateObject("TM_DebugManager")->AddComponent<TimeManagement::TM_DebugManager>();
    Everywhere();
    // Shows that the event sounds before the completion, so the zero further down is the
    // completion's doing.
    EXPECT_EQ(SoundsOf([&] { bus_->OnStarReached(3); }), 1u);
    tools->OnForceComplete();
    // No frame is stepped after the forced completion, so the silence must already hold when that
    // call returns.
    EXPECT_EQ(SoundsOf([&] { bus_->OnStarReached(3); bus_->OnOrderComplete(nullptr, true); }), 0u);
}

TEST_F(TmAudioTest, StartingAgainSubscribesNothingTwice) {
    Everywhere();
    // The manager already started in SetUp. If this second start subscribed again, the single
    // event below would count 2 sounds.
    tm_->Start();
    EXPECT_EQ(SoundsOf([&] { bus_->OnCustomerOrder(nullptr); }), 1u);
    // Destroyed with its scene, the manager hears nothing more.
    world_->Destroy(tmObject_);
    // One frame passes so that the destruction takes effect. From here on tm_ and own_ must not be
    // used, which rules out OnlyOn and Everywhere, as both go through own_.
    Steps(1);
    EXPECT_EQ(SoundsOf([&] { bus_->OnCustomerOrder(nullptr); }), 0u);
}

}  // namespace
