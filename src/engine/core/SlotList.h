#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Members of a per-frame pass, visited in the order they joined. Each member keeps its own
// slot (-1 while out), so joining and leaving are O(1): leaving leaves a hole, and Compact
// closes the holes once per pass without reordering the rest.
template <class T>
class SlotList {
public:
    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
    }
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
            slotOf(items_[out]) = static_cast<int>(out);
            ++out;
        }
        items_.resize(out);
        holes_ = 0;
    }
    // May hold nulls (members that left since the last Compact).
    const std::vector<T*>& Items() const { return items_; }

private:
    std::vector<T*> items_;
    size_t holes_ = 0;
};

}  // namespace engine
