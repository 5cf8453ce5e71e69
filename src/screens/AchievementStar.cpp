/*
 * Plays a star's unlock and tracks whether it is still running: Init binds the animator and row,
 * Unlock raises the flag, and the clip's end event or an instant unlock lowers it.
 */
#include "screens/AchievementStar.h"

#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "screens/ROOT_AchievementsPopupRow.h"

namespace Root {

void AchievementStar::Init(ROOT_AchievementsPopupRow* row) {
    _animator.Reset(GetComponent<engine::Animator>());
    _row.Reset(row);
    _isAnimating = false;
    // A repeated Init renews the references above but adds no second handler; the existing one
    // reads the current animator when it runs.
    if (eventsRegistered_) return;
    eventsRegistered_ = true;
    engine::AnimEventReceivers::On(GetGameObject())
        .Add(this, "OnUnlockAnimationEnd", [this](const engine::AnimationEvent&) { OnUnlockAnimationEnd(); });
}

void AchievementStar::Unlock(bool instant) {
    engine::Animator* animator = _animator.Get();
    // A state machine without the trigger would wait for a clip that never plays, and hold
    // the row's unlock with it.
    if (instant || !animator || !animator->HasParameter("unlock")) {
        OnUnlockAnimationEnd();
        return;
    }
    _isAnimating = true;
    animator->SetEnabled(true);
    animator->SetTrigger("unlock");
}

void AchievementStar::OnUnlockAnimationEnd() {
    // Without an animator or this trigger, only the flag changes.
    if (engine::Animator* animator = _animator.Get(); animator && animator->HasParameter("unlocked")) {
        animator->SetEnabled(true);
        animator->SetTrigger("unlocked");
    }
    _isAnimating = false;
}

}  // namespace Root
