#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Root {

// A map from text keys that iterates in insertion order, as saved progress is written and read.
// Sizes here are small (levels of a story, achievements); lookups are linear.
template <class V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator find(const std::string& key) {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == key) return it;
        return items_.end();
    }
    const_iterator find(const std::string& key) const {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == key) return it;
        return items_.end();
    }
    bool contains(const std::string& key) const { return find(key) != items_.end(); }
    // A new key goes to the end; an existing one keeps its place.
    V& operator[](const std::string& key) {
        auto it = find(key);
        if (it != items_.end()) return it->second;
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    std::pair<iterator, bool> emplace(const std::string& key, V value) {
        auto it = find(key);
        if (it != items_.end()) return {it, false};
        items_.emplace_back(key, std::move(value));
        return {items_.end() - 1, true};
    }
    bool erase(const std::string& key) {
        auto it = find(key);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    const value_type& front() const { return items_.front(); }
    const value_type& back() const { return items_.back(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    auto rbegin() { return items_.rbegin(); }
    auto rend() { return items_.rend(); }
    auto rbegin() const { return items_.rbegin(); }
    auto rend() const { return items_.rend(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> items_;
};

}  // namespace Root
