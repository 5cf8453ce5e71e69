/*
 * Binds a panel's widgets to one character and keeps them in step with it. SetCharacterToRead does
 * the full setup: maxima, first values, flight targets and spell buttons. From then on the bus
 * drives RefreshStatsValues, which reads the numbers afresh from the character, as the events
 * carry none. A match only switches the spell buttons off, and the refresh that follows a state
 * change or a turn's end updates them again. Clear ends the binding but not the subscriptions, so
 * later events find no character and return.
 */
#include "mechanics/match3/M3_CharacterStatsUI.h"

#include <string>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_ManaSliderUI.h"
#include "mechanics/match3/M3_SpellButtonUI.h"

namespace Match3 {

// The bus is looked up once. If it cannot be reached here, the panel is never subscribed and keeps
// showing what SetCharacterToRead wrote.
void M3_CharacterStatsUI::Start() {
    M3_EventManager* bus = Root::Reach<M3_EventManager>();
    if (!bus) return;
    bus->PlayerStateAffected.Add(this, [this] { RefreshStatsValues(); });
    bus->TurnEnded.Add(this, [this] { RefreshStatsValues(); });
    bus->MatchForCharacter.Add(this, [this](M3_Character* character) { OnTilesMatchForCharacter(character); });
}

// Dereferences the character unchecked, so callers must have one bound; both SetCharacterToRead
// and RefreshStatsValues test for it first. A bar that is not set or is gone is skipped.
void M3_CharacterStatsUI::ShowMana() {
    const M3_Character& c = *_characterToRead;
    const std::pair<const engine::Weak<M3_ManaSliderUI>*, int> pools[] = {
        {&manaSliders.chaosSlider, c.ChaosMana}, {&manaSliders.sunSlider, c.SunMana},
        {&manaSliders.moonSlider, c.MoonMana},   {&manaSliders.starSlider, c.StarMana}};
    for (const auto& [slider, mana] : pools)
        if (M3_ManaSliderUI* bar = slider->Get()) bar->UpdateSliderValue(mana);
}

// With null the panel only lets go of its character: texts, bars and buttons stay as they were,
// and removing the buttons is left to Clear. Spell buttons are appended, so Clear has to come
// before a second character.
void M3_CharacterStatsUI::SetCharacterToRead(M3_Character* character, bool isOpponentAI) {
    _characterToRead = character;
    _isOpponentAI = isOpponentAI;
    _characterToReadSet = character != nullptr;
    if (!character) return;
    if (engine::Text* name = CharacterNameText()) name->text = character->CharacterName();
    if (engine::Slider* health = CharacterHealthSlider()) {
        health->maxValue = static_cast<float>(character->MaxHp());
        health->SetValueWithoutNotify(static_cast<float>(character->CurrentHp()));
    }
    // The maxima go in before ShowMana writes the amounts, so a bar already has this character's
    // range when its value arrives.
    const std::pair<const engine::Weak<M3_ManaSliderUI>*, int> maxima[] = {
        {&manaSliders.chaosSlider, character->ChaosMaxMana}, {&manaSliders.moonSlider, character->MoonMaxMana},
        {&manaSliders.starSlider, character->StarMaxMana},   {&manaSliders.sunSlider, character->SunMaxMana}};
    for (const auto& [slider, max] : maxima)
        if (M3_ManaSliderUI* bar = slider->Get()) bar->SetMaxValue(max);
    ShowMana();
    const std::pair<engine::Slider*, std::pair<float, float>> meters[] = {
        {fireSlider.Get(), {character->FireMaxValue, character->FireValue}},
        {iceSlider.Get(), {character->IceMaxValue, character->IceValue}}};
    for (const auto& [slider, values] : meters) {
        if (!slider) continue;
        slider->maxValue = values.first;
        slider->SetValueWithoutNotify(values.second);
    }
    // The counters start at "0" whatever the character holds; the first refresh writes the real
    // numbers. The computer opponent's labels are hidden, and the refresh leaves them alone.
    for (engine::Text* label : {CoinNumber(), DiamondNumber()}) {
        if (!label) continue;
        label->GetGameObject().SetActive(!isOpponentAI);
        label->text = "0";
    }
    // Both meters start hidden even when their value is high: a FireValue of 40 set above becomes
    // visible only at the next refresh, which finds it over 1.
    for (engine::Slider* meter : {fireSlider.Get(), iceSlider.Get()})
        if (meter) meter->GetGameObject().SetActive(false);
    SetFlightTargets(*character);
    CreateSpellButtons(character->SpellsForThisCharacter());
}

void M3_CharacterStatsUI::SetFlightTargets(M3_Character& character) const {
    // Tiles fly to the slider's handle rather than to the bar as a whole. A missing slider or
    // handle gives null.
    auto handleOf = [](engine::Slider* slider) -> engine::GameObject* {
        if (!slider) return nullptr;
        engine::RectTransform* handle = slider->handleRect.Get();
        return handle ? &handle->GetGameObject() : nullptr;
    };
    auto objectOf = [](engine::Text* label) -> engine::GameObject* { return label ? &label->GetGameObject() : nullptr; };
    // Built from scratch and assigned whole, so targets from an earlier panel do not survive, even
    // where this panel has no widget to offer.
    M3_StatsTargets targets;
    targets.health = handleOf(CharacterHealthSlider());
    targets.coins = objectOf(CoinNumber());
    targets.diamonds = objectOf(DiamondNumber());
    // Indexed by M3_ManaType: chaos, sun, moon, star.
    const engine::Weak<M3_ManaSliderUI>* pools[] = {&manaSliders.chaosSlider, &manaSliders.sunSlider, &manaSliders.moonSlider,
                                                     &manaSliders.starSlider};
    // The index must agree with M3_Character::ManaBarHandle, which reads the same array by pool
    // number: 2 has to be the moon bar in both places.
    for (int pool = 0; pool < 4; ++pool) {
        M3_ManaSliderUI* bar = pools[pool]->Get();
        targets.mana[pool] = handleOf(bar ? bar->Slider() : nullptr);
    }
    character.statsTargets = targets;
}

// Without a prefab or a parent no buttons are made, and the rest of the panel works as usual.
void M3_CharacterStatsUI::CreateSpellButtons(const std::vector<std::shared_ptr<M3_Spell>>& spells) {
    engine::GameObject* prefab = SpellButtonUIPrefab.Get();
    engine::RectTransform* parent = SpellRect();
    if (!prefab || !parent) return;
    for (const std::shared_ptr<M3_Spell>& spell : spells) {
        engine::GameObject* object = engine::SceneLoader::Clone(GetWorld(), *prefab, &parent->GetGameObject());
        // Switched on explicitly, so a prefab that is kept inactive still yields visible buttons.
        object->SetActive(true);
        M3_SpellButtonUI* button = object->GetComponent<M3_SpellButtonUI>();
        // A clone without the button component is not tracked, yet it stays under the parent,
        // where Clear removes it with the other children.
        if (!button) continue;
        button->Init(spell);
        _allSpellButtons.emplace_back(button);
    }
}

void M3_CharacterStatsUI::RefreshStatsValues() {
    if (!_characterToReadSet || !_characterToRead) return;
    const M3_Character& c = *_characterToRead;
    if (engine::Slider* health = CharacterHealthSlider()) health->SetValueWithoutNotify(static_cast<float>(c.CurrentHp()));
    ShowMana();
    UpdateCharacterSideValuesSliders(fireSlider.Get(), c.FireValue);
    UpdateCharacterSideValuesSliders(iceSlider.Get(), c.IceValue);
    if (!_isOpponentAI) {
        if (engine::Text* coins = CoinNumber()) coins->text = std::to_string(c.CoinNumber);
        if (engine::Text* diamonds = DiamondNumber()) diamonds->text = std::to_string(c.DiamondNumber);
    }
    UpdateSpellsButtonStatus();
}

// Visibility is decided by the value read back from the slider, not by the argument, so it follows
// what the slider really holds. At exactly 1 the meter is hidden, at 1.5 it shows.
void M3_CharacterStatsUI::UpdateCharacterSideValuesSliders(engine::Slider* slider, float value) {
    if (!slider) return;
    slider->SetValueWithoutNotify(value);
    ToggleSlider(slider, slider->Value() > 1.0f);
}

// Touches the object only when its state differs, because refreshes come with every change of a
// character's state and mostly leave the visibility as it is.
void M3_CharacterStatsUI::ToggleSlider(engine::Slider* slider, bool show) {
    if (slider && slider->GetGameObject().ActiveSelf() != show) slider->GetGameObject().SetActive(show);
}

// The bus tells both panels of a match, so the pointer comparison picks the one whose character
// made it.
void M3_CharacterStatsUI::OnTilesMatchForCharacter(M3_Character* character) {
    if (_characterToReadSet && character && character == _characterToRead) DisableAllSpellsButtons();
}

// The references are weak: a button destroyed in the meantime reads as null and is passed over.
void M3_CharacterStatsUI::DisableAllSpellsButtons() {
    for (const auto& button : _allSpellButtons)
        if (M3_SpellButtonUI* b = button.Get()) b->ToggleButtonInteractable(false);
}

void M3_CharacterStatsUI::UpdateSpellsButtonStatus() {
    for (const auto& button : _allSpellButtons)
        if (M3_SpellButtonUI* b = button.Get()) b->UpdateButtonState();
}

void M3_CharacterStatsUI::Clear() {
    if (engine::RectTransform* parent = SpellRect()) {
        // The children are listed first and destroyed afterwards, so the list being walked cannot
        // change underfoot. Everything below the parent goes, not just the tracked buttons.
        std::vector<engine::GameObject*> children;
        for (const auto& child : parent->GetGameObject().Children()) children.push_back(child.get());
        for (engine::GameObject* child : children) GetWorld().Destroy(child);
    }
    _allSpellButtons.clear();
    _characterToRead = nullptr;
    _characterToReadSet = false;
}

}  // namespace Match3
