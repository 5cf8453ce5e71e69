#pragma once
#include <random>
#include <string>
#include <vector>

#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/Menu.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace Root {

// The full loading screen shown while a location's content is prepared: the loading
// character, a translated hint and a bar that follows the preparation's progress smoothly
// and fills up over at least Reach<Switches>().loadingScreenMinTime.
class LoadingMenu : public Menu {
public:
    // Scene fields.
    engine::Weak<engine::GameObject> loadingVisuals;
    engine::Weak<engine::Image> progressBar;  // drawn by its fill amount
    // The character; it plays on unscaled time so it moves while the game clock stops.
    engine::Weak<engine::SkeletonAnimation> skeletonGraphic;
    engine::Weak<engine::Text> loadingHint;  // may be absent
    std::vector<std::string> genericLoadingScreenHints;  // translation keys

    // Base init first; the first call also hides the visuals and loads the character.
    void Init() override;
    // Initialised and the character's loading has ended (with or without a character).
    bool Initialized() const { return initialized_ && charactersPrefabsLoaded_; }
    bool Visible() const { return visible_; }

    // Hides the other menus, shows this one with a random animation and hint, and lifts the
    // curtain at once.
    void ShowLoadingVisuals();
    // Hides the visuals, restarts the bar and drops the curtain at once; the menu stays.
    void HideLoadingVisuals();
    void SetVisualsVisibility(bool visible);
    void SetRandomAnimation();
    // A translated key from the generic and the project's hints; empty without keys.
    std::string GetRandomLoadingHint();

    // Stops the running bar routine and starts a new one, when the menu is shown.
    void ResetProgressBar();
    void ResetProgress();
    // Stored up to 1.
    void SetProgress(float progress);
    float ActualProgress() const { return actualProgress_; }
    bool LoadingBarInProgress() const { return progressBarCoroutine_.IsRunning(); }
    // 0..1 shown as 1 %..99 %, so an empty bar still shows and a full one is not mistaken
    // for done.
    void SetLoadBarFill(float value);

    engine::Routine LoadCharacterPrefab();
    engine::Routine LoadingProgressBarHandler();

    // Seeds the choice of hints and animations (tests).
    void SeedRandom(unsigned seed) { random_.seed(seed); }

private:
    // Where the bar and character routines run: the UI manager, which stays active.
    engine::Component& RoutineHost();

    bool initialized_ = false;
    bool charactersPrefabsLoaded_ = false;
    bool visible_ = false;
    float actualProgress_ = 0;
    engine::RoutineHandle progressBarCoroutine_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace Root
