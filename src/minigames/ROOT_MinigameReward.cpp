/*
 * Loads a minigame's star times and score per star from the balance values, checks the times and
 * passes the numbers on. Init has to run before ConnectTimesAndScore, which would otherwise hand
 * over the zeros the fields start with. The check only reports: the values stay as they were read.
 */
#include "minigames/ROOT_MinigameReward.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/ROOT_BalanceManager.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

namespace {

// Builds keys such as "star1Time%MinigameTrace". Without a balance manager each value is 0, and
// three zero times pass the check as no timer.
int BalanceInt(ROOT_BalanceManager* balance, const std::string& name, const std::string& minigameName) {
    return balance ? balance->GetValueInt(name + "%" + minigameName, 0) : 0;
}

}  // namespace

// The first failing test names the problem: 60, 40, 20 passes, 60, 40, 40 has equal times, and 60,
// 20, 40 is out of order. By the last test the times are strictly decreasing and not negative, so
// only t3 can still be 0, as in 60, 40, 0.
std::string ROOT_MinigameReward::StarTimesProblem(int t1, int t2, int t3) {
    if (t1 == 0 && t2 == 0 && t3 == 0) return {};
    if (t1 < 0 || t2 < 0 || t3 < 0) return " Minigame star times has to be positive numbers! ";
    if (t1 == t2 || t2 == t3 || t1 == t3) return " Minigame star times has to be different numbers! ";
    if (!(t2 < t1 && t3 < t2)) return " Minigame star times  has to be sorted in decreasing order! ";
    // The shortest time is how long three stars are kept: with 0 the bar would empty at once.
    if (t3 == 0) return " Minigame star times has to be positive numbers! ";
    return {};
}

void ROOT_MinigameReward::Init(ROOT_Minigame& minigame) {
    ROOT_BalanceManager* balance = Reach<ROOT_BalanceManager>();
    const std::string name = minigame.Name();
    minigameStar1Threshold = BalanceInt(balance, "star1Time", name);
    minigameStar2Threshold = BalanceInt(balance, "star2Time", name);
    minigameStar3Threshold = BalanceInt(balance, "star3Time", name);
    scorePerStar = BalanceInt(balance, "scorePerStar", name);
    const int t1 = minigameStar1Threshold, t2 = minigameStar2Threshold, t3 = minigameStar3Threshold;
    const std::string problem = StarTimesProblem(t1, t2, t3);
    if (problem.empty()) return;
    ROOT_DebugManager::LogSheetError(StarTimesSheet,
                                     name + " - " + minigame.GetGameObject().Name() + " -" + problem +
                                         "Current (integers) values: " + std::to_string(t1) + " " + std::to_string(t2) +
                                         " " + std::to_string(t3),
                                     "");
}

// Gives both pointers or neither: a gameplay without a nested run returns null too. nested is
// cleared first so that the early return leaves it defined.
ROOT_Minigame* ROOT_MinigameReward::ApplyingGameplay(ROOT_Minigame*& nested) {
    nested = nullptr;
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return nullptr;
    Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    ROOT_Minigame* gameplay = level ? level->CurrGameplay() : nullptr;
    nested = gameplay ? gameplay->nestedGameplay.Get() : nullptr;
    return nested ? gameplay : nullptr;
}

void ROOT_MinigameReward::ConnectTimesAndScore(ROOT_Minigame& minigame) const {
    minigame.SetMinigameTimeTresholds(minigameStar1Threshold, minigameStar2Threshold, minigameStar3Threshold);
    minigame.SetMinigameScorePerStar(scorePerStar);
}

// The default swaps nothing: it returns false, clears animator and leaves image untouched.
bool ROOT_MinigameReward::PrepareStar1(MinigamePopup* /*popup*/, engine::Image*& /*image*/, engine::Animator*& animator) {
    animator = nullptr;
    return false;
}

// The qualified call skips virtual dispatch, so overriding PrepareStar1 doesn't affect this star;
// it needs its own override.
bool ROOT_MinigameReward::PrepareStar2(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) {
    return ROOT_MinigameReward::PrepareStar1(popup, image, animator);
}

bool ROOT_MinigameReward::PrepareStar3(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) {
    return ROOT_MinigameReward::PrepareStar1(popup, image, animator);
}

}  // namespace Root
