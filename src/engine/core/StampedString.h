#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

// A text field that tells caches when it changed. Every assignment of a different value takes
// a stamp no other value has had; assigning the same value keeps it; the empty text is stamp 0.
// So two equal stamps mean equal characters, and a kept layout is checked in O(1) a frame.
// The value is only ever changed through this class, so no writer can forget the stamp.
class StampedString {
public:
    StampedString() = default;
    explicit StampedString(std::string value) : value_(std::move(value)), stamp_(value_.empty() ? 0 : NextStamp()) {}
    explicit StampedString(std::string_view value) : StampedString(std::string(value)) {}
    explicit StampedString(const char* value) : StampedString(std::string(value)) {}
    StampedString(const StampedString&) = default;
    StampedString(StampedString&& other) noexcept;
    StampedString& operator=(const StampedString& other);
    StampedString& operator=(StampedString&& other) noexcept;

    StampedString& operator=(std::string&& value);
    StampedString& operator=(const std::string& value) { return Assign(value); }
    StampedString& operator=(std::string_view value) { return Assign(value); }
    StampedString& operator=(const char* value) { return Assign(value); }
    StampedString& operator+=(std::string_view tail);
    void clear() { Assign({}); }

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }
    size_t size() const { return value_.size(); }
    uint64_t Stamp() const { return stamp_; }

    friend bool operator==(const StampedString& a, const StampedString& b) {
        return a.stamp_ == b.stamp_ || a.value_ == b.value_;
    }
    friend bool operator==(const StampedString& a, std::string_view b) { return a.value_ == b; }
    friend bool operator==(const StampedString& a, const std::string& b) { return a.value_ == b; }
    friend bool operator==(const StampedString& a, const char* b) { return a.value_ == b; }

private:
    StampedString& Assign(std::string_view value);
    static uint64_t NextStamp();
    std::string value_;
    uint64_t stamp_ = 0;
};

std::ostream& operator<<(std::ostream& out, const StampedString& text);

}  // namespace engine
