#include "progress/ROOT_StoryLevelList.h"

namespace Root {

void ROOT_StoryLevelList::AddLevel(Level level) {
    // Rows are keyed by id: a repeated id keeps its first row.
    if (index_.contains(level.id)) return;
    index_.emplace(level.id, levels_.size());
    levels_.push_back(std::move(level));
}

void ROOT_StoryLevelList::AddLocation(Location location) {
    for (auto& l : locations_)
        if (l.scene == location.scene) return;
    locations_.push_back(std::move(location));
}

int ROOT_StoryLevelList::IndexOf(std::string_view id) const {
    auto it = index_.find(std::string(id));
    return it == index_.end() ? -1 : static_cast<int>(it->second);
}

const ROOT_StoryLevelList::Level* ROOT_StoryLevelList::FindLevel(std::string_view id) const {
    const int i = IndexOf(id);
    return i < 0 ? nullptr : &levels_[static_cast<size_t>(i)];
}

const ROOT_StoryLevelList::Location* ROOT_StoryLevelList::FindLocation(std::string_view scene) const {
    if (scene.empty()) return nullptr;
    for (auto& l : locations_)
        if (l.scene == scene) return &l;
    return nullptr;
}

}  // namespace Root
