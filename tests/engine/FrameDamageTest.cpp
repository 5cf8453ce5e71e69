#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/FrameDamage.h"

using namespace engine::frame_damage;

namespace {

// Letters stand for operations: equal letters are equal operations.
struct PairCase {
    const char* name;
    std::string before, after;
    std::string oldKept, newKept;  // '1' where paired
};

std::string Marks(const std::vector<char>& kept) {
    std::string s;
    for (char k : kept) s += k ? '1' : '0';
    return s;
}

void CheckPairing(const PairCase& c, bool oneHash) {
    std::vector<uint64_t> oldHashes, newHashes;
    for (char ch : c.before) oldHashes.push_back(oneHash ? 7 : static_cast<uint64_t>(ch));
    for (char ch : c.after) newHashes.push_back(oneHash ? 7 : static_cast<uint64_t>(ch));
    const Pairing p = Pair(oldHashes, newHashes, [&](size_t i, size_t j) { return c.before[i] == c.after[j]; });
    EXPECT_EQ(Marks(p.oldKept), c.oldKept) << c.name << (oneHash ? " (one hash for all)" : "");
    EXPECT_EQ(Marks(p.newKept), c.newKept) << c.name << (oneHash ? " (one hash for all)" : "");
    // The kept operations are the same run in both frames.
    std::string keptBefore, keptAfter;
    for (size_t i = 0; i < c.before.size(); ++i)
        if (p.oldKept[i]) keptBefore += c.before[i];
    for (size_t j = 0; j < c.after.size(); ++j)
        if (p.newKept[j]) keptAfter += c.after[j];
    EXPECT_EQ(keptBefore, keptAfter) << c.name;
}

TEST(FrameDamage, PairsOnlyEqualOperationsInTheOrderBothFramesDrawThem) {
    const PairCase cases[] = {
        {"unchanged", "abcd", "abcd", "1111", "1111"},
        {"one changed", "abcd", "abXd", "1101", "1101"},
        {"one added", "abcd", "abXcd", "1111", "11011"},
        {"one gone", "abcd", "acd", "1011", "111"},
        {"first and last changed", "abcd", "XbcY", "0110", "0110"},
        // Two swapped: one of them is drawn again, since it now lies over the other.
        {"two swapped", "abcd", "acbd", "1011", "1101"},
        {"equal ones", "aaaa", "aaa", "1110", "111"},
        {"all new", "abc", "xyz", "000", "000"},
        {"from nothing", "", "ab", "", "00"},
        {"to nothing", "ab", "", "00", ""},
        {"changes apart", "abcdefgh", "abXdefYh", "11011101", "11011101"},
    };
    for (const PairCase& c : cases) {
        CheckPairing(c, false);
        CheckPairing(c, true);  // equal hashes never pair unequal operations
    }
}

bool Covers(const std::vector<Box>& boxes, const Box& b) {
    // Every pixel of b lies in one of boxes (boxes are small in these cases).
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            bool in = false;
            for (const Box& o : boxes) in = in || (x >= o.x0 && x < o.x1 && y >= o.y0 && y < o.y1);
            if (!in) return false;
        }
    return true;
}

TEST(FrameDamage, MergedPlacesCoverEveryChangeWithoutOverlapping) {
    struct MergeCase {
        const char* name;
        std::vector<Box> boxes;
        size_t maxBoxes;
        std::vector<Box> want;
    };
    const MergeCase cases[] = {
        {"nothing", {}, 8, {}},
        {"empty boxes dropped", {{5, 5, 5, 9}, {0, 0, 0, 0}}, 8, {}},
        {"apart stay apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, 8, {{0, 0, 10, 10}, {50, 50, 60, 60}}},
        {"overlapping join", {{0, 0, 10, 10}, {5, 5, 20, 20}}, 8, {{0, 0, 20, 20}}},
        {"touching edges stay apart", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 8, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        // Over the limit the closest pair joins first, then what the joined box overlaps.
        {"to one", {{0, 0, 2, 2}, {3, 0, 5, 2}, {40, 40, 42, 42}}, 1, {{0, 0, 42, 42}}},
        {"closest pair first", {{0, 0, 2, 2}, {3, 0, 5, 2}, {40, 40, 42, 42}}, 2, {{0, 0, 5, 2}, {40, 40, 42, 42}}},
        // Two bars joined overlap the wide box between them: it joins too.
        {"a joined box takes in what it overlaps", {{0, 0, 10, 2}, {0, 8, 10, 10}, {-5, 4, 15, 6}, {50, 50, 51, 51}}, 3,
         {{-5, 0, 15, 10}, {50, 50, 51, 51}}},
    };
    for (const MergeCase& c : cases) {
        const std::vector<Box> got = Merge(c.boxes, c.maxBoxes);
        EXPECT_EQ(got, c.want) << c.name;
        EXPECT_LE(got.size(), std::max<size_t>(1, c.maxBoxes)) << c.name;
        for (const Box& b : c.boxes) EXPECT_TRUE(Covers(got, b)) << c.name;
        for (size_t i = 0; i < got.size(); ++i)
            for (size_t j = i + 1; j < got.size(); ++j) EXPECT_TRUE(Intersect(got[i], got[j]).Empty()) << c.name;
    }
}

TEST(FrameDamage, ManyPlacesBecomeTheirBounds) {
    std::vector<Box> boxes;
    for (int i = 0; i < 300; ++i) boxes.push_back({i * 3, i, i * 3 + 1, i + 1});
    EXPECT_EQ(Merge(boxes, 8), (std::vector<Box>{{0, 0, 898, 300}}));
}

}  // namespace
