/*
 * Describes the in-game screens' components to the engine's global registry: the HUD and its
 * score-based form, the clock, the floating labels with their canvas, and the in-game menu. Bases
 * registered here come before the types that extend them. Several field names differ from the
 * members they are tied to, so the string and the pointer must be read separately.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/BonusLabel.h"
#include "screens/Clock.h"
#include "screens/ROOT_HUD.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"
#include "screens/ScoreLabel.h"
#include "screens/ScoreLabelCanvas.h"
#include "screens/ScreenComponents.h"
#include "ui/Menu.h"

namespace Root {

void RegisterHudComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // ROOT_HUD stands for the whole set. It is registered first, so finding it means an earlier
    // call has been here, and a repeated call returns without registering anything twice.
    if (r.Find("ROOT_HUD")) return;
    r.Register<ROOT_HUD>("ROOT_HUD").Field("BoardBordersController", &ROOT_HUD::BoardBordersController);
    using HUD = ROOT_ScoreBased_HUD;
    // The registered names drop the leading underscore that some members carry: "freezeImage" is
    // tied to _freezeImage and "targetPosition" to _targetPosition.
    r.Register<HUD>("ROOT_ScoreBased_HUD")
        .Base<ROOT_HUD>()
        .Field("slideOutOvertime", &HUD::_slideOutOvertime)
        .Field("menuButton", &HUD::menuButton)
        .Field("diamondRawImage", &HUD::diamondRawImage)
        .Field("star1Image", &HUD::star1Image)
        .Field("star2Image", &HUD::star2Image)
        .Field("star3Image", &HUD::star3Image)
        .Field("star1Animator", &HUD::star1Animator)
        .Field("star2Animator", &HUD::star2Animator)
        .Field("star3Animator", &HUD::star3Animator)
        .Field("progressSlider", &HUD::progressSlider)
        .Field("plusMinusSwitchIcon", &HUD::plusMinusSwitchIcon)
        .Field("startPositionForAnimation", &HUD::_startPositionForAnimation)
        .Field("targetPosition", &HUD::_targetPosition)
        .Field("star1Progress", &HUD::star1Progress)
        .Field("star2Progress", &HUD::star2Progress)
        .Field("star3Progress", &HUD::star3Progress)
        .Field("scoreLabel", &HUD::scoreLabel)
        .Field("levelLabel", &HUD::levelLabel)
        .Field("freezeImage", &HUD::_freezeImage)
        .Field("clockParticle", &HUD::_clockParticle)
        .Field("boosterButtonPlaceholder", &HUD::_boosterButtonPlaceholder);
    r.Register<Clock>("Clock").Field("clockType", &Clock::clockType);

    r.Register<ScoreLabel>("ScoreLabel")
        .Field("lifeTime", &ScoreLabel::lifeTime)
        .Field("moveOffsetY", &ScoreLabel::moveOffsetY)
        .Field("scoreText", &ScoreLabel::scoreText);
    // The name "labelType" is tied to the member _type, so a search for one will not find the
    // other. Life time, offset and score text come from ScoreLabel's entry.
    r.Register<BonusLabel>("BonusLabel")
        .Base<ScoreLabel>()
        .Field("labelType", &BonusLabel::_type)
        .Field("title", &BonusLabel::title);
    r.Register<ScoreLabelCanvas>("ScoreLabelCanvas")
        .Field("scoreLabelPrefab", &ScoreLabelCanvas::scoreLabelPrefab)
        .Field("bonusLabelPrefab", &ScoreLabelCanvas::bonusLabelPrefab)
        .Field("warningLabelPrefab", &ScoreLabelCanvas::warningLabelPrefab);

    // Capitals count in these names: "StartGameplayAnimator" keeps its capital, while
    // "startGameplayInfo" is tied to _startGameplayInfo.
    r.Register<ROOT_IngameMenu>("ROOT_IngameMenu")
        .Base<Menu>()
        .Field("startGameplayInfo", &ROOT_IngameMenu::_startGameplayInfo)
        .Field("StartGameplayAnimator", &ROOT_IngameMenu::StartGameplayAnimator)
        .Field("objectsToActivateOnSwitch", &ROOT_IngameMenu::objectsToActivateOnSwitch)
        .Field("menuButton", &ROOT_IngameMenu::menuButton)
        .Field("skipButton", &ROOT_IngameMenu::skipButton)
        .Field("ingameBriefing", &ROOT_IngameMenu::_ingameBriefing);
}

}  // namespace Root
