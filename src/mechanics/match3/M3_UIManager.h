#pragma once
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "framework/BaseUIManager.h"

namespace Match3 {

class M3_Character;
class M3_IngameMenu;

// The duel's screens the core, the level flow and the gameplay core reach: the in-game menu
// and the level button template.
class M3_UIManager : public Mechanics::BaseUIManager {
public:
    // --- Scene fields ---
    engine::Weak<M3_IngameMenu> ingameMenu;

    // The scene's menu, else the one the mechanic registered (it lives in the arena's scene).
    M3_IngameMenu* IngameMenu() const;
    // The pause menu may open during a duel: a duel waits on the player.
    bool CanPauseGame() const override { return true; }
    void ClearUI();
    void UpdateInteractableUIForCharacter(const M3_Character* character);
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_UIManager> : FoundIncludingInactive<Match3::M3_UIManager> {};

}  // namespace Root
