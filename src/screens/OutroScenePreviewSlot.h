#pragma once
#include "screens/ScenePreviewSlot.h"

namespace Root {

// The gallery's epilogue: the game's own outro; it never shows the watched icon.
class OutroScenePreviewSlot : public ScenePreviewSlot {
public:
    void UpdateState(const std::vector<engine::Sprite>& sceneMiniatures) override { (void)sceneMiniatures; }  // TODO(frontend)
};

}  // namespace Root
