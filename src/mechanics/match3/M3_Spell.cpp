#include "mechanics/match3/M3_Spell.h"

#include <stdexcept>
#include <utility>

#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_SpellAction.h"

namespace Match3 {

void M3_Spell::Init(M3_SpellTypeEnum type, std::string spellID, std::string nameSpell, std::shared_ptr<M3_SpellAction> action,
                    ManaCosts manaCost) {
    spellType = type;
    _spellId = std::move(spellID);
    nameOfSpell = std::move(nameSpell);
    _spellAction = std::move(action);
    _manaCost = manaCost;
}

float M3_Spell::GetCostForMana(M3_ManaType type) const {
    const auto index = static_cast<size_t>(type);
    return index < _manaCost.size() ? static_cast<float>(_manaCost[index]) : 0.0f;
}

bool M3_Spell::CanCast() const {
    if (!_characterToCast || _characterToCast->Type() == M3_CharacterType::AI) return false;
    return _characterToCast->CheckIfEnoughManaToCastSpell(_manaCost[0], _manaCost[1], _manaCost[2], _manaCost[3]);
}

void M3_Spell::CastSpell() {
    if (!_spellAction) throw std::logic_error("spell " + _spellId + " has no action");
    // A button pressed twice or a stale move must not act for free or for the computer.
    if (!CanCast()) return;
    _spellAction->InvokeMainAction(*_characterToCast, [weak = weak_from_this()] {
        if (std::shared_ptr<M3_Spell> spell = weak.lock()) spell->SpendManaOnSpellUsage();
    });
}

void M3_Spell::SpendManaOnSpellUsage() {
    if (!_characterToCast) return;
    for (const M3_ManaType pool : {M3_ManaType::manaChaos, M3_ManaType::manaSun, M3_ManaType::manaMoon, M3_ManaType::manaStar})
        _characterToCast->DecreaseManaValue(pool, _manaCost[static_cast<size_t>(pool)]);
}

}  // namespace Match3
