/*
 * Appends rows of cells to one text buffer and finds them again through two offset lists. A row
 * number leads through rowStarts_ to a place in ends_, and two neighbouring ends bound the cell's
 * text. Rows "ab","c" and "def" give the text "abcdef", ends 2, 3, 6 and row starts 0, 2.
 */
#include "content/SheetCells.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Root {

void SheetCells::Reserve(size_t cells, size_t textBytes) {
    ends_.reserve(cells);
    text_.reserve(textBytes);
}

void SheetCells::AddRow(SheetRow row) {
    size_t bytes = text_.size();
    // Summed and tested before anything is stored, so a refused row leaves the store as it was.
    for (std::string_view cell : row) bytes += cell.size();
    // Offsets are 32-bit: half the memory of size_t for tables far smaller than 4 GiB.
    if (bytes > std::numeric_limits<uint32_t>::max() || ends_.size() + row.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("sheet text too large");
    // Most sheets are a few dozen rows: start with room for that rather than growing from one.
    if (rowStarts_.empty()) {
        rowStarts_.reserve(32);
        ends_.reserve(std::max(ends_.capacity(), row.size() * 32));
        text_.reserve(std::max(text_.capacity(), bytes * 32));
    }
    // Taken before the cells go in: an empty row shares its start with the next row and so counts
    // zero columns.
    rowStarts_.push_back(static_cast<uint32_t>(ends_.size()));
    for (std::string_view cell : row) {
        text_.append(cell);
        ends_.push_back(static_cast<uint32_t>(text_.size()));
    }
}

size_t SheetCells::Columns(size_t row) const {
    if (row >= rowStarts_.size()) return 0;
    const size_t end = row + 1 < rowStarts_.size() ? rowStarts_[row + 1] : ends_.size();
    return end - rowStarts_[row];
}

std::string_view SheetCells::Cell(size_t row, size_t column) const {
    // Columns is 0 for a row past the end, so this one test guards both indexes used below.
    if (column >= Columns(row)) return {};
    const size_t ix = rowStarts_[row] + column;
    const size_t begin = ix == 0 ? 0 : ends_[ix - 1];
    return std::string_view(text_).substr(begin, ends_[ix] - begin);
}

std::vector<std::string_view> SheetCells::Row(size_t row) const {
    std::vector<std::string_view> out;
    const size_t n = Columns(row);
    out.reserve(n);
    for (size_t c = 0; c < n; ++c) out.push_back(Cell(row, c));
    return out;
}

}  // namespace Root
