/*
 * Prepares a world in which actors can be built and observed. SetUp writes one small skeleton
 * under six names into a temporary folder, points the world's paths there, and swaps the base
 * fixture's launcher for one that keeps tables of actors and templates. From then on, whatever the
 * hub signals about started or missing animations is added to a shared list that tests compare in
 * order. Actors come either bare, for tests that call Init themselves, or already initialised and
 * idling.
 */
#include "ActorFixture.h"

#include <fstream>

#include "core/Services.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/Paths.h"
#include "story/Actor.h"
#include "story/ROOT_ActorStateManager.h"

namespace storytest {

namespace {

// The gaps matter to the tests: "walk" has variants for a bag and for bag plus hat but none for a
// hat alone, and "idle" has one for a hat.
constexpr const char* kDoll = R"({
  "bones": [{"name": "root", "length": 0}, {"name": "body", "parent": "root", "rotation": 90, "length": 1, "width": 0.3}],
  "slots": [{"name": "hat", "bone": "body", "attachment": "cap"}, {"name": "hat_outline", "bone": "body"},
            {"name": "bag", "bone": "body"}, {"name": "bag_outline", "bone": "body"}],
  "skins": {"default": {"hat": ["cap", "crown"], "hat_outline": ["crown_outline"], "bag": ["bag"],
                        "bag_outline": ["bag_outline"]},
            "winter": {"hat": ["beanie"]}},
  "animations": {
    "ambient": {"duration": 1}, "idle": {"duration": 1}, "idle_hat": {"duration": 1},
    "walk": {"duration": 0.8}, "walk_bag": {"duration": 0.8}, "walk_bag_hat": {"duration": 0.8},
    "wave": {"duration": 1.5}, "bow": {"duration": 0.5}, "talk": {"duration": 1.25}
  }})";

}  // namespace

void ActorFixture::SetUp() {
    TimelineFixture::SetUp();
    // The folder has to exist first, because an ofstream does not create missing directories.
    std::filesystem::create_directories(data_.Path() / "skeletons");
    for (const char* name : {"doll", "doll_s", "doll_e", "doll_n", "doll_sit", "doll_boat"})
        std::ofstream(data_.Path() / "skeletons" / (std::string(name) + ".skeleton.json")) << kDoll;
    engine::Paths::Of(*world).SetDataFolder(data_.Path());
    // This service is not owned by the fixture, so it is initialised here and again in TearDown.
    Root::Service<Root::ROOT_ActorStateManager>().Init();
    // The timelines live on the launcher's object, as in the game; this one knows the actors.
    world->Destroy(host);
    // The inherited host must be set again, since the launcher it pointed to has just been
    // destroyed.
    launcher = world->CreateObject("stage")->AddComponent<ActorLauncher>();
    host = launcher;
    object = launcher->gameObject();
    // The actor argument is dropped, so the entries of all actors in the world mix in one list.
    hub->AnimationStarted.Add([this](Root::Actor*, const std::string& name) { heard.push_back("start " + name); });
    hub->AnimationMissing.Add([this](Root::Actor*, const std::string& name) { heard.push_back("missing " + name); });
}

void ActorFixture::TearDown() {
    Root::Service<Root::ROOT_ActorStateManager>().Init();
    TimelineFixture::TearDown();
}

engine::GameObject* ActorFixture::MakeActorObject(const std::string& name) {
    engine::GameObject* object = world->CreateObject(name);
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->showLabel = false;
    auto* actor = object->AddComponent<Root::Actor>();
    actor->skeletonAnimation.Reset(skeleton);
    actor->defaultSkeleton = "doll";
    actor->skeletonS = "doll_s";
    actor->skeletonE = "doll_e";
    actor->skeletonN = "doll_n";
    actor->skeletonSit = "doll_sit";
    actor->skeletonBoat = "doll_boat";
    return object;
}

void ActorFixture::AddPrefab(const std::string& name) {
    auto node = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"name": "doll", "components": [
        {"type": "SkeletonAnimation", "skeleton": "doll", "showLabel": false},
        {"type": "Actor", "defaultSkeleton": "doll", "skeletonS": "doll_s", "skeletonE": "doll_e", "skeletonN": "doll_n",
         "skeletonSit": "doll_sit", "skeletonBoat": "doll_boat"}]})"));
    (*node)["name"] = name;
    // GetActorPrefab cuts the requested name at its first underscore: "tom_2" finds the template
    // stored as "tom", while one stored as "tom_2" would not be found.
    launcher->prefabs[name] = engine::ObjectTemplate(name, node, nullptr);
}

// Init with empty strings starts "ambient", so the list of heard signals already has an entry when
// this returns.
Root::Actor* ActorFixture::MakeActor(const std::string& name) {
    Root::Actor* actor = MakeActorObject(name)->GetComponent<Root::Actor>();
    actor->Init("", "");
    return actor;
}

}  // namespace storytest
