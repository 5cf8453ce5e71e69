#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/InsertionOrderedMap.h"

namespace Root {

// What progress needs of the StoryLevels and Locations sheets and the level hierarchy:
// the story's levels in row order, with where each one is played. The data loader fills it;
// tests build it directly.
class ROOT_StoryLevelList {
public:
    struct Level {
        std::string id;
        std::string number;    // "#number", as shown to players
        std::string episode;   // the hierarchy's episode id
        std::string location;  // the location scene that holds the level
    };
    struct Location {
        std::string scene;
        std::string type;  // "#type": a mechanic key, "ML" for story-only locations
        std::string gameplayDocument;
    };
    // An episode of the hierarchy and the ids of its levels, in row order.
    struct Episode {
        std::string id;
        std::string chapter;  // the hierarchy's chapter id; "" when the loader gave none
        std::vector<std::string> levels;
    };
    struct Chapter {
        std::string id;
        std::vector<std::string> episodes;
    };

    // A level of an episode not added before adds that episode, without a chapter.
    void AddLevel(Level level);
    void AddLocation(Location location);
    // Episodes keep the order they are first named in: the loader adds the hierarchy's
    // episodes before the levels. An episode named again keeps its place and gains a chapter
    // it lacked; its chapter is listed once it has one.
    void AddEpisode(const std::string& id, const std::string& chapter);

    const std::vector<Level>& Levels() const { return levels_; }
    // Row position (0-based), or -1.
    int IndexOf(std::string_view id) const;
    const Level* FindLevel(std::string_view id) const;
    const Location* FindLocation(std::string_view scene) const;
    const std::vector<Episode>& Episodes() const { return episodes_; }
    const Episode* FindEpisode(std::string_view id) const;
    const std::vector<Chapter>& Chapters() const { return chapters_; }
    const Chapter* FindChapter(std::string_view id) const;
    // The level's place counted from 1 back to the first level or to the nearest level with a
    // blank id before it; 1 for an unknown id, 0 for a blank one.
    int CountBackFrom(std::string_view id) const;

    // Names used in reports about the data.
    std::string mainSpreadsheetName = "MainSpreadSheet";
    std::string locationsSheetName = "Locations";

private:
    std::vector<Level> levels_;
    std::vector<int> countBack_;  // CountBackFrom of each level
    InsertionOrderedMap<std::string, size_t> index_;
    InsertionOrderedMap<std::string, Location> locations_;
    std::vector<Episode> episodes_;
    InsertionOrderedMap<std::string, size_t> episodeIndex_;
    std::vector<Chapter> chapters_;
    InsertionOrderedMap<std::string, size_t> chapterIndex_;
};

}  // namespace Root
