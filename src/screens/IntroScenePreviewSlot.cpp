/*
 * Draws the gallery's prologue slot from the selected save slot's intro counter. Both halves share
 * one miniature, and only the intro title keeps a text.
 */
#include "screens/IntroScenePreviewSlot.h"

#include "core/Reach.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

void IntroScenePreviewSlot::UpdateState(const std::vector<engine::Sprite>& sceneMiniatures) {
    playing_ = false;  // a new opening may replay again
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    // No profile or no selected slot counts as never watched. With 0 the intro half is closed,
    // with 1 it is open, and from 2 on the flag for a repeated viewing is set as well.
    const int watched = slot ? slot->isIntroWatched : 0;
    ShowHalf(IntroHalf(), watched <= 0, false, watched > 1, true);
    // The outro half only frames the picture: always closed.
    ShowHalf(OutroHalf(), true, false, false, true);
    SetText(introTitle.Get(), ROOT_LangManager::Translate("prologue"));
    for (engine::Text* text : {introTitleMl.Get(), introNumberMl.Get(), outroTitle.Get(), outroTitleMl.Get(), outroNumberMl.Get()})
        SetText(text, "");
    const engine::Sprite miniature = GetSceneMiniature(sceneMiniatures, "Intro");
    ShowMiniature(introButton.Get(), miniature);
    ShowMiniature(outroButton.Get(), miniature);
}

}  // namespace Root
