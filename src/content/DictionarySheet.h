#pragma once
#include <string>
#include <string_view>

#include "core/InsertionOrderedMap.h"
#include "content/Sheet.h"

namespace Root {

// Columns #id and #value: id to value, both exactly as written, as views of the table's cells.
class DictionarySheet : public Sheet {
public:
    DictionarySheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { rows.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "DictionarySheet"; }

    const std::string_view* Find(std::string_view id) const {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
    }

    InsertionOrderedMap<std::string_view, std::string_view> rows;

protected:
    // For subclasses that parse after setting up their own fields.
    explicit DictionarySheet(std::string name) : Sheet(std::move(name)) {}
    void Parse(std::string_view text);

    int _idIx = -1;
    int _valueIx = -1;
};

}  // namespace Root
