#include "mechanics/time_management/shell/TM_LevelManager.h"

#include "content/TimelineSheet.h"
#include "mechanics/time_management/shell/TM_CritterSheet.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_OrderTargetsSheet.h"
#include "mechanics/time_management/shell/TM_OrdersSheet.h"

namespace TimeManagement {

Common::CurrentLevelScoreAnimationData TM_LevelManager::currentLevelScoreAnimationData;

TM_LevelManager::TM_LevelManager() = default;
TM_LevelManager::~TM_LevelManager() = default;

// TODO(levels): every body below is a placeholder until the model's classes are on main.
float TM_LevelManager::OutroDelay() const { return {}; }
bool TM_LevelManager::IsLevelCompleted() const { return {}; }
Mechanics::BaseGameplayCore* TM_LevelManager::MainGameplay() const { return {}; }  // TODO(levels)
bool TM_LevelManager::GameplaySheetValid() const { return {}; }                    // TODO(levels)
engine::Routine TM_LevelManager::LoadLevelSheets(std::string, std::string, std::string, bool) {
    co_return;  // TODO(levels)
}
std::vector<std::string> TM_LevelManager::GetAllScenes() const { return {}; }  // TODO(levels)
std::vector<std::string> TM_LevelManager::GetAllThemes() const { return {}; }  // TODO(levels)
std::vector<std::string> TM_LevelManager::GetAllActors() const { return {}; }  // TODO(levels)
std::shared_ptr<Root::LevelRewardData> TM_LevelManager::CollectRewards() { return {}; }  // TODO(levels)
void TM_LevelManager::CompleteLevel(const std::string&, bool) {}                          // TODO(levels)
void TM_LevelManager::Clear() {}                                                          // TODO(levels)
engine::Routine TM_LevelManager::ReloadData() { co_return; }                              // TODO(levels)
void TM_LevelManager::PauseGame(bool) {}                                                  // TODO(levels)
void TM_LevelManager::Pause() {}                                                          // TODO(levels)
void TM_LevelManager::Resume() {}                                                         // TODO(levels)
void TM_LevelManager::Init(const Root::StoryLevelSheetData&) {}                           // TODO(levels)
void TM_LevelManager::PrepareGameplay() {}                                                // TODO(levels)
void TM_LevelManager::ClearAfterGameplay() {}                                             // TODO(levels)
void TM_LevelManager::Reset() { currentLevelScoreAnimationData.Reset(); }
void TM_LevelManager::Start() { BaseLevelManager::Start(); }  // TODO(levels)
void TM_LevelManager::InitializeStockers() {}                 // TODO(levels)
void TM_LevelManager::InitAfterClear() {}                     // TODO(levels)
void TM_LevelManager::ForceSummaryPopupSkip() {}              // TODO(levels)

Item* TM_LevelManager::GetOrderItem(const std::string&) const { return {}; }                      // TODO(levels)
std::string TM_LevelManager::GetCustomerName(const std::string&) const { return {}; }             // TODO(levels)
int TM_LevelManager::GetPointsForItem(const std::string&) const { return {}; }                    // TODO(levels)
TM_Operative* TM_LevelManager::GetOperativeByRole(int) const { return {}; }             // TODO(levels)
TM_Operative* TM_LevelManager::GetMainOperative() const { return {}; }                            // TODO(levels)
std::array<TM_Operative*, 3> TM_LevelManager::GetHelpers() const { return {}; }                   // TODO(levels)
ActionOperative* TM_LevelManager::GetActionOperativeByRole(int) const { return {}; }    // TODO(levels)
ActionOperative* TM_LevelManager::GetMainActionOperative() const { return {}; }                   // TODO(levels)
ActionOperative* TM_LevelManager::GetActionOperativeThatIsTargeted() const { return {}; }         // TODO(levels)
void TM_LevelManager::OnActionOperativeClicked() { ActionOperativeTargeted = true; }
void TM_LevelManager::OnActionOperativeTargetClicked() { ActionOperativeTargeted = false; }
void TM_LevelManager::OnActionOperativeTargetNotClicked() { ActionOperativeTargeted = false; }     // TODO(levels)
TimeManagement::CheckoutRegister* TM_LevelManager::CheckoutRegister() { return {}; }              // TODO(levels)
std::vector<ItemMaker*> TM_LevelManager::GetItemMakersForItem(const Item&) const { return {}; }   // TODO(levels)
std::vector<ItemCooker*> TM_LevelManager::GetItemCookersForItem(const Item&) const { return {}; } // TODO(levels)
TM_GameplayCore* TM_LevelManager::TM_MainGameplay() const { return {}; }                          // TODO(levels)
void TM_LevelManager::AddMinigameStartIntoQueue(std::function<void()> action) {
    minigamesToStartQueue.push_back(std::move(action));
}
void TM_LevelManager::GameplayReset() {}                              // TODO(levels)
void TM_LevelManager::SoftRestart() {}                                // TODO(levels)
void TM_LevelManager::DisableCheckoutLine(QueueTarget*) {}            // TODO(levels)
void TM_LevelManager::DisableOrderTargetSlots(OrderTargetSlot*) {}    // TODO(levels)

void TM_LevelManager::StartMechanicGameplay() {}                      // TODO(levels)
void TM_LevelManager::SkipMechanicGameplay() {}                       // TODO(levels)
void TM_LevelManager::FinishMechanicGameplay() {}                     // TODO(levels)
void TM_LevelManager::PrepareComponentsForGameplay() {}               // TODO(levels)
void TM_LevelManager::OrderTargetAction(TM_OrderTarget&) {}           // TODO(levels)
void TM_LevelManager::ResetComponents() {}                            // TODO(levels)
Root::ROOT_Timeline* TM_LevelManager::CreateGameplayTimeline() { return {}; }  // TODO(levels)

}  // namespace TimeManagement
