#include "mechanics/match3/M3_HUD.h"

#include "core/Reach.h"
#include "engine/ui/Selectable.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/match3/M3_GameplayCore.h"

namespace Match3 {

void M3_HUD::Init() {
    ROOT_ScoreBased_HUD::Init();
    if (Mechanics::MechanicsConnector::CurrentMechanicsType() != Mechanics::MechanicsEnum::MATCH_3) return;
    // The layout stretches over the canvas: the camera's extra room is all the size it adds.
    SetOriginalSize(0, 0);
    engine::Button* hint = hintButton.Get();
    if (!hint) return;
    hint->onClick.Remove(hintClick_);
    hintClick_ = hint->onClick.Add(this, [] { ShowHint(); });
}

void M3_HUD::ShowHint() {
    if (M3_GameplayCore* core = Root::Reach<M3_GameplayCore>()) core->ShowHint();
}

}  // namespace Match3
