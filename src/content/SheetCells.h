#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Root {

// One row of a sheet file as its cells. The span lives only during the call that gets it; the
// views in it point into the reading table's own copy of the cells (Sheet::Cells) and live as
// long as that table.
using SheetRow = std::span<const std::string_view>;

// The cells of a sheet in one text buffer. Cells are kept as offsets into the buffer, not as
// pointers, so a copy of the store reads its own text. A move hands the buffer over as it is,
// so views into the source read the moved-to store. A view handed out is valid while its
// store (or the store it was moved to) lives and takes no further row: tables are filled
// once, then read.
class SheetCells {
public:
    SheetCells() = default;
    SheetCells(const SheetCells& other);
    SheetCells& operator=(const SheetCells& other);
    SheetCells(SheetCells&& other) noexcept;
    SheetCells& operator=(SheetCells&& other) noexcept;
    ~SheetCells() = default;

    // Room for the cells and their text, so filling does not reallocate.
    void Reserve(size_t cells, size_t textBytes);
    // Appends one row of cells, copied.
    void AddRow(SheetRow row);
    // Appends the rows whose cells end at rowEnds (the last end is cells.size()), copied in
    // one go, and points every view at its copy here.
    void TakeRows(std::span<std::string_view> cells, std::span<const size_t> rowEnds);

    size_t Rows() const { return rowStarts_.size(); }
    size_t Columns(size_t row) const;
    // "" outside the row or the store.
    std::string_view Cell(size_t row, size_t column) const;
    // Every cell of one row, as views into this store.
    std::vector<std::string_view> Row(size_t row) const;

private:
    // Room for at least bytes more characters; moves the text when it must grow.
    void ReserveText(size_t bytes);
    std::string_view Text() const { return {text_.get(), size_}; }

    // A plain buffer, not a string: a short string's characters would move with a moved store.
    std::unique_ptr<char[]> text_;
    size_t size_ = 0;
    size_t capacity_ = 0;
    std::vector<uint32_t> ends_;       // end of each cell in text_; a cell starts where the previous ends
    std::vector<uint32_t> rowStarts_;  // index in ends_ of each row's first cell
};

}  // namespace Root
