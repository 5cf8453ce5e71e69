#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
}

namespace Root {

// A background placed behind menus. It registers itself with the UI manager, which
// switches between the registered ones.
class MenuBackground : public engine::Component {
public:
    // Scene field; may be absent.
    engine::Weak<engine::Animator> transitionAnimator;

    // Without the app's main manager (the scene was opened alone) the base scene is opened
    // instead; otherwise registered with the UI manager and hidden.
    void Start() override;
    void OnDestroy() override;

    // Plays "set_scale" on the transition animator while the main menu is shown.
    virtual void Init(bool cameFromGameplay);
    virtual void Show() {}
};

// The main menu's background; nothing of its own.
class MainMenuBackground : public MenuBackground {};

}  // namespace Root
