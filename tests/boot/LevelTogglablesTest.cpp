// The level launcher registers the scenes' togglables by name when a level starts and puts
// each into its first state, so scripts find them and a replay starts from the first look.
#include "LevelLauncherTestSupport.h"
#include "story/SimpleTogglable.h"
#include "story/Togglable.h"

namespace {

class LevelTogglablesTest : public coretest::LevelLauncherFixture {};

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

}  // namespace
