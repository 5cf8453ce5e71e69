/*
 * Turns directions and nodes into text for messages; a value outside the four directions gives
 * "?", a node without an object "(no node)".
 */
#include "story/Node.h"

#include "engine/core/GameObject.h"

namespace Root {

const char* Node::DirName(Dir d) {
    switch (d) {
        case Dir::N: return "N";
        case Dir::E: return "E";
        case Dir::S: return "S";
        case Dir::W: return "W";
    }
    return "?";
}

std::string Node::ToString() const { return gameObject() ? GetGameObject().Name() : std::string("(no node)"); }

}  // namespace Root
