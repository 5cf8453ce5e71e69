/*
 * Fills the table of producers from a sheet's text. The constructor passes the text to the sheet
 * reader, which reports back through SetColumnNames and AddRow. The names set the column indices
 * that AddRow reads its cells by, so they have to arrive before the first row.
 */
#include "mechanics/merge/MRG_ProductableItemsSheet.h"

namespace Merge {

MRG_ProductablePiecesSheet::MRG_ProductablePiecesSheet(std::string_view text, std::string name)
    : MRG_MergeSheet(std::move(name), "Couldn't read ProductableSheet row (") {
    // In the constructor's body the base and the index fields are already set up, so the loader
    // can call this class's overrides.
    Root::SheetReader::LoadSheet(text, *this, false);
}

void MRG_ProductablePiecesSheet::SetColumnNames(Root::SheetRow columnNames) {
    const Root::SheetColumn columns[] = {
        {"#id", &idIx_, true},
        {"#itemsToProduct", &itemsIx_, true},
        {"#produceDuration", &durationIx_, true},
        {"#amount", &amountIx_, true},
        {"#lifes", &lifesIx_, true},
    };
    BindColumns(columnNames, columns);
}

void MRG_ProductablePiecesSheet::AddRow(Root::SheetRow row) {
    StoreRow(row, [this](Root::SheetRow cells) {
        MRG_ProductablePiecesSheetData data;
        data.id = Text(cells, idIx_);
        data.itemsToProduct = Root::SheetReader::BuildArrayOfStrings(cells, itemsIx_);
        // The sheets' own number format ("." the decimal point), whatever the process locale.
        float duration = 0.0f;
        // A blank or unreadable cell gives 0, which still selects the tap mode; a negative number
        // has to be written out.
        data.produceDuration =
            Root::StringExtension::TryParseFloat(Root::SheetReader::ValueOrNull(cells, durationIx_), duration) ? duration
                                                                                                                : 0.0f;
        data.amount = Text(cells, amountIx_);
        data.lifes = Number(cells, lifesIx_, MRG_ProductablePiecesSheetData::DEFAULT_LIFES_AMOUNT);
        // Copied before the record is moved into the pair, which would leave data.id unspecified.
        std::string key = data.id;
        return std::pair{std::move(key), std::move(data)};
    });
}

}  // namespace Merge
