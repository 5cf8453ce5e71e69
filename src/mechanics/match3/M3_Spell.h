#pragma once
#include <array>
#include <memory>
#include <string>

#include "mechanics/match3/M3_ManaType.h"
#include "mechanics/match3/M3_SpellTypeEnum.h"

namespace Match3 {

class M3_Character;
class M3_SpellAction;

// One spell of one character: its id and type, display name, cost in every pool and action.
// Spells are shared (the spells manager makes them so): a cast that waits for the player's
// pick of a tile type keeps only a weak hold on its spell.
class M3_Spell : public std::enable_shared_from_this<M3_Spell> {
public:
    using ManaCosts = std::array<int, 4>;  // by M3_ManaType

    void Init(M3_SpellTypeEnum type, std::string spellID, std::string nameSpell, std::shared_ptr<M3_SpellAction> action,
              ManaCosts manaCost);

    const std::string& ID() const { return _spellId; }
    M3_SpellTypeEnum SpellType() const { return spellType; }
    const std::string& NameOfSpell() const { return nameOfSpell; }
    const ManaCosts& ManaCost() const { return _manaCost; }
    bool HasAction() const { return _spellAction != nullptr; }
    float GetCostForMana(M3_ManaType type) const;

    M3_Character* Caster() const { return _characterToCast; }
    void AttachCharacterToCast(M3_Character* character) { _characterToCast = character; }
    // Never for the computer opponent; otherwise whether the caster holds the cost in every pool.
    bool CanCast() const;
    // Runs the action for the caster; the cost is taken only once the action has acted, so a
    // cast that could not act (or is not castable) costs nothing. Throws std::logic_error for a
    // spell without an action.
    void CastSpell();
    // Every pool loses its cost, floored at 0.
    void SpendManaOnSpellUsage();

private:
    std::string _spellId;
    M3_SpellTypeEnum spellType = M3_SpellTypeEnum::NONE;
    std::shared_ptr<M3_SpellAction> _spellAction;
    std::string nameOfSpell;
    ManaCosts _manaCost{};
    M3_Character* _characterToCast = nullptr;
};

}  // namespace Match3
