/*
 * Runs one level of the time-management mechanic: turns served customers and bonuses into score,
 * score into stars, and opens and closes the run. Init resets the previous run and loads
 * thresholds, critters and the side objective; OnStart sets the scene going, OnUpdate drives
 * critters and actors, and Finish settles the end bonuses once. Points from customers and bonuses
 * meet in one AddScore, which updates the UI, checks the stars and then tells the game-wide hub.
 * Managers are looked up when needed and may be missing, in which case the step is skipped or a
 * default stands in.
 */
#include "mechanics/time_management/shell/TM_GameplayCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <typeinfo>

#include "content/ROOT_AssetsManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "minigames/ROOT_MinigameReward.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IIngameMenu.h"
#include "framework/ROOT_BalanceManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "mechanics/gameplay/TimeoutSideObjective.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/Critter.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_CritterSheet.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_MainConfig.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"
#include "screens/ScoreLabelCanvas.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleComponentHearts.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"

namespace TimeManagement {

namespace {

// Asked every frame of a level with a critter: made once.
const std::string kCritterShowTime = "critterShowTime";
const std::string kCritterHideTime = "critterHideTime";

Root::ROOT_BalanceManager* Balance() {
    return Root::Reach<Root::ROOT_BalanceManager>();
}

// A balance value of the running level; 0 when there is no balance or no such value.
float BalanceValue(const std::string& name) {
    Root::ROOT_BalanceManager* balance = Balance();
    return balance ? balance->GetValueFloat(name, 0) : 0.0f;
}

// Unlike BalanceValue, this hands the object itself to the balance, so the value can depend on
// which item asks. It is 0 without a balance.
float BalanceValueFor(const std::string& name, const engine::GameObject& object) {
    Root::ROOT_BalanceManager* balance = Balance();
    return balance ? balance->GetValueForObject(name, object) : 0.0f;
}

// Truncated toward zero and held inside the integers, so a huge balance value cannot overflow.
int ToInt(double value) {
    // NaN is the one value that differs from itself. It would pass through the clamp, and casting
    // it to int is undefined, so it becomes 0 here.
    if (!(value == value)) return 0;
    // A double holds both int limits exactly, so after the clamp the cast is in range. For example
    // 2.9 gives 2, -2.9 gives -2 and 1e12 gives 2147483647.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), lo, hi));
}

// The sum is formed in doubles, which hold the sum of two ints exactly, and is then clamped:
// 2147483647 + 1 stays 2147483647 instead of overflowing.
int SaturatedAdd(int a, int b) { return ToInt(static_cast<double>(a) + static_cast<double>(b)); }

Mechanics::IIngameMenu* MechanicIngameMenu() {
    // The model is dereferenced without a null check on the next line, so this test must come
    // first.
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return nullptr;
    return Mechanics::MechanicsConnector::CurrentMechanicsModel()->IngameMenu.Get();
}

Root::ROOT_ObjectivesUI* ObjectivesPanel() {
    Mechanics::IIngameMenu* menu = MechanicIngameMenu();
    return menu ? menu->objectives() : nullptr;
}

// The score HUD of the game's in-game menu, when one is connected.
Root::ROOT_ScoreBased_HUD* ConnectedHud() {
    Root::ROOT_IngameMenu* menu = Root::Reach<Root::ROOT_IngameMenu>();
    return menu ? menu->currentHUD() : nullptr;
}

Root::ROOT_FlyingCanvas* FlyingCanvas() {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    return ui ? ui->flyingCanvas.Get() : nullptr;
}

// An image that is gone or was not set gives the world origin, so a flight still has an end point.
engine::Vec3 ImagePosition(const engine::Weak<engine::Image>& image) {
    const engine::Image* i = image.Get();
    return i ? i->GetGameObject().GetTransform().Position() : engine::Vec3{0, 0, 0};
}

// The kinds that earn in-a-row bonuses, by the values the bus and the targets share.
constexpr InteractionType ServiceInteraction = static_cast<InteractionType>(1);
// Other kinds can still build a series and raise InteractionSeries; CheckSeriesBonus pays points
// for these two alone.
constexpr InteractionType CleaningInteraction = static_cast<InteractionType>(2);

}  // namespace

TM_EventManager* TM_GameplayCore::EventBus() const { return Root::Reach<TM_EventManager>(); }
TM_LevelManager* TM_GameplayCore::LevelManager() const { return Root::Reach<TM_LevelManager>(); }
TM_OrderManager* TM_GameplayCore::OrderManager() const { return Root::Reach<TM_OrderManager>(); }
TM_ShellScreens* TM_GameplayCore::Screens() const { return Root::Reach<TM_ShellScreens>(); }

bool TM_GameplayCore::BonusesAllowed() const {
    const TM_ConfigManager* config = Root::Reach<TM_ConfigManager>();
    const TM_MainConfig* mainConfig = config ? config->MainConfig() : nullptr;
    // A missing config allows the bonus: a level is barred from bonuses only by a config that says
    // so.
    return !mainConfig || mainConfig->CanEarnBonus(CurrentLevelId());
}

engine::GameObject* TM_GameplayCore::DebugObject() const {
    TM_DebugManager* debug = Root::Reach<TM_DebugManager>();
    return debug ? &debug->GetGameObject() : nullptr;
}

// --- Score ---------------------------------------------------------------------------------

int TM_GameplayCore::CustomerValue(const std::vector<OrderValue>& orders, float satisfaction, float increment,
                                   float scorePerHeart) {
    // Worked example: orders of 50 points with 5 tips and 31 points without tips, increment 0.5,
    // three full hearts at 10 each. The first order gives 50 + 5, the second ceil(1.5 * 31) = 47,
    // the hearts 30, in total 132. The sum is kept in a double so that large values clamp at the
    // end rather than overflow on the way.
    double value = 0;
    float multiplier = 1.0f;
    for (const OrderValue& order : orders) {
        // The multiplier raises the points but not the tips, and rounding up happens per order, so
        // the sequence of the orders affects the total.
        value += std::ceil(static_cast<double>(multiplier * static_cast<float>(order.points)));
        value += order.tips;
        multiplier += increment;
    }
    // The hearts: whole ones count fully, the last counts fully from a fill of D on.
    const float s = std::clamp(satisfaction, 0.0f, 5.0f);
    // The clamp caps satisfaction at 5, where the remainder is 0, so there can be no part of a
    // sixth heart.
    const float whole = std::trunc(s);
    value += ToInt(scorePerHeart * whole);
    // D is the span between the hearts' minimum and maximum fill thresholds. A remainder below D
    // earns its share of scorePerHeart, truncated: half of D earns about half a heart's points.
    constexpr float D = Root::BubbleComponentHearts::heartMaxThreshold - Root::BubbleComponentHearts::heartMinThreshold;
    value += ToInt(std::clamp(s - whole, 0.0f, D) / D * scorePerHeart);
    return ToInt(value);
}

// Collects points and tips per order from the live items, then leaves the arithmetic to
// CustomerValue, which takes plain numbers and reads no manager.
int TM_GameplayCore::GetCustomerValue(const TM_Customer& customer) const {
    const TM_LevelManager* levelManager = LevelManager();
    std::vector<OrderValue> orders;
    orders.reserve(customer.orders.size());
    for (const auto& order : customer.orders) {
        // A null order is left out entirely, so it does not raise the multiplier for the orders
        // after it.
        if (!order) continue;
        OrderValue v;
        for (const engine::Weak<Item>& weak : order->allItems()) {
            const Item* item = weak.Get();
            // Items are held weakly, and one that has been destroyed adds nothing to its order.
            if (!item) continue;
            const engine::GameObject& object = item->GetGameObject();
            if (levelManager) v.points = SaturatedAdd(v.points, levelManager->GetPointsForItem(object.Name()));
            // Each item's tip is cut to a whole number before it is added, so three items with a
            // tip of 0.9 add 0, not 2.
            v.tips = SaturatedAdd(v.tips, ToInt(BalanceValueFor("extraTipForItem", object)));
        }
        // An order with no live items is still pushed with zeros, so it does count as a step of
        // the multiplier for the next order.
        orders.push_back(v);
    }
    return CustomerValue(orders, customer.satisfaction, BalanceValue("orderSequenceScoreMultiplierIncrement"),
                         BalanceValue("scorePerHeart"));
}

// Asks for a label in any case; showScoreOnBubble merely chooses where it appears. The value is
// computed at the call, so orders and satisfaction must still be in place.
void TM_GameplayCore::AddScore(TM_Customer* customer, bool showScoreOnBubble) {
    if (!customer) return;
    AddScore(GetCustomerValue(*customer), &customer->GetGameObject(), true, showScoreOnBubble);
}

// The one path by which earned points enter the score. A zero passes the check below and goes
// through all the steps, including the hub's event; a negative value changes nothing.
void TM_GameplayCore::AddScore(int points, engine::GameObject* source, bool showLabel, bool showOnBubble) {
    // The score only grows while the level runs.
    if (points < 0) {
        Root::ROOT_DebugManager::LogWarning("A negative score (" + std::to_string(points) + ") is not added.");
        return;
    }
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    // The UI receives the points just added, not the total, so it must be told once per call.
    if (ui) ui->AddScore(points);
    score = SaturatedAdd(score, points);
    Root::ROOT_DebugManager::Log("Added " + std::to_string(points) + " earnedScore. Total earnedScore is " +
                                 std::to_string(score));
    // Stars are checked before the hub is told, so StarReached on the mechanic's bus comes ahead
    // of OnScoreAdded for the same points.
    CheckStars();

    if (Root::ROOT_ScoreBased_HUD* hud = ConnectedHud(); hud && _useVFX) {
        if (Root::ROOT_FlyingCanvas* canvas = FlyingCanvas()) {
            const engine::Vec3 from = source ? source->GetTransform().Position() : engine::Vec3{0, 0, 0};
            // Stays empty when there is no skin or the skin has no payout sprites, and the canvas
            // is then given the empty set.
            Root::ROOT_FlyingCanvas::FlyArg sprites{};
            if (const Root::ROOT_UIConfig* skin = ui ? ui->gameSkin() : nullptr; skin && !skin->PayoutSpritesFlying().empty())
                sprites = skin->PayoutSpritesFlying();
            canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Coin, from, hud->GetProgressBarEndPosition(),
                            sprites);
        }
    }

    // Filled by ScoreLabelPoint, and used only when that returns true.
    engine::Vec3 labelAt{};
    if (showLabel && ScoreLabelPoint(source, showOnBubble, labelAt))
        if (Root::ScoreLabelCanvas* labels = Root::ScoreLabelCanvas::Of(ui)) labels->ShowScoreLabel(labelAt, points);

    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnScoreAdded(points);
}

// Finds where a score label belongs. Returns false and leaves point untouched when the source is
// null or carries no speaker, in which case AddScore shows no label.
bool TM_GameplayCore::ScoreLabelPoint(engine::GameObject* source, bool showOnBubble, engine::Vec3& point) {
    Root::BubbleSpeaker* speaker = source ? source->GetComponent<Root::BubbleSpeaker>() : nullptr;
    if (!speaker) return false;
    const Root::Bubble* bubble = speaker->bubble.Get();
    const engine::GameObject* middle = bubble ? bubble->BubbleMiddlePosition() : nullptr;
    // The middle of the bubble is used only if asked for and present; otherwise the speaker's own
    // bubble point serves, so a speaker without an open bubble still gets a label.
    point = showOnBubble && middle ? middle->GetTransform().Position() : speaker->BubblePoint();
    return true;
}

// Lifts the score to a given total and ignores a value that is equal or lower. Stars are granted
// as usual, but there are no coins, no label and no hub event, and the UI is not given the points.
void TM_GameplayCore::AdjustScore(int newScore) {
    if (newScore <= score) return;
    score = newScore;
    CheckStars();
}

// --- Stars ---------------------------------------------------------------------------------

void TM_GameplayCore::CheckStars() {
    while (starsReached < 3 && score >= GetThresholdByIndex(starsReached)) ReachStar();
}

// CheckStars calls this once per threshold passed: with thresholds 100, 200 and 300, a jump from 0
// to 250 comes here twice, for star 1 and then star 2.
void TM_GameplayCore::ReachStar() {
    // The count must go up here, because the loop in CheckStars uses it both as the index of the
    // next threshold and as its end condition.
    ++starsReached;
    // A copy for the callback below: by the time this star lands, starsReached may already count a
    // later one.
    const int star = starsReached;
    if (_useVFX) {
        Root::ROOT_ScoreBased_HUD* hud = ConnectedHud();
        Root::ROOT_FlyingCanvas* canvas = FlyingCanvas();
        Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
        if (hud && canvas && ui) {
            const engine::Weak<engine::Image>& image =
                star == 1 ? hud->star1Image : star == 2 ? hud->star2Image : hud->star3Image;
            // The HUD can be destroyed while the star is in flight, so the callback holds it
            // weakly and does nothing if it has gone.
            engine::Weak<Root::ROOT_ScoreBased_HUD> target(hud);
            canvas->FlyItem(canvas->starTemplate.Get(), Root::FlyingObjectType::Star, engine::Vec3{0, 0, 0},
                            ImagePosition(image), ui->GetDifficultyStarSprite(CurrentDifficulty(), true), [target, star] {
                                if (Root::ROOT_ScoreBased_HUD* h = target.Get()) h->DisplayStar(star);
                            });
        }
    }
    // Raised at once, with or without effects, and not when the star lands; listeners can be ahead
    // of what the HUD shows.
    if (TM_EventManager* events = EventBus()) events->OnStarReached(star);
}

// Picks the three star scores from the level's row by difficulty. It is a pure lookup;
// StarThresholdsFor adds the log line.
std::array<int, 3> TM_GameplayCore::StarThresholds(const Root::ROOT_StoryLevelsSheet* sheet, const std::string& levelId,
                                                   Root::Difficulty difficulty) {
    // Without a sheet the iterator is an empty placeholder, and the next line tests the sheet
    // before it would compare it.
    auto it = sheet ? sheet->rows.find(std::string_view(levelId)) : decltype(sheet->rows.end()){};
    // An unknown level falls back to 1, 2 and 3 points, so its stars can still be reached and the
    // thresholds still rise.
    if (!sheet || it == sheet->rows.end()) return {1, 2, 3};
    const Root::StoryLevelSheetData& row = it->second;
    if (difficulty == Root::Difficulty::Easy && sheet->IsThereEasyDifficulty()) return {row.star1Easy, row.star2Easy, row.star3Easy};
    if (difficulty == Root::Difficulty::Hard && sheet->IsThereHardDifficulty()) return {row.star1Hard, row.star2Hard, row.star3Hard};
    // Medium also serves Easy and Hard when the sheet has no values for that difficulty.
    return {row.star1Medium, row.star2Medium, row.star3Medium};
}

// Logs which set applies and then returns what StarThresholds chooses. The conditions repeat those
// of StarThresholds and must change together with them, or the log would name the wrong set. A
// level without a row logs nothing.
std::array<int, 3> TM_GameplayCore::StarThresholdsFor(const Root::ROOT_StoryLevelsSheet* sheet, const std::string& levelId,
                                                      Root::Difficulty difficulty) {
    const bool found = sheet && sheet->rows.find(std::string_view(levelId)) != sheet->rows.end();
    if (found && difficulty == Root::Difficulty::Easy && sheet->IsThereEasyDifficulty())
        Root::ROOT_DebugManager::Log("Set stars' thresholds for easy difficulty");
    else if (found && difficulty == Root::Difficulty::Hard && sheet->IsThereHardDifficulty())
        Root::ROOT_DebugManager::Log("Set stars' thresholds for hard difficulty");
    else if (found)
        Root::ROOT_DebugManager::Log("Set stars' thresholds for medium difficulty");
    return StarThresholds(sheet, levelId, difficulty);
}

// Depends on the current level id and difficulty, so both must be settled before Init calls it. A
// missing app or sheet ends in the fallback thresholds.
void TM_GameplayCore::SetupStarTresholds() {
    Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    const std::array<int, 3> t =
        StarThresholdsFor(sheets ? sheets->StoryLevelsSheet.get() : nullptr, CurrentLevelId(), CurrentDifficulty());
    SetMinigameTimeTresholds(t[0], t[1], t[2]);
    Root::ROOT_DebugManager::Log("Star tresholds: S1: " + std::to_string(t[0]) + " | S2: " + std::to_string(t[1]) +
                                 " | S3: " + std::to_string(t[2]));
}

// The level manager's id wins; the launcher is asked only if there is no manager or its id is
// empty. With neither, the result is an empty string, so callers must cope with that.
std::string TM_GameplayCore::CurrentLevelId() const {
    if (const TM_LevelManager* levelManager = LevelManager()) {
        std::string id = levelManager->LevelID();
        if (!id.empty()) return id;
    }
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    return launcher ? launcher->LevelID() : std::string();
}

// --- Bonuses and series --------------------------------------------------------------------

void TM_GameplayCore::EarnBonus(BonusType type, const std::string& label, int points, int seriesSize,
                                engine::GameObject* source, float labelOffset) {
    // The gate comes before any effect: a barred bonus adds no score, sends no event and shows no
    // label.
    if (!BonusesAllowed()) return;

    Root::ROOT_DebugManager::Log("Earned bonus: " + label + " + " + std::to_string(points));
    // Both label flags are off because the bonus shows its own label, with its text, further down;
    // otherwise the points would appear twice.
    AddScore(points, source, false, false);
    // The hub has already had OnScoreAdded for these points from AddScore, so a listener that sums
    // both events would count the bonus twice.
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnBonusEarned(type, seriesSize, points);

    Root::BubbleSpeaker* speaker = source ? source->GetComponent<Root::BubbleSpeaker>() : nullptr;
    if (!speaker) {
        Root::ROOT_DebugManager::LogWarning("Couldn't get bubble speaker. Assigning the default from core.");
        // The core's own speaker may be missing too; the points then stay earned and just the
        // label is dropped.
        speaker = OwnSpeaker();
    }
    if (speaker && _useVFX)
        if (Root::ScoreLabelCanvas* labels = Root::ScoreLabelCanvas::Of(Root::Reach<Root::ROOT_UIManager>()))
            labels->ShowScoreLabel(speaker, points, label, labelOffset);
}

Root::BubbleSpeaker* TM_GameplayCore::OwnSpeaker() const { return GetGameObject().GetComponent<Root::BubbleSpeaker>(); }

// Starts a new series when the kind of action changes. It has to run before CheckSeriesBonus for
// the same action, since that one ignores a kind other than the current one.
void TM_GameplayCore::CheckInteractionSeries(InteractionType type) {
    if (type == _seriesType) return;
    _seriesType = type;
    _seriesCounter = 0;
}

// Counts one more action of the current kind. For service, service, cleaning the counter goes 1, 2
// and then, after CheckInteractionSeries has reset it, 1 again.
void TM_GameplayCore::CheckSeriesBonus(InteractionType type, engine::GameObject* source) {
    if (type != _seriesType) return;
    ++_seriesCounter;
    const int n = _seriesCounter;
    if ((type == ServiceInteraction || type == CleaningInteraction) && n > 1) {
        // The second action earns the base plus one increment: with base 10 and increment 5, n = 2
        // gives 15 and n = 3 gives 20.
        const double points = BalanceValue("inARowBonusBase") + static_cast<double>(BalanceValue("inARowBonusIncrement")) * (n - 1);
        const Root::ROOT_MainConfig* config = Root::Reach<Root::ROOT_MainConfig>();
        EarnBonus(BonusType::InARow, std::to_string(n) + " in a row", ToInt(points), 1, source,
                  config ? config->InRowComboExtraOffset() : 0.0f);
    }
    if (TM_EventManager* events = EventBus()) events->OnInteractionSeries(type, n);
}

// Grants the All Clean bonus if something was cleaned during the run and no order target that
// counts is still dirty.
void TM_GameplayCore::CheckLevelEndBonuses() {
    Root::ROOT_DebugManager::Log("Rechecking End BOnuses");
    // Without this test a level in which nothing was ever cleaned would earn the bonus for merely
    // having no dirty targets.
    if (!_anythingWasCleaned) return;
    if (const TM_OrderManager* orders = OrderManager()) {
        for (const engine::Weak<TM_OrderTarget>& weak : orders->orderPoints) {
            const TM_OrderTarget* target = weak.Get();
            // One dirty target is enough to lose the bonus. Targets that cannot be cleaned, or
            // that are marked to be ignored, do not count against it.
            if (target && target->cleanable && target->isDirty && !target->ignoreByAllCleanBonus) return;
        }
    }
    EarnBonus(BonusType::AllClean, "All Clean", ToInt(BalanceValue("allCleanBonus")), 1, allCleanBonusBubble.Get(), 0);
}

void TM_GameplayCore::NotInterruptedAction() { CheckLevelEndBonuses(); }

// --- Life cycle ----------------------------------------------------------------------------

void TM_GameplayCore::Init(const Root::MinigameParameters& parameters) {
    // Must come first: it clears the side objective and critters of the previous run, and later
    // lines put the new ones in place.
    Clear();
    Root::ROOT_AssetsManager* assets = Root::Reach<Root::ROOT_AssetsManager>();
    levelObject.Reset(assets ? assets->ContentObject() : nullptr);
    allCleanBonusBubble.Reset(GetWorld().FindByName(allCleanBonusBubbleGOName, true));
    SetupStarTresholds();
    InitCritters();
    // The search runs under the level's content object, so levelObject has to be set before this.
    // An objective that UsableSideObjective rejects leaves the level without one.
    if (engine::GameObject* level = levelObject.Get())
        currentSideObjective.Reset(UsableSideObjective(level->GetComponentInChildren<Root::ROOT_Objective>(true)));
    BaseGameplayCore::Init(parameters);
    // The base sets up no reward for a main gameplay; a run launched as a minigame (a restock
    // run) still ends by its reward's rules. A level's own run hands in none.
    KeepRunReward(parameters.minigameReward);
    // The core's own start does not reopen the minigame base's run: a run launched again must
    // be able to end again.
    ROOT_Minigame::finished = false;
    // Nested under another gameplay only when one is current; normally the core is that one.
    if (TM_LevelManager* levelManager = LevelManager()) {
        // Another gameplay being current means this one was launched from inside it, so the level
        // manager is told to nest it.
        Root::ROOT_Minigame* current = levelManager->CurrGameplay();
        if (current && current != this) levelManager->NestGameplay(this);
    }
}

void TM_GameplayCore::OnStart() {
    cameraStop = false;
    IsActive = true;
    // The core is no input view in this framework: the selectable slots stay the scene's.
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // In a standalone cutscene the objective is not opened. sideObjectiveOpened records that, and
    // both Finish and CompleteSideObjectiveAtScriptEnd refuse to complete one that was not opened.
    if (Root::ROOT_Objective* objective = CurrentSideObjective(); objective && !(launcher && launcher->CutsceneStandalone())) {
        objective->Init();
        sideObjectiveOpened = true;
    }
    ShowNewItemPopups();
    for (Stageable* stageable : GetWorld().FindObjectsOfType<Stageable>(true)) {
        // Switched on before Init so that a stageable which starts out inactive is set up as well.
        stageable->GetGameObject().SetActive(true);
        stageable->Init();
    }
    if (TM_LevelManager* levelManager = LevelManager())
        for (const engine::Weak<TM_OrderTarget>& weak : levelManager->orderTargets)
            if (TM_OrderTarget* target = weak.Get()) target->InitOnGameplay();
    // Kept last so that handlers find the objective, stageables and order targets ready.
    if (TM_EventManager* events = EventBus()) events->OnTimeManagementGameplayActivated();
}

void TM_GameplayCore::ShowNewItemPopups() {
    const TM_LevelManager* levelManager = LevelManager();
    // Leaves before the search through the scene when the level introduces no new items.
    if (!levelManager || levelManager->newItems.empty()) return;
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    engine::GameObject* prefab = ui ? ui->newItemPopupPrefab.Get() : nullptr;
    for (Item* item : GetWorld().FindObjectsOfType<Item>()) {
        engine::GameObject& object = item->GetGameObject();
        const auto& names = levelManager->newItems;
        // An item needs both its object's name on the level's list and ShouldInstantiateItem's
        // consent; an item that fails either gets no popup and no event.
        if (std::find(names.begin(), names.end(), object.Name()) == names.end() || !ShouldInstantiateItem(item)) continue;
        if (prefab) {
            // The copy is placed under the item's own parent, next to the item, and is positioned
            // from the item's world position below.
            if (engine::GameObject* popup = engine::SceneLoader::Clone(GetWorld(), *prefab, object.Parent())) {
                popup->SetActive(true);
                if (engine::Text* text = popup->GetComponentInChildren<engine::Text>(true))
                    text->text = Root::ROOT_LangManager::Translate("ui_new_item");
                const engine::Vec3 at = object.GetTransform().Position();
                popup->GetTransform().SetPosition({at.x, at.y + NewItemPopupHeight, 0});
            }
        }
        // Outside the prefab test on purpose of order: the event goes out whether or not a popup
        // could be made.
        if (TM_EventManager* events = EventBus()) events->OnNewItemShown(item);
    }
}

// Critters move only while the run is active, but actors are updated regardless, so they keep
// going before OnStart and after Finish.
void TM_GameplayCore::OnUpdate(float deltaTime) {
    if (IsActive) CritterUpdate(deltaTime);
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>())
        for (Root::Actor* actor : launcher->GetActorsList()) actor->OnUpdate();
}

// The base pauses first, then the launcher's actors are told one by one. Resume mirrors this, so a
// step added to one usually needs its counterpart in the other.
void TM_GameplayCore::Pause() {
    BaseGameplayCore::Pause();
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>())
        for (Root::Actor* actor : launcher->GetActorsList()) actor->OnPause();
}

void TM_GameplayCore::Resume() {
    BaseGameplayCore::Resume();
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>())
        for (Root::Actor* actor : launcher->GetActorsList()) actor->OnResume();
}

void TM_GameplayCore::Finish(const std::string& levelName, bool wasInterrupted) {
    // A run closes once: a second finish would grant the level-end bonuses again.
    if (finished) {
        Root::ROOT_DebugManager::LogWarning("The gameplay core's run is already finished.");
        return;
    }
    // Set before the base's Finish, so a call that comes back here from within it stops at the
    // guard above.
    finished = true;
    IsActive = false;
    BaseGameplayCore::Finish(levelName, wasInterrupted);
    Root::ROOT_Objective* objective = CurrentSideObjective();
    // An objective still open at a regular end closes with the result it is configured for. An
    // interrupted run leaves it incomplete.
    if (objective && sideObjectiveOpened && !objective->IsComplete() && !wasInterrupted) objective->Complete(objective->succeedAtTimelineEnd);
    if (wasInterrupted) {
        SetAsInterrupted();
        if (Root::ROOT_ObjectivesUI* panel = ObjectivesPanel()) panel->Hide();
    } else {
        // Grants the end bonuses, so it must see the order targets as the player left them.
        NotInterruptedAction();
        // The player gets a second to see the objective's result, whereas an interrupted run hides
        // the panel at once.
        if (!Root::Reach<Root::Switches>().runMethodFromDebug) StartRoutine(HideObjectiveAfter(1.0f));
    }
    HaltOperatives();
    // This wipes the dirty targets after the end bonuses were settled. Done earlier, it would make
    // each of them look cleaned and hand out All Clean.
    if (TM_LevelManager* levelManager = LevelManager())
        for (const engine::Weak<TM_OrderTarget>& weak : levelManager->orderTargetsOnScene)
            if (TM_OrderTarget* target = weak.Get(); target && target->cleanable && target->isDirty && !target->ignoreByAllCleanBonus)
                target->SetDirty(false);
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) ui->HideAllHints();
}

// Returns the objective if the level can play with it, otherwise null with an error in the log.
// Finding none at all is normal and logs nothing.
Root::ROOT_Objective* TM_GameplayCore::UsableSideObjective(Root::ROOT_Objective* found) {
    if (!found) return nullptr;
    const std::string& name = found->GetGameObject().Name();
    // The bases count and watch nothing: such an objective could only end as configured.
    if (typeid(*found) == typeid(Root::ROOT_Objective) || typeid(*found) == typeid(Root::TimeoutSideObjective)) {
        Root::ROOT_DebugManager::LogError("Side objective " + name + " is of no known kind; the level plays without one.");
        return nullptr;
    }
    // A goal of 0 is accepted; only a negative one is turned down.
    if (found->goal < 0) {
        Root::ROOT_DebugManager::LogError("Side objective " + name + " has the negative goal " + std::to_string(found->goal) +
                                          "; the level plays without one.");
        return nullptr;
    }
    return found;
}

// Ends an open objective early, and only as a success. One configured to fail stays open for
// Finish, and one completed here is skipped there because IsComplete is then true.
void TM_GameplayCore::CompleteSideObjectiveAtScriptEnd() {
    Root::ROOT_Objective* objective = CurrentSideObjective();
    if (objective && sideObjectiveOpened && !objective->IsComplete() && objective->succeedAtTimelineEnd) objective->Complete(true);
}

// The panel is looked up after the wait rather than before it, as the menu may have changed or
// gone in that second.
engine::Routine TM_GameplayCore::HideObjectiveAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (Root::ROOT_ObjectivesUI* panel = ObjectivesPanel()) panel->HideObjective();
}

// Hides the critter, passes the stars to a restock maker and then lets the base finish. The open
// test has to precede the base call, which may close the run.
void TM_GameplayCore::OnMinigameFinish(bool wasInterrupted) {
    critters.HideCurrent(!wasInterrupted);
    // Only a restock run still open restocks: its stars become the items its maker restocks,
    // and an interrupted run wins none. A level's own run leaves a maker set in the scene alone.
    if (!finished && dynamic_cast<TM_RestockingReward*>(Reward()))
        if (ItemMaker* maker = restockItemMaker.Get()) maker->SetMinigameValueToIncrementStocker(wasInterrupted ? 0 : starsReached);
    BaseGameplayCore::OnMinigameFinish(wasInterrupted);
}

void TM_GameplayCore::OnMinigameRestart() {
    BaseGameplayCore::OnMinigameRestart();
    starsReached = 3;
    if (Root::ROOT_MinigameReward* reward = Reward()) reward->SetPopupSprites(GetMinigamePopup());
}

// The sprites are refreshed before the base shows or hides the object, so what appears matches the
// current result.
void TM_GameplayCore::ToggleScoreSceneObject(bool show) {
    if (Root::ROOT_MinigameReward* reward = Reward()) reward->SetPopupSprites(GetMinigamePopup());
    BaseGameplayCore::ToggleScoreSceneObject(show);
}

// Returns the per-run flags and counters to their starting values. The objective cleared here is
// the one from the run before, as Init finds the new one afterwards.
void TM_GameplayCore::Clear() {
    critters.OnClear();
    BaseGameplayCore::Clear();
    _seriesCounter = 0;
    _anythingWasCleaned = false;
    // Effects are back on for each new run, whatever the last one did.
    _useVFX = true;
    IsActive = false;
    finished = false;
    sideObjectiveOpened = false;
    if (Root::ROOT_Objective* objective = CurrentSideObjective()) objective->Clear();
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) ui->HideAllHints();
    // Reaches the HUD through the connected mechanic's menu, and resets it only if it is a score
    // HUD; another kind is left as it is.
    if (Mechanics::IIngameMenu* menu = MechanicIngameMenu())
        if (auto* hud = dynamic_cast<Root::ROOT_ScoreBased_HUD*>(menu->currentHUD())) hud->ResetScoreView();
}

// The delay leaves time for the outro; a run without effects, or without a config, ends with no
// wait.
float TM_GameplayCore::GetGameplayEndDelay() const {
    const Root::ROOT_MainConfig* config = Root::Reach<Root::ROOT_MainConfig>();
    return _useVFX && config ? config->OutroDelay() : 0.0f;
}

// --- Level ---------------------------------------------------------------------------------

void TM_GameplayCore::HaltOperatives() {
    if (TM_LevelManager* levelManager = LevelManager())
        for (const engine::Weak<TM_Operative>& weak : levelManager->operatives)
            if (TM_Operative* operative = weak.Get()) operative->Halt();
}

// Records that the camera has arrived; OnStart sets the flag back to false for the next run.
void TM_GameplayCore::OnCameraStop() {
    // The core is no input view here, so no controller selection is placed.
    cameraStop = true;
}

// Kept as a weak reference, so a maker destroyed before the run ends is skipped in
// OnMinigameFinish. Passing null removes it.
void TM_GameplayCore::SetRestockItemMaker(ItemMaker* maker) { restockItemMaker.Reset(maker); }

void TM_GameplayCore::DebugLevelCompletion() {
    SetCurrentDifficulty(Root::Difficulty::Medium);
    // Set directly instead of through the score, so no stars fly and StarReached is not raised.
    starsReached = 3;
    Root::ROOT_Objective* objective = CurrentSideObjective();
    if (!objective)
        if (engine::GameObject* debug = DebugObject()) {
            // A plain objective is enough to carry a success. It is assigned directly because
            // UsableSideObjective would turn this base kind down.
            objective = debug->AddComponent<Root::ROOT_Objective>();
            currentSideObjective.Reset(objective);
        }
    if (objective) objective->DebugSetSuccess();
    // Marks the critter as found without the click's bonus, marker or event.
    critters.CritterCollected = true;
}

// --- Critters ------------------------------------------------------------------------------

void TM_GameplayCore::InitCritters() {
    const TM_LevelManager* levelManager = LevelManager();
    const TM_CritterSheet* sheet = levelManager ? levelManager->CritterSheet.get() : nullptr;
    // Without a level manager or sheet the critters receive null in place of the enabled list.
    // Otherwise they receive a pointer into the sheet, not a copy.
    critters.InitCritters(GetWorld(), sheet ? &sheet->Enabled() : nullptr);
}

// This and the next two overloads differ in how the names arrive and pass them on untouched; the
// critter logic lives in one place.
void TM_GameplayCore::CritterSetup(const std::set<std::string>& names, bool instantShow, bool dontHide) {
    critters.CritterSetup(names, instantShow, dontHide);
}

void TM_GameplayCore::CritterSetup(const std::vector<std::string>& names, bool instantShow, bool dontHide) {
    critters.CritterSetup(names, instantShow, dontHide);
}

void TM_GameplayCore::CritterSetup(const std::string& names, bool instantShow, bool dontHide) {
    critters.CritterSetup(names, instantShow, dontHide);
}

// Both times are read from the balance on each call, so a changed value takes effect in the next
// frame. A missing one arrives as 0.
void TM_GameplayCore::CritterUpdate(float deltaTime) {
    critters.CritterUpdate(deltaTime, BalanceValue(kCritterShowTime), BalanceValue(kCritterHideTime));
}

// Turns a click into a find: hides the critter, pays the bonus and sends the marker off. Collect
// decides whether the click counts, and a refused click does nothing.
void TM_GameplayCore::OnCritterClicked() {
    if (!critters.Collect()) return;
    Critter* critter = critters._currentCritter.Get();
    // A missing critter is logged but does not stop the find; the bonus below is then paid with no
    // source, and its label falls back to the core's own speaker.
    if (critter) critters.HideCurrent(true);
    else
        Root::ROOT_DebugManager::LogError(
            "Levels sheet (MainSheet) have declared critter for this level, but critter is null. Is critter for this "
            "level enabled in Critter sheet (location gameplay sheet)? Does such object exist?");
    // A force-completed level is the only one that runs without effects.
    if (_useVFX)
        EarnBonus(BonusType::Critter, "Critter Found", ToInt(BalanceValue("critterBonus")), 1,
                  critter ? &critter->GetGameObject() : nullptr, 0);
    // A run forced from the debug tools stops here, so it flies no marker and raises no
    // CritterFound.
    if (Root::Reach<Root::Switches>().runMethodFromDebug) return;
    ShowCritterMarker();
}

void TM_GameplayCore::ShowCritterMarker() {
    // Taken now and copied into the callback, because another level may be current when the marker
    // lands.
    const std::string levelId = CurrentLevelId();
    // The flight can outlast the core. If the core is gone on arrival, the callback finds null and
    // raises nothing.
    engine::Weak<TM_GameplayCore> self(this);
    auto arrived = [self, levelId] {
        const TM_GameplayCore* core = self.Get();
        if (TM_EventManager* events = core ? core->EventBus() : nullptr) events->OnCritterFound(levelId);
    };
    TM_ShellScreens* screens = Screens();
    // Without a marker to fly there is no flight's end to wait for: the HUD and the
    // achievements learn of the find at once, or they would never hear of it.
    if (!screens || !screens->FlyCritterMarker(CurrentDifficulty(), arrived)) arrived();
}

// The base books the reward before the screen shows it; without screens it is still booked.
void TM_GameplayCore::AddPremiumCurrency(int earned, int stars) {
    BaseGameplayCore::AddPremiumCurrency(earned, stars);
    if (TM_ShellScreens* screens = Screens()) screens->ShowPremiumReward(earned, stars);
}

// False when there is no side objective or it is of another kind, since the cast gives null in
// both cases.
bool TM_GameplayCore::SideObjectiveNamesCustomer(const std::string& customerObjectName) const {
    const auto* objective = dynamic_cast<const TM_CustomerObjective*>(CurrentSideObjective());
    return objective && objective->NamesCustomer(customerObjectName);
}

}  // namespace TimeManagement
