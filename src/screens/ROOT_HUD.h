#pragma once
#include "engine/core/Component.h"

namespace Root {

// A level HUD. Init remembers its original size once; the mechanics' in-game menus resize it
// from there.
class ROOT_HUD : public engine::Component {
public:
    virtual void Init();
    float OriginalWidth() const { return originalWidth_; }
    float OriginalHeight() const { return originalHeight_; }
    // The size of its rectangle; a HUD without one has none.
    void SetSize(float width, float height);

private:
    bool sizeKept_ = false;
    float originalWidth_ = 0, originalHeight_ = 0;
};

}  // namespace Root
