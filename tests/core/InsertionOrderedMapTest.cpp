/*
 * Checks the insertion-ordered map against a plain vector of pairs that receives the same changes.
 * After each stage the two are compared in order, position and value, so a lookup that goes stale
 * after an erase shows up at once. The remaining tests cover lookup by text view, independence of
 * copies and moves, and the number of key comparisons.
 */
#include "core/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Root::InsertionOrderedMap;
using Entries = std::vector<std::pair<std::string, int>>;

// The plain list the map must always agree with.
struct Model {
    Entries entries;
    // A linear search that returns end() for an absent key, so callers check the result or know
    // that the key exists.
    Entries::iterator Find(const std::string& key) {
        return std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == key; });
    }
};

std::string Key(int i) { return "k" + std::to_string(i); }

void ExpectSame(const InsertionOrderedMap<std::string, int>& map, const Model& model, const std::string& step) {
    // A mismatch here leaves the helper at once, so the loop below runs only on lists that agree.
    ASSERT_EQ(Entries(map.begin(), map.end()), model.entries) << step;
    for (size_t i = 0; i < model.entries.size(); ++i) {
        const std::string& key = model.entries[i].first;
        EXPECT_EQ(map.index_of(key), static_cast<std::ptrdiff_t>(i)) << step << " " << key;
        EXPECT_EQ(map.at(key), model.entries[i].second) << step << " " << key;
    }
    EXPECT_FALSE(map.contains("missing")) << step;
}

// Sizes on both sides of the point where the map starts to keep a hash index.
class InsertionOrderedMapSizes : public ::testing::TestWithParam<int> {};

TEST_P(InsertionOrderedMapSizes, AgreesWithAPlainListThroughAddsReplacesAndErases) {
    const int n = GetParam();
    InsertionOrderedMap<std::string, int> map;
    Model model;
    // Keys arrive out of order: iteration follows arrival, not key order.
    for (int i = 0; i < n; ++i) {
        // Multiplying by 7 visits every key once as long as the size is not a multiple of 7. For n
        // = 10 the order is k0, k7, k4, k1, k8, k5, k2, k9, k6, k3.
        const std::string key = Key((i * 7) % n);
        map.try_emplace(key, i);
        model.entries.emplace_back(key, i);
    }
    ExpectSame(map, model, "filled");

    for (int i = 0; i < n; i += 3) {
        const std::string key = Key(i);
        EXPECT_FALSE(map.try_emplace(key, -1).second) << "try_emplace never overwrites " << key;
        // False means that no entry was added, but the value is still replaced. For key k3 it
        // becomes 1003, and the increment below makes it 1004.
        EXPECT_FALSE(map.insert_or_assign(key, 1000 + i).second) << key;
        model.Find(key)->second = 1000 + i;
        map[key] += 1;
        model.Find(key)->second += 1;
    }
    ExpectSame(map, model, "replaced in place");

    // Erase from the front, the middle and the back until the map is small again.
    for (int round = 0; map.size() > 2; ++round) {
        // With 10 entries the first three rounds erase index 0 of 10, 4 of 9 and 7 of 8.
        const size_t at = round % 3 == 0 ? 0 : round % 3 == 1 ? map.size() / 2 : map.size() - 1;
        // A copy, because the entry it comes from is erased from the model before the last use of
        // the key.
        const std::string key = model.entries[at].first;
        EXPECT_EQ(map.erase(key), 1u) << key;
        EXPECT_EQ(map.erase(key), 0u) << key;
        model.entries.erase(model.entries.begin() + static_cast<std::ptrdiff_t>(at));
        ExpectSame(map, model, "erased " + key);
    }

    // Keys that went come back at the end.
    map["again"] = 7;
    model.entries.emplace_back("again", 7);
    // From size 3 up, k0 was erased in the first round and returns at the end with 8. At size 1
    // nothing was erased, so insert must leave the old 1001 in place.
    map.insert({Key(0), 8});
    if (model.Find(Key(0)) == model.entries.end()) model.entries.emplace_back(Key(0), 8);
    ExpectSame(map, model, "added after erasing");
}

// A new size must not be a multiple of 7, or the fill loop would repeat keys and the model would
// hold duplicates.
INSTANTIATE_TEST_SUITE_P(Sizes, InsertionOrderedMapSizes, ::testing::Values(1, 3, 8, 9, 10, 31, 200));

TEST(InsertionOrderedMapTest, TextKeysAreFoundByViewAndLiteral) {
    InsertionOrderedMap<std::string, int> map;
    for (int i = 0; i < 20; ++i) map[Key(i)] = i;  // past the in-place search
    const std::string_view view = "k13";
    EXPECT_EQ(map.find(view)->second, 13);
    EXPECT_EQ(map.count("k4"), 1u);
    // "k40" is absent but begins with the existing "k4", so a match on a prefix alone would fail
    // here.
    EXPECT_EQ(map.count("k40"), 0u);
    EXPECT_EQ(map.find("k40"), map.end());
    EXPECT_THROW(map.at("k40"), std::out_of_range);
    EXPECT_EQ(map.keys().front(), "k0");
    EXPECT_EQ(map.back().first, "k19");
}

TEST(InsertionOrderedMapTest, CopiesAndMovesKeepTheirLookups) {
    InsertionOrderedMap<std::string, int> map;
    for (int i = 0; i < 12; ++i) map[Key(i)] = i;
    InsertionOrderedMap<std::string, int> copy = map;
    // Erasing from the source moves its k11 from position 11 to 10, while the copy must keep both
    // k5 and its own positions.
    map.erase("k5");
    EXPECT_EQ(copy.at("k5"), 5);
    EXPECT_EQ(copy.index_of("k11"), 11);
    EXPECT_EQ(map.index_of("k11"), 10);
    InsertionOrderedMap<std::string, int> moved = std::move(copy);
    EXPECT_EQ(moved.at("k11"), 11);
    EXPECT_FALSE(map == moved);
    moved.erase("k5");
    EXPECT_TRUE(map == moved);
}

// Counts every key comparison, to show that filling does not compare each new key with all
// the earlier ones.
struct CountedKey {
    int id = 0;
    // Static, so the const operator can count across all keys; the test resets it before filling.
    static inline long compares = 0;
    bool operator==(const CountedKey& other) const {
        ++compares;
        return id == other.id;
    }
};

}  // namespace

// A specialisation of std::hash cannot be declared inside the unnamed namespace, so that namespace
// is closed before it and reopened after. It must also come before the first map that uses
// CountedKey.
template <>
struct std::hash<CountedKey> {
    // Hashes the same id that operator== compares, so equal keys have equal hashes.
    size_t operator()(const CountedKey& key) const noexcept { return std::hash<int>{}(key.id); }
};

namespace {

TEST(InsertionOrderedMapTest, FillingComparesEachKeyOnlyAFewTimes) {
    constexpr int kKeys = 5000;
    InsertionOrderedMap<CountedKey, int> map;
    CountedKey::compares = 0;
    for (int i = 0; i < kKeys; ++i) map.try_emplace(CountedKey{i}, i);
    for (int i = 0; i < kKeys; ++i) ASSERT_TRUE(map.contains(CountedKey{i}));
    EXPECT_EQ(map.size(), static_cast<size_t>(kKeys));
    // The limit is 40,000 comparisons for 5,000 adds and 5,000 lookups. Comparing each new key
    // with all earlier ones would take 12,497,500 for the adds alone.
    EXPECT_LT(CountedKey::compares, 8L * kKeys);
}

}  // namespace
