/*
 * Holds a spell's identity and costs, and answers from its caster's mana whether it can be cast.
 */
#include "mechanics/match3/M3_Spell.h"

#include <stdexcept>

#include "mechanics/match3/M3_Character.h"

namespace Match3 {

void M3_Spell::Init(M3_SpellTypeEnum type, std::string spellID, std::string nameSpell, ManaCosts manaCost) {
    spellType_ = type;
    spellID_ = std::move(spellID);
    nameSpell_ = std::move(nameSpell);
    manaCost_ = manaCost;
}

float M3_Spell::GetCostForMana(M3_ManaType type) const {
    const auto index = static_cast<size_t>(type);
    // A type past the four pools, such as 4, costs 0 instead of reading outside the array.
    return index < manaCost_.size() ? static_cast<float>(manaCost_[index]) : 0.0f;
}

bool M3_Spell::CanCast() const {
    // A spell needs its caster set first; until then it is not castable.
    if (!caster_ || caster_->Type() == M3_CharacterType::AI) return false;
    return caster_->CheckIfEnoughManaToCastSpell(manaCost_[0], manaCost_[1], manaCost_[2], manaCost_[3]);
}

void M3_Spell::CastSpell() const { throw std::logic_error("spell " + spellID_ + " has no action"); }

}  // namespace Match3
