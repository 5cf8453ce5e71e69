#pragma once
#include <vector>

#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

// The mechanic's base of every walkable target of a time-management level; it decides what
// blinks when the target is highlighted.
class TM_PathTarget : public Root::ROOT_PathTarget {
public:
    // The forced list when set; else, when items sit on the object, each present and active
    // item's sprite (cookers left out); else every sprite in the children.
    std::vector<engine::SpriteRenderer*> GetSpriteRenderersToBlink() const override;
    // An order target's customer and its followers, else the target's own actor; then the
    // target's own mesh.
    std::vector<engine::MeshRenderer*> GetMeshRenderersToBlink() const override;
};

}  // namespace TimeManagement
