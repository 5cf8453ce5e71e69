/*
 * Carries a level from its start to its result: it ticks the current gameplay, passes pause,
 * resume and clear on to it, and gathers the coins and rewards of the play. The main gameplay is
 * the mechanic's own, while the current one gets the tick and may be a minigame nested in the main
 * one. UpdateData supplies the session, StartGameplay resets coins and rewards, and CompleteLevel
 * pays out and records the result. Many steps therefore compare the current gameplay with the main
 * one first.
 */
#include "mechanics/gameplay/BaseLevelManager.h"

#include "content/LevelModifiersSheet.h"
#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/World.h"
#include "framework/IPlayerProfile.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/BoardLevelDataSheet.h"
#include "progress/LevelRewardData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/ROOT_TutorialManager.h"

namespace Mechanics {

// Drops the first number of a level id and keeps the rest as the key. The id must be digits, an
// underscore and digits, with an optional underscore and letters after them: "3_12" gives "12" and
// "3_12_b" gives "12_b". Other forms, such as "3_", "3_12_" or "3_12_b2", give an empty string.
std::string BaseLevelManager::LevelKey(const std::string& levelId) {
    size_t i = 0;
    // Moves i past a run of digits and reports whether there was at least one.
    auto digits = [&] {
        const size_t from = i;
        while (i < levelId.size() && levelId[i] >= '0' && levelId[i] <= '9') ++i;
        return i > from;
    };
    if (!digits() || i >= levelId.size() || levelId[i] != '_') return "";
    ++i;
    const size_t numberStart = i;
    if (!digits()) return "";
    const size_t numberEnd = i;
    if (i == levelId.size()) return levelId.substr(numberStart);
    if (levelId[i] != '_' || i + 1 == levelId.size()) return "";
    for (size_t j = i + 1; j < levelId.size(); ++j) {
        const char c = levelId[j];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return "";
    }
    // The second part starts at the underscore and so keeps it: in "3_12_b" the number spans 2 to
    // 4, giving "12" and then "_b".
    return levelId.substr(numberStart, numberEnd - numberStart) + levelId.substr(i);
}

// Starts with an empty reward object, so a result taken before the first play does not carry a
// null one.
BaseLevelManager::BaseLevelManager() : rewardData_(std::make_shared<Root::LevelRewardData>()) {}
BaseLevelManager::~BaseLevelManager() = default;

void BaseLevelManager::Start() {
    if (MechanicsModel* model = Model()) model->LevelManager.Set(this, this);
}

// Only the current gameplay is ticked, so the main one stands still while a nested one is current.
// Its own time scale applies: a frame of 0.02 s at scale 0.5 passes 0.01 s.
void BaseLevelManager::Update() {
    Root::ROOT_Minigame* current = currGameplay_.Get();
    if (!current || current->IsPaused()) return;
    current->OnUpdate(GetWorld().GetTime().DeltaTime() * current->LocalTimeScale());
}

void BaseLevelManager::SetCoinEarned(int index, bool earned) {
    // An index outside the coin array is ignored, so callers may pass a star's index without
    // knowing how many coins there are.
    if (index >= 0 && index < static_cast<int>(coinsEarned_.size())) coinsEarned_[static_cast<size_t>(index)] = earned;
}

bool BaseLevelManager::MinigameInterrupted() const {
    Root::ROOT_Minigame* current = currGameplay_.Get();
    return current && current->Interrupted();
}

const ParametersModifiers* BaseLevelManager::LevelModifiers() const {
    return levelModifiersSheet_ ? &levelModifiersSheet_->levelModifiers : nullptr;
}

void BaseLevelManager::UpdateData(const Root::LevelSession& session) {
    session_ = session;
    minigameIsActive_ = false;
}

void BaseLevelManager::StartGameplay() {
    isDuringGameplay_ = true;
    // The manager outlives a level: a play left for the map keeps the coins it earned until
    // the next one starts, which must not report them as its own.
    coinsEarned_ = Coins{};
    // A new object, not a cleared one: a result already handed out may still share the old one.
    rewardData_ = std::make_shared<Root::LevelRewardData>();
    // Runs after the resets, so whatever the mechanic awards while starting is kept.
    StartMechanicGameplay();
}

void BaseLevelManager::SkipGameplay() {
    // True only while the mechanic's hook runs, so code called from there can tell a skip from a
    // normal finish.
    SkippingGameplay = true;
    SkipMechanicGameplay();
    SkippingGameplay = false;
    isDuringGameplay_ = false;
}

void BaseLevelManager::FinishGameplay() {
    FinishMechanicGameplay();
    isDuringGameplay_ = false;
}

// The strings are taken by value because the routine outlives the call: references to the caller's
// strings could dangle after the first wait.
engine::Routine BaseLevelManager::LoadLevelSheets(std::string levelId, std::string gameplayDocumentId,
                                                  std::string /*levelName*/, bool /*asStoryLevel*/) {
    auto request = Root::SheetReader::GetSheet(gameplayDocumentId, "LevelModifiers");
    const std::string column = LevelKey(levelId);
    Root::SheetRequestPoll poll;
    co_await engine::WaitUntil([&poll, &request] { return poll.Check({request}); });
    const Root::ROOT_MainConfig* config = Root::Reach<Root::ROOT_MainConfig>();
    const std::string documentName = config ? config->GameplaySpreadSheetName : std::string();
    levelModifiersSheet_ = std::make_unique<Root::LevelModifiersSheet>(
        request->Data(), column, documentName + "(" + levelId + ")/LevelModifiers");
    // Released only after the sheet has been built from the request's data.
    request->Dispose();
}

void BaseLevelManager::SetCurrentGameplay(Root::ROOT_Minigame* minigame) { currGameplay_.Reset(minigame); }

void BaseLevelManager::NestGameplay(Root::ROOT_Minigame* minigame) {
    Root::ROOT_Minigame* current = currGameplay_.Get();
    // Nothing happens for a null minigame, for one that is already current, or when there is no
    // current gameplay to nest it in.
    if (!minigame || minigame == current || !current) return;
    current->NestGameplay(minigame);
}

void BaseLevelManager::ClearGameplays() {
    Root::ROOT_Minigame* main = MainGameplay();
    // A nested gameplay is cleared before the main one. When the main one is current it is skipped
    // here, so it is cleared only once, below.
    if (currGameplay_.Get() != main) ClearCurrentGameplay();
    if (main) {
        coinsEarned_ = Coins{};
        main->Clear();
    }
}

void BaseLevelManager::ClearCurrentGameplay() {
    Root::ROOT_Minigame* current = currGameplay_.Get();
    if (!current) return;
    coinsEarned_ = Coins{};
    current->Clear();
}

std::shared_ptr<Root::LevelRewardData> BaseLevelManager::HandleScore(const std::string& levelId) {
    std::shared_ptr<Root::LevelRewardData> rewards;
    MechanicsModel* model = MechanicsConnector::CurrentMechanicsModel();
    if (model && model->PlayerProfile) rewards = model->PlayerProfile->HandleScore(levelId);
    // The score is marked as handled even when no mechanic profile paid anything, in which case
    // the returned rewards are null.
    if (Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>()) profile->HandledScoreForLevel(true);
    return rewards;
}

// A snapshot of the play so far. Without a main gameplay, score and stars keep the defaults of
// LevelResult, while coins and rewards are still filled in.
LevelResult BaseLevelManager::Result(bool forceComplete) const {
    LevelResult result;
    if (const BaseGameplayCore* main = MainGameplay()) {
        result.score = main->score;
        result.stars = main->starsReached;
    }
    result.coins = coinsEarned_;
    result.rewards = rewardData_;
    result.forceComplete = forceComplete;
    return result;
}

LevelResult BaseLevelManager::CompleteLevel(const std::string& levelId, bool forceComplete) {
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // A level whose gameplay never started is not paid out; its result carries the reward data as
    // it stands.
    if (profile && launcher && launcher->HasGameplayStarted()) {
        // A mechanic that hands out nothing leaves no record rather than a null one to fill.
        rewardData_ = HandleScore(session_.levelId);
        if (rewardData_)
            if (BaseGameplayCore* main = MainGameplay()) rewardData_->Score = main->score;
    }
    // Built after the payout, because a mechanic's profile may flag coins through SetCoinEarned
    // while it handles the score. Taken earlier, the result would miss them.
    const LevelResult result = Result(forceComplete);
    if (profile) profile->RecordLevelResult(levelId, result);
    return result;
}

// Ends the running play, clears the gameplay and replays the level's content. A nested minigame is
// finished itself; otherwise the level is reported as finished. The restart event goes out last,
// when the replay has been requested and the tutorials refreshed.
void BaseLevelManager::Restart() {
    coinsEarned_ = Coins{};
    Root::ROOT_Minigame* current = currGameplay_.Get();
    if (current && current != MainGameplay()) {
        current->OnMinigameFinish(true);
    } else if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) {
        hub->OnLevelFinished(session_.levelId);
    }
    // Finishing a nested minigame hands the tick back to the gameplay that nested it.
    if (Root::ROOT_Minigame* now = currGameplay_.Get()) now->Clear();
    if (Root::IAppRoot* app = Root::Reach<Root::IAppRoot>()) app->ReplayContent();
    // The replay starts from the first step: tutorials not seen yet watch their triggers again.
    if (Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>()) tutorials->Refresh();
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnLevelRestarted(session_.levelId);
}

void BaseLevelManager::CompleteSideObjectiveAtScriptEnd() {
    if (BaseGameplayCore* main = MainGameplay()) main->CompleteSideObjectiveAtScriptEnd();
}

void BaseLevelManager::Pause() {
    Root::ROOT_DebugManager::Log("Pause gameplay");
    if (Root::ROOT_Minigame* current = currGameplay_.Get()) current->Pause();
}

void BaseLevelManager::Resume() {
    Root::ROOT_DebugManager::Log("Resume gameplay");
    if (Root::ROOT_Minigame* current = currGameplay_.Get()) current->Resume();
}

void BaseLevelManager::BackToMainMenu() {
    Root::ROOT_Minigame* current = currGameplay_.Get();
    // A nested minigame is finished before the map loads; the main gameplay gets no finish call
    // here.
    if (current && current != MainGameplay()) current->OnMinigameFinish(true);
    if (Root::IAppRoot* app = Root::Reach<Root::IAppRoot>()) app->LoadMap();
}

void BaseLevelManager::MarkSummarySeen() {
    if (BaseGameplayCore* main = MainGameplay()) main->SeenSummary = true;
}

}  // namespace Mechanics

namespace Mechanics {

IGameplayScore* BaseLevelManager::MainGameplayScore() const { return MainGameplay(); }

// Returns false and leaves width and height untouched while there is no board sheet, so callers
// must check the result before using them.
bool BaseLevelManager::BoardLevelSize(int& width, int& height) const {
    if (!boardLevelDataSheet_) return false;
    width = boardLevelDataSheet_->BoardLevelData.width;
    height = boardLevelDataSheet_->BoardLevelData.height;
    return true;
}

}  // namespace Mechanics
