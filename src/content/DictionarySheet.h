#pragma once
#include <string>
#include <string_view>

#include "core/InsertionOrderedMap.h"
#include "content/Sheet.h"

namespace Root {

// Columns #id and #value: id to value, both exactly as written.
class DictionarySheet : public Sheet {
public:
    DictionarySheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { rows.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "DictionarySheet"; }

    const std::string* Find(const std::string& id) const {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
    }

    InsertionOrderedMap<std::string, std::string> rows;

protected:
    // For subclasses that parse after setting up their own fields.
    explicit DictionarySheet(std::string name) : Sheet(std::move(name)) {}
    void Parse(std::string_view text);

    int _idIx = -1;
    int _valueIx = -1;
};

}  // namespace Root
