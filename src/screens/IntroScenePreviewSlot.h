#pragma once
#include "screens/ScenePreviewSlot.h"

namespace Root {

// The gallery's prologue: the game's own intro on both halves' miniature, replayable on
// the intro half only.
class IntroScenePreviewSlot : public ScenePreviewSlot {
public:
    void UpdateState(const std::vector<engine::Sprite>& sceneMiniatures) override { (void)sceneMiniatures; }  // TODO(frontend)
};

}  // namespace Root
