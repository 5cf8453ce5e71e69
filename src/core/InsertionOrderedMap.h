#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Root {

// Keyed sheet rows: iteration follows the order keys were first added (sheet order), and
// replacing the value of a key keeps its place. Consumers rely on that order.
template <class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<std::string, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Adds the key, or replaces its value in place.
    V& Set(const std::string& key, V value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(key, std::move(value));
            return entries_.back().second;
        }
        entries_[it->second].second = std::move(value);
        return entries_[it->second].second;
    }
    // False, changing nothing, when the key is already there.
    bool TryAdd(const std::string& key, V value) {
        if (index_.contains(key)) return false;
        Set(key, std::move(value));
        return true;
    }
    const V* Find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const std::string& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const std::string& key) const { return index_.contains(key); }
    // Position of the key in sheet order, or -1.
    int IndexOf(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? -1 : static_cast<int>(it->second);
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(entries_.size());
        for (auto& e : entries_) keys.push_back(e.first);
        return keys;
    }
    void Reserve(size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const Entry& At(size_t i) const { return entries_.at(i); }
    // Values may change in place; keys never do, so the index stays right.
    template <class F>
    void ForEachValue(F f) {
        for (auto& e : entries_) f(e.second);
    }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace Root
