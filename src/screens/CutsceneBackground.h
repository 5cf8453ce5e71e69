#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "ui/MenuBackground.h"

namespace Root {

class Cutscene;

// A menu background that can carry animated cutscene pieces.
class CutsceneBackground : public MenuBackground {
public:
    std::vector<engine::Weak<Cutscene>> cutscenes;  // for the scenes; no operation plays them

    void Init(bool cameFromGameplay) override { MenuBackground::Init(cameFromGameplay); }
    // Nothing plays here: the pieces are started by whoever holds them.
    void PlayCutscene() {}
};

}  // namespace Root
