#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/TextHash.h"

namespace Root {

namespace detail {

template <class Key>
using KeyHash = std::conditional_t<std::is_same_v<Key, std::string>, engine::TextHash, std::hash<Key>>;
template <class Key>
using KeyEqual = std::conditional_t<std::is_same_v<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;

}  // namespace detail

// Where each key sits in a sequence that its owner keeps in order, found by hash. The index
// is one flat table at most half full (open addressing): a lookup probes one array and
// compares only the keys whose hash matches, and a larger table is filled from the slots
// alone. A sequence of a few keys is searched in place and has no table at all.
// The owner passes keyAt(place) to reach its keys; used by InsertionOrderedMap and
// InsertionOrderedSet.
template <class Key>
class HashPlaces {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // The key's place among the owner's `count` keys, or kNone. hash is set for Added when
    // there is a table.
    template <class K, class KeyAt>
    size_t Find(const K& key, size_t count, const KeyAt& keyAt, uint32_t& hash) const {
        if (slots_.empty()) {
            for (size_t i = 0; i < count; ++i)
                if (detail::KeyEqual<Key>{}(keyAt(i), key)) return i;
            return kNone;
        }
        hash = HashOf(key);
        const size_t mask = slots_.size() - 1;
        for (size_t at = Start(hash, slots_.size());; at = (at + 1) & mask) {
            const uint64_t slot = slots_[at];
            if (slot == 0) return kNone;
            const size_t place = static_cast<size_t>(slot & 0xFFFFFFFF) - 1;
            if (static_cast<uint32_t>(slot >> 32) == hash && detail::KeyEqual<Key>{}(keyAt(place), key)) return place;
        }
    }
    template <class K, class KeyAt>
    size_t Find(const K& key, size_t count, const KeyAt& keyAt) const {
        uint32_t hash = 0;
        return Find(key, count, keyAt, hash);
    }
    // The owner appended a key that Find did not find (with this hash); it now has `count`.
    template <class KeyAt>
    void Added(size_t count, const KeyAt& keyAt, uint32_t hash) {
        if (slots_.empty()) {
            if (count > kLinearLimit) Rebuild(count, keyAt);
            return;
        }
        if (2 * count > slots_.size()) Grow(2 * slots_.size());
        Put(slots_, hash, count - 1);
    }
    // Room for n keys without growing again.
    template <class KeyAt>
    void Reserve(size_t n, size_t count, const KeyAt& keyAt) {
        if (n <= kLinearLimit || SlotsFor(n) <= slots_.size()) return;
        if (slots_.empty()) Rebuild(count, keyAt, SlotsFor(n));
        else Grow(SlotsFor(n));
    }
    // After keys moved to other places (some were erased): builds the table anew from the
    // keys, into at least `slots` slots. A few keys have no table.
    template <class KeyAt>
    void Rebuild(size_t count, const KeyAt& keyAt, size_t slots = 0) {
        if (count <= kLinearLimit && slots == 0) {
            slots_.clear();
            return;
        }
        slots_.assign(std::max(slots, SlotsFor(count)), 0);
        for (size_t place = 0; place < count; ++place) Put(slots_, HashOf(keyAt(place)), place);
    }
    void Clear() noexcept { slots_.clear(); }

private:
    // Up to this many keys a scan beats hashing and saves the table's memory.
    static constexpr size_t kLinearLimit = 8;

    // 32 bits of the key's hash, mixed so that hashes that are the value itself (integers)
    // spread over the table too.
    template <class K>
    static uint32_t HashOf(const K& key) {
        uint64_t h = static_cast<uint64_t>(detail::KeyHash<Key>{}(key));
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<uint32_t>((h ^ (h >> 31)) >> 32);
    }
    // Room for n keys at most half full, a power of two.
    static size_t SlotsFor(size_t n) {
        size_t slots = 16;
        while (slots < 2 * n) slots *= 2;
        return slots;
    }
    // A slot holds the key's hash and its place + 1; 0 is a free slot. The search starts at
    // the slot the hash's top bits name, which a larger table can tell from the slot alone.
    static size_t Start(uint32_t hash, size_t slots) {
        return static_cast<size_t>(hash) >> (32 - std::countr_zero(slots));
    }
    static void Put(std::vector<uint64_t>& table, uint32_t hash, size_t place) {
        const size_t mask = table.size() - 1;
        size_t at = Start(hash, table.size());
        while (table[at] != 0) at = (at + 1) & mask;
        table[at] = uint64_t{hash} << 32 | (place + 1);
    }
    void Grow(size_t slots) {
        std::vector<uint64_t> grown(slots, 0);
        for (uint64_t slot : slots_)
            if (slot != 0) Put(grown, static_cast<uint32_t>(slot >> 32), static_cast<size_t>(slot & 0xFFFFFFFF) - 1);
        slots_ = std::move(grown);
    }

    std::vector<uint64_t> slots_;  // empty while there are kLinearLimit keys or fewer
};

}  // namespace Root
