/*
 * Pairs a resource id with its sprite; setters take their argument by value and move it in,
 * getters return references into the object.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

namespace Root {

// The icon of a resource id.
class ResourceUIData {
public:
    std::string _id;
    engine::Sprite _icon;

    const std::string& ID() const { return _id; }
    void SetID(std::string id) { _id = std::move(id); }
    const engine::Sprite& Icon() const { return _icon; }
    void SetIcon(engine::Sprite icon) { _icon = std::move(icon); }
};

}  // namespace Root
