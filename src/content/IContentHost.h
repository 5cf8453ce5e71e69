#pragma once
#include <string>
#include <vector>

#include "core/Services.h"

namespace engine {
class GameObject;
}

namespace Root {

class LocationsSheet;
class TimelineSheet;

// What content preparation and the scenes manager ask of the folders above content: the level
// launcher's scripts, the connected mechanic, the profile's episode, the loading screen's bar
// and the story's actors. boot implements it and hands it over when the app root wakes.
class IContentHost {
public:
    virtual ~IContentHost() = default;

    // The level launcher's current content and its intro and outro scripts (null when none).
    virtual std::string CurrentContentID() const = 0;
    virtual const TimelineSheet* IntroSheet() const = 0;
    virtual const TimelineSheet* OutroSheet() const = 0;

    // The connected mechanic: the names its level needs besides its scripts', and its own
    // Locations sheet (null when none).
    virtual bool IsMechanicConnected() const = 0;
    virtual std::vector<std::string> MechanicActors() const = 0;
    virtual std::vector<std::string> MechanicThemes() const = 0;
    virtual std::vector<std::string> MechanicScenes() const = 0;
    virtual const LocationsSheet* MechanicLocations() const = 0;

    // The current profile's episode; "" without a profile.
    virtual std::string CurrentEpisode() const = 0;

    // The loading screen's bar; without one the calls do nothing and the bar is never busy.
    virtual void ResetProgressBar() = 0;
    virtual void SetProgress(float progress) = 0;
    virtual bool LoadingBarInProgress() const = 0;

    // Actor warm-up: false when the object carries no actor; else the actor is initialised
    // with an empty animation and generic name. Then its skeletons are switched one by one.
    virtual bool InitActor(engine::GameObject& instance) = 0;
    virtual void SetActorSkeleton(engine::GameObject& instance, int skeletonType) = 0;

    // Gives a scene's wrapper its story togglable, switched on at reset exactly when initState.
    virtual void AddSceneTogglable(engine::GameObject& wrapper, bool initState) = 0;
};

}  // namespace Root
