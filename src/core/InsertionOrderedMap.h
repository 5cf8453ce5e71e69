#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Root {

namespace detail {

// Text keys are looked up by string, string_view or literal without a copy.
struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <class Key>
using OrderedMapHash = std::conditional_t<std::is_same_v<Key, std::string>, TextKeyHash, std::hash<Key>>;
template <class Key>
using OrderedMapEqual = std::conditional_t<std::is_same_v<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;

}  // namespace detail

// A map that iterates in the order keys were first added; replacing a value keeps its place.
// Sheets, saved progress and the save files' JSON objects rely on that order.
//
// Lookups go through a hash index once the map outgrows a few entries, so filling it is
// linear; small maps (most JSON objects) are searched in place and carry no index. The
// index is one flat table of places into the entries (open addressing), which keeps large
// maps cache-friendly. Erasing shifts the entries behind it and rebuilds the index: linear.
// Keys must not be changed through iterators: the index would no longer find them.
//
// The trailing parameters are ignored; they let the map stand in as a JSON object type.
template <class Key, class T, class... Unused>
class InsertionOrderedMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using key_compare = detail::OrderedMapEqual<Key>;  // what JSON lookups by text compare with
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
        const size_t at = Position(key, hash);
        if (at != kNone) return {entries_.begin() + static_cast<difference_type>(at), false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        Indexed(hash);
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
        Reindex();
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
        slots_.clear();
    }

    // --- Size and order ---
    void reserve(size_type n) {
        entries_.reserve(n);
        if (n <= kLinearLimit || SlotsFor(n) <= slots_.size()) return;
        if (slots_.empty()) Reindex(SlotsFor(n));
        else Grow(SlotsFor(n));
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
    // Up to this many entries a scan beats hashing and saves the index's memory.
    static constexpr size_t kLinearLimit = 8;
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // 32 bits of the key's hash, mixed so that hashes that are the value itself (integers)
    // spread over the table too.
    template <class K>
    static uint32_t HashOf(const K& key) {
        uint64_t h = static_cast<uint64_t>(detail::OrderedMapHash<Key>{}(key));
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<uint32_t>((h ^ (h >> 31)) >> 32);
    }
    // Room for n entries at most half full, a power of two.
    static size_t SlotsFor(size_t n) {
        size_t slots = 16;
        while (slots < 2 * n) slots *= 2;
        return slots;
    }
    // A slot holds the key's hash and its place + 1; 0 is a free slot. The table is searched
    // from the slot the hash's top bits name, so a larger table is filled from the slots alone.
    static size_t Start(uint32_t hash, size_t slots) {
        return static_cast<size_t>(hash) >> (32 - std::countr_zero(slots));
    }
    static void Put(std::vector<uint64_t>& table, uint32_t hash, size_t place) {
        const size_t mask = table.size() - 1;
        size_t at = Start(hash, table.size());
        while (table[at] != 0) at = (at + 1) & mask;
        table[at] = uint64_t{hash} << 32 | (place + 1);
    }

    template <class K>
    size_t Position(const K& key) const {
        uint32_t hash = 0;
        return Position(key, hash);
    }
    // Also gives the key's hash when there is an index.
    template <class K>
    size_t Position(const K& key, uint32_t& hash) const {
        if (slots_.empty()) {
            for (size_t i = 0; i < entries_.size(); ++i)
                if (detail::OrderedMapEqual<Key>{}(entries_[i].first, key)) return i;
            return kNone;
        }
        hash = HashOf(key);
        const size_t mask = slots_.size() - 1;
        for (size_t at = Start(hash, slots_.size());; at = (at + 1) & mask) {
            const uint64_t slot = slots_[at];
            if (slot == 0) return kNone;
            const size_t place = static_cast<size_t>(slot & 0xFFFFFFFF) - 1;
            if (static_cast<uint32_t>(slot >> 32) == hash && detail::OrderedMapEqual<Key>{}(entries_[place].first, key))
                return place;
        }
    }
    // After a key with this hash was appended.
    void Indexed(uint32_t hash) {
        if (slots_.empty()) {
            if (entries_.size() > kLinearLimit) Reindex();
            return;
        }
        if (2 * entries_.size() > slots_.size()) Grow(2 * slots_.size());
        Put(slots_, hash, entries_.size() - 1);
    }
    // A larger table from the slots, without touching the keys.
    void Grow(size_t slots) {
        std::vector<uint64_t> grown(slots, 0);
        for (uint64_t slot : slots_)
            if (slot != 0) Put(grown, static_cast<uint32_t>(slot >> 32), static_cast<size_t>(slot & 0xFFFFFFFF) - 1);
        slots_ = std::move(grown);
    }
    // Builds the index anew from the keys (into at least `slots` slots); a map of a few
    // entries has none.
    void Reindex(size_t slots = 0) {
        if (entries_.size() <= kLinearLimit && slots == 0) {
            slots_.clear();
            return;
        }
        slots_.assign(std::max(slots, SlotsFor(entries_.size())), 0);
        for (size_t place = 0; place < entries_.size(); ++place) Put(slots_, HashOf(entries_[place].first), place);
    }

    Container entries_;
    std::vector<uint64_t> slots_;  // empty while there are kLinearLimit entries or fewer
};

}  // namespace Root
