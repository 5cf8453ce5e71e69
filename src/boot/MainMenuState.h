#pragma once
#include <string>

#include "core/State.h"
#include "engine/core/Event.h"

namespace Root {

// The main menu state: the scene "main", a profile saved on entry, and the play button's
// choice between the game intro, the first level and the map.
class MainMenuState : public State {
public:
    // Entering: the menu shows after FADE_IN_DELAY and uncovers over FADE_IN_TIME (seconds).
    static constexpr float FADE_IN_DELAY = 0.5f, FADE_IN_TIME = 1.0f;
    // Leaving, and before the quit question; declining it fades back in as fast.
    static constexpr float FADE_OUT_TIME = 0.5f;

    engine::Routine Init() override;
    void Clear() override;
    // The play button (no note) or the back key ("escapeClicked").
    void OnTransition() override;
    // After a profile change: the menu is cleaned up and entered again.
    void ReloadMainMenu();

private:
    engine::Routine Reload();
    void LaunchFirstLevel(const std::string& levelID);
    // The main menu becomes the UI's current menu and input view.
    void ShowMainMenu();
    // The main menu's own background, when the scenes hold one.
    void PrepareBackground();
    // The quit question, once the menu has faded out: yes ends the run, no closes it and
    // fades the menu back in.
    engine::Routine AskToQuitAfterFade();
    void AskToQuit();
    engine::Subscription profileChanged_;
    bool subscribed_ = false;
    // From the back key until the question is answered: a second key meanwhile asks nothing more.
    bool quitAsked_ = false;
};

}  // namespace Root
