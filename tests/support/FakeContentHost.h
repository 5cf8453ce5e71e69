#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/IContentHost.h"
#include "content/LocationsSheet.h"
#include "content/TimelineSheet.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace testsupport {

// What content preparation asks of the game above it, set by the test: the launcher's scripts,
// a connected mechanic's names, the episode, and a loading bar that records what it is told.
// Warm-up: an object named in `actorObjects` counts as an actor; its skeleton switches are
// recorded with the world's frame count at the time.
class FakeContentHost : public Root::IContentHost {
public:
    FakeContentHost() { Root::Provide<Root::IContentHost>(this); }
    ~FakeContentHost() override {
        Root::Withdraw<Root::IContentHost>(this);
    }

    // A script of (event, actor cell) rows.
    static std::shared_ptr<Root::TimelineSheet> Script(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::string text = R"({"values": [["#event", "#delay", "#actor", "#place", "#arg"])";
        for (const auto& [ev, actors] : rows) text += R"(, [")" + ev + R"(", "0", ")" + actors + R"(", "", ""])";
        text += "]}";
        return std::make_shared<Root::TimelineSheet>(text, "script");
    }

    std::string contentID;
    std::shared_ptr<Root::TimelineSheet> intro, outro;
    bool mechanicConnected = false;
    std::vector<std::string> mechanicActors, mechanicThemes, mechanicScenes;
    std::unique_ptr<Root::LocationsSheet> mechanicLocations;
    std::string episode;

    std::vector<float> progress;  // every SetProgress, in order
    int resets = 0;
    bool barBusy = false;

    std::vector<std::string> actorObjects;
    struct Switch {
        std::string object;
        int skeleton;
        uint64_t frame;
    };
    std::vector<Switch> switches;
    std::vector<std::pair<std::string, bool>> togglables;

    std::string CurrentContentID() const override { return contentID; }
    const Root::TimelineSheet* IntroSheet() const override { return intro.get(); }
    const Root::TimelineSheet* OutroSheet() const override { return outro.get(); }
    bool IsMechanicConnected() const override { return mechanicConnected; }
    std::vector<std::string> MechanicActors() const override { return mechanicActors; }
    std::vector<std::string> MechanicThemes() const override { return mechanicThemes; }
    std::vector<std::string> MechanicScenes() const override { return mechanicScenes; }
    const Root::LocationsSheet* MechanicLocations() const override { return mechanicLocations.get(); }
    std::string CurrentEpisode() const override { return episode; }
    void ResetProgressBar() override { ++resets; }
    void SetProgress(float value) override { progress.push_back(value); }
    bool LoadingBarInProgress() const override { return barBusy; }
    bool InitActor(engine::GameObject& instance) override {
        for (const std::string& name : actorObjects)
            if (instance.Name() == name) return true;
        return false;
    }
    void SetActorSkeleton(engine::GameObject& instance, int skeletonType) override {
        switches.push_back({instance.Name(), skeletonType, instance.GetWorld().GetTime().FrameCount()});
    }
    void AddSceneTogglable(engine::GameObject& wrapper, bool initState) override {
        togglables.emplace_back(wrapper.Name(), initState);
    }
};

}  // namespace testsupport
