#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Root {

// A set that iterates in the order its members were added, so a saved slot reads back and
// writes again unchanged. Sizes here are small (tens of ids); lookups are linear.
template <class T>
class InsertionOrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // True when the value was not there before.
    bool Add(const T& value) {
        if (Contains(value)) return false;
        items_.push_back(value);
        return true;
    }
    bool Contains(const T& value) const { return std::find(items_.begin(), items_.end(), value) != items_.end(); }
    bool Remove(const T& value) { return std::erase(items_, value) > 0; }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    void Clear() { items_.clear(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    bool operator==(const InsertionOrderedSet&) const = default;

private:
    std::vector<T> items_;
};

}  // namespace Root
