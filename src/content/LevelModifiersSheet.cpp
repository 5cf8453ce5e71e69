/*
 * Collects the balance modifiers of a single level out of a table that has one column per level.
 * SetColumnNames finds the name column and the level's own column, AddRow splits a name into
 * parameter and target, and AddLevelModifier parses the value and files it under both. Problems
 * are reported and cost only the row concerned.
 */
#include "content/LevelModifiersSheet.h"

#include "content/BalanceParameterModifier.h"
#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

// The stored id keeps its "#", so level "12" looks for the heading "#12". It must be set before
// LoadSheet runs, because SetColumnNames reads it.
LevelModifiersSheet::LevelModifiersSheet(std::string_view text, const std::string& levelId, std::string name)
    : Sheet(std::move(name)), _levelId("#" + levelId) {
    SheetReader::LoadSheet(text, *this, false);
}

void LevelModifiersSheet::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {{"#modifier", &_modifierIx}, {_levelId, &_levelIx}};
    BindColumns(columnNames, columns);
    if (_modifierIx < 0) ROOT_DebugManager::PromptWarning("Missing column #modifier in LevelModifiers for: " + _levelId + ".");
    if (_levelIx < 0) ROOT_DebugManager::PromptWarning("Could not read LevelModifiers for level: " + _levelId + ".");
}

void LevelModifiersSheet::AddRow(SheetRow row) {
    // With either column missing, already warned about once, every row is passed over.
    if (_modifierIx < 0 || _levelIx < 0) return;
    const std::string value = SheetReader::Trim(SheetReader::ValueOrNull(row, _levelIx));
    const std::string name(SheetReader::ValueOrNull(row, _modifierIx));
    std::string param = name, target;
    // "speed@boss" gives parameter "speed" and target "boss"; plain "speed" keeps the empty
    // target, which stands for all objects; "a@b@c" is refused.
    if (const size_t at = name.find(LEVEL_MODIFIER_NAME_AND_OBJECT_SEPARATOR); at != std::string::npos) {
        if (name.find(LEVEL_MODIFIER_NAME_AND_OBJECT_SEPARATOR, at + 1) != std::string::npos) {
            ROOT_DebugManager::PromptWarning("Could not parse level modifier name: " + name + " for level: " + _levelId);
            return;
        }
        if (value.empty()) {
            ROOT_DebugManager::LogWarning("Level modifier value is empty: " + name + " for level: " + _levelId);
            return;
        }
        param = name.substr(0, at);
        target = name.substr(at + 1);
    }
    AddLevelModifier(param, target, value, false);
}

void LevelModifiersSheet::AddLevelModifier(const std::string& param, const std::string& target, const std::string& value,
                                           bool allowReplacement) {
    auto modifier = std::make_shared<BalanceParameterModifier>(param, target);
    if (!modifier->ParseValue(value)) {
        ROOT_DebugManager::PromptWarning("Could not parse level modifier value: " + value + " for level: " + _levelId);
        return;
    }
    // Reached only with a parsed modifier, so a bad value leaves no empty entry behind for its
    // parameter.
    auto& targets = levelModifiers[param];
    if (targets.contains(target) && !allowReplacement) {
        ROOT_DebugManager::PromptWarning("Level modifier already exists: " + param + "@" + target + " for level: " + _levelId);
        return;
    }
    targets[target] = std::move(modifier);
}

}  // namespace Root
