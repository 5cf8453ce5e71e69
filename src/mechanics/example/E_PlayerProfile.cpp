#include "core/Difficulty.h"
#include "mechanics/example/E_Parts.h"
#include "mechanics/framework/ILevelManager.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "progress/LevelRewardData.h"
#include "progress/LevelRewardPayout.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Example {

std::shared_ptr<Root::LevelRewardData> E_PlayerProfile::HandleScore(const std::string& levelName) {
    auto rewards = std::make_shared<Root::LevelRewardData>();
    Root::ROOT_PlayerProfile* profile = Root::ROOT_PlayerProfile::Current();
    Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    if (!record) return rewards;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(MechanicKey());
    Mechanics::ILevelManager* levelManager = model ? model->LevelManager.Get() : nullptr;
    Mechanics::BaseGameplayCore* core = levelManager ? levelManager->MainGameplay() : nullptr;
    const Root::Difficulty difficulty = core ? core->CurrentDifficulty() : profile->CurrentDifficulty();
    for (int& star : record->stars) {
        const int oldStar = star;
        star = static_cast<int>(difficulty);
        Root::LevelRewardEntity entity{"SummaryStar", 1, true, false, nullptr};
        Root::LevelRewardPayout::PayNewStar(levelName, difficulty, oldStar, star, entity, *rewards);
        rewards->AddMainReward(entity);
    }
    return rewards;
}

}  // namespace Example
