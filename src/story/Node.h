#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

// One point of a walking graph, with up to one neighbour per compass direction. The links
// come from the scene data; the game only reads them.
class Node : public engine::Component {
public:
    enum class Type { Normal = 0, Corridor = 1, Flexible = 2, Special = 3 };
    enum class Dir { N = 0, E = 1, S = 2, W = 3 };
    static constexpr int DIR_COUNT = 4;
    // Every walk over directions follows this order.
    static constexpr std::array<Dir, DIR_COUNT> DIRS{Dir::N, Dir::E, Dir::S, Dir::W};

    // A step between two Flexible nodes is walked straight; every other one along the axes.
    Type type = Type::Normal;
    // One entry per direction in N, E, S, W order; a shorter list lacks the later ones.
    std::vector<engine::Weak<Node>> _neighbours = std::vector<engine::Weak<Node>>(DIR_COUNT);

    // The neighbour in that direction, or null (also for a number out of range).
    Node* operator[](Dir d) const { return (*this)[static_cast<int>(d)]; }
    Node* operator[](int d) const {
        return d >= 0 && static_cast<size_t>(d) < _neighbours.size() ? _neighbours[static_cast<size_t>(d)].Get() : nullptr;
    }
    void SetNeighbour(Dir d, Node* node) {
        if (_neighbours.size() < DIR_COUNT) _neighbours.resize(DIR_COUNT);
        _neighbours[static_cast<size_t>(d)].Reset(node);
    }

    static Dir Opposite(Dir d) { return static_cast<Dir>((static_cast<int>(d) + DIR_COUNT / 2) % DIR_COUNT); }
    static bool IsVertical(Dir d) { return d == Dir::N || d == Dir::S; }
    static const char* DirName(Dir d);
    // The object's name, as reports write a node.
    std::string ToString() const;
};

}  // namespace Root
