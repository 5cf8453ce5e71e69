#include "content/SheetCells.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Root {

namespace {

// Offsets are 32-bit: half the memory of size_t for tables far smaller than 4 GiB.
void CheckFits(size_t bytes, size_t cells) {
    if (bytes > std::numeric_limits<uint32_t>::max() || cells > std::numeric_limits<uint32_t>::max())
        throw std::length_error("sheet text too large");
}

}  // namespace

SheetCells::SheetCells(const SheetCells& other) : ends_(other.ends_), rowStarts_(other.rowStarts_) {
    ReserveText(other.size_);
    if (other.size_ > 0) std::memcpy(text_.get(), other.text_.get(), other.size_);
    size_ = other.size_;
}

SheetCells& SheetCells::operator=(const SheetCells& other) {
    if (this != &other) *this = SheetCells(other);
    return *this;
}

SheetCells::SheetCells(SheetCells&& other) noexcept
    : text_(std::move(other.text_)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      ends_(std::move(other.ends_)),
      rowStarts_(std::move(other.rowStarts_)) {
    other.ends_.clear();
    other.rowStarts_.clear();
}

SheetCells& SheetCells::operator=(SheetCells&& other) noexcept {
    if (this == &other) return *this;
    text_ = std::move(other.text_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    ends_ = std::move(other.ends_);
    rowStarts_ = std::move(other.rowStarts_);
    other.ends_.clear();
    other.rowStarts_.clear();
    return *this;
}

void SheetCells::ReserveText(size_t bytes) {
    if (capacity_ - size_ >= bytes && text_) return;
    const size_t capacity = std::max(size_ + bytes, capacity_ * 2);
    auto grown = std::make_unique_for_overwrite<char[]>(std::max<size_t>(capacity, 1));
    if (size_ > 0) std::memcpy(grown.get(), text_.get(), size_);
    text_ = std::move(grown);
    capacity_ = std::max<size_t>(capacity, 1);
}

void SheetCells::Reserve(size_t cells, size_t textBytes) {
    ends_.reserve(ends_.size() + cells);
    ReserveText(textBytes);
}

void SheetCells::AddRow(SheetRow row) {
    size_t bytes = 0;
    for (std::string_view cell : row) bytes += cell.size();
    CheckFits(size_ + bytes, ends_.size() + row.size());
    // Most sheets are a few dozen rows: start with room for that rather than growing from one.
    if (rowStarts_.empty()) {
        rowStarts_.reserve(32);
        ends_.reserve(std::max(ends_.capacity(), row.size() * 32));
        ReserveText(std::max(capacity_ - size_, bytes * 32));
    }
    ReserveText(bytes);
    rowStarts_.push_back(static_cast<uint32_t>(ends_.size()));
    for (std::string_view cell : row) {
        if (!cell.empty()) std::memcpy(text_.get() + size_, cell.data(), cell.size());
        size_ += cell.size();
        ends_.push_back(static_cast<uint32_t>(size_));
    }
}

void SheetCells::TakeRows(std::span<std::string_view> cells, std::span<const size_t> rowEnds) {
    size_t bytes = 0;
    for (std::string_view cell : cells) bytes += cell.size();
    CheckFits(size_ + bytes, ends_.size() + cells.size());
    ReserveText(bytes);
    ends_.reserve(ends_.size() + cells.size());
    rowStarts_.reserve(rowStarts_.size() + rowEnds.size());
    size_t row = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        while (row < rowEnds.size() && (row == 0 ? 0 : rowEnds[row - 1]) == i) {
            rowStarts_.push_back(static_cast<uint32_t>(ends_.size()));
            ++row;
        }
        std::string_view& cell = cells[i];
        char* copy = text_.get() + size_;
        if (!cell.empty()) std::memcpy(copy, cell.data(), cell.size());
        size_ += cell.size();
        ends_.push_back(static_cast<uint32_t>(size_));
        cell = std::string_view(copy, cell.size());
    }
    // Rows without cells at the end.
    for (; row < rowEnds.size(); ++row) rowStarts_.push_back(static_cast<uint32_t>(ends_.size()));
}

size_t SheetCells::Columns(size_t row) const {
    if (row >= rowStarts_.size()) return 0;
    const size_t end = row + 1 < rowStarts_.size() ? rowStarts_[row + 1] : ends_.size();
    return end - rowStarts_[row];
}

std::string_view SheetCells::Cell(size_t row, size_t column) const {
    if (column >= Columns(row)) return {};
    const size_t ix = rowStarts_[row] + column;
    const size_t begin = ix == 0 ? 0 : ends_[ix - 1];
    return Text().substr(begin, ends_[ix] - begin);
}

std::vector<std::string_view> SheetCells::Row(size_t row) const {
    std::vector<std::string_view> out;
    const size_t n = Columns(row);
    out.reserve(n);
    for (size_t c = 0; c < n; ++c) out.push_back(Cell(row, c));
    return out;
}

}  // namespace Root
