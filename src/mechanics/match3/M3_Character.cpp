#include "mechanics/match3/M3_Character.h"

#include <algorithm>
#include <cmath>

#include "core/FindCached.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/match3/M3_CONSTANTS.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_MainConfig.h"
#include "mechanics/match3/M3_Managers.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_Spell.h"

namespace Match3 {

namespace {

// The amount through the level's temporary modifiers of parameter aimed at name, truncated.
int Modified(const std::string& parameter, const std::string& name, int amount) {
    const Root::ROOT_BalanceManager* balance = Root::FindCachedOnce<Root::ROOT_BalanceManager>();
    const float value = balance ? balance->ApplyTemporaryModifiers(parameter, name, static_cast<float>(amount))
                                : static_cast<float>(amount);
    return static_cast<int>(value);
}

const M3_MainConfig* MainConfig() {
    const M3_ConfigManager* manager = M3_Managers::ConfigManager();
    return manager ? manager->MainConfig() : nullptr;
}

}  // namespace

void M3_Character::Init(const std::string& cName, int cMaxHp, int cCurHp, int maxChaosMana, int maxSunMana, int maxMoonMana,
                        int maxStarMana, M3_Character* opponent, M3_GameplayCore* manager,
                        std::vector<std::shared_ptr<M3_Spell>> spells, M3_CharacterType characterType) {
    characterName_ = cName.substr(0, cName.find('_'));
    ChaosMaxMana = maxChaosMana;
    SunMaxMana = maxSunMana;
    MoonMaxMana = maxMoonMana;
    StarMaxMana = maxStarMana;
    maxHp_ = cMaxHp;
    SetCurrentHp(cCurHp);
    currentOpponent_ = opponent;
    match3Manager_ = manager;
    spellsForThisCharacter_ = std::move(spells);
    match3CharacterType_ = characterType;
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
    if (M3_EventManager* bus = M3_Managers::EventManager()) bus->OnPlayerStateAffected();
}

void M3_Character::SetCurrentHp(int value) { currentHp_ = std::clamp(value, 0, std::max(0, maxHp_)); }

void M3_Character::TakeDamage(int damageNumber) {
    const int damage = Modified(M3_CONSTANTS::ALL_DAMAGE_RECEIVED_MODIFIER, characterName_, damageNumber);
    currentHp_ = std::max(0, currentHp_ - damage);
    StateAffected();
}

void M3_Character::TakeFireDamage(int fireDamage) {
    TakeDamage(fireDamage);
    FireValue = std::clamp(FireValue + static_cast<float>(fireDamage), 0.0f, FireMaxValue);
    IceValue = 0;
    gotFireDamage_ = true;
    StateAffected();
}

void M3_Character::TakeIceDamage(int iceDamage) {
    TakeDamage(iceDamage);
    IceValue = std::clamp(IceValue + static_cast<float>(iceDamage), 0.0f, IceMaxValue);
    FireValue = 0;
    gotIceDamage_ = true;
    StateAffected();
}

void M3_Character::ChangeFireValue(float value) {
    FireValue = std::clamp(FireValue + value, 0.0f, FireMaxValue);
    IceValue = 0;
}

void M3_Character::ChangeIceValue(float value) {
    IceValue = std::clamp(IceValue + value, 0.0f, IceMaxValue);
    FireValue = 0;
}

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
        type = M3_ManaType::manaChaos;
    }
    *pool = std::min(*pool + amount, PoolMax(type));
    StateAffected();
}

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

void M3_Character::DamageOpponent(int damage) {
    if (IsCurrentTurn && currentOpponent_) currentOpponent_->TakeDamage(damage);
}

bool M3_Character::DestroyTokens() {
    M3_MatchCascade* board = M3_Managers::MatchCascade();
    // Tiles cleared during a cascade would be counted twice.
    if (!IsCurrentTurn || !board || board->IsBoardMoving) return false;
    board->DestroyAllPieceType();
    return true;
}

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
        currentOpponent_->IncreaseDiamondNumber(-diamond / 2);
    }
}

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
    if (FireValue > FireMaxValue * border) TakeDamage(static_cast<int>(std::ceil(FireValue / 25.0f)));
    if (IceValue >= IceMaxValue) {
        IceValue = 0;
        if (endTurnCallback_) endTurnCallback_();
        return;
    }
    // The computer opponent's choice of move is not part of the game yet.
    if (M3_EventManager* bus = M3_Managers::EventManager()) bus->OnTurnStart();
}

void M3_Character::CheckPlayerStatus() {
    const M3_MainConfig* config = MainConfig();
    if (!gotFireDamage_) FireValue *= config ? config->DefaultFireDecreaseValueMultiplier() : 0.33f;
    if (!gotIceDamage_) IceValue *= config ? config->DefaultIceDecreaseValueMultiplier() : 0.33f;
    gotFireDamage_ = false;
    gotIceDamage_ = false;
}

}  // namespace Match3
