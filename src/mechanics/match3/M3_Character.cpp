/*
 * Keeps one duellist's health, mana, fire and ice gauges and currencies, and picks the moves of a
 * computer player. Changes from matches and spells arrive through the damage, mana and currency
 * methods, which announce them on the event bus. At the start of a turn the castable spells join
 * the candidate moves, burning and freezing are settled, and only then does a computer player
 * choose. Its choice is either random or an alpha-beta search over priorities computed from the
 * current state. Init has to run first, because limits, opponent and spells come from it.
 */
#include "mechanics/match3/M3_Character.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/match3/M3_CONSTANTS.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_MainConfig.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_Spell.h"

namespace Match3 {

namespace {

// The amount through the level's temporary modifiers of parameter aimed at name, truncated.
int Modified(const std::string& parameter, const std::string& name, int amount) {
    // Without a balance manager the amount passes unchanged. The cast cuts toward zero, so a
    // modified 7.9 counts as 7.
    const Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    const float value = balance ? balance->ApplyTemporaryModifiers(parameter, name, static_cast<float>(amount))
                                : static_cast<float>(amount);
    return static_cast<int>(value);
}

// Null when there is no manager or configuration; the callers each bring their own fallback
// number.
const M3_MainConfig* MainConfig() {
    const M3_ConfigManager* manager = Root::Reach<M3_ConfigManager>();
    return manager ? manager->MainConfig() : nullptr;
}

}  // namespace

// Opponent and manager are kept as plain pointers, so both must outlive their use here. Each spell
// is told that this character casts it.
void M3_Character::Init(const std::string& cName, int cMaxHp, int cCurHp, int maxChaosMana, int maxSunMana, int maxMoonMana,
                        int maxStarMana, M3_Character* opponent, M3_GameplayCore* manager,
                        std::vector<std::shared_ptr<M3_Spell>> spells, M3_CharacterType characterType) {
    // Keeps the part before the first underscore: "Knight_Blue" becomes "Knight", and a name
    // without one stays whole. Balance modifiers are looked up by this shortened name.
    characterName_ = cName.substr(0, cName.find('_'));
    ChaosMaxMana = maxChaosMana;
    SunMaxMana = maxSunMana;
    MoonMaxMana = maxMoonMana;
    StarMaxMana = maxStarMana;
    // The maximum has to be set before SetCurrentHp, which clamps against it.
    maxHp_ = cMaxHp;
    SetCurrentHp(cCurHp);
    currentOpponent_ = opponent;
    match3Manager_ = manager;
    spellsForThisCharacter_ = std::move(spells);
    match3CharacterType_ = characterType;
    // Only characters other than the computer collect coins and diamonds; the currency methods
    // branch on this.
    isCurrencyNeed_ = characterType != M3_CharacterType::AI;
    for (const std::shared_ptr<M3_Spell>& spell : spellsForThisCharacter_) {
        if (!spell) continue;
        // One spell per type: a second of the same type stays in the list but is not stored.
        spellsStorage_.try_emplace(spell->SpellType(), spell);
        spell->AttachCharacterToCast(this);
    }
}

M3_Spell* M3_Character::SpellOfType(M3_SpellTypeEnum type) const {
    auto it = spellsStorage_.find(type);
    return it == spellsStorage_.end() ? nullptr : it->second.get();
}

void M3_Character::StateAffected() {
    if (M3_EventManager* bus = Root::Reach<M3_EventManager>()) bus->OnPlayerStateAffected();
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
// No change is announced here.
void M3_Character::SetCurrentHp(int value) { currentHp_ = std::clamp(value, 0, std::max(0, maxHp_)); }

void M3_Character::TakeDamage(int damageNumber) {
    const int damage = Modified(M3_CONSTANTS::ALL_DAMAGE_RECEIVED_MODIFIER, characterName_, damageNumber);
    currentHp_ = std::max(0, currentHp_ - damage);
    StateAffected();
}

// Health loses the amount after the damage modifier, but the gauge grows by the unmodified one.
// Fire and ice exclude each other, so the ice gauge is emptied.
void M3_Character::TakeFireDamage(int fireDamage) {
    TakeDamage(fireDamage);
    FireValue = std::clamp(FireValue + static_cast<float>(fireDamage), 0.0f, FireMaxValue);
    IceValue = 0;
    // Spares the gauge from the next decay in CheckPlayerStatus.
    gotFireDamage_ = true;
    // TakeDamage has already announced the lost health, but before the gauges changed; this second
    // call lets listeners see them.
    StateAffected();
}

void M3_Character::TakeIceDamage(int iceDamage) {
    TakeDamage(iceDamage);
    IceValue = std::clamp(IceValue + static_cast<float>(iceDamage), 0.0f, IceMaxValue);
    FireValue = 0;
    gotIceDamage_ = true;
    StateAffected();
}

// Moves the gauge alone: no health is lost, no decay is spared and nothing is announced. The ice
// gauge is emptied even when the value is negative.
void M3_Character::ChangeFireValue(float value) {
    FireValue = std::clamp(FireValue + value, 0.0f, FireMaxValue);
    IceValue = 0;
}

void M3_Character::ChangeIceValue(float value) {
    IceValue = std::clamp(IceValue + value, 0.0f, IceMaxValue);
    FireValue = 0;
}

// Gives a pointer so that gain and loss share one mapping. For a value outside the four types it
// is null, and the callers differ: a gain goes to chaos, a loss is dropped.
int* M3_Character::Pool(M3_ManaType type) {
    switch (type) {
        case M3_ManaType::manaChaos: return &ChaosMana;
        case M3_ManaType::manaSun: return &SunMana;
        case M3_ManaType::manaMoon: return &MoonMana;
        case M3_ManaType::manaStar: return &StarMana;
    }
    return nullptr;
}

int M3_Character::PoolMax(M3_ManaType type) const {
    switch (type) {
        case M3_ManaType::manaSun: return SunMaxMana;
        case M3_ManaType::manaMoon: return MoonMaxMana;
        case M3_ManaType::manaStar: return StarMaxMana;
        default: return ChaosMaxMana;
    }
}

void M3_Character::IncreaseManaValue(M3_ManaType type, int value) {
    const int amount = Modified(M3_CONSTANTS::MANA_GAIN_MODIFIER_NAME, characterName_, value);
    // Any other value falls back to the chaos pool.
    int* pool = Pool(type);
    if (!pool) {
        pool = &ChaosMana;
        // The type changes along with the pool, so that the cap below belongs to the pool being
        // filled.
        type = M3_ManaType::manaChaos;
    }
    *pool = std::min(*pool + amount, PoolMax(type));
    StateAffected();
}

// Stops at 0 without reporting a shortfall, so whoever pays for a spell has to ask
// CheckIfEnoughManaToCastSpell first.
void M3_Character::DecreaseManaValue(M3_ManaType type, int value) {
    if (int* pool = Pool(type)) *pool = std::max(0, *pool - value);
    StateAffected();
}

bool M3_Character::CheckIfEnoughManaToCastSpell(int chaos, int sun, int moon, int star) const {
    return ChaosMana >= chaos && SunMana >= sun && MoonMana >= moon && StarMana >= star;
}

float M3_Character::GetManaCountByType(M3_ManaType type) const {
    switch (type) {
        case M3_ManaType::manaChaos: return static_cast<float>(ChaosMana);
        case M3_ManaType::manaSun: return static_cast<float>(SunMana);
        case M3_ManaType::manaMoon: return static_cast<float>(MoonMana);
        case M3_ManaType::manaStar: return static_cast<float>(StarMana);
    }
    return 0;
}

void M3_Character::Heal(int healPoints) {
    currentHp_ = std::min(maxHp_, currentHp_ + healPoints);
    StateAffected();
}

// Works only during this character's own turn. The opponent's received-damage modifier applies,
// since the hit goes through its TakeDamage.
void M3_Character::DamageOpponent(int damage) {
    if (IsCurrentTurn && currentOpponent_) currentOpponent_->TakeDamage(damage);
}

// True means that the clearing was started; false means that nothing was done, so a caller can
// tell whether the effect was used.
bool M3_Character::DestroyTokens() {
    M3_MatchCascade* board = Root::Reach<M3_MatchCascade>();
    // Tiles cleared during a cascade would be counted twice.
    if (!IsCurrentTurn || !board || board->IsBoardMoving) return false;
    board->DestroyAllPieceType();
    return true;
}

// A computer player keeps no coins; its matches cost the opponent half instead, rounded down: 5
// coins take 2.
void M3_Character::IncreaseCoinNumber(int coin) {
    if (isCurrencyNeed_) {
        CoinNumber += coin;
        StateAffected();
    } else if (currentOpponent_) {
        currentOpponent_->DecreaseCoinNumber(coin / 2);
    }
}

void M3_Character::DecreaseCoinNumber(int coin) {
    CoinNumber = std::max(0, CoinNumber - coin);
    StateAffected();
}

void M3_Character::IncreaseDiamondNumber(int diamond) {
    if (isCurrencyNeed_) {
        // The computer's matches take diamonds away through here; a count never goes negative.
        DiamondNumber = std::max(0, DiamondNumber + diamond);
        StateAffected();
    } else if (currentOpponent_) {
        // The negation comes before the division, which cuts toward zero, so 5 diamonds take 2
        // away.
        currentOpponent_->IncreaseDiamondNumber(-diamond / 2);
    }
}

// Runs the start of a turn in a fixed order: castable spells are added to the caller's list, then
// burning, then freezing, then the computer's choice. A turn ended by burning or freezing returns
// before OnTurnStart.
void M3_Character::SetThisCharacterTurn(bool hisTurn, std::vector<CharacterMove>& potentialMoves) {
    IsCurrentTurn = hisTurn;
    if (!hisTurn) return;
    for (const std::shared_ptr<M3_Spell>& spell : spellsForThisCharacter_)
        if (spell && spell->CanCast()) {
            potentialMoves.emplace_back(
                [weak = std::weak_ptr<M3_Spell>(spell)] {
                    if (std::shared_ptr<M3_Spell> cast = weak.lock()) cast->CastSpell();
                },
                spell->SpellType());
        }
    const M3_MainConfig* config = MainConfig();
    const float border = config ? config->DefaultFireDamageBorderMultiplier() : 0.2f;
    if (FireValue > FireMaxValue * border) {
        // Rounded up, so even a small fire above the border hurts: a gauge of 60 gives 2.4 and
        // costs 3 points, before the damage modifier.
        TakeDamage(static_cast<int>(std::ceil(FireValue / 25.0f)));
        // Burnt out before moving: the turn ends unplayed and the turn manager declares the loss.
        if (currentHp_ <= 0) {
            if (endTurnCallback_) endTurnCallback_();
            return;
        }
    }
    // A full ice gauge costs the whole turn and is emptied, so the same ice cannot freeze the
    // character again next turn.
    if (IceValue >= IceMaxValue) {
        IceValue = 0;
        if (endTurnCallback_) endTurnCallback_();
        return;
    }
    if (match3CharacterType_ == M3_CharacterType::AI) ChooseMove(potentialMoves);
    if (M3_EventManager* bus = Root::Reach<M3_EventManager>()) bus->OnTurnStart();
}

// Rolls between searching and moving at random. The search runs when the roll exceeds
// GameDifficulty, so a higher value means more random moves: at 30, a roll of 50 searches and a
// roll of 30 does not.
void M3_Character::ChooseMove(const std::vector<CharacterMove>& potentialMoves) {
    const M3_MainConfig* config = MainConfig();
    const int min = config ? config->MinGameDifficulty() : 0;
    const int max = config ? config->MaxGameDifficulty() : 100;
    const int roll = max > min ? engine::Random::Of(engine::World::Current()).Range(min, max) : min;
    const float difficulty = match3Manager_ ? match3Manager_->GameDifficulty : 0.0f;
    if (difficulty < static_cast<float>(roll) && !potentialMoves.empty()) {
        std::optional<CharacterMove> best;
        AlphaBeta(potentialMoves, {}, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 3,
                  true, best);
        if (best) {
            best->Invoke();
            return;
        }
    }
    MakeARandomMove(potentialMoves);
}

// Searches board moves only, leaving out spells and candidates without an action, and makes no
// difficulty roll. With nothing to play it ends the turn, so that the duel goes on.
void M3_Character::PlaySearchedBoardMove(const std::vector<CharacterMove>& potentialMoves) {
    std::vector<CharacterMove> boardMoves;
    for (const CharacterMove& move : potentialMoves)
        if (move.SpellType == M3_SpellTypeEnum::NONE && move.Move) boardMoves.push_back(move);
    std::optional<CharacterMove> best;
    if (!boardMoves.empty())
        AlphaBeta(boardMoves, {}, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 3, true,
                  best);
    if (!best) {
        if (endTurnCallback_) endTurnCallback_();
        return;
    }
    best->Invoke();
}

float M3_Character::AlphaBeta(const std::vector<CharacterMove>& potentialMoves, const std::vector<CharacterMove>& movesTaken,
                              float alpha, float beta, int depth, bool maximizingPlayer,
                              std::optional<CharacterMove>& nextBestMove) const {
    nextBestMove.reset();
    // Priorities are fixed for the turn, so the search runs over them and the candidates'
    // indices rather than copying the moves (and their actions) at every node.
    std::vector<float> priorities;
    priorities.reserve(potentialMoves.size());
    for (const CharacterMove& move : potentialMoves) priorities.push_back(GetPriorityFromPieces(move));
    std::vector<float> taken;
    taken.reserve(movesTaken.size() + static_cast<size_t>(std::max(depth, 0)));
    for (const CharacterMove& move : movesTaken) taken.push_back(GetPriorityFromPieces(move));
    std::vector<size_t> left(potentialMoves.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    // An index one past the end stands for no choice; it stays so when the search names no move.
    size_t best = potentialMoves.size();
    const float value = SearchFrom(priorities, left, taken, alpha, beta, depth, maximizingPlayer, &best);
    if (best < potentialMoves.size()) nextBestMove = potentialMoves[best];
    return value;
}

// Both sides take turns picking from the same shrinking set of candidates; the board is not
// replayed after a pick. With priorities 6, 4 and 1 and depth 3, taking 6 leaves the opponent 4 as
// its best answer, so it scores 6 - 4 = 2. Taking 4 scores 4 - 6 = -2 and taking 1 scores 1 - 6 =
// -5, so 6 is chosen.
float M3_Character::SearchFrom(const std::vector<float>& priorities, std::vector<size_t>& left, std::vector<float>& taken,
                               float alpha, float beta, int depth, bool maximizingPlayer, size_t* best) const {
    // Picks at even positions belong to the side that started and add up, the others subtract. The
    // signs fit the maximizing side only if the moves already taken are even in number.
    auto evaluate = [&taken] {
        float sum = 0;
        for (size_t i = 0; i < taken.size(); ++i) sum += i % 2 == 0 ? taken[i] : -taken[i];
        return sum;
    };
    // A last remaining candidate is not played out: lines end before it. At the root it is simply
    // the choice, with value 0.
    if (left.size() <= 1) {
        if (taken.empty()) {
            if (best && !left.empty()) *best = left.front();
            return 0;
        }
        return evaluate();
    }
    if (depth <= 0) return evaluate();
    float value = maximizingPlayer ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < left.size(); ++i) {
        const size_t m = left[i];
        std::vector<size_t> rest;
        rest.reserve(left.size() - 1);
        for (size_t j = 0; j < left.size(); ++j)
            if (j != i) rest.push_back(left[j]);
        taken.push_back(priorities[m]);
        // Deeper levels get no place to report a move, so only the root's pick reaches the caller.
        const float v = SearchFrom(priorities, rest, taken, alpha, beta, depth - 1, !maximizingPlayer, nullptr);
        // All levels share this buffer, so each pick must be taken back before the next is tried.
        taken.pop_back();
        if (maximizingPlayer) {
            // The strict comparison keeps the earlier candidate on a tie.
            if (v > value) {
                value = v;
                if (best) *best = m;
            }
            alpha = std::max(alpha, v);
            if (alpha >= beta) break;
        } else {
            beta = std::min(beta, v);
            value = std::min(value, v);
            if (beta <= alpha) break;
        }
    }
    return value;
}

// The same alternating sum as in SearchFrom, but computed from the moves themselves: priorities 6,
// 4 and 1 give 6 - 4 + 1 = 3.
float M3_Character::EvaluationOfTakenMoves(const std::vector<CharacterMove>& moves) const {
    float sum = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
        const float priority = GetPriorityFromPieces(moves[i]);
        sum += i % 2 == 0 ? priority : -priority;
    }
    return sum;
}

void M3_Character::MakeARandomMove(const std::vector<CharacterMove>& potentialMoves) {
    // Every candidate can be drawn, the last one too.
    const CharacterMove* move = nullptr;
    if (!potentialMoves.empty())
        move = &potentialMoves[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(potentialMoves.size())))];
    // An empty list or a drawn move without an action ends the turn, as otherwise nothing would.
    if (!move || !move->Move) {
        Root::ROOT_DebugManager::LogError("Failed to retrieve action from potential moves!");
        if (endTurnCallback_) endTurnCallback_();
        return;
    }
    move->Invoke();
}

float M3_Character::GetPriorityForNodeType(M3_NodeTypeEnum type, int count) const {
    const float n = static_cast<float>(count);
    switch (type) {
        case M3_NodeTypeEnum::Skull: return 2 * n;
        case M3_NodeTypeEnum::Fire: return n;
        case M3_NodeTypeEnum::Ice: {
            const M3_MainConfig* config = MainConfig();
            const float iceDamage = static_cast<float>(config ? config->DefualtIceDamage() : 5);
            const float opponentIce = currentOpponent_ ? currentOpponent_->IceValue : 0;
            // Freezing the opponent earns a bonus of 50. With its ice at 85, three tiles at 5 each
            // reach 100, so the match is worth 3 + 50 = 53.
            return n + (opponentIce + n * iceDamage >= 100 ? 50.0f : 0.0f);
        }
        case M3_NodeTypeEnum::ChaosMana: return n * GetManaPriorityFromSpells(M3_ManaType::manaChaos);
        case M3_NodeTypeEnum::SunMana: return n * GetManaPriorityFromSpells(M3_ManaType::manaSun);
        case M3_NodeTypeEnum::MoonMana: return n * GetManaPriorityFromSpells(M3_ManaType::manaMoon);
        case M3_NodeTypeEnum::StarMana: return n * GetManaPriorityFromSpells(M3_ManaType::manaStar);
        default: return 0;
    }
}

// Adds a tenth of the full cost of each spell that the current mana cannot pay. With 8 mana and
// costs of 20 and 5 the result is 2, so three such tiles are worth 6; when everything is
// affordable, this mana is worth 0.
float M3_Character::GetManaPriorityFromSpells(M3_ManaType type) const {
    float need = 0;
    const float have = GetManaCountByType(type);
    for (const std::shared_ptr<M3_Spell>& spell : spellsForThisCharacter_) {
        if (!spell) continue;
        const float cost = spell->GetCostForMana(type);
        if (cost > have) need += cost / 10.0f;
    }
    return need;
}

float M3_Character::GetPriorityForTheSpell(M3_SpellTypeEnum type) const {
    switch (type) {
        case M3_SpellTypeEnum::DAMAGE: {
            const M3_MainConfig* config = MainConfig();
            const int spellDamage = config ? config->DefaultSpellDamage() : 30;
            // A damage spell counts only when it could finish the opponent, judged by the
            // configured damage before modifiers.
            return currentOpponent_ && currentOpponent_->CurrentHp() <= spellDamage ? 100.0f : 0.0f;
        }
        // The division is on integers: with a maximum of 95 the limit is 9, so 8 health makes
        // healing urgent and 9 does not.
        case M3_SpellTypeEnum::HEAL: return currentHp_ < maxHp_ / 10 ? 100.0f : 0.0f;
        default: return 0;
    }
}

// Matched tiles are looked at first, so a move carrying both a tile type and a spell is rated by
// its tiles.
float M3_Character::GetPriorityFromPieces(const CharacterMove& move) const {
    if (move.MatchedNodesType != M3_NodeTypeEnum::None) return GetPriorityForNodeType(move.MatchedNodesType, move.MatchedPieces);
    if (move.SpellType != M3_SpellTypeEnum::NONE) return GetPriorityForTheSpell(move.SpellType);
    Root::ROOT_DebugManager::LogError("No mached nodes and spell type found. This should not happen!");
    return 0;
}

// Each call is one decay step. A gauge hit since the last call is left as it is this time, an
// untouched one shrinks by the multiplier: 30 becomes 9.9 at the fallback 0.33. Clearing the flags
// afterwards lets the next call shrink both.
void M3_Character::CheckPlayerStatus() {
    const M3_MainConfig* config = MainConfig();
    if (!gotFireDamage_) FireValue *= config ? config->DefaultFireDecreaseValueMultiplier() : 0.33f;
    if (!gotIceDamage_) IceValue *= config ? config->DefaultIceDecreaseValueMultiplier() : 0.33f;
    gotFireDamage_ = false;
    gotIceDamage_ = false;
}

}  // namespace Match3
