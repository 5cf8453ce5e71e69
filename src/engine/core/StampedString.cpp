/*
 * Changes a text together with the stamp that caches compare. Assignments first compare the new
 * text with the held one: equal text leaves the stamp alone, and different text brings either the
 * source's stamp or a fresh one, with 0 for the empty text.
 */
#include "engine/core/StampedString.h"

#include <atomic>
#include <ostream>

namespace engine {

uint64_t StampedString::NextStamp() {
    // Shared by every field: a stamp names one value wherever it was copied to.
    static std::atomic<uint64_t> last{0};
    // The count starts at 0 and the result is one higher, so the first stamp is 1 and 0 stays free
    // for the empty text.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

StampedString::StampedString(StampedString&& other) noexcept : value_(std::move(other.value_)), stamp_(other.stamp_) {
    // A moved-from string has unspecified contents, so the source is emptied to match its stamp of
    // 0.
    other.value_.clear();
    other.stamp_ = 0;
}

StampedString& StampedString::operator=(const StampedString& other) {
    if (this != &other && !(*this == other)) {
        value_ = other.value_;
        stamp_ = other.stamp_;
    }
    return *this;
}

StampedString& StampedString::operator=(StampedString&& other) noexcept {
    if (this == &other) return *this;
    // Equal text under another stamp keeps this field's own stamp, so whatever was cached under it
    // still holds. The source is emptied either way.
    if (!(*this == other)) {
        value_ = std::move(other.value_);
        stamp_ = other.stamp_;
    }
    other.value_.clear();
    other.stamp_ = 0;
    return *this;
}

StampedString& StampedString::operator=(std::string&& value) {
    if (value_ != value) {
        value_ = std::move(value);
        stamp_ = value_.empty() ? 0 : NextStamp();
    }
    return *this;
}

StampedString& StampedString::Assign(std::string_view value) {
    if (value_ != value) {
        value_.assign(value);
        stamp_ = value_.empty() ? 0 : NextStamp();
    }
    return *this;
}

StampedString& StampedString::operator+=(std::string_view tail) {
    if (!tail.empty()) {
        value_.append(tail);
        stamp_ = NextStamp();
    }
    return *this;
}

std::ostream& operator<<(std::ostream& out, const StampedString& text) { return out << text.str(); }

}  // namespace engine
