#pragma once
#include <string>
#include <vector>

namespace Root {

class ROOT_Episode;
class ROOT_Level;

// One navigation page of an episode; its id is the key of the row that created it.
class ROOT_LevelsPack {
public:
    ROOT_LevelsPack(std::string id, ROOT_Episode* episode) : id_(std::move(id)), episode_(episode) {}
    const std::string& ID() const { return id_; }
    ROOT_Episode* Episode() const { return episode_; }
    const std::vector<ROOT_Level*>& Levels() const { return levels_; }

private:
    friend class ROOT_LevelsHierarchy;
    std::string id_;
    ROOT_Episode* episode_;
    std::vector<ROOT_Level*> levels_;
};

}  // namespace Root
