#pragma once
#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace Root {

// A set that iterates in the order its members were added, so a saved slot reads back and
// writes again unchanged. Past a few members, membership goes through a hash index, so
// adding many is linear; removing shifts the members behind and is linear.
template <class T>
class InsertionOrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // True when the value was not there before.
    bool Add(const T& value) {
        if (Contains(value)) return false;
        items_.push_back(value);
        if (!index_.empty()) index_.insert(value);
        else if (items_.size() > kLinearLimit) index_.insert(items_.begin(), items_.end());
        return true;
    }
    bool Contains(const T& value) const {
        if (index_.empty()) return std::find(items_.begin(), items_.end(), value) != items_.end();
        return index_.contains(value);
    }
    bool Remove(const T& value) {
        if (std::erase(items_, value) == 0) return false;
        if (items_.size() <= kLinearLimit) index_.clear();
        else index_.erase(value);
        return true;
    }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    // The same members in the same order.
    bool operator==(const InsertionOrderedSet& other) const { return items_ == other.items_; }

private:
    // Up to this many members a scan beats hashing and saves the index's memory.
    static constexpr size_t kLinearLimit = 8;

    std::vector<T> items_;
    std::unordered_set<T> index_;  // empty while there are kLinearLimit members or fewer
};

}  // namespace Root
