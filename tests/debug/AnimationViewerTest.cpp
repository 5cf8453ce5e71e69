// The animation viewer over two small test actors whose bundles sit in the bundle folder of a
// data folder of the test's own: strips per actor and skeleton, the stored list of strips,
// the filter, the previews' measuring, paging, and which bundles the viewer releases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "debug/AnimationViewer.h"
#include "debug/AnimationViewerList.h"
#include "debug/AnimationViewerSlot.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/BundleFileWriter.h"
#include "support/FakeLevelManager.h"
#include "support/GameplayWorld.h"
#include "support/TempFolder.h"
#include "ui/Button.h"

namespace {

using Root::AnimationViewer;
using Root::AnimationViewerList;
using Root::AnimationViewerSlot;

// One bone from the origin along +x; each animation turns it by its last key. A turn of 180
// degrees reaches left of the origin, a small one never does.
std::string Skeleton(const std::vector<std::pair<std::string, float>>& animations) {
    // The rotate keys go from 0 at time 0 to the given turn at time 1, the end of the animation.
    // nlohmann reads a brace list as an object only if each element is a pair starting with a
    // string, so {0, 0} and {1, turn} stay arrays of numbers.
    nlohmann::json anims = nlohmann::json::object();
    for (const auto& [name, turn] : animations)
        anims[name] = {{"duration", 1.0}, {"bones", {{"body", {{"rotate", {{0, 0}, {1, turn}}}}}}}};
    return nlohmann::json{{"bones", {{{"name", "root"}, {"length", 0}, {"width", 0}},
                                     {{"name", "body"}, {"parent", "root"}, {"length", 0.8}, {"width", 0.3}}}},
                          {"animations", anims}}
        .dump();
}

// Skeleton data by type: S, E, N, Sit, Boat.
const std::vector<std::pair<std::string, std::vector<std::pair<std::string, float>>>> kHeroSkeletons{
    {"vtest_hero", {{"Reach", 180}, {"Stand", 5}, {"WalkSouth", 90}}},
    {"vtest_hero_e", {{"WalkEast", 30}}},
    {"vtest_hero_n", {{"WalkNorth", 30}, {"backflip", 180}}},
    {"vtest_hero_sit", {{"Sitting", 5}}},
    {"vtest_hero_boat", {{"Rowing", 30}}},
};

// The skeleton names for E, N, Sit and Boat are built with the same suffixes as in kHeroSkeletons
// and have to match them. With allTypes false only the S skeleton is named, which gives the cook
// an actor whose other types must fall back to S.
std::string ActorTemplate(const std::string& name, const std::string& skeleton, bool allTypes) {
    nlohmann::json actor = {{"type", "Actor"}, {"defaultSkeleton", skeleton}, {"skeletonS", skeleton}};
    if (allTypes) {
        actor["skeletonE"] = skeleton + "_e";
        actor["skeletonN"] = skeleton + "_n";
        actor["skeletonSit"] = skeleton + "_sit";
        actor["skeletonBoat"] = skeleton + "_boat";
    }
    return nlohmann::json{{"name", name},
                          {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", skeleton}, {"showLabel", false}}, actor}}}
        .dump();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // An ofstream does not create folders, so the parents are made first. The stream below is a
    // temporary that closes at the end of its statement, so the text is on disk when the function
    // returns.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The bundle holds a single asset, the actor's template. The skeletons it names are not packed
// with it; they lie as loose files in the data folder.
void WriteActorBundle(const std::filesystem::path& file, const std::string& bundleName, const std::string& actor,
                      const std::string& skeleton, bool allTypes) {
    testsupport::BundleFileWriter writer;
    writer.name = bundleName;
    writer.Add("templates/" + actor + ".json", "template", ActorTemplate(actor, skeleton, allTypes));
    std::filesystem::create_directories(file.parent_path());
    writer.Write(file);
}

// A level that notes how it was asked to pause.
class PauseRecorder : public testsupport::FakeLevelManager {
public:
    std::vector<bool> calls;  // the unpause argument of each call
    void PauseGame(bool unpause) override { calls.push_back(unpause); }
};

// Each test gets its own data folder with skeletons, bundles and actor templates, and a viewer
// assembled by hand from MakeViewer. The settings store lies in the same temporary folder, so what
// the viewer stores survives Restart but not the test.
class AnimationViewerTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        // The component types are registered before the world is set up and before any template is
        // written or loaded.
        Root::RegisterCoreComponents();
        GameplayWorld::SetUp();
        const auto data = folder.Path() / "data";
        for (const auto& [name, animations] : kHeroSkeletons) WriteFile(data / "skeletons" / (name + ".skeleton.json"), Skeleton(animations));
        WriteFile(data / "skeletons" / "vtest_cook.skeleton.json", Skeleton({{"Stir", 30}, {"Taste", 5}}));
        const auto bundles = data / Root::CONSTANTS::ASSET_BUNDLES_DIR_ANDROID;
        WriteActorBundle(bundles / "ab_vhero", "ab_vhero", "vhero", "vtest_hero", true);
        WriteActorBundle(bundles / "ab_vcook", "ab_vcook", "vcook", "vtest_cook", false);
        // A bundle a name with a separator would reach.
        WriteActorBundle(bundles / "ab_sub" / "vhero", "ab_sub", "vhero", "vtest_hero", true);
        // The same templates once more as loose resources: the list of actors is read from here,
        // while Populate opens the bundles.
        WriteFile(data / "resources" / "Actors" / "vhero.json", ActorTemplate("vhero", "vtest_hero", true));
        WriteFile(data / "resources" / "Actors" / "vcook.json", ActorTemplate("vcook", "vtest_cook", false));
        // A template without an Actor component, which the list of actors has to leave out.
        WriteFile(data / "resources" / "Actors" / "notAnActor.json", R"({"name": "notAnActor", "components": []})");
        UsePaths();
    }
    void TearDown() override {
        Frames(1);  // deferred destroys
        testsupport::DisconnectTemplateMechanic();
        // The world's bundles end with it; the viewer must have closed its own as it went.
        std::vector<std::shared_ptr<engine::AssetBundle>> ours;
        // Only bundles whose path starts with the test's folder are of interest. The shared
        // pointers keep the bundle objects alive past the end of the world, so IsLoaded can still
        // be asked afterwards.
        for (const auto& bundle : engine::OpenBundles::Of(*world).All())
            if (bundle->File().string().rfind(folder.Path().string(), 0) == 0) ours.push_back(bundle);
        GameplayWorld::TearDown();
        for (const auto& bundle : ours) EXPECT_FALSE(bundle->IsLoaded()) << "the viewer leaves no bundle of its own open: " << bundle->Name();
    }

    void UsePaths() {
        engine::Paths::Of(*world).SetDataFolder(folder.Path() / "data");
        engine::Paths::Of(*world).SetSaveFolder(folder.Path() / "save");
        // The save folder has to exist before the settings store is opened on it. After a Restart
        // the same folder is opened again, which is how the stored strips come back.
        std::filesystem::create_directories(folder.Path() / "save");
        engine::SettingsStore::Of(*world).Open(folder.Path() / "save");
    }
    // The app starts again: a new world on the same folders.
    void Restart() {
        // The old world is gone before the new one is made, so there are not two at the same time.
        // Pointers into the old world die with it, which is why viewer is set to null below;
        // MakeViewer sets it again.
        world.reset();
        world = std::make_unique<engine::World>();
        UsePaths();
        viewer = nullptr;
    }

    // The viewer with its two templates and a filter field; started (shown once, then hidden)
    // unless asked not to.
    AnimationViewer& MakeViewer(bool start = true) {
        engine::GameObject* root = world->CreateObject("ViewerRoot", nullptr, true);
        engine::GameObject* lists = world->CreateObject("Lists", root, true);
        engine::GameObject* strip = world->CreateObject("Strip", root, true);
        // The content has to be the strip's first child: the list's contentTransform is taken from
        // the front of the children, and the slots are later expected under that same place.
        world->CreateObject("Content", strip, true);
        auto* list = strip->AddComponent<AnimationViewerList>();
        list->contentTransform.Reset(strip->Children().front()->GetRectTransform());
        strip->AddComponent<engine::ScrollRect>();
        // The strip and slot templates are switched off so that only their copies show; the tests
        // then expect each copied slot to be active.
        strip->SetActive(false);
        engine::GameObject* slot = world->CreateObject("Slot", root, true);
        auto* slotComponent = slot->AddComponent<AnimationViewerSlot>();
        slotComponent->skeletonGraphic.Reset(slot->AddComponent<engine::SkeletonAnimation>());
        slotComponent->animationName.Reset(world->CreateObject("Name", slot, true)->AddComponent<engine::Text>());
        slotComponent->copyButton.Reset(world->CreateObject("Copy", slot, true)->AddComponent<engine::Button>());
        // The template's size is the reference for the measuring test: a slot that keeps 300 by
        // 200 was not turned into a flat one.
        slot->GetRectTransform()->SetSizeDelta({300, 200});
        slot->SetActive(false);
        engine::GameObject* viewerObject = world->CreateObject("AnimationViewer", root, true);
        auto* field = world->CreateObject("Filter", root, true)->AddComponent<engine::InputField>();
        changeScreen = world->CreateObject("ChangeScreen", root, true)->AddComponent<engine::Button>();
        viewer = viewerObject->AddComponent<AnimationViewer>();
        viewer->stripTemplate.Reset(strip);
        viewer->slotTemplate.Reset(slot);
        viewer->horizontalListParent.Reset(lists);
        viewer->animationFilter.Reset(field);
        viewer->changeScreenButton.Reset(changeScreen);
        // Showing for one frame lets the viewer start, which is when it restores the stored
        // strips. Tests that want to look at the moment before that, or at the first Show, pass
        // false.
        if (start) {
            viewer->Show();
            Frames(1);
            viewer->Hide();
        }
        return *viewer;
    }

    std::string Stored(const std::string& key) { return engine::SettingsStore::Of(*world).GetString(key, "<none>"); }
    // Writes the two settings past the viewer, so a test can put text there that the viewer itself
    // would not write.
    void Store(const std::string& actors, const std::string& skeletons) {
        engine::SettingsStore& store = engine::SettingsStore::Of(*world);
        store.SetString(AnimationViewer::ACTORS_KEY, actors);
        store.SetString(AnimationViewer::SKELETONS_KEY, skeletons);
        store.Save();
    }
    // Each open strip as actor:skeleton.
    std::vector<std::string> Strips() const {
        std::vector<std::string> out;
        for (const auto& entry : viewer->horizontalLists)
            if (const AnimationViewerList* list = entry.Get()) out.push_back(list->actorName + ":" + list->skeletonName);
        return out;
    }
    // A slot hidden by the filter stays in the list and is only inactive, so shownOnly asks for
    // the active flag instead of counting entries.
    static std::vector<std::string> SlotNames(const AnimationViewerList& list, bool shownOnly = false) {
        std::vector<std::string> out;
        for (const auto& entry : list.slots)
            if (const AnimationViewerSlot* slot = entry.Get())
                if (!shownOnly || slot->GetGameObject().ActiveSelf()) out.push_back(slot->AnimationName());
        return out;
    }

    testsupport::TempFolder folder{"animation-viewer"};
    AnimationViewer* viewer = nullptr;
    engine::Button* changeScreen = nullptr;
};

// Every index outside 1 to 4 gives 0, the S skeleton: 5 and 17 as much as 0 and -1.
TEST(AnimationViewerSkeletonType, OnlyOneToFourAreKept) {
    const std::vector<std::pair<int, int>> cases{{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {17, 0}};
    for (const auto& [index, type] : cases) EXPECT_EQ(AnimationViewer::SetSkeletonType(index), type) << index;
}

TEST_F(AnimationViewerTest, AStripHasASlotPerAnimationOfTheChosenSkeleton) {
    MakeViewer();
    // Index, then the animations expected in the strip. 5 and -3 are out of range and show the S
    // skeleton, the same three animations as index 0.
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {0, {"Reach", "Stand", "WalkSouth"}}, {1, {"WalkEast"}}, {2, {"WalkNorth", "backflip"}}, {3, {"Sitting"}},
        {4, {"Rowing"}},                      {5, {"Reach", "Stand", "WalkSouth"}},   {-3, {"Reach", "Stand", "WalkSouth"}}};
    for (const auto& [index, names] : cases) {
        SCOPED_TRACE(index);
        // Each call adds a strip at the end, so back() is the one just made. The strips pile up
        // through the loop, and showing the same animations again does not merge them: at the end
        // there is one strip per case.
        viewer->Populate("vhero", index);
        ASSERT_FALSE(viewer->horizontalLists.empty());
        const AnimationViewerList* list = viewer->horizontalLists.back().Get();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->actorName, "vhero");
        EXPECT_EQ(list->skeletonName, std::to_string(index)) << "the index as chosen, not as shown";
        EXPECT_EQ(SlotNames(*list), names);
        EXPECT_EQ(list->GetGameObject().Parent(), viewer->horizontalListParent.Get());
        for (const auto& entry : list->slots) {
            const AnimationViewerSlot* slot = entry.Get();
            ASSERT_NE(slot, nullptr);
            EXPECT_TRUE(slot->GetGameObject().ActiveSelf());
            EXPECT_EQ(slot->GetGameObject().Parent(), list->GetGameObject().Children().front().get()) << "under the strip's first child";
            EXPECT_EQ(slot->animationName.Get()->text.str(), slot->AnimationName());
            const engine::SkeletonAnimation* skeleton = slot->skeletonGraphic.Get();
            // The track entry is checked first, because the next lines read through the pointer.
            ASSERT_NE(skeleton->GetCurrent(0), nullptr);
            EXPECT_EQ(skeleton->GetCurrent(0)->animation, slot->AnimationName());
            EXPECT_TRUE(skeleton->GetCurrent(0)->loop);
            EXPECT_TRUE(skeleton->unscaledTime) << "previews move while the level is paused";
        }
    }
    EXPECT_EQ(viewer->horizontalLists.size(), cases.size());
}

TEST_F(AnimationViewerTest, StripsAreStoredInOrderAndComeBackAfterARestart) {
    MakeViewer();
    viewer->Populate("vhero", 1);
    viewer->Populate("vcook", 3);
    // Each entry is closed by "@", the last one too, and the two settings are read in step: the
    // first actor goes with the first skeleton index, giving vhero with 1 and vcook with 3.
    EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), "vhero@vcook@");
    EXPECT_EQ(Stored(AnimationViewer::SKELETONS_KEY), "1@3@");

    Restart();
    EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), "vhero@vcook@");
    MakeViewer(false);
    EXPECT_TRUE(Strips().empty()) << "restored when the viewer first starts";
    viewer->Show();
    Frames(1);
    EXPECT_EQ(Strips(), (std::vector<std::string>{"vhero:1", "vcook:3"}));
    ASSERT_EQ(viewer->horizontalLists.size(), 2u);
    EXPECT_EQ(SlotNames(*viewer->horizontalLists[0].Get()), (std::vector<std::string>{"WalkEast"}));
    EXPECT_EQ(SlotNames(*viewer->horizontalLists[1].Get()), (std::vector<std::string>{"Stir", "Taste"})) << "no Sit skeleton: S";

    // Removing a strip writes both settings anew at once, and the remaining pair keeps its match:
    // vcook still goes with 3.
    viewer->DestroyViewerList(viewer->horizontalLists[0].Get());
    EXPECT_EQ(Strips(), (std::vector<std::string>{"vcook:3"}));
    EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), "vcook@");
    EXPECT_EQ(Stored(AnimationViewer::SKELETONS_KEY), "3@");
}

TEST_F(AnimationViewerTest, StoredEntriesThatCannotBeReadOrCouldLeaveTheBundleFolderAreDropped) {
    struct Case {
        const char* actors;
        const char* skeletons;
        std::vector<std::string> strips;
    };
    // The two texts are split at "@" and paired by position, and a pair is dropped as a whole. In
    // "..@../vhero@vhero@" with "0@0@2@" the first two names are refused and the third keeps its
    // own index, so vhero comes back with 2 and not with 0.
    const std::vector<Case> cases{
        {"vhero@vcook@", "2@", {"vhero:2"}},                  // no skeleton entry for the second
        {"vhero@vcook@", "x@0@", {"vcook:0"}},                // not a number
        {"vhero@vcook@", "1.5@ 2@", {}},                      // not whole numbers
        {"@vcook@", "0@4@", {"vcook:4"}},                     // an empty actor
        {"sub/vhero@vhero@", "0@1@", {"vhero:1"}},            // a separator
        {"..@../vhero@vhero@", "0@0@2@", {"vhero:2"}},        // a step up
        {"sub\\vhero@vcook", "0@0", {"vcook:0"}},             // the other separator; no final "@"
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.actors) + " | " + c.skeletons);
        // Each case needs a new world, since a viewer restores only when it first starts. The
        // settings are written before MakeViewer for the same reason.
        Restart();
        Store(c.actors, c.skeletons);
        MakeViewer();
        EXPECT_EQ(Strips(), c.strips);
        // Strips can share a bundle, so the number of bundles is at most the number of strips; one
        // more would belong to a dropped entry.
        EXPECT_TRUE(viewer->actorsUsedInViewerOnlyAssetBundles.size() <= c.strips.size()) << "no bundle opened for a dropped name";
        for (const auto& bundle : viewer->actorsUsedInViewerOnlyAssetBundles) EXPECT_NE(bundle->Name(), "ab_sub");
        // Builds the expected settings from the surviving strips: "vhero:2" adds "vhero@" to the
        // one text and "2@" to the other.
        std::string actors, skeletons;
        for (const std::string& strip : c.strips) {
            actors += strip.substr(0, strip.find(':')) + "@";
            skeletons += strip.substr(strip.find(':') + 1) + "@";
        }
        EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), actors) << "the dropped entries leave the settings";
        EXPECT_EQ(Stored(AnimationViewer::SKELETONS_KEY), skeletons);
        // Empties the list and the settings, and closes the bundles this case opened.
        viewer->Clear();
    }
}

TEST_F(AnimationViewerTest, PopulateRefusesNamesThatCouldLeaveTheBundleFolderAndMissingActors) {
    MakeViewer();
    // The first five are refused for their form. "nobody" has a proper form but no bundle, and has
    // to end the same way: no strip and no bundle left open.
    for (const char* name : {"sub/vhero", "../vhero", "..", "sub\\vhero", "", "nobody"}) {
        SCOPED_TRACE(name);
        viewer->Populate(name, 0);
        EXPECT_TRUE(viewer->horizontalLists.empty());
        EXPECT_TRUE(viewer->actorsUsedInViewerOnlyAssetBundles.empty());
    }
    EXPECT_FALSE(AnimationViewer::IsSafeActorName("a/b"));
    EXPECT_TRUE(AnimationViewer::IsSafeActorName("vhero_winter"));
}

TEST_F(AnimationViewerTest, TheFilterMatchesNamesInAnyCase) {
    MakeViewer();
    viewer->Populate("vhero", 0);
    viewer->Populate("vhero", 2);
    engine::InputField* field = viewer->animationFilter.Get();
    // Each filter is paired with one list of names per strip, first the S strip and then the N
    // strip. "aC" finds the middle of Reach and of backflip, so the match is neither tied to the
    // start of a name nor to its case, and the empty filter brings every slot back.
    const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> cases{
        {"WALK", {{"WalkSouth"}, {"WalkNorth"}}},
        {"aC", {{"Reach"}, {"backflip"}}},
        {"flip", {{}, {"backflip"}}},
        {"", {{"Reach", "Stand", "WalkSouth"}, {"WalkNorth", "backflip"}}},
        {"zzz", {{}, {}}},
    };
    for (const auto& [filter, shown] : cases) {
        SCOPED_TRACE(filter);
        // Setting the text does not raise the event here, so the filter is applied by hand.
        field->text = filter;
        viewer->FilterAnimations();
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(SlotNames(*viewer->horizontalLists[i].Get(), true), shown[i]);
    }
    // Typing in the field filters on its own.
    field->onValueChanged.Raise("south");
    // The field still holds "zzz" from the last case although the event carries "south". Nothing
    // is shown, so the viewer reads the field itself and not the event's argument; once the text
    // is set too, WalkSouth appears.
    EXPECT_EQ(SlotNames(*viewer->horizontalLists[0].Get(), true), std::vector<std::string>{});
    field->text = "south";
    field->onValueChanged.Raise("south");
    EXPECT_EQ(SlotNames(*viewer->horizontalLists[0].Get(), true), std::vector<std::string>{"WalkSouth"});
}

TEST_F(AnimationViewerTest, ClearReleasesOnlyTheBundlesTheViewerOpened) {
    MakeViewer();
    // The content has the hero's bundle open already.
    auto sceneBundle = engine::AssetBundle::LoadFromFile(folder.Path() / "data" / Root::CONSTANTS::ASSET_BUNDLES_DIR_ANDROID / "ab_vhero");
    ASSERT_NE(sceneBundle, nullptr);
    // Bundles in this list count as the content's. Populate uses the open one for the hero instead
    // of opening its own, so only the cook's bundle lands in the viewer's list.
    viewer->actorsUsedInSceneAssetBundles = {sceneBundle};
    viewer->Populate("vhero", 0);
    viewer->Populate("vcook", 0);
    viewer->Populate("vcook", 1);
    ASSERT_EQ(viewer->actorsUsedInViewerOnlyAssetBundles.size(), 1u) << "the cook's bundle, opened once";
    const auto own = viewer->actorsUsedInViewerOnlyAssetBundles.front();
    EXPECT_EQ(own->Name(), "ab_vcook");
    // Weak handles, because the strips are to be destroyed and plain pointers could not be asked
    // afterwards.
    std::vector<engine::Weak<engine::GameObject>> strips;
    for (const auto& list : viewer->horizontalLists) strips.emplace_back(&list.Get()->GetGameObject());

    viewer->Clear();
    // Destroying is deferred, so the strips are gone only after a frame; the bundle and the
    // settings are checked after the same frame.
    Frames(1);
    EXPECT_TRUE(viewer->horizontalLists.empty());
    for (const auto& strip : strips) EXPECT_FALSE(strip.IsAlive());
    EXPECT_TRUE(viewer->actorsUsedInViewerOnlyAssetBundles.empty());
    EXPECT_FALSE(own->IsLoaded());
    EXPECT_TRUE(sceneBundle->IsLoaded()) << "the content's bundle stays open";
    EXPECT_EQ(viewer->actorsUsedInSceneAssetBundles.size(), 1u);
    EXPECT_EQ(Stored(AnimationViewer::ACTORS_KEY), "");
    EXPECT_EQ(Stored(AnimationViewer::SKELETONS_KEY), "");
    // The test opened this bundle itself, so it also closes it, before TearDown looks for bundles
    // left open in the folder.
    sceneBundle->Unload(true);
}

TEST_F(AnimationViewerTest, ShowingPausesTheRunningLevelAndHidingResumesIt) {
    MakeViewer(false);
    PauseRecorder level;
    Connect(level);
    // The argument is the unpause flag, so showing has to pass false and hiding true.
    viewer->Show();
    EXPECT_TRUE(viewer->GetGameObject().ActiveSelf());
    viewer->Hide();
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    EXPECT_EQ(level.calls, (std::vector<bool>{false, true}));

    // Without a level nothing is paused.
    testsupport::DisconnectTemplateMechanic();
    viewer->Show();
    viewer->Hide();
    // The count stays at the two calls from before, so the disconnected level was not reached
    // again.
    EXPECT_EQ(level.calls.size(), 2u);
}

TEST_F(AnimationViewerTest, TheViewerStartsHiddenAndTheToolsToggleIt) {
    MakeViewer(false);
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf()) << "hidden once it wakes";
    auto* tools = world->CreateObject("Tools")->AddComponent<Root::ROOT_DebugTools>();
    tools->ToggleAnimationViewer();  // no viewer: nothing
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    tools->animationViewer.Reset(viewer);
    tools->ToggleAnimationViewer();
    EXPECT_TRUE(viewer->GetGameObject().ActiveSelf());
    tools->ToggleAnimationViewer();
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
}

// While the viewer shows, the tools' other keys rest: only V, which closes it, passes.
TEST_F(AnimationViewerTest, WhileTheViewerShowsOnlyItsKeyPasses) {
    MakeViewer(false);
    auto* tools = world->CreateObject("Tools")->AddComponent<Root::ROOT_DebugTools>();
    tools->animationViewer.Reset(viewer);
    std::vector<std::string> ran;
    // Each shortcut notes its key, and V also toggles the viewer, so the list shows which presses
    // came through and the viewer's state follows from the presses of V.
    tools->AddDebugShortcut(Root::DebugKey::D, [&] { ran.push_back("D"); });
    tools->AddDebugShortcut(Root::DebugKey::V, [&] {
        ran.push_back("V");
        tools->ToggleAnimationViewer();
    });
    tools->Init();
    hub->OnContentLoaded("1_1");
    auto press = [&](const std::string& key) {
        engine::Input::Of(*world).Script().KeyDown(key).Wait(1).KeyUp(key).Wait(1);
        // Four frames for a script of press, wait, release, wait, so one key is up again before
        // the next goes down.
        Frames(4);
    };
    // The first D runs, V opens the viewer, the second D is held back, V closes the viewer and the
    // last D runs again: five presses, four entries.
    for (const char* key : {"D", "V", "D", "V", "D"}) press(key);
    EXPECT_EQ(ran, (std::vector<std::string>{"D", "V", "V", "D"})) << "D rests while the viewer shows";
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
}

TEST_F(AnimationViewerTest, WithOneDisplayChangingScreenDoesNothing) {
    MakeViewer();
    viewer->Show();
    Frames(1);
    viewer->Populate("vhero", 0);
    // The number of displays is left as the world starts with it. A press must neither hide the
    // button or the viewer nor touch the strip already open.
    changeScreen->Press();
    Frames(1);
    EXPECT_TRUE(changeScreen->GetGameObject().ActiveSelf()) << "the button stays";
    EXPECT_TRUE(viewer->GetGameObject().ActiveSelf());
    EXPECT_EQ(Strips(), std::vector<std::string>{"vhero:0"});
}

// The tools camera moves to the second display only where there is one, and only when the
// camera manager has a tools camera to move; otherwise the button stays and nothing moves.
TEST_F(AnimationViewerTest, ChangingScreenMovesTheToolsCameraToTheSecondDisplayWhereOneExists) {
    struct Case {
        const char* name;
        int displays;
        bool toolsCamera;
        bool moves;
    } cases[] = {
        {"one display", 1, true, false},
        {"two displays", 2, true, true},
        {"three displays", 3, true, true},
        {"two displays, no tools camera", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so that displays, cameras and the button start afresh. The debug
        // switch belongs to the world as well and has to be set again after it.
        Restart();
        engine::LogCapture log;
        Root::Reach<Root::Switches>().DebugMode(true);  // the viewer's warnings show in debug mode
        engine::RenderSystem& render = engine::RenderSystem::Of(*world);
        render.SetDisplayCount(c.displays);
        engine::GameObject* game = world->CreateObject("Main Camera", nullptr, true);
        game->SetTag("MainCamera");
        game->AddComponent<engine::Camera>();
        auto* cameras = world->CreateObject("Cameras", nullptr, true)->AddComponent<Root::ROOT_CameraManager>();
        engine::Camera* tools = nullptr;
        if (c.toolsCamera) {
            tools = world->CreateObject("ToolsCamera", nullptr, true)->AddComponent<engine::Camera>();
            // Set up as an overlay that draws after the game's camera, takes in no layer and does
            // not clear. A move to the second display then shows as a change of clear, and the
            // blue of 0.3 identifies its background in the draw list.
            tools->depth = 100;
            tools->cullingMask = 0;
            tools->clear = false;
            tools->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
            cameras->toolsCamera.Reset(tools);
        }
        MakeViewer();
        viewer->Show();
        Frames(1);
        changeScreen->Press();
        Frames(1);

        EXPECT_EQ(changeScreen->GetGameObject().ActiveSelf(), !c.moves) << "the button hides once the camera moved";
        EXPECT_TRUE(viewer->GetGameObject().ActiveSelf());
        // Displays are counted from 0, so 1 is the second.
        EXPECT_EQ(render.DisplayActive(1), c.moves);
        // The warning belongs to one case only: a second display is there but no camera to put on
        // it. With one display the button does nothing and says nothing.
        EXPECT_EQ(log.Contains("no tools camera", engine::LogLevel::Warning), c.displays > 1 && !c.toolsCamera);
        // The remaining checks read the tools camera, which this case does not have.
        if (!tools) continue;
        EXPECT_EQ(tools->targetDisplay, c.moves ? 1 : 0);
        EXPECT_EQ(tools->clear, c.moves) << "on its own display it clears in its colour";
        // The main screen keeps the game's camera; the second shows the tools camera alone.
        EXPECT_EQ(render.GetDrawList(0).cameras.size(), c.moves ? 1u : 2u);
        const engine::DrawList& second = render.GetDrawList(1);
        // Asserted because the entry is read by index below. Without a move the second display has
        // no camera in its list.
        ASSERT_EQ(second.cameras.size(), c.moves ? 1u : 0u);
        if (c.moves) {
            EXPECT_TRUE(second.cameras[0].clear);
            EXPECT_FLOAT_EQ(second.cameras[0].background.b, 0.3f);
        }
        // A second press finds the button gone and the camera where it is.
        changeScreen->Press();
        Frames(1);
        EXPECT_EQ(tools->targetDisplay, c.moves ? 1 : 0);
    }
}

TEST_F(AnimationViewerTest, AnAnimationThatNeverReachesLeftOfItsOriginGetsAFlatWideSlot) {
    MakeViewer();
    viewer->Populate("vhero", 0);
    const AnimationViewerList* list = viewer->horizontalLists.front().Get();
    std::map<std::string, engine::Vec2> sizes;
    // Collected by animation name, so the checks do not depend on the order of the slots.
    for (const auto& entry : list->slots) sizes[entry.Get()->AnimationName()] = entry.Get()->GetGameObject().GetRectTransform()->SizeDelta();
    EXPECT_EQ(sizes["Stand"], (engine::Vec2{500, 0})) << "turns 5 degrees: never left of -0.1";
    EXPECT_EQ(sizes["Reach"], (engine::Vec2{300, 200})) << "turns to the left: the template's size";
    // At 90 degrees the bone points straight up, and half of its width of 0.3 lies at x = -0.15,
    // left of -0.1. So even this animation counts as reaching left and keeps the template's size.
    EXPECT_EQ(sizes["WalkSouth"], (engine::Vec2{300, 200}));
    // After the measuring the preview goes on from the end of one full cycle.
    EXPECT_NEAR(list->slots.front().Get()->skeletonGraphic.Get()->GetCurrent(0)->trackTime, 1.0f, 1e-3f);
}

TEST_F(AnimationViewerTest, ASlotCopiesItsAnimationNameToTheClipboard) {
    MakeViewer();
    viewer->Show();
    viewer->Populate("vcook", 0);
    Frames(1);  // the slots start and wire their buttons
    // The cook's slots are Stir and Taste in that order, so the last one is Taste; the assertion
    // makes sure of it before the button is pressed.
    const AnimationViewerSlot* taste = viewer->horizontalLists.front().Get()->slots.back().Get();
    ASSERT_EQ(taste->AnimationName(), "Taste");
    taste->copyButton.Get()->Press();
    EXPECT_EQ(engine::Input::Of(*world).ClipboardText(), "Taste");
}

TEST_F(AnimationViewerTest, AShortPressTurnsAPageAndAHeldButtonScrolls) {
    MakeViewer();
    viewer->Show();
    viewer->Populate("vhero", 0);
    Frames(1);
    AnimationViewerList* list = viewer->horizontalLists.front().Get();
    // The page width is fixed at 4 units, so a turned page shows as a shift of exactly 4, whatever
    // the layout would have given.
    list->_widthInUnits = 4;
    engine::RectTransform* content = list->contentTransform.Get();
    engine::ScrollRect* scroll = list->_scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    const float start = content->Position().x;

    // Forward for 0.1 s, released: one page forward, no scrolling.
    for (int i = 0; i < 5; ++i) list->Step(true, false, 0.02f);
    EXPECT_FLOAT_EQ(content->Position().x, start) << "nothing moves while held";
    // A step with neither button held is the release, and the release turns the page. Forward
    // moves the content to the left, so x falls by 4.
    list->Step(false, false, 0.02f);
    EXPECT_FLOAT_EQ(content->Position().x, start - 4);
    EXPECT_EQ(scroll->Velocity(), (engine::Vec2{0, 0}));
    EXPECT_EQ(list->_clickTimer, 0);

    // Back for 0.1 s: a page back.
    for (int i = 0; i < 5; ++i) list->Step(false, true, 0.02f);
    list->Step(false, false, 0.02f);
    EXPECT_FLOAT_EQ(content->Position().x, start);

    // Both held: forward wins.
    list->Step(true, true, 0.02f);
    // -1 stands for forward, the direction in which the content's x falls; the release then turns
    // one page that way.
    EXPECT_EQ(list->_previousDirection, -1);
    list->Step(false, false, 0.02f);
    EXPECT_FLOAT_EQ(content->Position().x, start - 4);

    // Held past the threshold: it scrolls at the strip's velocity, and the release turns no page.
    for (int i = 0; i < 12; ++i) list->Step(false, true, 0.025f);
    // 12 steps of 0.025 s make 0.3 s, against 0.1 s for the short presses. Back scrolls towards
    // positive x, the opposite of forward.
    EXPECT_EQ(scroll->Velocity(), (engine::Vec2{100, 0}));
    // Taken after the scrolling, so the next check sees only what the release does: no shift by a
    // page, and a timer back at 0 for the next press.
    const float afterScroll = content->Position().x;
    list->Step(false, false, 0.02f);
    EXPECT_FLOAT_EQ(content->Position().x, afterScroll);
    EXPECT_EQ(list->_clickTimer, 0);
}

TEST_F(AnimationViewerTest, TheActorListIsTheActorTemplatesOfTheResources) {
    // Two names come back from three files: notAnActor has no Actor component. The order is by
    // name, although SetUp writes vhero first.
    EXPECT_EQ(AnimationViewer::ActorsInResources(*world), (std::vector<std::string>{"vcook", "vhero"}));
}

}  // namespace
