#pragma once
#include <array>
#include <string>

#include "mechanics/match3/M3_ManaType.h"
#include "mechanics/match3/M3_SpellTypeEnum.h"

namespace Match3 {

class M3_Character;

// One spell of one character: its id and type, display name and cost in every pool. What is
// here is what a duellist needs of its spells (the cost check); the spell actions are not part
// of the game yet, so no spell casts.
class M3_Spell {
public:
    using ManaCosts = std::array<int, 4>;  // by M3_ManaType

    void Init(M3_SpellTypeEnum type, std::string spellID, std::string nameSpell, ManaCosts manaCost);

    M3_SpellTypeEnum SpellType() const { return spellType_; }
    const std::string& SpellID() const { return spellID_; }
    const std::string& NameSpell() const { return nameSpell_; }
    float GetCostForMana(M3_ManaType type) const;
    const ManaCosts& ManaCost() const { return manaCost_; }

    M3_Character* Caster() const { return caster_; }
    void SetCaster(M3_Character* caster) { caster_ = caster; }
    // Never for the computer opponent; otherwise whether the caster holds the cost in every pool.
    bool CanCast() const;

    // --- Road to the spell actions, which the spells side attaches ---
    // Runs the spell's action for its caster. No spell has an action yet: the cast throws, so
    // the button that asked reports it and no mana is taken.
    void CastSpell() const;

private:
    M3_SpellTypeEnum spellType_ = M3_SpellTypeEnum::NONE;
    std::string spellID_;
    std::string nameSpell_;
    ManaCosts manaCost_{};
    M3_Character* caster_ = nullptr;
};

}  // namespace Match3
