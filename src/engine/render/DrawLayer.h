#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayerCache.h"

namespace engine {

class Camera;
class RenderSystem;

// A tree drawn beside the renderers: over every camera (overlay), by one camera among its
// sprites, or as an object of the world that the cameras seeing its layer draw. The UI's
// canvases are the layers there are; going through this keeps rendering free of UI types.
class DrawLayer : public Component {
public:
    // Only root layers are drawn; a nested one draws with its root.
    virtual bool IsRootLayer() const = 0;
    virtual bool IsOverlay() const = 0;
    virtual bool IsWorldSpace() const = 0;
    // The camera of a camera layer; null for overlay.
    virtual Camera* LayerCamera() const = 0;
    virtual const StampedString& SortingLayerName() const = 0;
    virtual int SortingOrder() const = 0;
    // Sizes and places the tree for the screen, before anything is drawn.
    virtual void PrepareFrame(Vec2 screen) = 0;
    // Adds the tree's items, and the parts that take pointer hits, to the frame.
    virtual void Collect(DrawContext& context, RenderSystem& system, int pass) = 0;

private:
    friend class RenderSystem;
    int drawSlot_ = -1;  // place in the render system's list, -1 while not drawn
    SortingLayerCache layer_;
};

}  // namespace engine
