#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "core/HashPlaces.h"

namespace Root {

// A map that iterates in the order keys were first added; replacing a value keeps its place.
// Sheets, saved progress and the save files' JSON objects rely on that order.
//
// Lookups go through a hash index (HashPlaces) once the map outgrows a few entries, so
// filling it is linear; small maps (most JSON objects) are searched in place and carry no
// index. Erasing shifts the entries behind it and rebuilds the index: linear. Keys must not
// be changed through iterators: the index would no longer find them.
//
// The trailing parameters are ignored; they let the map stand in as a JSON object type.
template <class Key, class T, class... Unused>
class InsertionOrderedMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using key_compare = detail::KeyEqual<Key>;  // what JSON lookups by text compare with
    using value_type = std::pair<Key, T>;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using Container = std::vector<value_type>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using reverse_iterator = typename Container::reverse_iterator;
    using const_reverse_iterator = typename Container::const_reverse_iterator;

    InsertionOrderedMap() = default;
    template <class InputIt>
    InsertionOrderedMap(InputIt first, InputIt last) {
        insert(first, last);
    }
    InsertionOrderedMap(std::initializer_list<value_type> items) { insert(items.begin(), items.end()); }

    // --- Lookup ---
    template <class K>
    iterator find(const K& key) {
        const size_t at = Position(key);
        return at == kNone ? entries_.end() : entries_.begin() + static_cast<difference_type>(at);
    }
    template <class K>
    const_iterator find(const K& key) const {
        const size_t at = Position(key);
        return at == kNone ? entries_.end() : entries_.begin() + static_cast<difference_type>(at);
    }
    iterator find(const Key& key) { return find<Key>(key); }
    const_iterator find(const Key& key) const { return find<Key>(key); }
    template <class K>
    bool contains(const K& key) const {
        return Position(key) != kNone;
    }
    template <class K>
    size_type count(const K& key) const {
        return contains(key) ? 1 : 0;
    }
    // Place of the key in insertion order, or -1.
    template <class K>
    difference_type index_of(const K& key) const {
        const size_t at = Position(key);
        return at == kNone ? -1 : static_cast<difference_type>(at);
    }
    template <class K>
    T& at(const K& key) {
        auto it = find(key);
        if (it == entries_.end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
    const T& at(const K& key) const {
        auto it = find(key);
        if (it == entries_.end()) throw std::out_of_range("key not found");
        return it->second;
    }
    std::vector<Key> keys() const {
        std::vector<Key> out;
        out.reserve(entries_.size());
        for (auto& e : entries_) out.push_back(e.first);
        return out;
    }

    // --- Adding ---
    // A new key goes to the end with a default value; an existing one keeps its place.
    T& operator[](const Key& key) { return try_emplace(key).first->second; }
    T& operator[](Key&& key) { return try_emplace(std::move(key)).first->second; }
    // Adds the key with a value built from args unless the key is there; never overwrites.
    template <class K, class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        uint32_t hash = 0;
        const size_t at = places_.Find(key, entries_.size(), KeyAt(), hash);
        if (at != kNone) return {entries_.begin() + static_cast<difference_type>(at), false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        places_.Added(entries_.size(), KeyAt(), hash);
        return {entries_.end() - 1, true};
    }
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        return try_emplace(std::forward<K>(key), std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(const value_type& item) { return try_emplace(item.first, item.second); }
    std::pair<iterator, bool> insert(value_type&& item) { return try_emplace(std::move(item.first), std::move(item.second)); }
    template <class InputIt>
    void insert(InputIt first, InputIt last) {
        for (; first != last; ++first) try_emplace(first->first, first->second);
    }
    // Adds the key, or replaces its value in place.
    template <class K, class V>
    std::pair<iterator, bool> insert_or_assign(K&& key, V&& value) {
        auto result = try_emplace(std::forward<K>(key), std::forward<V>(value));
        if (!result.second) result.first->second = std::forward<V>(value);
        return result;
    }

    // --- Removing: the entries behind move up one place ---
    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    iterator erase(iterator pos) { return erase(const_iterator(pos)); }
    iterator erase(const_iterator first, const_iterator last) {
        auto next = entries_.erase(first, last);
        places_.Rebuild(entries_.size(), KeyAt());
        return next;
    }
    template <class K>
    size_type erase(const K& key) {
        auto it = find(key);
        if (it == entries_.end()) return 0;
        erase(it);
        return 1;
    }
    size_type erase(const Key& key) { return erase<Key>(key); }
    void clear() noexcept {
        entries_.clear();
        places_.Clear();
    }

    // --- Size and order ---
    void reserve(size_type n) {
        entries_.reserve(n);
        places_.Reserve(n, entries_.size(), KeyAt());
    }
    size_type size() const noexcept { return entries_.size(); }
    size_type max_size() const noexcept { return entries_.max_size(); }
    bool empty() const noexcept { return entries_.empty(); }
    value_type& front() { return entries_.front(); }
    const value_type& front() const { return entries_.front(); }
    value_type& back() { return entries_.back(); }
    const value_type& back() const { return entries_.back(); }
    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.cbegin(); }
    const_iterator cend() const noexcept { return entries_.cend(); }
    reverse_iterator rbegin() noexcept { return entries_.rbegin(); }
    reverse_iterator rend() noexcept { return entries_.rend(); }
    const_reverse_iterator rbegin() const noexcept { return entries_.rbegin(); }
    const_reverse_iterator rend() const noexcept { return entries_.rend(); }

    // Equal entries in the same order.
    bool operator==(const InsertionOrderedMap& other) const { return entries_ == other.entries_; }

private:
    static constexpr size_t kNone = HashPlaces<Key>::kNone;

    auto KeyAt() const {
        return [this](size_t place) -> const Key& { return entries_[place].first; };
    }
    template <class K>
    size_t Position(const K& key) const {
        return places_.Find(key, entries_.size(), KeyAt());
    }

    Container entries_;
    HashPlaces<Key> places_;
};

}  // namespace Root
