#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
}

namespace Root {

class ROOT_AchievementsPopupRow;

// One of the three stage stars of an achievement row. Its "unlock" clip ends in the
// animation event "OnUnlockAnimationEnd"; without an animator the unlock ends at once.
class AchievementStar : public engine::Component {
public:
    // Takes the animator of its object and the row it belongs to.
    void Init(ROOT_AchievementsPopupRow* row);
    // Instant, or without an "unlock" clip to end it: unlocked now; otherwise animating
    // until the clip ends.
    void Unlock(bool instant);
    void OnUnlockAnimationEnd();

    bool IsAnimating() const { return _isAnimating; }
    ROOT_AchievementsPopupRow* Row() const { return _row.Get(); }

private:
    engine::Weak<engine::Animator> _animator;
    engine::Weak<ROOT_AchievementsPopupRow> _row;
    bool _isAnimating = false;
    bool eventsRegistered_ = false;
};

}  // namespace Root
