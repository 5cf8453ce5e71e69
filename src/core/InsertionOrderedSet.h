#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/HashPlaces.h"

namespace Root {

// A set that iterates in the order its members were added, so a saved slot reads back and
// writes again unchanged. Past a few members, membership goes through a hash index
// (HashPlaces), so adding many is linear; removing shifts the members behind and is linear.
template <class T>
class InsertionOrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // True when the value was not there before.
    bool Add(const T& value) {
        uint32_t hash = 0;
        if (places_.Find(value, items_.size(), ItemAt(), hash) != HashPlaces<T>::kNone) return false;
        items_.push_back(value);
        places_.Added(items_.size(), ItemAt(), hash);
        return true;
    }
    bool Contains(const T& value) const { return places_.Find(value, items_.size(), ItemAt()) != HashPlaces<T>::kNone; }
    bool Remove(const T& value) {
        if (std::erase(items_, value) == 0) return false;
        places_.Rebuild(items_.size(), ItemAt());
        return true;
    }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    void Clear() {
        items_.clear();
        places_.Clear();
    }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    // The same members in the same order.
    bool operator==(const InsertionOrderedSet& other) const { return items_ == other.items_; }

private:
    auto ItemAt() const {
        return [this](size_t place) -> const T& { return items_[place]; };
    }

    std::vector<T> items_;
    HashPlaces<T> places_;
};

}  // namespace Root
