#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SlotList.h"
#include "engine/core/World.h"

namespace engine {

// The findable components of one kind, kept as they join (OnEnable) and leave (OnDisable), so
// a per-frame pass over them walks no tree. Members() lists what World::FindObjectsOfType<T>()
// would find, in the same order; the order is worked out again only after the world's
// generation changed. T keeps its slot in a member rosterSlot_ (-1 while out) that Roster
// may read (a friend).
template <class T>
class Roster {
public:
    explicit Roster(World& world) : world_(world) {}
    void Join(T* member) { members_.Add(member, member->rosterSlot_); }
    void Leave(T* member) { members_.Remove(member->rosterSlot_); }

    // Valid until the next change of the world: a pass that may change it walks a copy.
    const std::vector<T*>& Members() {
        if (ordered_ && orderedAt_ == world_.Generation()) return inOrder_;
        members_.Compact([](T* t) -> int& { return t->rosterSlot_; });
        // A member destroyed this frame, or in a scene still loading, is not found yet.
        keyed_.clear();
        for (T* t : members_.Items())
            if (t && t->IsAlive() && t->IsActiveAndEnabled() && t->GetGameObject().GetScene() && t->GetGameObject().GetScene()->IsLoaded())
                keyed_.push_back({{}, t});
        if (keyed_.size() > 1) {
            for (auto& [path, t] : keyed_) world_.LookupPath(*t, path);
            std::sort(keyed_.begin(), keyed_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        inOrder_.clear();
        for (auto& entry : keyed_) inOrder_.push_back(entry.second);
        orderedAt_ = world_.Generation();
        ordered_ = true;
        return inOrder_;
    }

private:
    World& world_;
    SlotList<T> members_;
    std::vector<std::pair<std::vector<uint32_t>, T*>> keyed_;
    std::vector<T*> inOrder_;
    uint64_t orderedAt_ = 0;
    bool ordered_ = false;
};

}  // namespace engine
