#include "progress/ROOT_StoryLevelList.h"
#include "core/StringExtension.h"

#include <algorithm>
#include <cctype>

namespace Root {

void ROOT_StoryLevelList::AddLevel(Level level) {
    // Rows are keyed by id: a repeated id keeps its first row.
    if (!index_.try_emplace(level.id, levels_.size()).second) return;
    countBack_.push_back(StringExtension::IsBlank(level.id) ? 0 : (countBack_.empty() ? 0 : countBack_.back()) + 1);
    levels_.push_back(std::move(level));
}

void ROOT_StoryLevelList::AddLocation(Location location) {
    // The first row of a scene stays.
    auto [it, added] = locations_.try_emplace(location.scene);
    if (added) it->second = std::move(location);
}

int ROOT_StoryLevelList::CountBackFrom(std::string_view id) const {
    if (StringExtension::IsBlank(id)) return 0;
    const int i = IndexOf(id);
    return i < 0 ? 1 : countBack_[static_cast<size_t>(i)];
}

int ROOT_StoryLevelList::IndexOf(std::string_view id) const {
    auto it = index_.find(id);
    return it == index_.end() ? -1 : static_cast<int>(it->second);
}

const ROOT_StoryLevelList::Level* ROOT_StoryLevelList::FindLevel(std::string_view id) const {
    const int i = IndexOf(id);
    return i < 0 ? nullptr : &levels_[static_cast<size_t>(i)];
}

const ROOT_StoryLevelList::Location* ROOT_StoryLevelList::FindLocation(std::string_view scene) const {
    if (scene.empty()) return nullptr;
    auto it = locations_.find(scene);
    return it == locations_.end() ? nullptr : &it->second;
}

}  // namespace Root
