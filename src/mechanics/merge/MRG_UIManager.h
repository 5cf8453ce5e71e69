#pragma once
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "framework/BaseUIManager.h"

namespace Merge {

class MRG_DiaryPopup;
class MRG_IngameMenu;

// The merge screens the core and the HUD reach: the in-game menu with its two HUDs, the
// diary popup and the level button template.
class MRG_UIManager : public Mechanics::BaseUIManager {
public:
    // --- Scene fields ---
    engine::Weak<MRG_DiaryPopup> _diaryPopup;
    engine::Weak<MRG_IngameMenu> _mrgIngameMenu;

    // Once per load of the merge managers: readies the diary popup and both HUDs.
    void Init();
    // The merge mechanic never keeps the pause menu closed.
    bool CanPauseGame() const override { return true; }
    void OpenDiary();

    MRG_DiaryPopup* DiaryPopup() const { return _diaryPopup.Get(); }
    MRG_IngameMenu* IngameMenu() const;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_UIManager> : FoundIncludingInactive<Merge::MRG_UIManager> {};

}  // namespace Root
