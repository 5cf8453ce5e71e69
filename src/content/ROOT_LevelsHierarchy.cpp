/*
 * Builds the tree of chapters, episodes, packs and levels in one pass over the navigation rows,
 * then answers lookups on it. EpisodeOf finds or makes the parents of a row and Add hangs each of
 * its levels below them. The owning vectors keep the nodes alive while the other lists and maps
 * hold plain pointers to them. Row order becomes game order, which the first, last and last
 * unlocked queries rely on.
 */
#include "content/ROOT_LevelsHierarchy.h"

#include <algorithm>

#include "content/IPlayerProgress.h"
#include "content/NavbarSheet.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"

namespace Root {

ROOT_LevelsHierarchy::ROOT_LevelsHierarchy(const NavbarSheet& navbarSheet, const LocationOf& locationOf)
    : locationOf_(locationOf) {
    std::string previousEpisode, previousChapter;
    // Counts the pages within a run of adjacent rows of one episode: rows of episodes A, A, B get
    // 0, 1, 0. An episode that returns after another one starts at 0 again, and its levels join
    // its first pack.
    size_t packIndex = 0;
    for (const auto& [rowKey, row] : navbarSheet.rows) {
        if (row.episode == previousEpisode && row.chapter == previousChapter) {
            ++packIndex;
        } else {
            previousEpisode = row.episode;
            previousChapter = row.chapter;
            packIndex = 0;
        }
        if (row.levels.empty())
            ROOT_DebugManager::PromptError("Navbar page at row: " + rowKey + " has no levels! This is not allowed!", true);
        if (row.levels.empty()) continue;
        // The hierarchy keeps its own texts: it may outlive the sheet.
        ROOT_Episode& episode = EpisodeOf(std::string(row.chapter), std::string(row.episode));
        for (std::string_view levelId : row.levels) Add(rowKey, episode, packIndex, std::string(levelId));
    }
    // Runs once all levels have their location. The set is filled only here, so a later
    // SetLocation on a level does not reach UsedLocations.
    for (ROOT_Level* level : levels_) level->Episode()->usedLocations_.Add(level->Location());
}

ROOT_LevelsHierarchy::~ROOT_LevelsHierarchy() = default;

ROOT_Episode& ROOT_LevelsHierarchy::EpisodeOf(const std::string& chapterId, const std::string& episodeId) {
    // Episodes are keyed inside their chapter, so the same episode id under two chapters gives two
    // separate episodes.
    ChapterIndex& index = chapterById_[chapterId];
    // A reference to the map's own slot: assigning the new node below also records it for the next
    // lookup.
    ROOT_Chapter*& chapter = index.chapter;
    if (!chapter) {
        chapter = ownedChapters_.emplace_back(std::make_unique<ROOT_Chapter>(chapterId)).get();
        chapters_.push_back(chapter);
    }
    ROOT_Episode*& episode = index.episodes[episodeId];
    if (!episode) {
        episode = ownedEpisodes_.emplace_back(std::make_unique<ROOT_Episode>(episodeId, chapter)).get();
        chapter->episodes_.push_back(episode);
        episodes_.push_back(episode);
    }
    return *episode;
}

void ROOT_LevelsHierarchy::Add(const std::string& rowKey, ROOT_Episode& episode, size_t packIndex, const std::string& levelId) {
    // The vector may move its unique_ptrs as it grows, but the nodes stay where they are, so the
    // plain pointers remain valid.
    ROOT_Level* level = ownedLevels_.emplace_back(std::make_unique<ROOT_Level>(levelId, &episode, episode.Chapter())).get();
    // Keeps the first entry for a repeated id; the later level still gets its own node and its
    // place in the lists.
    levelById_.try_emplace(levelId, level);
    if (locationOf_) level->SetLocation(locationOf_(levelId));
    episode.levels_.push_back(level);
    levels_.push_back(level);
    // True only for the first level of a new page, so the pack takes that row's key and the page's
    // other levels join it.
    if (episode.packs_.size() < packIndex + 1) {
        ROOT_LevelsPack* pack = ownedPacks_.emplace_back(std::make_unique<ROOT_LevelsPack>(rowKey, &episode)).get();
        episode.packs_.push_back(pack);
        packs_.push_back(pack);
    }
    episode.packs_[packIndex]->levels_.push_back(level);
}

std::string ROOT_LevelsHierarchy::FirstEpisodeName() const { return episodes_.empty() ? "" : episodes_.front()->ID(); }
std::string ROOT_LevelsHierarchy::FirstLevelName() const { return levels_.empty() ? "" : levels_.front()->ID(); }
ROOT_Level* ROOT_LevelsHierarchy::FirstLevel() const { return levels_.empty() ? nullptr : levels_.front(); }
ROOT_Level* ROOT_LevelsHierarchy::LastLevel() const { return levels_.empty() ? nullptr : levels_.back(); }

ROOT_Level* ROOT_LevelsHierarchy::GetLevelFromId(const std::string& id) const {
    auto it = levelById_.find(id);
    return it == levelById_.end() ? nullptr : it->second;
}

// An unknown id gives nullopt, while a known level without a location gives an empty string.
std::optional<std::string> ROOT_LevelsHierarchy::GetLevelLocation(const std::string& levelId) const {
    ROOT_Level* level = GetLevelFromId(levelId);
    if (!level) return std::nullopt;
    return level->Location();
}

ROOT_Level* ROOT_LevelsHierarchy::GetLastUnlockedLevelOnLocations(
    const std::vector<std::string>& locations, const std::function<bool(const std::string& levelId)>& isUnlocked) const {
    // Walks back from the end, so the first match is the latest level. With levels 1 to 5, where 2
    // and 4 are on the location and 1 to 3 are unlocked, 4 is refused and 2 is returned.
    // isUnlocked is asked only about levels on a wanted location.
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
        const bool onLocation = std::find(locations.begin(), locations.end(), (*it)->Location()) != locations.end();
        if (onLocation && isUnlocked((*it)->ID())) return *it;
    }
    return nullptr;
}

ROOT_Level* ROOT_LevelsHierarchy::GetLastUnlockedLevelOnLocations(const std::vector<std::string>& locations) const {
    const IPlayerProgress* progress = Reach<IPlayerProgress>();
    if (!progress) return nullptr;
    // The captured pointer is used only during this call; the predicate is not stored.
    return GetLastUnlockedLevelOnLocations(locations, [progress](const std::string& id) { return progress->IsLevelOpen(id); });
}

}  // namespace Root
