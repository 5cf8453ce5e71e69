// The level launcher registers the scenes' togglables by name when a level starts and puts
// each into its first state, so scripts find them and a replay starts from the first look.
#include "LevelLauncherTestSupport.h"
#include "story/PathWalker.h"
#include "story/SimpleTogglable.h"
#include "story/Togglable.h"

namespace {

class LevelTogglablesTest : public coretest::LevelLauncherFixture {};

// Counts how often it is put back in its first state.
class CountingTogglable : public Root::Togglable {
public:
    int resets = 0;
    void Reset() override { ++resets; }
};

std::vector<std::string> WarningsAbout(const std::string& fragment) {
    std::vector<std::string> found;
    for (const std::string& line : Root::ROOT_DebugManager::warningLog())
        if (line.find(fragment) != std::string::npos) found.push_back(line);
    return found;
}

TEST_F(LevelTogglablesTest, TogglablesAreRegisteredByNameAndReset) {
    engine::GameObject* street = world_->CreateObject("3_street");
    auto* simple = street->AddComponent<Root::SimpleTogglable>();
    simple->initState = false;
    engine::GameObject* door = world_->CreateObject("door");
    world_->CreateObject("open", door)->SetActive(false);
    world_->CreateObject("shut", door);
    door->AddComponent<Root::Togglable>()->state = 1;

    ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
    launcher_->Init();
    EXPECT_FALSE(street->ActiveSelf());
    EXPECT_TRUE(door->Child(0)->ActiveSelf());
    EXPECT_FALSE(door->Child(1)->ActiveSelf());

    struct Case {
        const char* name;
        bool listed;
        engine::Component* found;
    } const cases[] = {{"3_street", true, simple}, {"door", true, door->GetComponent<Root::Togglable>()}, {"nosuch", false, nullptr}};
    for (const Case& c : cases) {
        bool listed = !c.listed;
        EXPECT_EQ(launcher_->FindTogglable(c.name, listed), c.found) << c.name;
        EXPECT_EQ(listed, c.listed) << c.name;
    }
    // Gone since it was registered: still listed, found empty.
    world_->Destroy(street);
    bool listed = false;
    EXPECT_EQ(launcher_->FindTogglable("3_street", listed), nullptr);
    EXPECT_TRUE(listed);
}

// A later visit keeps the first of a name, warns of a second, and resets the kept ones again
// after the level manager has set up; new ones are reset once.
TEST_F(LevelTogglablesTest, KeptTogglablesAreResetAgainAndDuplicatesAreWarned) {
    auto* first = world_->CreateObject("door")->AddComponent<CountingTogglable>();
    ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
    launcher_->Init();
    EXPECT_EQ(first->resets, 1);

    auto* second = world_->CreateObject("door")->AddComponent<CountingTogglable>();
    auto* lamp = world_->CreateObject("lamp")->AddComponent<CountingTogglable>();
    // Init ends the earlier visit first, and that visit's clean-up prepares the togglables too:
    // each preparation resets the kept ones and warns of the second door while it stands.
    launcher_->Init();
    bool listed = false;
    EXPECT_EQ(launcher_->FindTogglable("door", listed), first);
    EXPECT_EQ(first->resets, 4);
    EXPECT_EQ(second->resets, 0);
    EXPECT_EQ(lamp->resets, 2);
    EXPECT_EQ(WarningsAbout("TOGGLABLE: two togglables the same name door").size(), 2u);

    // The first gone: the name is free for the second, with no warning.
    world_->Destroy(first->gameObject());
    Root::ROOT_DebugManager::warningLog().clear();
    launcher_->PrepareTogglables();
    EXPECT_EQ(launcher_->FindTogglable("door", listed), second);
    EXPECT_TRUE(WarningsAbout("TOGGLABLE").empty());
}

TEST_F(LevelTogglablesTest, UsedTogglablesAreListedOnceAndEmptiedByPreparation) {
    auto* door = world_->CreateObject("door")->AddComponent<Root::Togglable>();
    auto* lamp = world_->CreateObject("lamp")->AddComponent<Root::Togglable>();
    engine::Component* notTogglable = world_->CreateObject("walker")->AddComponent<Root::PathWalker>();
    for (engine::Component* used : {static_cast<engine::Component*>(door), static_cast<engine::Component*>(lamp),
                                    static_cast<engine::Component*>(door), notTogglable})
        launcher_->AddUsedTogglable(used);
    ASSERT_EQ(launcher_->UsedTogglables.size(), 2u);
    EXPECT_EQ(launcher_->UsedTogglables[0].Get(), door);
    EXPECT_EQ(launcher_->UsedTogglables[1].Get(), lamp);
    launcher_->PrepareTogglables();
    EXPECT_TRUE(launcher_->UsedTogglables.empty());
}

}  // namespace
