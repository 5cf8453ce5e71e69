/*
 * Builds match-3 UI objects in an engine::World directly from code, wiring the references between
 * components by hand. MakeHud is the entry point: it makes one spell button template, then two
 * panels that both refer to it, and returns the components a test needs. The pointers handed back
 * refer to objects living in the world, so they are of use only as long as those objects exist.
 * MakeSpell and Texts stand apart from the HUD: one supplies spells to show, the other reads back
 * the labels under an object.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mechanics/match3/M3_CharacterStatsUI.h"
#include "mechanics/match3/M3_HUD.h"
#include "mechanics/match3/M3_ManaCostUI.h"
#include "mechanics/match3/M3_ManaSliderUI.h"
#include "mechanics/match3/M3_Spell.h"
#include "mechanics/match3/M3_SpellButtonUI.h"
#include "ui/SkinableImage.h"

namespace Match3Test {

// A duel HUD built in code as the scene builds it: two panels with every label and bar, and
// the spell button template (with its cost entry template) the panels copy.
struct HudParts {
    Match3::M3_HUD* hud = nullptr;
    Match3::M3_CharacterStatsUI* player = nullptr;
    Match3::M3_CharacterStatsUI* opponent = nullptr;
    engine::Button* hintButton = nullptr;
};

// A null parent is handed on as it is, which is what MakeHud does when its caller names no parent.
inline engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent) {
    return world.CreateObject(name, parent, true);
}

// Only the handle is wired. The slider's range and value keep their defaults until the code under
// test sets them.
inline engine::Slider* MakeBar(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = UiObject(world, name, parent);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->handleRect.Reset(UiObject(world, "Handle", object)->GetRectTransform());
    return slider;
}

// The "Costs" object starts without children, so the entries a test later finds under it were
// added by the code under test. The entry they are copied from sits apart, under the button's own
// "Templates" object.
inline engine::GameObject* MakeSpellButtonTemplate(engine::World& world, engine::GameObject* parent) {
    engine::GameObject* root = UiObject(world, "M3_SpellButton", parent);
    auto* ui = root->AddComponent<Match3::M3_SpellButtonUI>();
    ui->button.Reset(root->AddComponent<engine::Button>());
    ui->spellNameText.Reset(UiObject(world, "Name", root)->AddComponent<engine::Text>());
    engine::GameObject* costs = UiObject(world, "Costs", root);
    ui->manaCostsParent.Reset(costs->GetRectTransform());
    engine::GameObject* templates = UiObject(world, "Templates", root);
    engine::GameObject* cost = UiObject(world, "M3_ManaCost", templates);
    auto* costUi = cost->AddComponent<Match3::M3_ManaCostUI>();
    costUi->manaImage.Reset(UiObject(world, "Icon", cost)->AddComponent<Root::SkinableImage>());
    costUi->costText.Reset(UiObject(world, "Cost", cost)->AddComponent<engine::Text>());
    // The holder is switched off and not the cost entry itself, so the entry's own active state is
    // left untouched.
    templates->SetActive(false);
    ui->manaCostPrefab.Reset(cost);
    return root;
}

// Makes the panel with its labels, bars and four mana sliders. The spell template is only referred
// to and not copied, so a change to it reaches both panels of a HUD.
inline Match3::M3_CharacterStatsUI* MakePanel(engine::World& world, const std::string& name, engine::GameObject* parent,
                                              engine::GameObject* spellTemplate) {
    engine::GameObject* root = UiObject(world, name, parent);
    auto* panel = root->AddComponent<Match3::M3_CharacterStatsUI>();
    panel->characterNameText.Reset(UiObject(world, "Name", root)->AddComponent<engine::Text>());
    panel->characterHealthSlider.Reset(MakeBar(world, "Health", root));
    Match3::ManaSliderStorage& mana = panel->manaSliders;
    // Each pair joins the address of a slot in the panel with the word its object is named after.
    // The "Chaos" pass makes "ChaosMana" with the children "Bar" and "Count", then stores the
    // finished component through the pointer. The slots must be taken by address, because a copy
    // would leave the panel's own references unset.
    for (auto [slot, pool] : {std::pair{&mana.chaosSlider, "Chaos"}, std::pair{&mana.sunSlider, "Sun"},
                              std::pair{&mana.moonSlider, "Moon"}, std::pair{&mana.starSlider, "Star"}}) {
        engine::GameObject* object = UiObject(world, std::string(pool) + "Mana", root);
        auto* bar = object->AddComponent<Match3::M3_ManaSliderUI>();
        bar->manaSlider.Reset(MakeBar(world, "Bar", object));
        bar->manaCount.Reset(UiObject(world, "Count", object)->AddComponent<engine::Text>());
        slot->Reset(bar);
    }
    panel->coinNumber.Reset(UiObject(world, "Coins", root)->AddComponent<engine::Text>());
    panel->diamondNumber.Reset(UiObject(world, "Diamonds", root)->AddComponent<engine::Text>());
    panel->fireSlider.Reset(MakeBar(world, "Fire", root));
    panel->iceSlider.Reset(MakeBar(world, "Ice", root));
    panel->spellsParent.Reset(UiObject(world, "Spells", root)->GetRectTransform());
    panel->SpellButtonUIPrefab.Reset(spellTemplate);
    return panel;
}

// A HUD layout named name under parent; the spell template sits switched off beside it.
inline HudParts MakeHud(engine::World& world, const std::string& name, engine::GameObject* parent = nullptr) {
    HudParts parts;
    engine::GameObject* root = UiObject(world, name, parent);
    engine::GameObject* templates = UiObject(world, "Templates", root);
    engine::GameObject* spellTemplate = MakeSpellButtonTemplate(world, templates);
    templates->SetActive(false);
    // The component is added before its references are set. Nothing here steps the world in
    // between, so a caller that steps it after MakeHud returns does so with both panels and the
    // hint button wired.
    parts.hud = root->AddComponent<Match3::M3_HUD>();
    parts.player = MakePanel(world, "PlayerStats", root, spellTemplate);
    parts.opponent = MakePanel(world, "OpponentStats", root, spellTemplate);
    parts.hud->characterStats.Reset(parts.player);
    parts.hud->opponentStats.Reset(parts.opponent);
    parts.hintButton = UiObject(world, "HintButton", root)->AddComponent<engine::Button>();
    parts.hud->hintButton.Reset(parts.hintButton);
    return parts;
}

// A spell with the given costs (chaos, sun, moon, star).
inline std::shared_ptr<Match3::M3_Spell> MakeSpell(const std::string& id, const std::string& name,
                                                    Match3::M3_Spell::ManaCosts costs) {
    auto spell = std::make_shared<Match3::M3_Spell>();
    // The type is NONE and the fourth argument is null, so the spell carries just its id, name and
    // costs. Costs of {10, 0, 5, 0} mean 10 chaos and 5 moon.
    spell->Init(Match3::M3_SpellTypeEnum::NONE, id, name, nullptr, costs);
    return spell;
}

// Collects the texts of the direct children in child order, skipping children without a Text and
// not looking deeper. For the root of a spell button template it gives one entry, that of "Name",
// since "Costs" and "Templates" have no Text of their own.
inline std::vector<std::string> Texts(const engine::GameObject& parent) {
    std::vector<std::string> texts;
    for (const auto& child : parent.Children())
        if (const auto* text = child->GetComponent<engine::Text>()) texts.push_back(text->text.str());
    return texts;
}

}  // namespace Match3Test
