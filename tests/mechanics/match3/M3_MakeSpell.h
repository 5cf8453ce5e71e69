#pragma once
#include <memory>
#include <string>
#include <utility>

#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_Spell.h"
#include "mechanics/match3/M3_SpellsFactory.h"

namespace Match3Test {

// A spell of that id as the spells manager makes it (its type's action), owned by caster.
inline std::shared_ptr<Match3::M3_Spell> MakeSpell(Match3::M3_Character& caster, const std::string& id,
                                                   Match3::M3_Spell::ManaCosts cost = {}) {
    Match3::M3_SpellTypeEnum type = Match3::M3_SpellTypeEnum::NONE;
    auto action = Match3::M3_SpellsFactory::CreateSpellAction(id, type);
    auto spell = std::make_shared<Match3::M3_Spell>();
    spell->Init(type, id, id, std::move(action), cost);
    spell->AttachCharacterToCast(&caster);
    return spell;
}

}  // namespace Match3Test
