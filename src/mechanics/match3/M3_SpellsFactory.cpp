/*
 * Turns a spell id from the sheets into a type and a fresh action object. CreateSpellAction first
 * has GetSpellTypeEnum match the text against a name table, then picks the action class by the
 * type found. It keeps no state, so each call with a supported id yields a separate action.
 */
#include "mechanics/match3/M3_SpellsFactory.h"

#include <array>
#include <string_view>

#include "core/StringExtension.h"
#include "engine/core/Log.h"
#include "mechanics/match3/M3_DamageSpellAction.h"
#include "mechanics/match3/M3_DefenseSpellAction.h"
#include "mechanics/match3/M3_DestroyManaSpellAction.h"
#include "mechanics/match3/M3_DestroyTokenSpellAction.h"
#include "mechanics/match3/M3_FreezeSpellAction.h"
#include "mechanics/match3/M3_HealSpellAction.h"
#include "mechanics/match3/M3_IncreaseManaSpellAction.h"
#include "mechanics/match3/M3_ReplaceHPSpellAction.h"
#include "mechanics/match3/M3_SwitchTokenTypeOnChaosSpellAction.h"

namespace Match3 {

namespace {

// A name's position is its enum value: "FREEZE" stands at index 5 and FREEZE is 5. A new type
// therefore needs its name at the matching index and a larger array size, or the search returns
// the wrong type or misses it.
constexpr std::array<std::string_view, 17> kSpellTypeNames = {
    "NONE",          "HEAL",    "DAMAGE",      "DESTROY_TOKENS", "SWAP_TOKENS",          "FREEZE",
    "SHUFFLE",       "DESTROY_MANA", "INCREASE_MANA", "DISPERSION", "MIRROR",          "REPLACE_HP",
    "DEFENSE",       "SWAP_TOKENS_ON_CHAOS", "SWAP_TOKENS_ON_MOON", "SWAP_TOKENS_ON_SUN", "SWAP_TOKENS_ON_STAR"};

}  // namespace

std::shared_ptr<M3_SpellAction> M3_SpellsFactory::CreateSpellAction(const std::string& id, M3_SpellTypeEnum& spellType) {
    // Written before the switch, so the caller learns the type even when the result is null.
    spellType = GetSpellTypeEnum(id);
    switch (spellType) {
        case M3_SpellTypeEnum::HEAL: return std::make_shared<M3_HealSpellAction>();
        case M3_SpellTypeEnum::DAMAGE: return std::make_shared<M3_DamageSpellAction>();
        case M3_SpellTypeEnum::DESTROY_TOKENS: return std::make_shared<M3_DestroyTokenSpellAction>();
        case M3_SpellTypeEnum::FREEZE: return std::make_shared<M3_FreezeSpellAction>();
        case M3_SpellTypeEnum::DESTROY_MANA: return std::make_shared<M3_DestroyManaSpellAction>();
        case M3_SpellTypeEnum::INCREASE_MANA: return std::make_shared<M3_IncreaseManaSpellAction>();
        case M3_SpellTypeEnum::REPLACE_HP: return std::make_shared<M3_ReplaceHPSpellAction>();
        case M3_SpellTypeEnum::DEFENSE: return std::make_shared<M3_DefenseSpellAction>();
        case M3_SpellTypeEnum::SWAP_TOKENS_ON_CHAOS: return std::make_shared<M3_SwitchTokenTypeOnChaosSpellAction>();
        // Reached by NONE, SWAP_TOKENS, SHUFFLE, DISPERSION, MIRROR and the moon, sun and star
        // swaps. Callers must be ready for a null action.
        default: return nullptr;
    }
}

M3_SpellTypeEnum M3_SpellsFactory::GetSpellTypeEnum(const std::string& type) {
    const std::string lower = Root::StringExtension::ToLowerInvariant(type);
    // Both sides are lowered before comparing, so "heal" and "Heal" each stop at index 1 and give
    // HEAL. The text "NONE" matches index 0 and returns without the error below.
    for (size_t i = 0; i < kSpellTypeNames.size(); ++i)
        if (Root::StringExtension::ToLowerInvariant(kSpellTypeNames[i]) == lower) return static_cast<M3_SpellTypeEnum>(i);
    engine::Log::Error("Error on parsing enum spell type: Spell type not found! Type:" + type +
                       "\nno spell type has this name");
    return M3_SpellTypeEnum::NONE;
}

}  // namespace Match3
