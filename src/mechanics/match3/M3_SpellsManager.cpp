#include "mechanics/match3/M3_SpellsManager.h"

#include <array>
#include <string_view>

#include "content/SheetReader.h"
#include "core/StringExtension.h"
#include "engine/core/Log.h"
#include "mechanics/match3/M3_ConfigSpreadSheet.h"
#include "mechanics/match3/M3_MainManager.h"
#include "mechanics/match3/M3_SpellsSheet.h"

namespace Match3 {

namespace {

constexpr std::array<std::string_view, 17> kSpellTypeNames = {
    "NONE",          "HEAL",    "DAMAGE",      "DESTROY_TOKENS", "SWAP_TOKENS",          "FREEZE",
    "SHUFFLE",       "DESTROY_MANA", "INCREASE_MANA", "DISPERSION", "MIRROR",          "REPLACE_HP",
    "DEFENSE",       "SWAP_TOKENS_ON_CHAOS", "SWAP_TOKENS_ON_MOON", "SWAP_TOKENS_ON_SUN", "SWAP_TOKENS_ON_STAR"};

constexpr char MANA_COST_SEPARATOR = '*';

}  // namespace

void M3_SpellsManager::Init() {
    const M3_ConfigSpreadSheet* document = M3_ConfigSpreadSheet::FromModel();
    if (const M3_SpellsSheet* sheet = document ? document->SpellsSheet() : nullptr) TranslateSpellsSheetDataToObjects(*sheet);
}

void M3_SpellsManager::TranslateSpellsSheetDataToObjects(const M3_SpellsSheet& sheet) {
    gameSpells_.clear();
    for (const auto& [id, row] : sheet.AllRows()) gameSpells_[id] = Known{row.name, ParseManaCost(row.cost)};
}

std::shared_ptr<M3_Spell> M3_SpellsManager::GetSpellByID(const std::string& spellId) const {
    auto it = gameSpells_.find(spellId);
    if (it == gameSpells_.end()) return nullptr;
    auto spell = std::make_shared<M3_Spell>();
    spell->Init(GetSpellType(spellId), spellId, it->second.name, it->second.cost);
    return spell;
}

M3_Spell::ManaCosts M3_SpellsManager::ParseManaCost(const std::vector<std::string>& manaCostRawStrings) {
    M3_Spell::ManaCosts costs{};
    for (const std::string& entry : manaCostRawStrings) {
        const size_t separator = entry.find(MANA_COST_SEPARATOR);
        int amount = 0;
        if (separator == std::string::npos || !Root::SheetReader::TryParseInt(std::string_view(entry).substr(0, separator), amount)) {
            engine::Log::Error("Couldn't retrieve mana cost. Check if the cost column has elements in <number>*<manaId> order!");
            engine::Log::Error("Unreadable cost entry: " + entry);
            continue;
        }
        const M3_ManaType pool = M3_MainManager::GetManaTypeEnum(entry.substr(separator + 1));
        // Two entries for one pool add up.
        costs[static_cast<size_t>(pool)] += amount;
    }
    return costs;
}

M3_SpellTypeEnum M3_SpellsManager::GetSpellType(const std::string& spellId) {
    const std::string lower = Root::StringExtension::ToLowerInvariant(spellId);
    for (size_t i = 0; i < kSpellTypeNames.size(); ++i)
        if (Root::StringExtension::ToLowerInvariant(kSpellTypeNames[i]) == lower) return static_cast<M3_SpellTypeEnum>(i);
    engine::Log::Error("Error on parsing enum spell type: Spell type not found! Type:" + spellId +
                       "\nno spell type has this name");
    return M3_SpellTypeEnum::NONE;
}

}  // namespace Match3
