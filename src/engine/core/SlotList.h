#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Members of a per-frame pass, visited in the order they joined. Each member keeps its own
// slot (-1 while out), so joining and leaving are O(1): leaving leaves a hole, and Compact
// closes the holes once per pass without reordering the rest. Each slot also holds a mark
// (kNoMark when it joins) that a pass reads beside the member, without touching the member.
template <class T>
class SlotList {
public:
    static constexpr uint64_t kNoMark = ~uint64_t{0};

    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        marks_.push_back(kNoMark);
    }
    void SetMark(int slot, uint64_t mark) {
        if (slot >= 0) marks_[static_cast<size_t>(slot)] = mark;
    }
    const std::vector<uint64_t>& Marks() const { return marks_; }
    void Remove(int& slot) {
        if (slot < 0) return;
        items_[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
        ++holes_;
    }
    // slotOf(T*) returns the member's slot (an int&).
    template <class SlotOf>
    void Compact(SlotOf&& slotOf) {
        if (holes_ == 0) return;
        size_t out = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[out] = items_[i];
            marks_[out] = marks_[i];
            slotOf(items_[out]) = static_cast<int>(out);
            ++out;
        }
        items_.resize(out);
        marks_.resize(out);
        holes_ = 0;
    }
    // May hold nulls (members that left since the last Compact).
    const std::vector<T*>& Items() const { return items_; }

private:
    std::vector<T*> items_;
    std::vector<uint64_t> marks_;
    size_t holes_ = 0;
};

}  // namespace engine
