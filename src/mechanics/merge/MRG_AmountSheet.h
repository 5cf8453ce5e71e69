#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "mechanics/merge/MRG_MergeSheet.h"

namespace Merge {

// A sheet of two columns, "#id" and "#amount" (an integer, 0 when the cell is none), keyed by
// id: the energy orbs' and the coins' sheets.
template <class Row>
class MRG_AmountSheet : public MRG_MergeSheet<Row> {
public:
    void SetColumnNames(Root::SheetRow columnNames) override {
        const Root::SheetColumn columns[] = {{"#id", &idIx_, true}, {"#amount", &amountIx_, true}};
        this->BindColumns(columnNames, columns);
    }
    void AddRow(Root::SheetRow row) override {
        this->StoreRow(row, [this](Root::SheetRow cells) {
            Row data{this->Text(cells, idIx_), this->Number(cells, amountIx_, 0)};
            std::string key = data.id;
            return std::pair{std::move(key), std::move(data)};
        });
    }

    // Exact comparison of the id.
    const Row* GetPieceById(std::string_view id) const { return this->Find(id); }

protected:
    // Reads the rows here: the subclasses add nothing that the reading needs.
    MRG_AmountSheet(std::string_view text, std::string name, std::string rowReport)
        : MRG_MergeSheet<Row>(std::move(name), std::move(rowReport)) {
        Root::SheetReader::LoadSheet(text, *this, false);
    }

private:
    int idIx_ = -1, amountIx_ = -1;
};

}  // namespace Merge
