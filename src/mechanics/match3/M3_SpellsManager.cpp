/*
 * Keeps a table of spell names and costs by id and builds spell objects from it on request. Init
 * fills the table from the configuration document, parsing each cost cell into four pool amounts.
 * GetSpellByID then combines a table entry with a type and action from the factory, so it finds
 * nothing until the table is filled.
 */
#include "mechanics/match3/M3_SpellsManager.h"

#include <string_view>

#include "content/SheetReader.h"
#include "engine/core/Log.h"
#include "mechanics/match3/M3_ConfigSpreadSheet.h"
#include "mechanics/match3/M3_MainManager.h"
#include "mechanics/match3/M3_SpellAction.h"
#include "mechanics/match3/M3_SpellsFactory.h"
#include "mechanics/match3/M3_SpellsSheet.h"

namespace Match3 {

namespace {

constexpr char MANA_COST_SEPARATOR = '*';

}  // namespace

void M3_SpellsManager::Init() {
    const M3_ConfigSpreadSheet* document = M3_ConfigSpreadSheet::FromModel();
    // With no document or no spells sheet, the table stays as it was.
    if (const M3_SpellsSheet* sheet = document ? document->SpellsSheet() : nullptr) TranslateSpellsSheetDataToObjects(*sheet);
}

void M3_SpellsManager::TranslateSpellsSheetDataToObjects(const M3_SpellsSheet& sheet) {
    // Reloading starts from empty, so spells that are no longer in the sheet disappear.
    gameSpells_.clear();
    for (const auto& [id, row] : sheet.AllRows()) gameSpells_[id] = Known{row.name, ParseManaCost(row.cost)};
}

std::shared_ptr<M3_Spell> M3_SpellsManager::GetSpellByID(const std::string& spellId) const {
    auto it = gameSpells_.find(spellId);
    // Unknown ids stop here, before the factory would report an unknown type.
    if (it == gameSpells_.end()) return nullptr;
    M3_SpellTypeEnum type = M3_SpellTypeEnum::NONE;
    std::shared_ptr<M3_SpellAction> action = M3_SpellsFactory::CreateSpellAction(spellId, type);
    auto spell = std::make_shared<M3_Spell>();
    spell->Init(type, spellId, it->second.name, std::move(action), it->second.cost);
    return spell;
}

std::vector<M3_ManaCostData> M3_SpellsManager::TranslateManaCost(const std::vector<std::string>& manaCostRawStrings) {
    std::vector<M3_ManaCostData> entries;
    for (const std::string& entry : manaCostRawStrings) {
        const size_t separator = entry.find(MANA_COST_SEPARATOR);
        int amount = 0;
        // For "10*manaChaos" the separator is at 2, so "10" is read as the amount and "manaChaos"
        // becomes the pool name.
        if (separator == std::string::npos || !Root::SheetReader::TryParseInt(std::string_view(entry).substr(0, separator), amount)) {
            engine::Log::Error("Couldn't retrieve mana cost. Check if the cost column has elements in <number>*<manaId> order!");
            engine::Log::Error("Unreadable cost entry: " + entry);
            continue;
        }
        entries.emplace_back(entry.substr(separator + 1), amount);
    }
    return entries;
}

M3_Spell::ManaCosts M3_SpellsManager::ParseManasCostToDictionary(const std::vector<M3_ManaCostData>& manaCostData) {
    M3_Spell::ManaCosts costs{};
    // Amounts of 10 and 5 for the same pool give 15. The pool's enum value indexes the array
    // unchecked, so it must lie between 0 and 3.
    for (const M3_ManaCostData& entry : manaCostData)
        costs[static_cast<size_t>(M3_MainManager::GetManaTypeEnum(entry.manaName))] += entry.manaCost;
    return costs;
}

}  // namespace Match3
