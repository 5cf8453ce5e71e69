#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "mechanics/match3/M3_Spell.h"

namespace Match3 {

class M3_SpellsSheet;

// Makes each character's spells from the Spells sheet: the costs are read once (Init), and
// every request makes a new spell. The spell actions are not part of the game yet.
class M3_SpellsManager : public engine::Component {
public:
    // Reads the cost of every row of the configuration document's spells sheet.
    void Init();
    // As Init, from the given sheet.
    void TranslateSpellsSheetDataToObjects(const M3_SpellsSheet& sheet);
    // A new spell of that id; none when the Spells sheet has no such row.
    std::shared_ptr<M3_Spell> GetSpellByID(const std::string& spellId) const;
    bool HasSpell(const std::string& spellId) const { return gameSpells_.contains(spellId); }

    // The "<amount>*<pool>" entries of a cost cell as a cost per pool; an unreadable entry is
    // reported and adds nothing.
    static M3_Spell::ManaCosts ParseManaCost(const std::vector<std::string>& manaCostRawStrings);
    // The type named by the id, ignoring case; NONE, reported, for anything else.
    static M3_SpellTypeEnum GetSpellType(const std::string& spellId);

private:
    struct Known {
        std::string name;
        M3_Spell::ManaCosts cost{};
    };
    std::map<std::string, Known> gameSpells_;
};

}  // namespace Match3
