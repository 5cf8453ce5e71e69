/*
 * Shows one spell on a character panel and turns a tap into a cast. Init stores the spell, writes
 * its name, hooks the click and builds the cost entries. CanCastNow then decides both whether the
 * button looks enabled and whether a tap has any effect.
 */
#include "mechanics/match3/M3_SpellButtonUI.h"

#include <exception>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_ManaCostUI.h"
#include "mechanics/match3/M3_TilesManager.h"

namespace Match3 {

void M3_SpellButtonUI::Init(std::shared_ptr<M3_Spell> spell) {
    visualizedSpell_ = std::move(spell);
    // The spell is stored before this check, so a null one still replaces the previous spell, and
    // CanCastNow answers false from then on.
    if (!visualizedSpell_) return;
    if (engine::Text* label = SpellNameText()) label->text = visualizedSpell_->NameOfSpell();
    if (engine::Button* b = Button()) {
        // Dropping the earlier subscription keeps a second Init from making one tap cast twice.
        b->onClick.Remove(click_);
        click_ = b->onClick.Add(this, [this] { InvokeButtonAction(); });
    }
    CreateSpellCost(visualizedSpell_->ManaCost());
}

void M3_SpellButtonUI::CreateSpellCost(const M3_Spell::ManaCosts& costs) {
    engine::GameObject* prefab = manaCostPrefab.Get();
    engine::RectTransform* parent = manaCostsParent.Get();
    if (!prefab || !parent) return;
    const M3_TilesManager* tiles = Root::Reach<M3_TilesManager>();
    for (size_t pool = 0; pool < costs.size(); ++pool) {
        engine::GameObject* entry = engine::SceneLoader::Clone(GetWorld(), *prefab, &parent->GetGameObject());
        // Switches the copy on even if the prefab it came from is kept inactive.
        entry->SetActive(true);
        M3_ManaCostUI* cost = entry->GetComponent<M3_ManaCostUI>();
        if (!cost) continue;
        // The array position doubles as the mana type number, so costs and icons must share one
        // pool order. Without a tiles manager or an icon, the entry gets a default sprite.
        std::optional<engine::Sprite> icon = tiles ? tiles->GetManaImageByType(static_cast<int>(pool)) : std::nullopt;
        cost->Init(icon.value_or(engine::Sprite{}), costs[pool]);
    }
}

bool M3_SpellButtonUI::CanCastNow() const {
    const M3_Character* caster = visualizedSpell_ ? visualizedSpell_->Caster() : nullptr;
    return caster && caster->IsCurrentTurn && visualizedSpell_->CanCast();
}

void M3_SpellButtonUI::InvokeButtonAction() {
    if (!CanCastNow()) return;
    // An exception from the cast ends here as a logged error instead of passing into the click
    // event that called this method.
    try {
        visualizedSpell_->CastSpell();
    } catch (const std::exception& e) {
        Root::ROOT_DebugManager::LogError(std::string(NO_ACTION_MESSAGE) + e.what());
    }
}

void M3_SpellButtonUI::UpdateButtonState() { ToggleButtonInteractable(CanCastNow()); }

void M3_SpellButtonUI::ToggleButtonInteractable(bool value) {
    if (engine::Button* b = Button()) b->interactable = value;
}

}  // namespace Match3
