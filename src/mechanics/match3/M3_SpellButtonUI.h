#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/match3/M3_Spell.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Match3 {

// One spell of a character panel: its name, its four costs, and the button that casts it.
class M3_SpellButtonUI : public engine::Component {
public:
    static inline const char* const NO_ACTION_MESSAGE = "No spell action was connected to the button! Exception: ";

    // --- Scene fields ---
    engine::Weak<engine::Text> spellNameText;
    engine::Weak<engine::Button> button;
    engine::Weak<engine::RectTransform> manaCostsParent;
    engine::Weak<engine::GameObject> manaCostPrefab;

    engine::Text* SpellNameText() const { return spellNameText.Get(); }
    engine::Button* Button() const { return button.Get(); }
    M3_Spell* VisualizedSpell() const { return visualizedSpell_.get(); }

    void Init(std::shared_ptr<M3_Spell> spell);
    // One entry per pool, in the pools' order, zero costs included.
    void CreateSpellCost(const M3_Spell::ManaCosts& costs);
    // Casts the spell when it can act now: the caster's turn and enough mana. A tap that
    // reaches a switched-off button (a script, a frame late) takes no mana.
    void InvokeButtonAction();
    // Interactable exactly while the spell can be cast now.
    void UpdateButtonState();
    void ToggleButtonInteractable(bool value);
    // The spell can be cast at this moment: castable (never the computer's) and its caster's turn.
    bool CanCastNow() const;

private:
    std::shared_ptr<M3_Spell> visualizedSpell_;
    engine::Subscription click_;
};

}  // namespace Match3
