/*
 * Ties a mechanic's main gameplay to the level around it. It finds its level manager through the
 * mechanic key, takes over again when a nested minigame ends, and turns nested results into score
 * or premium currency. Init comes first, because it sets the key that the look-up uses.
 */
#include "mechanics/gameplay/BaseGameplayCore.h"

#include <typeinfo>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "minigames/ROOT_MinigameReward.h"
#include "progress/ROOT_ResourcesManager.h"

namespace Mechanics {

void BaseGameplayCore::Init(const Root::MinigameParameters& /*parameters*/) {
    // Taken here and not in a constructor: while the base is being constructed, typeid(*this)
    // would name the base and not the mechanic's own class.
    mechanicObject_ = MechanicObject(typeid(*this));
    minigameWithoutPopup = true;
    InitInputView();
}

ILevelManager* BaseGameplayCore::OwnLevelManager() const {
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicKey());
    return model ? model->LevelManager.Get() : nullptr;
}

void BaseGameplayCore::CompleteSideObjectiveAtScriptEnd() {
    Root::ROOT_Objective* objective = CurrentSideObjective();
    // An objective already complete is left alone, so it is not completed a second time.
    if (objective && !objective->IsComplete() && objective->succeedAtTimelineEnd) objective->Complete(true);
}

void BaseGameplayCore::HandleNestedGameplayFinish() {
    ROOT_Minigame::HandleNestedGameplayFinish();
    ILevelManager* own = OwnLevelManager();
    // Must come before Resume() below, which acts on whichever gameplay is current.
    if (own) own->SetCurrentGameplay(this);
    ROOT_Minigame* nested = nestedGameplay.Get();
    Root::ROOT_DebugManager::Log(std::string("HandleNestedGameplayFinish: ") +
                                 (nested ? nested->GetGameObject().Name() : std::string("none")));
    // A timed run that was not broken off and whose bar had time left earns its reward.
    if (nested) {
        Root::ROOT_MinigameReward* reward = nested->Reward();
        const engine::Slider* bar = nested->minigameSlider.Get();
        // Time left on the bar decides: a value of 0.2 pays, 0 does not, and a minigame without a
        // bar gets nothing here.
        if (reward && reward->BasedOnTime() && !nested->Interrupted() && bar && bar->Value() > 0) reward->Apply();
    }
    if (own) own->Resume();
}

bool BaseGameplayCore::IsObjectiveSuccess() const {
    const Root::ROOT_Objective* objective = CurrentSideObjective();
    return objective && objective->Success();
}

void BaseGameplayCore::AddNestedScore(Root::ROOT_Minigame& nested) {
    AddScore(nested.score, nested.gameObject(), true, false);
}

void BaseGameplayCore::AddNestedPremiumCurrency(Root::ROOT_Minigame& nested) {
    // The nested score itself is the amount: a score of 30 with 2 stars adds 30, labelled
    // "Stars_Reached_2".
    AddPremiumCurrency(nested.score, nested.starsReached);
}

void BaseGameplayCore::AddPremiumCurrency(int score, int starsReached) {
    if (Root::ROOT_ResourcesManager* resources = Root::Reach<Root::ROOT_ResourcesManager>())
        resources->AddValueToResource("premium_currency", score, "MinigameReward",
                                      "Stars_Reached_" + std::to_string(starsReached));
}

}  // namespace Mechanics
