/*
 * Keeps the story's levels, episodes and chapters in vectors and finds them through maps from id
 * to vector position, so the order of adding survives and a lookup needs no scan. AddLevel passes
 * its episode on to AddEpisode, which also fills the chapters. The vectors only grow, so a stored
 * position stays right, but a pointer got from FindLevel, FindEpisode or FindChapter may dangle
 * after the next add.
 */
#include "progress/ROOT_StoryLevelList.h"
#include "core/StringExtension.h"

#include <algorithm>
#include <cctype>

namespace Root {

void ROOT_StoryLevelList::AddLevel(Level level) {
    // Rows are keyed by id: a repeated id keeps its first row.
    if (!index_.try_emplace(level.id, levels_.size()).second) return;
    // A blank id restarts the count: the ids a, b, blank, c get 1, 2, 0, 1.
    countBack_.push_back(StringExtension::IsBlank(level.id) ? 0 : (countBack_.empty() ? 0 : countBack_.back()) + 1);
    if (!level.episode.empty()) {
        AddEpisode(level.episode, "");
        episodes_[episodeIndex_.at(level.episode)].levels.push_back(level.id);
    }
    // Moved last, because the id and the episode are read above. The position put in index_ was
    // the size before this push, so it is this row's.
    levels_.push_back(std::move(level));
}

void ROOT_StoryLevelList::AddEpisode(const std::string& id, const std::string& chapter) {
    if (id.empty()) return;
    auto [it, added] = episodeIndex_.try_emplace(id, episodes_.size());
    if (added) episodes_.push_back({id, "", {}});
    Episode& episode = episodes_[it->second];
    // The first chapter that is not empty wins. A later, different one is ignored, so an episode
    // is listed under one chapter and only once.
    if (!episode.chapter.empty() || chapter.empty()) return;
    episode.chapter = chapter;
    auto [at, newChapter] = chapterIndex_.try_emplace(chapter, chapters_.size());
    if (newChapter) chapters_.push_back({chapter, {}});
    chapters_[at->second].episodes.push_back(id);
}

const ROOT_StoryLevelList::Episode* ROOT_StoryLevelList::FindEpisode(std::string_view id) const {
    auto it = episodeIndex_.find(id);
    return it == episodeIndex_.end() ? nullptr : &episodes_[it->second];
}

const ROOT_StoryLevelList::Chapter* ROOT_StoryLevelList::FindChapter(std::string_view id) const {
    auto it = chapterIndex_.find(id);
    return it == chapterIndex_.end() ? nullptr : &chapters_[it->second];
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
