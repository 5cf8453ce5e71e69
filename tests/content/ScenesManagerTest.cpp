// Additive scenes: which location scene a content plays in, temporary loads and unloads, the
// spawned-objects scene and the switchable roots of a content's scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/LocationsSheet.h"
#include "content/ROOT_ScenesManager.h"
#include "content/RoutineHost.h"
#include "core/CONSTANTS.h"
#include "boot/ContentHost.h"
#include "core/Services.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "story/SimpleTogglable.h"
#include "support/TempFolder.h"

namespace {

using Root::LocationsSheet;
using Root::ROOT_ScenesManager;

// Gives each scene a row with the same type and document ids, so a lookup can differ just by scene
// name and row order. Names are pasted in unescaped and must not contain quotes or backslashes.
std::unique_ptr<LocationsSheet> Locations(const std::vector<std::string>& scenes) {
    std::string text = R"({"values": [["#scene", "#type", "#gameplayDocument", "#storyDocument"])";
    for (const std::string& scene : scenes) text += R"(, [")" + scene + R"(", "TM", "g", "s"])";
    text += "]}";
    return std::make_unique<LocationsSheet>(text, "Locations", true);
}

struct SceneCase {
    const char* id;
    // When false, the lookup gets a null pointer in place of the mechanic's sheet.
    bool mechanicConnected;
    // Empty when no scene matches.
    const char* expected;
};

class SceneForContentTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneForContentTest, ScansTheMainSheetThenTheMechanicsAndSendsCutscenesToTheirScene) {
    const SceneCase& c = GetParam();
    // The names 01_harbour and 1_bakery both carry the number 1, so row order decides between
    // them. For 1_5 the key is 1 and the first row wins; for 01_5 the key is 01, which no number
    // written in decimal equals. The mechanic's 1_mill is hidden behind the main sheet, while
    // 9_mine can be reached because the main sheet has no 9.
    const auto main = Locations({"01_harbour", "1_bakery", "7_garden", "3_street"});
    const auto mechanic = Locations({"9_mine", "1_mill"});
    EXPECT_EQ(ROOT_ScenesManager::GetSceneForContent(c.id, main.get(), c.mechanicConnected ? mechanic.get() : nullptr,
                                                     "00_cutscenes"),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneForContentTest,
    ::testing::Values(
        // The first row whose number, written back in decimal, is the id's key; the main sheet wins.
        SceneCase{"1_5", true, "01_harbour"}, SceneCase{"01_5", false, ""}, SceneCase{"7", false, "7_garden"},
        SceneCase{"3_12", false, "3_street"}, SceneCase{"3_12_b", false, "3_street"},
        // Game cutscenes play in the configured scene whatever the sheets hold.
        SceneCase{"Intro", false, "00_cutscenes"}, SceneCase{"Outro", true, "00_cutscenes"},
        SceneCase{"Credits", false, "00_cutscenes"}, SceneCase{"intro", false, ""},
        // Only a connected mechanic's own sheet is asked, and only after the main one.
        SceneCase{"9_2", true, "9_mine"}, SceneCase{"9_2", false, ""}, SceneCase{"", true, ""}));

// Null sheets are allowed. The cutscene scene comes from the last argument alone, and an ordinary
// id finds nothing.
TEST(SceneForContent, WithoutSheetsOnlyTheCutscenesHaveAScene) {
    EXPECT_EQ(ROOT_ScenesManager::GetSceneForContent("Intro", nullptr, nullptr, "stage"), "stage");
    EXPECT_EQ(ROOT_ScenesManager::GetSceneForContent("1_1", nullptr, nullptr, "stage"), "");
}

// A world whose scene folder holds a few one-object scenes, with a scenes manager in it.
class ScenesManagerWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Root::Reach<Root::Switches>().DebugMode(true);
        // Each file holds two root objects, the first placed at (1, 2, 0), so that the wrapping
        // test can check both child order and kept positions. The stream is a temporary and closes
        // at the end of its statement, so the file is complete before a test loads it.
        for (const char* name : {"a", "b", "main", "x", "y", "3_bakery", "3_street", "spawned_objects"}) {
            std::ofstream(folder_.Path() / (std::string(name) + ".json"))
                << R"({"objects": [{"name": ")" << name << R"(_root", "transform": {"position": [1, 2, 0]}},)"
                << R"( {"name": ")" << name << R"(_second"}]})";
        }
        // Has to happen before the first load, since scenes are looked up by name in this folder.
        engine::SceneFiles::Of(host_.World()).SetSceneFolder(folder_.Path());
        scenes_ = host_.World().CreateObject("Scenes")->AddComponent<ROOT_ScenesManager>();
    }
    // Turns the debug switch off again so it doesn't stay on after the test. TearDown runs while
    // the fixture's members, and with them the world, still exist.
    void TearDown() override { Root::Reach<Root::Switches>().DebugMode(false); }

    // A failed ASSERT leaves just this helper; the failure is recorded, but the calling test goes
    // on.
    void RunToEnd(engine::Routine routine) { ASSERT_GE(host_.RunToEnd(std::move(routine)), 0); }
    // A null operation counts as done, so a list may hold the null that unloading an unknown scene
    // returns.
    bool AllDone(const ROOT_ScenesManager::SceneOperations& operations) {
        return std::all_of(operations.begin(), operations.end(), [](const auto& op) { return !op || op->IsDone(); });
    }
    // Steps at most 100 frames and then checks once more, so an operation that doesn't finish
    // fails the test instead of hanging it.
    void WaitFor(const ROOT_ScenesManager::SceneOperations& operations) {
        for (int frame = 0; frame < 100 && !AllDone(operations); ++frame) host_.World().Step(1.0f / 60.0f);
        ASSERT_TRUE(AllDone(operations));
    }

    // Declared before host_ because members are destroyed in reverse order: the world goes first,
    // and its scene folder is still there until then.
    testsupport::TempFolder folder_{"scenes_manager"};
    content_test::RoutineHost host_;
    // Belongs to the world's Scenes object and is set in SetUp, so it must not be used after host_
    // is gone.
    ROOT_ScenesManager* scenes_ = nullptr;
};

// The list records requests, not results: b is in loadedScenes as soon as its load starts, while
// IsSceneLoaded turns true after the operation has finished. Code that needs the scene's objects
// has to wait for the operation.
TEST_F(ScenesManagerWorld, TemporaryScenesAreListedWhenTheirLoadsStart) {
    const auto operations = scenes_->LoadTemporaryScenes(std::string("a b"));
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_FALSE(operations[0]->IsDone());
    EXPECT_FALSE(operations[1]->IsDone());
    EXPECT_EQ(scenes_->loadedScenes, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(scenes_->IsSceneInLoadedList("b"));
    EXPECT_FALSE(scenes_->IsSceneLoaded("b"));
    WaitFor(operations);
    EXPECT_TRUE(scenes_->IsSceneLoaded("a"));
    EXPECT_TRUE(scenes_->IsSceneLoaded("b"));
}

TEST_F(ScenesManagerWorld, TheTextFormSplitsAtBlanksAndLineFeedsAndSkipsEmptyPieces) {
    // Splitting gives a, b, an empty piece between the two blanks, x and an empty piece at the
    // end; three remain. The std::string picks the text overload over the one taking a list of
    // names.
    const auto operations = scenes_->LoadTemporaryScenes(std::string("a\nb  x "));
    EXPECT_EQ(operations.size(), 3u);
    EXPECT_EQ(scenes_->loadedScenes, (std::vector<std::string>{"a", "b", "x"}));
    WaitFor(operations);
}

TEST_F(ScenesManagerWorld, AllTemporaryScenesGoNewestFirstAndTheListEmptiesAtOnce) {
    // LoadSceneWithoutBar puts its scene on the temporary list as well, so main is the oldest
    // entry and has to be unloaded last.
    RunToEnd(scenes_->LoadSceneWithoutBar("main"));
    WaitFor(scenes_->LoadTemporaryScenes(std::vector<std::string>{"x", "y"}));
    content_test::Reports reports;
    const auto operations = scenes_->GetUnloadTemporaryScenesOperations();
    EXPECT_TRUE(scenes_->loadedScenes.empty());
    EXPECT_FALSE(scenes_->IsSceneInLoadedList("main"));
    std::vector<std::string> order;
    for (const auto& op : operations) order.push_back(op->sceneName);
    EXPECT_EQ(order, (std::vector<std::string>{"y", "x", "main"}));
    const auto lines = reports.Console(engine::LogLevel::Info);
    // Gives the index of a line, or lines.size() if it is missing. The three comparisons form a
    // chain that ends below lines.size(), so they fail when any of the lines is absent as well as
    // when the order is wrong.
    const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_LT(at("Unloading Scene Async - y"), at("Unloading Scene Async - x"));
    EXPECT_LT(at("Unloading Scene Async - x"), at("Unloading Scene Async - main"));
    EXPECT_LT(at("Unloading Scene Async - main"), static_cast<std::ptrdiff_t>(lines.size()));
    WaitFor(operations);
    for (const char* name : {"main", "x", "y"}) EXPECT_FALSE(scenes_->IsSceneLoaded(name)) << name;
}

TEST_F(ScenesManagerWorld, UnloadingASceneTheListLacksIsReportedAndChangesNothing) {
    WaitFor(scenes_->LoadTemporaryScenes(std::vector<std::string>{"a"}));
    content_test::Reports reports;
    EXPECT_EQ(scenes_->UnloadTemporaryScene("q"), nullptr);
    EXPECT_EQ(reports.Console(engine::LogLevel::Error), std::vector<std::string>{"Couldn't find scene - q in loaded scenes! Skipping."});
    EXPECT_EQ(scenes_->loadedScenes, std::vector<std::string>{"a"});
    // A result of 0 means the routine had already ended when it was first checked, so an unknown
    // scene costs no frame.
    EXPECT_EQ(host_.RunToEnd(scenes_->UnloadSceneCoroutine("q")), 0);

    auto op = scenes_->UnloadTemporaryScene("a");
    ASSERT_NE(op, nullptr);
    // The name leaves the list when the unload starts, before the operation is waited for.
    EXPECT_TRUE(scenes_->loadedScenes.empty());
    WaitFor({op});
    EXPECT_FALSE(scenes_->IsSceneLoaded("a"));
}

TEST_F(ScenesManagerWorld, RenewingTheSpawnedObjectsSceneRemovesWhatWasMadeAtRunTime) {
    RunToEnd(scenes_->LoadSpawnedObjectsScene());
    engine::World& world = host_.World();
    ASSERT_NE(world.ActiveScene(), nullptr);
    EXPECT_EQ(world.ActiveScene()->Name(), "spawned_objects");
    // New objects go into the active scene, which is now spawned_objects. The weak reference lets
    // the test ask after the unload whether the object still exists, where a plain pointer would
    // dangle.
    engine::Weak<engine::GameObject> made(world.CreateObject("MadeAtRunTime"));
    EXPECT_EQ(made->GetScene()->Name(), "spawned_objects");
    // Outside the temporary list: a clearing of temporary scenes leaves it.
    EXPECT_TRUE(scenes_->loadedScenes.empty());

    RunToEnd(scenes_->UnloadSpawnedObjectsScene());
    EXPECT_FALSE(made.Get());
    // Loading again brings back the scene as its file describes it and makes it active once more,
    // without the object made at run time.
    RunToEnd(scenes_->LoadSpawnedObjectsScene());
    EXPECT_TRUE(scenes_->IsSceneLoaded("spawned_objects"));
    EXPECT_EQ(world.ActiveScene()->Name(), "spawned_objects");
    EXPECT_EQ(world.FindByName("MadeAtRunTime"), nullptr);
}

// An absent scene gives a warning rather than an error, and the routine still runs to its end.
TEST_F(ScenesManagerWorld, UnloadingTheSpawnedObjectsSceneWhenAbsentWarns) {
    content_test::Reports reports;
    RunToEnd(scenes_->UnloadSpawnedObjectsScene());
    EXPECT_EQ(reports.Console(engine::LogLevel::Warning), std::vector<std::string>{"spawned_objects was not loaded!"});
}

TEST_F(ScenesManagerWorld, ContentScenesAreWrappedUnderOneTogglableRootEachAndOnlyTheMainOneStartsOn) {
    Root::ContentHost contentHost;
    // The host is a local object, so the service is set back to null after the wrapping and before
    // the object goes out of scope.
    Root::Provide<Root::IContentHost>(&contentHost);
    WaitFor(scenes_->LoadTemporaryScenes(std::vector<std::string>{"3_bakery", "3_street"}));
    engine::World& world = host_.World();
    // Copied before the wrapping, because the object is about to get a new parent and its world
    // position must stay the same.
    const engine::Vec3 before = world.FindByName("3_street_root")->GetTransform().Position();
    ASSERT_EQ(before.x, 1.0f);
    ROOT_ScenesManager::MakeScenesTogglable(world, "3_bakery", {"3_bakery", "3_street"});
    Root::Provide<Root::IContentHost>(nullptr);

    for (const char* name : {"3_bakery", "3_street"}) {
        engine::Scene* scene = world.GetSceneByName(name);
        ASSERT_NE(scene, nullptr);
        // Two root objects went in and one remains: the wrapper, named after its scene, with the
        // former roots as children in their old order.
        ASSERT_EQ(scene->RootObjects().size(), 1u) << name;
        engine::GameObject& wrapper = *scene->RootObjects().front();
        EXPECT_EQ(wrapper.Name(), name);
        ASSERT_EQ(wrapper.ChildCount(), 2u) << name;
        EXPECT_EQ(wrapper.Child(0)->Name(), std::string(name) + "_root");
        EXPECT_EQ(wrapper.Child(1)->Name(), std::string(name) + "_second");
        auto* togglable = wrapper.GetComponent<Root::SimpleTogglable>();
        ASSERT_NE(togglable, nullptr) << name;
        EXPECT_EQ(togglable->initState, std::string(name) == "3_bakery") << name;
        // Made active; the level launcher's reset applies initState.
        EXPECT_TRUE(wrapper.ActiveSelf());
    }
    const engine::Vec3 after = world.FindByName("3_street_root")->GetTransform().Position();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    auto* street = world.GetSceneByName("3_street")->RootObjects().front()->GetComponent<Root::SimpleTogglable>();
    // Applies the stored initState, which is false for the street because 3_bakery was passed as
    // the main scene.
    street->Init();
    EXPECT_FALSE(street->GetGameObject().ActiveSelf());
    // FindByName passes over objects below an inactive root, which is why the position had to be
    // read before Init.
    EXPECT_EQ(world.FindByName("3_street_root"), nullptr);
}

}  // namespace
