#pragma once
#include <string>
#include <vector>

#include "core/InsertionOrderedSet.h"

namespace Root {

class ROOT_Chapter;
class ROOT_Level;
class ROOT_LevelsPack;

// An episode of a chapter: its levels in game order and its navigation pages.
class ROOT_Episode {
public:
    ROOT_Episode(std::string id, ROOT_Chapter* chapter) : id_(std::move(id)), chapter_(chapter) {}
    const std::string& ID() const { return id_; }
    ROOT_Chapter* Chapter() const { return chapter_; }
    const std::vector<ROOT_Level*>& Levels() const { return levels_; }
    const std::vector<ROOT_LevelsPack*>& Packs() const { return packs_; }
    // Location scene names of its levels.
    const InsertionOrderedSet<std::string>& UsedLocations() const { return usedLocations_; }

private:
    friend class ROOT_LevelsHierarchy;
    std::string id_;
    ROOT_Chapter* chapter_;
    std::vector<ROOT_Level*> levels_;
    std::vector<ROOT_LevelsPack*> packs_;
    InsertionOrderedSet<std::string> usedLocations_;
};

}  // namespace Root
