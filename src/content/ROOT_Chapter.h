#pragma once
#include <string>
#include <vector>

namespace Root {

class ROOT_Episode;

// A chapter of the story; owned by the level hierarchy, as are its episodes.
class ROOT_Chapter {
public:
    explicit ROOT_Chapter(std::string id) : id_(std::move(id)) {}
    const std::string& ID() const { return id_; }
    const std::vector<ROOT_Episode*>& Episodes() const { return episodes_; }

private:
    friend class ROOT_LevelsHierarchy;
    std::string id_;
    std::vector<ROOT_Episode*> episodes_;
};

}  // namespace Root
