#pragma once
#include <string>

#include "core/State.h"
#include "engine/core/Event.h"

namespace Root {

// The main menu state: the scene "main", a profile saved on entry, and the play button's
// choice between the game intro, the first level and the map.
class MainMenuState : public State {
public:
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
    // The quit question: yes ends the run, no closes it. The curtain stays open behind it:
    // the player has to read the question.
    void AskToQuit();
    engine::Subscription profileChanged_;
    bool subscribed_ = false;
};

}  // namespace Root
