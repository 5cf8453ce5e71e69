#pragma once
#include <functional>

#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

class ClickCallback;

// Base of the minigames that take pointer input on a background covering their whole area;
// the background needs a click target with a box collider over all of it.
class ROOT_BackgroundBasedMinigame : public ROOT_Minigame {
public:
    using ROOT_Minigame::Init;
    engine::Weak<engine::GameObject> background;
    bool _initialized = false;

    ClickCallback* BackgroundClickCallback() const { return backgroundClickCallback_.Get(); }

    // Nothing at all without a valid background; otherwise the one-time set-up the first
    // time, the base's set-up, then the set-up of every launch.
    void Init(const MinigameParameters& parameters) override;
    bool ValidateBackground();
    void AddBackgroundCallbacks(std::function<void()> onHold, std::function<void()> onUp);

    virtual void FirstLaunchInitialization() = 0;
    virtual void EveryLaunchInitialization() = 0;

private:
    engine::Weak<ClickCallback> backgroundClickCallback_;
};

}  // namespace Root
