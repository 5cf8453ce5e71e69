/*
 * Answers the summary's questions from the main gameplay of the current mechanic. Each method
 * walks from model to level manager to gameplay through one helper and keeps no pointer between
 * calls, so a change of level is picked up.
 */
#include "mechanics/gameplay/SummaryGameplay.h"

#include "core/Difficulty.h"
#include "mechanics/framework/ILevelManager.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "mechanics/framework/MechanicsModel.h"
#include "mechanics/gameplay/BaseGameplayCore.h"

namespace Root {

namespace {

// Null as soon as one link is absent; the callers then fall back to Medium, 0 or no action.
Mechanics::BaseGameplayCore* Main() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    Mechanics::ILevelManager* level = model ? model->LevelManager.Get() : nullptr;
    return level ? level->MainGameplay() : nullptr;
}

}  // namespace

bool SummaryGameplay::HasMainGameplay() const { return Main() != nullptr; }

Difficulty SummaryGameplay::CurrentDifficulty() const {
    Mechanics::BaseGameplayCore* core = Main();
    return core ? core->CurrentDifficulty() : Difficulty::Medium;
}

int SummaryGameplay::StarsReached() const {
    Mechanics::BaseGameplayCore* core = Main();
    return core ? core->starsReached : 0;
}

int SummaryGameplay::GetThresholdByIndex(int index) const {
    Mechanics::BaseGameplayCore* core = Main();
    return core ? core->GetThresholdByIndex(index) : 0;
}

void SummaryGameplay::MarkSummarySeen() {
    if (Mechanics::BaseGameplayCore* core = Main()) core->SeenSummary = true;
}

}  // namespace Root
