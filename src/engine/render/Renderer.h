#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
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

// Named sorting layers of one world, drawn in list order; "Default" is always present. An
// unknown name is reported once per world and sorts as "Default".
class SortingLayers {
public:
    explicit SortingLayers(World&) {}
    static SortingLayers& Of(World& world) { return world.Module<SortingLayers>(); }

    void Set(const std::vector<std::string>& names);
    const std::vector<std::string>& Names() const { return names_; }
    int IndexOf(const std::string& name);
    // Changes with every Set (from 1), so kept indices know when to look again.
    uint64_t Version() const { return version_; }

private:
    std::vector<std::string> names_{"Default"};
    uint64_t version_ = 1;
};

}  // namespace engine
