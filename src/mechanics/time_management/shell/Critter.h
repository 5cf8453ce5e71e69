#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace TimeManagement {

// The level's hidden creature: peeps out of its hole for a while and can be tapped while out.
// The show and hide animations call OnShowAnimationStart and OnHideAnimationEnd by name.
class Critter : public engine::Component {
public:
    static constexpr const char* SHOW_TRIGGER = "critter_show_trigger";
    static constexpr const char* HIDE_TRIGGER = "critter_hide_trigger";

    // --- Scene fields ---
    bool showHole = true;
    engine::Weak<engine::GameObject> critter;  // the picture
    engine::Weak<engine::GameObject> hole;

    // --- State ---
    bool visible = false;      // out and tappable
    bool showBlocked = false;  // comes out only on an instant show
    engine::Weak<engine::BoxCollider2D> _collider;
    engine::Weak<engine::Animator> _animator;

    // Outside time management the critter's parent object goes inactive.
    void Awake() override;

    // Takes the animator and collider of its object and hides without animation.
    void Init();
    // Comes out on an instant show, or on a show while not blocked; goes in otherwise.
    void Show(bool show, bool animate, bool instantShow);
    void OnShowAnimationStart();
    void OnHideAnimationEnd();
    void TurnOffInput();
};

}  // namespace TimeManagement
