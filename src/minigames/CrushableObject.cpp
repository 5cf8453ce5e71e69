/*
 * Counts down the cracks left on an obstacle and fires the matching animation triggers. Init must
 * come first, as it sets the count and finds the animator.
 */
#include "minigames/CrushableObject.h"

#include "content/ROOT_AudioManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Root {

void CrushableObject::Init(int crushes) {
    ammountOfCrushes = crushes;
    crushableObjectAnimator.Reset(GetGameObject().GetComponentInChildren<engine::Animator>(true));
    hasCrushed = false;
    currentStageOfCrush = crushes;
}

void CrushableObject::Crush() {
    // Once fully cracked, further hits give no trigger and no sound.
    if (currentStageOfCrush <= 0) return;
    if (engine::Animator* animator = crushableObjectAnimator.Get()) animator->SetTrigger("crush");
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>())
        audio->PlaySound(MinigameSoundMarker::sliderCrushableObjectHit, gameObject());
    hasCrushed = true;
    --currentStageOfCrush;
}

void CrushableObject::ResetObject() {
    // An untouched obstacle gets no "reset" trigger; otherwise the full count returns.
    if (!hasCrushed) return;
    if (engine::Animator* animator = crushableObjectAnimator.Get()) animator->SetTrigger("reset");
    hasCrushed = false;
    currentStageOfCrush = ammountOfCrushes;
}

}  // namespace Root
