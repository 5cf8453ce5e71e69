#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Transform;
}

namespace Root {

class ClickCallback;
class ROOT_Minigame;

// A piece of a minigame that finds its minigame above it and forwards pointer input to it.
// The minigame initialises its elements at the start of every run and closes them at its end.
class MinigameElement : public engine::Component {
public:
    engine::Weak<ROOT_Minigame> minigame;
    engine::Transform* cachedTransform = nullptr;

    ClickCallback* GetClickCallback() const { return clickCallback_.Get(); }

    virtual void Init();
    virtual void OnClose() {}

    // The first minigame from parent (its own object first) up through the parents; null
    // when there is none.
    static ROOT_Minigame* GetMinigame(engine::Transform* parent);

protected:
    engine::Weak<ClickCallback> clickCallback_;
};

}  // namespace Root
