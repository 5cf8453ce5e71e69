#pragma once
#include "content/IContentHost.h"

namespace Root {

// Content's view of the launcher, the connected mechanic, the profile, the loading screen and
// the story's actors and togglables; the app root hands it over when it wakes.
class ContentHost : public IContentHost {
public:
    std::string CurrentContentID() const override;
    const TimelineSheet* IntroSheet() const override;
    const TimelineSheet* OutroSheet() const override;

    bool IsMechanicConnected() const override;
    std::vector<std::string> MechanicActors() const override;
    std::vector<std::string> MechanicThemes() const override;
    std::vector<std::string> MechanicScenes() const override;
    const LocationsSheet* MechanicLocations() const override;

    std::string CurrentEpisode() const override;

    void ResetProgressBar() override;
    void SetProgress(float progress) override;
    bool LoadingBarInProgress() const override;

    bool InitActor(engine::GameObject& instance) override;
    void SetActorSkeleton(engine::GameObject& instance, int skeletonType) override;
    void AddSceneTogglable(engine::GameObject& wrapper, bool initState) override;
};

}  // namespace Root
