#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// What a frame must draw again when the last one is kept: a drawn operation that both frames
// make, in the same order, paints the same pixels, so only the places of the operations one
// frame has and the other has not can differ.
namespace frame_damage {

// Whole pixels [x0, x1) by [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t Area() const { return Empty() ? 0 : static_cast<int64_t>(x1 - x0) * (y1 - y0); }
    bool operator==(const Box&) const = default;
};
Box Intersect(const Box& a, const Box& b);
Box Union(const Box& a, const Box& b);

// Pairs operations of the two frames in order: oldKept[i] and newKept[j] are true for the
// paired ones. Paired operations are equal, and their order is the same in both frames.
// The hashes narrow the search; equal decides.
struct Pairing {
    std::vector<char> oldKept, newKept;
};
Pairing Pair(const std::vector<uint64_t>& oldHashes, const std::vector<uint64_t>& newHashes,
             const std::function<bool(size_t oldIndex, size_t newIndex)>& equal);

// Rectangles covering every given box, overlapping ones joined, at most maxBoxes of them
// (the pairs whose joining adds least area are joined first).
std::vector<Box> Merge(std::vector<Box> boxes, size_t maxBoxes);

}  // namespace frame_damage
}  // namespace engine
