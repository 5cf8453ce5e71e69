#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Sheet.h"

namespace Root {

// The cells of a sheet in one text buffer. Cells are kept as offsets into the buffer, not as
// pointers, so a copy or a move of the store reads its own text. A view handed out is valid
// while its store lives and takes no further row (tables are filled once, then read).
class SheetCells {
public:
    // Room for the cells and their text, so filling does not reallocate.
    void Reserve(size_t cells, size_t textBytes);
    // Appends one row of cells, copied.
    void AddRow(SheetRow row);

    size_t Rows() const { return rowStarts_.size(); }
    size_t Columns(size_t row) const;
    // "" outside the row or the store.
    std::string_view Cell(size_t row, size_t column) const;
    // Every cell of one row, as views into this store.
    std::vector<std::string_view> Row(size_t row) const;

private:
    std::string text_;
    std::vector<uint32_t> ends_;       // end of each cell in text_; a cell starts where the previous ends
    std::vector<uint32_t> rowStarts_;  // index in ends_ of each row's first cell
};

}  // namespace Root
