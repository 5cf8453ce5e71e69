#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "mechanics/match3/M3_ManaCostData.h"
#include "mechanics/match3/M3_Spell.h"

namespace Match3 {

class M3_SpellsSheet;

// Makes each character's spells from the Spells sheet: the costs are read once (Init), and
// every request makes a new spell with a new action of its type.
class M3_SpellsManager : public engine::Component {
public:
    // Reads the cost of every row of the configuration document's spells sheet.
    void Init();
    // As Init, from the given sheet.
    void TranslateSpellsSheetDataToObjects(const M3_SpellsSheet& sheet);
    // A new spell of that id; none when the Spells sheet has no such row.
    std::shared_ptr<M3_Spell> GetSpellByID(const std::string& spellId) const;
    bool HasSpell(const std::string& spellId) const { return gameSpells_.contains(spellId); }

    // The "<amount>*<pool>" entries of a cost cell; an unreadable entry is reported and skipped.
    static std::vector<M3_ManaCostData> TranslateManaCost(const std::vector<std::string>& manaCostRawStrings);
    // Every pool, 0 where no entry names it; two entries for one pool add up.
    static M3_Spell::ManaCosts ParseManasCostToDictionary(const std::vector<M3_ManaCostData>& manaCostData);
    // Both of the above.
    static M3_Spell::ManaCosts ParseManaCost(const std::vector<std::string>& manaCostRawStrings) {
        return ParseManasCostToDictionary(TranslateManaCost(manaCostRawStrings));
    }

private:
    struct Known {
        std::string name;
        M3_Spell::ManaCosts cost{};
    };
    std::map<std::string, Known> gameSpells_;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_SpellsManager> : FoundIncludingInactive<Match3::M3_SpellsManager> {};

}  // namespace Root
