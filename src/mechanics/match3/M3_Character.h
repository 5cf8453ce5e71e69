#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <utility>

#include "engine/core/Weak.h"
#include "mechanics/match3/M3_CharacterType.h"
#include "mechanics/match3/M3_IDuellist.h"
#include "mechanics/match3/M3_ManaType.h"
#include "mechanics/match3/M3_NodeTypeEnum.h"
#include "mechanics/match3/M3_SpellTypeEnum.h"

namespace Match3 {

class M3_GameplayCore;
class M3_Spell;

// One candidate move of a turn: a swap on the board or a spell. Copied, never shared.
struct CharacterMove {
    std::function<void()> Move;
    M3_SpellTypeEnum SpellType = M3_SpellTypeEnum::NONE;
    M3_NodeTypeEnum MatchedNodesType = M3_NodeTypeEnum::None;
    int MatchedPieces = 0;
    // The cell (column, row) of the tile the swap moves.
    std::optional<std::pair<int, int>> PieceToMove;

    // A swap of the tile at cell that would match count tiles of type.
    CharacterMove(std::function<void()> move, M3_NodeTypeEnum type, int count, std::pair<int, int> cell)
        : Move(std::move(move)), MatchedNodesType(type), MatchedPieces(count), PieceToMove(cell) {}
    CharacterMove(std::function<void()> move, M3_SpellTypeEnum spell) : Move(std::move(move)), SpellType(spell) {}

    void Invoke() const {
        if (Move) Move();
    }
    // Actions cannot be compared, so two moves are the same when the rest is: a cell holds one
    // swap of a kind and a character one spell of a type.
    bool operator==(const CharacterMove& other) const {
        return SpellType == other.SpellType && MatchedNodesType == other.MatchedNodesType &&
               MatchedPieces == other.MatchedPieces && PieceToMove == other.PieceToMove;
    }
};

// Where cleared tiles fly on a duellist's statistics panel; the HUD fills it, unset ones fly
// nowhere.
struct M3_StatsTargets {
    engine::Weak<engine::GameObject> health, coins, diamonds;
    engine::Weak<engine::GameObject> mana[4];
};

// A duellist: health, four mana pools, the fire and ice meters, coins and diamonds, spells,
// the turn flag and the opponent. Every change of health, mana, a meter, coins or diamonds is
// told on the bus (PlayerStateAffected), unless its operation says otherwise. The computer
// opponent (type AI) chooses and plays its move itself when its turn starts.
class M3_Character : public M3_IDuellist {
public:
    M3_Character() = default;
    ~M3_Character() override = default;

    // The name is the part of cName before its first "_"; the current health is clamped to
    // 0..cMaxHp. Each spell gets this character as its caster. Mana, meters, coins and
    // diamonds are left as they are (0 for a new character).
    void Init(const std::string& cName, int cMaxHp, int cCurHp, int maxChaosMana, int maxSunMana, int maxMoonMana,
              int maxStarMana, M3_Character* opponent, M3_GameplayCore* manager, std::vector<std::shared_ptr<M3_Spell>> spells,
              M3_CharacterType characterType);

    M3_CharacterType Type() const { return match3CharacterType_; }
    const std::string& CharacterName() const { return characterName_; }
    int MaxHp() const { return maxHp_; }
    int CurrentHp() const { return currentHp_; }
    const std::vector<std::shared_ptr<M3_Spell>>& SpellsForThisCharacter() const { return spellsForThisCharacter_; }
    M3_Spell* SpellOfType(M3_SpellTypeEnum type) const;
    M3_Character* Opponent() const override { return currentOpponent_; }
    M3_GameplayCore* GameplayCore() const { return match3Manager_; }
    const std::function<void()>& EndTurnCallback() const { return endTurnCallback_; }
    void SetEndTurnCallback(std::function<void()> callback) { endTurnCallback_ = std::move(callback); }

    int ChaosMana = 0, SunMana = 0, MoonMana = 0, StarMana = 0;
    int ChaosMaxMana = 0, SunMaxMana = 0, MoonMaxMana = 0, StarMaxMana = 0;
    float FireValue = 0, IceValue = 0;
    float FireMaxValue = 100, IceMaxValue = 100;
    int CoinNumber = 0, DiamondNumber = 0;
    bool IsCurrentTurn = false;

    // No event.
    void SetCurrentHp(int value);
    void SetMaxHp(int value) { maxHp_ = value; }
    // Through the "DamageReceived" modifiers aimed at this character, truncated; floored at 0.
    void TakeDamage(int damageNumber) override;
    // The health loss as TakeDamage; the meter rises by the amount before modifiers and the
    // other meter empties.
    void TakeFireDamage(int fireDamage) override;
    void TakeIceDamage(int iceDamage) override;
    // One meter moves, the other empties; no damage, no event.
    void ChangeFireValue(float value);
    void ChangeIceValue(float value);
    // Through the "ManaGain" modifiers, truncated; capped at the pool's maximum.
    void IncreaseManaValue(M3_ManaType type, int value);
    void IncreaseManaValue(int pool, int amount) override { IncreaseManaValue(static_cast<M3_ManaType>(pool), amount); }
    void DecreaseManaValue(M3_ManaType type, int value);
    bool CheckIfEnoughManaToCastSpell(int chaos, int sun, int moon, int star) const;
    float GetManaCountByType(M3_ManaType type) const;
    void Heal(int healPoints);
    // Only in this character's turn.
    void DamageOpponent(int damage);
    // In this character's turn, on a board at rest: every tile of one drawn type is cleared for
    // it. False when nothing could be done.
    bool DestroyTokens();
    // The computer opponent keeps no currency: its coins take half as many from the player.
    void IncreaseCoinNumber(int coin) override;
    void DecreaseCoinNumber(int coin);
    // The computer opponent's diamonds take half as many from the player; never below 0.
    void IncreaseDiamondNumber(int diamond) override;

    M3_StatsTargets statsTargets;
    engine::GameObject* HealthBarHandle() const override { return statsTargets.health.Get(); }
    engine::GameObject* CoinCounter() const override { return statsTargets.coins.Get(); }
    engine::GameObject* DiamondCounter() const override { return statsTargets.diamonds.Get(); }
    engine::GameObject* ManaBarHandle(int pool) const override {
        return pool >= 0 && pool < 4 ? statsTargets.mana[pool].Get() : nullptr;
    }

    // Gives (with the turn's candidates) or takes the turn. On a turn start: the castable
    // spells join the candidates, a hot fire meter burns (a burn that takes the last health
    // ends the turn unplayed), a full ice meter loses the turn; the computer opponent then plays
    // its choice.
    virtual void SetThisCharacterTurn(bool hisTurn, std::vector<CharacterMove>& potentialMoves);

    // --- The computer opponent's choice ---
    // A roll within the configured difficulty bounds: below the core's difficulty the search
    // plays, otherwise a random candidate.
    void ChooseMove(const std::vector<CharacterMove>& potentialMoves);
    // The value of the position three plies deep; the top-level call's best move in nextBestMove.
    // Every candidate keeps its value from the turn's start: the board is not played.
    float AlphaBeta(const std::vector<CharacterMove>& potentialMoves, const std::vector<CharacterMove>& movesTaken,
                    float alpha, float beta, int depth, bool maximizingPlayer,
                    std::optional<CharacterMove>& nextBestMove) const;
    // The moves' priorities with alternating signs, the first added.
    float EvaluationOfTakenMoves(const std::vector<CharacterMove>& moves) const;
    // The autoplay's move for a player: the search's choice among the board moves alone, never
    // chance and never a spell; without a board move the turn ends unplayed.
    void PlaySearchedBoardMove(const std::vector<CharacterMove>& potentialMoves);
    // Any candidate, the last included; a failure ends the turn unplayed.
    void MakeARandomMove(const std::vector<CharacterMove>& potentialMoves);
    float GetPriorityForNodeType(M3_NodeTypeEnum type, int count) const;
    // What the own spells still lack in the pool, a tenth of each such cost.
    float GetManaPriorityFromSpells(M3_ManaType type) const;
    float GetPriorityForTheSpell(M3_SpellTypeEnum type) const;
    float GetPriorityFromPieces(const CharacterMove& move) const;
    // At the end of this character's turn: a meter not fed since cools.
    void CheckPlayerStatus();
    void MakeAMove(const CharacterMove& move) const { move.Invoke(); }

private:
    float SearchFrom(const std::vector<float>& priorities, std::vector<size_t>& left, std::vector<float>& taken, float alpha,
                     float beta, int depth, bool maximizingPlayer, size_t* best) const;
    int* Pool(M3_ManaType type);
    int PoolMax(M3_ManaType type) const;
    static void StateAffected();

    M3_CharacterType match3CharacterType_ = M3_CharacterType::None;
    std::string characterName_;
    int maxHp_ = 100;
    int currentHp_ = 0;
    std::vector<std::shared_ptr<M3_Spell>> spellsForThisCharacter_;
    bool isCurrencyNeed_ = true;
    M3_Character* currentOpponent_ = nullptr;
    std::function<void()> endTurnCallback_;
    M3_GameplayCore* match3Manager_ = nullptr;
    std::map<M3_SpellTypeEnum, std::shared_ptr<M3_Spell>> spellsStorage_;
    bool gotFireDamage_ = false;
    bool gotIceDamage_ = false;
};

}  // namespace Match3
