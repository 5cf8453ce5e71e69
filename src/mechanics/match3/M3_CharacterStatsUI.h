#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Match3 {

class M3_Character;
class M3_ManaSliderUI;
class M3_Spell;
class M3_SpellButtonUI;

// The four mana bars of a panel, in the order chaos, sun, moon, star.
struct ManaSliderStorage {
    engine::Weak<M3_ManaSliderUI> chaosSlider, sunSlider, moonSlider, starSlider;
};

// One duellist's panel: name, health, the four mana pools, the fire and ice meters (shown only
// above 1), coins and diamonds (the player's panel only) and a button per spell. It follows its
// character through the bus; without a character every refresh does nothing.
class M3_CharacterStatsUI : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<engine::Text> characterNameText;
    engine::Weak<engine::Slider> characterHealthSlider;
    ManaSliderStorage manaSliders;
    engine::Weak<engine::Text> coinNumber, diamondNumber;
    engine::Weak<engine::Slider> fireSlider, iceSlider;
    engine::Weak<engine::RectTransform> manaParent;
    engine::Weak<engine::RectTransform> spellsParent;
    engine::Weak<engine::GameObject> SpellButtonUIPrefab;

    engine::Text* CharacterNameText() const { return characterNameText.Get(); }
    engine::Slider* CharacterHealthSlider() const { return characterHealthSlider.Get(); }
    const ManaSliderStorage& ManaSliders() const { return manaSliders; }
    engine::Text* CoinNumber() const { return coinNumber.Get(); }
    engine::Text* DiamondNumber() const { return diamondNumber.Get(); }
    engine::RectTransform* SpellRect() const { return spellsParent.Get(); }
    const std::vector<engine::Weak<M3_SpellButtonUI>>& AllSpellButtons() const { return _allSpellButtons; }
    M3_Character* CharacterReading() const { return _characterToReadSet ? _characterToRead : nullptr; }
    bool IsOpponentAI() const { return _isOpponentAI; }

    // Subscribes to the bus; the subscriptions end with the panel.
    void Start() override;

    // Also points the character's tile flights at this panel's bars and counters.
    void SetCharacterToRead(M3_Character* character, bool isOpponentAI);
    void CreateSpellButtons(const std::vector<std::shared_ptr<M3_Spell>>& spells);
    void RefreshStatsValues();
    // The meter's value; shown exactly while it is above 1.
    void UpdateCharacterSideValuesSliders(engine::Slider* slider, float value);
    void ToggleSlider(engine::Slider* slider, bool show);
    // The panel's character matched: its spells wait for the next refresh.
    void OnTilesMatchForCharacter(M3_Character* character);
    void DisableAllSpellsButtons();
    void UpdateSpellsButtonStatus();
    // Lets go of the character and removes the spell buttons.
    void Clear();

private:
    void ShowMana();
    void SetFlightTargets(M3_Character& character) const;

    std::vector<engine::Weak<M3_SpellButtonUI>> _allSpellButtons;
    M3_Character* _characterToRead = nullptr;
    bool _isOpponentAI = false;
    bool _characterToReadSet = false;
};

}  // namespace Match3
