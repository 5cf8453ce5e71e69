#pragma once
#include <string>

namespace Root {

class ROOT_Chapter;
class ROOT_Episode;

// One level of the hierarchy with the location scene it is played in.
class ROOT_Level {
public:
    ROOT_Level(std::string id, ROOT_Episode* episode, ROOT_Chapter* chapter)
        : id_(std::move(id)), episode_(episode), chapter_(chapter) {}
    const std::string& ID() const { return id_; }
    ROOT_Episode* Episode() const { return episode_; }
    ROOT_Chapter* Chapter() const { return chapter_; }
    const std::string& Location() const { return location_; }
    void SetLocation(std::string location) { location_ = std::move(location); }

private:
    std::string id_;
    ROOT_Episode* episode_;
    ROOT_Chapter* chapter_;
    std::string location_;
};

}  // namespace Root
