#include "engine/app/FrameDamage.h"

#include <algorithm>
#include <limits>

namespace engine::frame_damage {

namespace {
// How far past the next unpaired old operation a new one is looked for: far enough for the
// few items that appear or go in a frame, short enough to stay linear.
constexpr size_t kLookAhead = 64;
// Above this many boxes they are joined into one without weighing pairs.
constexpr size_t kMaxWeighed = 256;
}  // namespace

Box Intersect(const Box& a, const Box& b) {
    Box r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.Empty() ? Box{} : r;
}

Box Union(const Box& a, const Box& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Pairing Pair(const std::vector<uint64_t>& oldHashes, const std::vector<uint64_t>& newHashes,
             const std::function<bool(size_t, size_t)>& equal) {
    const size_t n = oldHashes.size(), m = newHashes.size();
    Pairing p{std::vector<char>(n, 0), std::vector<char>(m, 0)};
    auto same = [&](size_t i, size_t j) { return oldHashes[i] == newHashes[j] && equal(i, j); };
    size_t head = 0;
    while (head < n && head < m && same(head, head)) p.oldKept[head] = p.newKept[head] = 1, ++head;
    size_t oldEnd = n, newEnd = m;
    while (oldEnd > head && newEnd > head && same(oldEnd - 1, newEnd - 1)) --oldEnd, --newEnd, p.oldKept[oldEnd] = p.newKept[newEnd] = 1;
    // Between the common start and end, each new operation takes the first equal old one
    // after the last paired: the pairs keep their order.
    size_t next = head;
    for (size_t j = head; j < newEnd && next < oldEnd; ++j) {
        const size_t last = std::min(oldEnd, next + kLookAhead);
        for (size_t i = next; i < last; ++i)
            if (same(i, j)) {
                p.oldKept[i] = p.newKept[j] = 1;
                next = i + 1;
                break;
            }
    }
    return p;
}

std::vector<Box> Merge(std::vector<Box> boxes, size_t maxBoxes) {
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.Empty(); }), boxes.end());
    if (boxes.empty()) return boxes;
    maxBoxes = std::max<size_t>(1, maxBoxes);
    if (boxes.size() > kMaxWeighed) {
        Box all;
        for (const Box& b : boxes) all = Union(all, b);
        return {all};
    }
    // Overlapping boxes join (a part drawn twice costs twice); then the cheapest pairs join
    // until few enough are left.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size() && !joined; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (!Intersect(boxes[i], boxes[j]).Empty()) {
                    boxes[i] = Union(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
    }
    while (boxes.size() > maxBoxes) {
        size_t bi = 0, bj = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const int64_t added = Union(boxes[i], boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (added < best) best = added, bi = i, bj = j;
            }
        boxes[bi] = Union(boxes[bi], boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
        // The joined box may now overlap others: join those too.
        for (size_t j = 0; j < boxes.size();) {
            if (j != bi && !Intersect(boxes[bi], boxes[j]).Empty()) {
                boxes[bi] = Union(boxes[bi], boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                if (j < bi) --bi;
                j = 0;
            } else {
                ++j;
            }
        }
    }
    return boxes;
}

}  // namespace engine::frame_damage
