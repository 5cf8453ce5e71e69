/*
 * Enters the shared gameplay components in the global component registry. Each entry pairs a text
 * name with a class and, where it has any, field names with member pointers. Those strings are
 * separate from the C++ identifiers, so renaming a member leaves its registered name as it was.
 * State that other code sets while the game runs, such as a crown's target or an objective's
 * reward, stays out of the lists. The side objective kinds come last and name ROOT_Objective as
 * their base instead of repeating its fields.
 */
#include "mechanics/gameplay/GameplayComponents.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "mechanics/gameplay/BaseIngameMenu.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/gameplay/COMMON_Services.h"
#include "mechanics/gameplay/ClickableNode.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "mechanics/gameplay/SideObjectiveStopActorFromReachingTarget.h"
#include "mechanics/gameplay/SideObjectivesEarnNBonusesOfType.h"
#include "mechanics/gameplay/TimeoutSideObjective.h"
#include "ui/SkinableImage.h"

namespace Mechanics {

void RegisterGameplayComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for the whole batch: once ROOT_ObjectivesUI is found, a repeated call
    // registers nothing again. Because the test covers that name alone, registering it elsewhere
    // beforehand would make this call skip every entry below.
    if (r.Find("ROOT_ObjectivesUI")) return;
    r.Register<BaseIngameMenu>("BaseIngameMenu")
        .Field("objectsToActivateOnSwitch", &BaseIngameMenu::objectsToActivateOnSwitch)
        .Field("ingameBriefing", &BaseIngameMenu::ingameBriefing);
    r.Register<BoardManager>("BoardManager")
        .Field("boardSizeVertically", &BoardManager::boardSizeVertically)
        .Field("boardSizeHorizontally", &BoardManager::boardSizeHorizontally)
        .Field("boardParent", &BoardManager::boardParent)
        .Field("outsideBoardParent", &BoardManager::outsideBoardParent)
        .Field("backgroundParent", &BoardManager::backgroundParent)
        .Field("flyingObjectsParent", &BoardManager::flyingObjectsParent);
    // The registered names lockedObjectSprite and animator differ from the members
    // _lockedObjectSprite and Animator, so a search for one spelling can miss the other.
    // IsMovingByMouse, the board index and the current sorting order are not listed and begin at
    // their in-class defaults.
    r.Register<ClickableNode>("ClickableNode")
        .Field("lockedObjectSprite", &ClickableNode::_lockedObjectSprite)
        .Field("DefaultOrderInLayer", &ClickableNode::DefaultOrderInLayer)
        .Field("animator", &ClickableNode::Animator)
        .Field("BoardVelocity", &ClickableNode::BoardVelocity);
    r.Register<Root::BoardBordersController>("BoardBordersController")
        .Field("borderImage", &Root::BoardBordersController::_borderImage);
    // This entry and the next bind a name to a type only, with no fields.
    r.Register<Common::COMMON_EventManager>("COMMON_EventManager");
    r.Register<Common::COMMON_ConfigManager>("COMMON_ConfigManager");
    r.Register<Common::COMMON_MainConfig>("COMMON_MainConfig")
        .Field("maxSizeOfPiece", &Common::COMMON_MainConfig::maxSizeOfPiece);
    using Root::ROOT_ObjectivesUI;
    // The two slide endpoints are not listed: the destination comes through
    // SetObjectiveSlideDestination, and the start stays at zero unless code assigns it.
    // slideOutOvertime and iconBackgroundProgressImage drop the leading underscore of their
    // members.
    r.Register<ROOT_ObjectivesUI>("ROOT_ObjectivesUI")
        .Field("slideOutOvertime", &ROOT_ObjectivesUI::_slideOutOvertime)
        .Field("body", &ROOT_ObjectivesUI::body)
        .Field("progressText", &ROOT_ObjectivesUI::progressText)
        .Field("progressTextContainer", &ROOT_ObjectivesUI::progressTextContainer)
        .Field("progressBar", &ROOT_ObjectivesUI::progressBar)
        .Field("iconSuccess", &ROOT_ObjectivesUI::iconSuccess)
        .Field("iconFail", &ROOT_ObjectivesUI::iconFail)
        .Field("iconObjective", &ROOT_ObjectivesUI::iconObjective)
        .Field("iconBackgroundProgress", &ROOT_ObjectivesUI::iconBackgroundProgress)
        .Field("iconBackgroundNoProgress", &ROOT_ObjectivesUI::iconBackgroundNoProgress)
        .Field("descriptionFrame", &ROOT_ObjectivesUI::descriptionFrame)
        .Field("arrow", &ROOT_ObjectivesUI::arrow)
        .Field("levelModifierButton", &ROOT_ObjectivesUI::levelModifierButton)
        .Field("objectsToActivateOnSwitch", &ROOT_ObjectivesUI::objectsToActivateOnSwitch)
        .Field("autocloseDelay", &ROOT_ObjectivesUI::autocloseDelay)
        .Field("isGameplayPanel", &ROOT_ObjectivesUI::isGameplayPanel)
        .Field("CrownSet", &ROOT_ObjectivesUI::CrownSet)
        .Field("progressBarCounterFrames", &ROOT_ObjectivesUI::progressBarCounterFrames)
        .Field("iconBackgroundProgressImage", &ROOT_ObjectivesUI::_iconBackgroundProgressImage)
        .Field("successImage", &ROOT_ObjectivesUI::successImage);
    // Target and MoveSpeed are not listed, as ObjectiveSet::Init receives them for each flight;
    // StartMoving is cleared on activation.
    r.Register<Root::ObjectiveSet>("ObjectiveSet")
        .Field("ObjectiveCompleted", &Root::ObjectiveSet::ObjectiveCompleted)
        .Field("SkinableImage", &Root::ObjectiveSet::SkinableImage);
    using Root::ROOT_Objective;
    // reward is not listed, since ROOT_Objective::Init overwrites it with the balance value or 0.
    r.Register<ROOT_Objective>("ROOT_Objective")
        .Field("succeedAtTimelineEnd", &ROOT_Objective::succeedAtTimelineEnd)
        .Field("showProgressText", &ROOT_Objective::showProgressText)
        .Field("showProgressBar", &ROOT_Objective::showProgressBar)
        .Field("icon", &ROOT_Objective::icon)
        .Field("goal", &ROOT_Objective::goal)
        .Field("DisplayName", &ROOT_Objective::DisplayName)
        .Field("description", &ROOT_Objective::description);
    // Base ties in ROOT_Objective, so goal, icon, description and the rest stay declared once, in
    // the entry above, and only the fields this kind adds follow.
    r.Register<Root::TimeoutSideObjective>("TimeoutSideObjective")
        .Base<ROOT_Objective>()
        .Field("timeout", &Root::TimeoutSideObjective::timeout)
        .Field("firstInteractionTimeout", &Root::TimeoutSideObjective::firstInteractionTimeout);
    r.Register<Root::SideObjectiveStopActorFromReachingTarget>("SideObjectiveStopActorFromReachingTarget")
        .Base<ROOT_Objective>()
        .Field("actorName", &Root::SideObjectiveStopActorFromReachingTarget::actorName);
    r.Register<Root::SideObjectivesEarnNBonusesOfType>("SideObjectivesEarnNBonusesOfType")
        .Base<ROOT_Objective>()
        .Field("bonusType", &Root::SideObjectivesEarnNBonusesOfType::bonusType);
}

}  // namespace Mechanics
