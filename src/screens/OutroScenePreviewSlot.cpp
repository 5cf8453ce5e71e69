#include "screens/OutroScenePreviewSlot.h"

#include "core/Reach.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

void OutroScenePreviewSlot::UpdateState(const std::vector<engine::Sprite>& sceneMiniatures) {
    playing_ = false;  // a new opening may replay again
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    const int watched = slot ? slot->isOutroWatched : 0;
    // The epilogue's half is the intro side of the slot, like the prologue's; it never shows
    // the watched icon.
    ShowHalf(IntroHalf(), watched <= 0, false, false, true);
    ShowHalf(OutroHalf(), true, false, false, true);
    SetText(introTitle.Get(), ROOT_LangManager::Translate("epilogue"));
    for (engine::Text* text : {introTitleMl.Get(), introNumberMl.Get(), outroTitle.Get(), outroTitleMl.Get(), outroNumberMl.Get()})
        SetText(text, "");
    const engine::Sprite miniature = GetSceneMiniature(sceneMiniatures, "Outro");
    ShowMiniature(introButton.Get(), miniature);
    ShowMiniature(outroButton.Get(), miniature);
}

}  // namespace Root
