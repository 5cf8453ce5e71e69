#pragma once
#include <string>
#include <string_view>

#include "content/ParametersModifiers.h"
#include "content/Sheet.h"

namespace Root {

// Balance modifiers of one level: "#modifier" names a parameter, or parameter@target; the
// level's column holds the modifier text.
class LevelModifiersSheet : public Sheet {
public:
    static constexpr char LEVEL_MODIFIER_NAME_AND_OBJECT_SEPARATOR = '@';

    LevelModifiersSheet(std::string_view text, const std::string& levelId, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "LevelModifiersSheet"; }

    // Reported and skipped when the value does not parse, or when the target already has a
    // modifier and allowReplacement is false (the first one stays).
    void AddLevelModifier(const std::string& param, const std::string& target, const std::string& value,
                          bool allowReplacement);

    ParametersModifiers levelModifiers;

private:
    std::string _levelId;
    int _modifierIx = -1, _levelIx = -1;
};

}  // namespace Root
