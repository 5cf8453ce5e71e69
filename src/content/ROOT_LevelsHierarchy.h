#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ROOT_Chapter.h"
#include "content/ROOT_Episode.h"
#include "content/ROOT_Level.h"
#include "content/ROOT_LevelsPack.h"
#include "core/InsertionOrderedMap.h"

namespace Root {

class NavbarSheet;

// Chapters, episodes, levels and navigation pages built from the navigation sheet's rows.
// Owns its nodes; nothing changes it after construction.
class ROOT_LevelsHierarchy {
public:
    // The location scene of a level id.
    using LocationOf = std::function<std::string(const std::string& levelId)>;

    // Throws std::runtime_error, after the error prompt, for a page without levels.
    ROOT_LevelsHierarchy(const NavbarSheet& navbarSheet, const LocationOf& locationOf);
    ~ROOT_LevelsHierarchy();
    ROOT_LevelsHierarchy(const ROOT_LevelsHierarchy&) = delete;
    ROOT_LevelsHierarchy& operator=(const ROOT_LevelsHierarchy&) = delete;

    const std::vector<ROOT_Chapter*>& Chapters() const { return chapters_; }
    const std::vector<ROOT_Episode*>& Episodes() const { return episodes_; }
    const std::vector<ROOT_Level*>& Levels() const { return levels_; }
    const std::vector<ROOT_LevelsPack*>& Packs() const { return packs_; }

    // These expect at least one level: the navigation sheet must give one. Empty or null otherwise.
    std::string FirstEpisodeName() const;
    std::string FirstLevelName() const;
    ROOT_Level* FirstLevel() const;
    ROOT_Level* LastLevel() const;

    bool DoesLevelExist(const std::string& levelId) const { return GetLevelFromId(levelId) != nullptr; }
    ROOT_Level* GetLevelFromId(const std::string& id) const;
    std::optional<std::string> GetLevelLocation(const std::string& levelId) const;
    std::optional<std::string> GetLevelLocation(const ROOT_Level& level) const { return GetLevelLocation(level.ID()); }
    // The latest level in game order on one of the locations that isUnlocked accepts.
    ROOT_Level* GetLastUnlockedLevelOnLocations(const std::vector<std::string>& locations,
                                                const std::function<bool(const std::string& levelId)>& isUnlocked) const;
    // The same with the current player profile; none without a profile.
    ROOT_Level* GetLastUnlockedLevelOnLocations(const std::vector<std::string>& locations) const;

private:
    // The episode of a chapter, both made when first named.
    ROOT_Episode& EpisodeOf(const std::string& chapterId, const std::string& episodeId);
    // Consecutive rows of one episode make its packs 0, 1, 2...; the index never passes the
    // episode's pack count, so the pack exists once this returns.
    void Add(const std::string& rowKey, ROOT_Episode& episode, size_t packIndex, const std::string& levelId);

    LocationOf locationOf_;
    std::vector<std::unique_ptr<ROOT_Chapter>> ownedChapters_;
    std::vector<std::unique_ptr<ROOT_Episode>> ownedEpisodes_;
    std::vector<std::unique_ptr<ROOT_Level>> ownedLevels_;
    std::vector<std::unique_ptr<ROOT_LevelsPack>> ownedPacks_;
    std::vector<ROOT_Chapter*> chapters_;
    std::vector<ROOT_Episode*> episodes_;
    std::vector<ROOT_Level*> levels_;
    std::vector<ROOT_LevelsPack*> packs_;
    // Lookups by id, so building from a long sheet stays linear. A level listed twice is
    // found at its first place.
    struct ChapterIndex {
        ROOT_Chapter* chapter = nullptr;
        InsertionOrderedMap<std::string, ROOT_Episode*> episodes;
    };
    InsertionOrderedMap<std::string, ChapterIndex> chapterById_;
    InsertionOrderedMap<std::string, ROOT_Level*> levelById_;
};

}  // namespace Root
