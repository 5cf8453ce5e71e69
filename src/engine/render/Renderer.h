#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayerCache.h"

namespace engine {

// Base of components drawn by cameras. Each frame, for every camera that sees the
// object's layer, Collect adds items to the context (whose matrix is already the object's
// local-to-world transform). Other modules derive from it to draw through the same list.
class Renderer : public Component {
public:
    StampedString sortingLayer{"Default"};
    int sortingOrder = 0;

    virtual void Collect(DrawContext& context) = 0;
    // Subclasses that override these call them too: they register the renderer for drawing.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    int drawSlot_ = -1;  // place in the render system's list, -1 while not drawn
    SortingLayerCache layer_;
};

// Named sorting layers, drawn in list order; "Default" is always present. Shared by the
// process; an unknown name is reported once and sorts as "Default".
class SortingLayers {
public:
    static void Set(const std::vector<std::string>& names);
    static const std::vector<std::string>& Names();
    static int IndexOf(const std::string& name);
    // Changes with every Set (from 1), so kept indices know when to look again.
    static uint64_t Version();
};

}  // namespace engine
