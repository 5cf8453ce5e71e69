/*
 * Makes the reward, briefing and currency components known to the engine's global component
 * registry, tying each class to a string name and its fields to string keys. One function does all
 * of it and also provides the reward flight to the current world, if there is one. The long
 * include list is needed because registering a type and taking pointers to its members require the
 * complete class, not a forward declaration.
 */
#include "core/Services.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/AwardIcon.h"
#include "screens/BriefingBonus.h"
#include "screens/BriefingStar.h"
#include "screens/CurrencyPlaceHolder.h"
#include "screens/ExternalPanel.h"
#include "screens/HowToPlayPanel.h"
#include "screens/NewItemPopup.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_BriefingPopup.h"
#include "screens/ROOT_ContentBonus.h"
#include "screens/ROOT_RewardPopup.h"
#include "screens/RewardObject.h"
#include "screens/RewardPlaceHolder.h"
#include "screens/ScorePanel.h"
#include "screens/ScreenComponents.h"
#include "screens/TimelineRewardPopup.h"
#include "ui/FlyingCanvasRewardFlight.h"
#include "ui/Popup.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_FlyingObject.h"
#include "ui/SkinableImage.h"
#include "ui/SkinablePanel.h"
#include "ui/SkinableText.h"

namespace Root {

// Can be called more than once, and the two halves react differently. The flight is provided on
// each call that finds a current world, while the types are registered once. So a first call
// without a world registers the types and provides nothing, and a second call with a world
// provides the flight and then stops at the guard below. Keep the flight above that guard, or the
// second call would no longer provide it.
void RegisterRewardComponents() {
    // The core's reward flight flies on the UI manager's top flying canvas; the world keeps it.
    // Registered before any world exists, there is nothing to provide it to.
    if (engine::World* world = engine::World::CurrentOrNull())
        Provide<IRewardFlight>(&Services::Of(*world).Get<FlyingCanvasRewardFlight>());

    auto& r = engine::ComponentRegistry::Global();
    // ROOT_FlyingObject stands for the whole set: it is registered first, and once it is found
    // everything below is skipped. Registering that name anywhere else beforehand would therefore
    // leave all the other types here unregistered.
    if (r.Find("ROOT_FlyingObject")) return;
    // The compiler checks the member pointer but not the string beside it. Renaming peakOffset
    // forces a change to the pointer, yet the key "peakOffset" can stay as it is, and data that
    // uses the key keeps matching only as long as it does.
    r.Register<ROOT_FlyingObject>("ROOT_FlyingObject")
        .Field("_image", &ROOT_FlyingObject::_image)
        .Field("animator", &ROOT_FlyingObject::animator)
        .Field("scaleImage", &ROOT_FlyingObject::scaleImage)
        .Field("peakOffset", &ROOT_FlyingObject::peakOffset)
        .Field("itemMaxScale", &ROOT_FlyingObject::itemMaxScale)
        .Field("itemLoopTime", &ROOT_FlyingObject::itemLoopTime)
        .Field("flyingTime", &ROOT_FlyingObject::flyingTime)
        .Field("fadeTime", &ROOT_FlyingObject::fadeTime)
        .Field("sprites", &ROOT_FlyingObject::sprites);
    r.Register<ROOT_FlyingCanvas>("ROOT_FlyingCanvas")
        .Field("_template", &ROOT_FlyingCanvas::_template)
        .Field("starTemplate", &ROOT_FlyingCanvas::starTemplate);
    r.Register<ROOT_CurrencyCanvas>("ROOT_CurrencyCanvas")
        .Field("_fullCanvasParent", &ROOT_CurrencyCanvas::_fullCanvasParent)
        .Field("_premiumCurrencyObject", &ROOT_CurrencyCanvas::_premiumCurrencyObject)
        .Field("_premiumCurrencyObjectAnimator", &ROOT_CurrencyCanvas::_premiumCurrencyObjectAnimator)
        .Field("_premiumCurrencyCountText", &ROOT_CurrencyCanvas::_premiumCurrencyCountText)
        .Field("_simpleCanvasParent", &ROOT_CurrencyCanvas::_simpleCanvasParent)
        .Field("_simplePremiumPanel", &ROOT_CurrencyCanvas::_simplePremiumPanel)
        .Field("_simplePremiumCountText", &ROOT_CurrencyCanvas::_simplePremiumCountText)
        .Field("_onTopCanvas", &ROOT_CurrencyCanvas::_onTopCanvas)
        .Field("_canvas", &ROOT_CurrencyCanvas::_canvas);

    // Only the parts and skin types set from outside are listed. _rewardAnimator,
    // _additionalReward and _rewardAction are left out because they are filled at run time, by
    // Init, SpawnAdditionalReward and SetRewardAction. The three difficulty skin types are the
    // values ChangeIconSkinOnDifficulty chooses from.
    r.Register<RewardPlaceHolder>("RewardPlaceHolder")
        .Field("_icon", &RewardPlaceHolder::_icon)
        .Field("_background", &RewardPlaceHolder::_background)
        .Field("_frame", &RewardPlaceHolder::_frame)
        .Field("_amountText", &RewardPlaceHolder::_amountText)
        .Field("_additionalObjectsMainParent", &RewardPlaceHolder::_additionalObjectsMainParent)
        .Field("_additionalRewardParent", &RewardPlaceHolder::_additionalRewardParent)
        .Field("_easyDifficultySkinType", &RewardPlaceHolder::_easyDifficultySkinType)
        .Field("_mediumDifficultySkinType", &RewardPlaceHolder::_mediumDifficultySkinType)
        .Field("_hardDifficultySkinType", &RewardPlaceHolder::_hardDifficultySkinType);
    // Base links the class to Popup, so only the fields this popup adds are listed. Popup itself
    // is not registered in this function.
    r.Register<TimelineRewardPopup>("TimelineRewardPopup")
        .Base<Popup>()
        .Field("_rewardsParent", &TimelineRewardPopup::_rewardsParent)
        .Field("_closeButton", &TimelineRewardPopup::_closeButton)
        .Field("_rewardObjectTemplate", &TimelineRewardPopup::_rewardObjectTemplate)
        .Field("_headerPanel", &TimelineRewardPopup::_headerPanel)
        .Field("_closeButtonAnimator", &TimelineRewardPopup::_closeButtonAnimator);
    // Four keys are the same as in TimelineRewardPopup, but neither popup names the other as its
    // base, so each has to list them itself. A change to one of these shared names has to be made
    // in both places.
    r.Register<ROOT_RewardPopup>("ROOT_RewardPopup")
        .Base<Popup>()
        .Field("_rewardsParent", &ROOT_RewardPopup::_rewardsParent)
        .Field("_closeButton", &ROOT_RewardPopup::_closeButton)
        .Field("_rewardObjectTemplate", &ROOT_RewardPopup::_rewardObjectTemplate)
        .Field("_headerPanel", &ROOT_RewardPopup::_headerPanel)
        .Field("_backgroundPanel", &ROOT_RewardPopup::_backgroundPanel)
        .Field("_itemBackground", &ROOT_RewardPopup::_itemBackground)
        .Field("_claimButton", &ROOT_RewardPopup::_claimButton)
        .Field("_contentHeaderText", &ROOT_RewardPopup::_contentHeaderText)
        .Field("_rewardDescription", &ROOT_RewardPopup::_rewardDescription)
        .Field("_unlockableRewardDescription", &ROOT_RewardPopup::_unlockableRewardDescription)
        .Field("_AWARDpanelSkinType", &ROOT_RewardPopup::_AWARDpanelSkinType)
        .Field("_bundlePurchaseController", &ROOT_RewardPopup::_bundlePurchaseController)
        .Field("_closeButtonController", &ROOT_RewardPopup::_closeButtonController)
        .Field("animateRewards", &ROOT_RewardPopup::animateRewards);
    r.Register<AwardIcon>("AwardIcon")
        .Field("_iconImage", &AwardIcon::_iconImage)
        .Field("_canvasGroup", &AwardIcon::_canvasGroup);
    // Registered by name alone: no field of this type can be set through the registry, and no base
    // is linked.
    r.Register<NewItemPopup>("NewItemPopup");
    // These are weak references that may be empty. RewardObject tests the button, image and
    // animator before using them, so a row with one of those left unset still works without that
    // part.
    r.Register<RewardObject>("RewardObject")
        .Field("_button", &RewardObject::_button)
        .Field("_text", &RewardObject::_text)
        .Field("_image", &RewardObject::_image)
        .Field("animator", &RewardObject::animator);
    // The key is spelled "_ammountText" here and "_amountText" in RewardPlaceHolder. The two are
    // different strings, so the spelling cannot be carried over from one type to the other.
    r.Register<CurrencyPlaceHolder>("CurrencyPlaceHolder")
        .Field("_ammountText", &CurrencyPlaceHolder::_ammountText)
        .Field("_image", &CurrencyPlaceHolder::_image)
        .Field("_animator", &CurrencyPlaceHolder::_animator);
    r.Register<ROOT_ContentBonus>("ROOT_ContentBonus")
        .Field("_icon", &ROOT_ContentBonus::_icon)
        .Field("_tickObject", &ROOT_ContentBonus::_tickObject)
        .Field("_crossObject", &ROOT_ContentBonus::_crossObject);

    r.Register<ROOT_BriefingManager>("ROOT_BriefingManager")
        .Field("externalBriefingScorePanel", &ROOT_BriefingManager::externalBriefingScorePanel)
        .Field("_defaultDummyUIData", &ROOT_BriefingManager::_defaultDummyUIData);
    // Keys with and without a leading underscore, and with a leading capital, stand side by side
    // here. Each repeats its member's name exactly, so copy the spelling from the class when
    // adding one.
    r.Register<ROOT_BriefingPopup>("ROOT_BriefingPopup")
        .Base<Popup>()
        .Field("MLHeader", &ROOT_BriefingPopup::MLHeader)
        .Field("levelNumber", &ROOT_BriefingPopup::levelNumber)
        .Field("contentHeaderText", &ROOT_BriefingPopup::contentHeaderText)
        .Field("starsLayout", &ROOT_BriefingPopup::starsLayout)
        .Field("playButton", &ROOT_BriefingPopup::playButton)
        .Field("MainLayout", &ROOT_BriefingPopup::MainLayout)
        .Field("levelRewardsMainParent", &ROOT_BriefingPopup::levelRewardsMainParent)
        .Field("mainRewardsParent", &ROOT_BriefingPopup::mainRewardsParent)
        .Field("bonusRewardsParent", &ROOT_BriefingPopup::bonusRewardsParent)
        .Field("additionalRewardsParent", &ROOT_BriefingPopup::additionalRewardsParent)
        .Field("levelPreview", &ROOT_BriefingPopup::levelPreview)
        .Field("_levelType", &ROOT_BriefingPopup::_levelType)
        .Field("_multiplayerPlaceForScore", &ROOT_BriefingPopup::_multiplayerPlaceForScore)
        .Field("_stars", &ROOT_BriefingPopup::_stars);
    // Has no fields of its own but is registered as the base of ScorePanel. It comes first so that
    // the base is already known when the derived type refers to it.
    r.Register<ExternalPanel>("ExternalPanel");
    r.Register<ScorePanel>("ScorePanel")
        .Base<ExternalPanel>()
        .Field("levelDescriptionText", &ScorePanel::levelDescriptionText)
        .Field("levelScoreText", &ScorePanel::levelScoreText);
    r.Register<BriefingStar>("BriefingStar")
        .Field("icon", &BriefingStar::icon)
        .Field("currentGoals", &BriefingStar::currentGoals);
    r.Register<BriefingBonus>("BriefingBonus")
        .Field("_icon", &BriefingBonus::_icon)
        .Field("_lockedIcon", &BriefingBonus::_lockedIcon)
        .Field("placeForUnlockerIndicator", &BriefingBonus::placeForUnlockerIndicator);
    // A type added after this one is covered by the same guard, since the check at the top looks
    // at ROOT_FlyingObject alone.
    r.Register<HowToPlayPanel>("HowToPlayPanel")
        .Field("_hintPrefab", &HowToPlayPanel::_hintPrefab)
        .Field("_hintsParent", &HowToPlayPanel::_hintsParent);
}

}  // namespace Root
