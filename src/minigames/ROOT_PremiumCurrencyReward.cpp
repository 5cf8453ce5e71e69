/*
 * Grants a run's result as premium currency through the gameplay that the base class finds, and
 * gives the popup a currency icon in place of each of the three stars. The PrepareStar methods
 * share one helper and differ only in the pair of popup members they pass to it.
 */
#include "minigames/ROOT_PremiumCurrencyReward.h"

#include "minigames/MinigamePopup.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

namespace {

bool CurrencyIcon(MinigamePopup* popup, const engine::Weak<engine::Image> MinigamePopup::*icon,
                  const engine::Weak<engine::Animator> MinigamePopup::*iconAnimator, engine::Image*& image,
                  engine::Animator*& animator) {
    // Without a popup the image argument keeps whatever the caller had in it, so the result has to
    // be checked before the image is used.
    if (!popup) {
        animator = nullptr;
        return false;
    }
    image = (popup->*icon).Get();
    animator = (popup->*iconAnimator).Get();
    // True says only that there was a popup; either pointer can still be null.
    return true;
}

}  // namespace

void ROOT_PremiumCurrencyReward::ConnectMinigame(ROOT_Minigame& minigame) { ConnectTimesAndScore(minigame); }

void ROOT_PremiumCurrencyReward::Apply() {
    ROOT_Minigame* nested = nullptr;
    // ApplyingGameplay reports the nested minigame through its argument, which is read only when a
    // gameplay was returned.
    if (ROOT_Minigame* gameplay = ApplyingGameplay(nested)) gameplay->AddNestedPremiumCurrency(*nested);
}

bool ROOT_PremiumCurrencyReward::PrepareStar1(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) {
    return CurrencyIcon(popup, &MinigamePopup::specialCurrency1Image, &MinigamePopup::specialCurrency1Animator, image, animator);
}

bool ROOT_PremiumCurrencyReward::PrepareStar2(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) {
    return CurrencyIcon(popup, &MinigamePopup::specialCurrency2Image, &MinigamePopup::specialCurrency2Animator, image, animator);
}

bool ROOT_PremiumCurrencyReward::PrepareStar3(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) {
    return CurrencyIcon(popup, &MinigamePopup::specialCurrency3Image, &MinigamePopup::specialCurrency3Animator, image, animator);
}

}  // namespace Root
