#pragma once

namespace engine {
class GameObject;
}

namespace Root {

// Pushes a scrolling gallery towards an object that is not fully in view.
class IRectScroller {
public:
    virtual ~IRectScroller() = default;
    virtual void Init() = 0;
    // The object's four corners, seen through the UI camera, lie inside the visible area.
    virtual bool IfObjectFitsRect(engine::GameObject* object) const = 0;
    virtual void ScrollToObject(engine::GameObject* object) = 0;
};

}  // namespace Root
