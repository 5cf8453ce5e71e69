#pragma once
#include <memory>
#include <string>

#include "mechanics/match3/M3_SpellTypeEnum.h"

namespace Match3 {

class M3_SpellAction;

// Maps a spell id to its type and a new action of its kind.
class M3_SpellsFactory {
public:
    // None for a type without an action (spellType still says which type it is).
    static std::shared_ptr<M3_SpellAction> CreateSpellAction(const std::string& id, M3_SpellTypeEnum& spellType);
    // The type named by the text, ignoring case; NONE, reported, for anything else.
    static M3_SpellTypeEnum GetSpellTypeEnum(const std::string& type);
};

}  // namespace Match3
