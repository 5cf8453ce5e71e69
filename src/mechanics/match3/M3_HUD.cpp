#include "mechanics/match3/M3_HUD.h"

#include "engine/ui/Selectable.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_Managers.h"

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
    if (M3_GameplayCore* core = M3_Managers::GameplayCore()) core->ShowHint();
}

}  // namespace Match3
