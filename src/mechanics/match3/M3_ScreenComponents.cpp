/*
 * Makes the duel's UI components known to the component registry, so that their references can be
 * filled from data by name. RegisterScreenComponents binds each type's string keys to its members.
 * The codec above it handles the one composite field, a panel's set of four mana bars, as a nested
 * JSON object. Reading reports problems through the load context and returns false, while writing
 * produces an object with the same keys.
 */
#include "mechanics/match3/M3_ScreenComponents.h"

#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mechanics/gameplay/BaseIngameMenu.h"
#include "mechanics/match3/M3_BriefingManager.h"
#include "mechanics/match3/M3_CharacterHud.h"
#include "mechanics/match3/M3_CharacterStatsUI.h"
#include "mechanics/match3/M3_HUD.h"
#include "mechanics/match3/M3_IngameMenu.h"
#include "mechanics/match3/M3_LevelButton.h"
#include "mechanics/match3/M3_ManaCostUI.h"
#include "mechanics/match3/M3_ManaSliderUI.h"
#include "mechanics/match3/M3_SpellButtonUI.h"
#include "mechanics/match3/M3_UIManager.h"
#include "screens/AwardIcon.h"
#include "screens/ScreenComponents.h"
#include "ui/SkinableImage.h"
#include "ui/UiComponents.h"

namespace engine {

// A panel's four mana bars as an object of references; one left out stays empty.
template <>
struct FieldCodec<Match3::ManaSliderStorage> {
    using Slot = Weak<Match3::M3_ManaSliderUI>;
    // Read and Write both walk this table, so a bar added here is loaded and saved alike, and the
    // key text lives in one place.
    static constexpr std::pair<const char*, Slot Match3::ManaSliderStorage::*> kSlots[] = {
        {"chaosSlider", &Match3::ManaSliderStorage::chaosSlider},
        {"sunSlider", &Match3::ManaSliderStorage::sunSlider},
        {"moonSlider", &Match3::ManaSliderStorage::moonSlider},
        {"starSlider", &Match3::ManaSliderStorage::starSlider}};

    static bool Read(const nlohmann::json& j, Match3::ManaSliderStorage& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expects {\"chaosSlider\": .., \"sunSlider\": .., \"moonSlider\": .., \"starSlider\": ..}, got " +
                      JsonFile::Preview(j));
            return false;
        }
        // Failures are collected instead of ending the loop, so one load reports every bad entry.
        bool ok = true;
        // The loop runs over the keys in the data, not over the slots: a bar the data leaves out
        // is not touched and raises no error.
        for (auto& [key, x] : j.items()) {
            bool known = false;
            for (const auto& [name, member] : kSlots)
                if (key == name) {
                    known = true;
                    // Read stands before ok in the condition on purpose. With the order reversed,
                    // the first failure would short-circuit the rest and the later bars would
                    // never be read.
                    ok = FieldCodec<Slot>::Read(x, v.*member, ctx) && ok;
                }
            // An unknown key, such as a misspelt bar name, fails the read, but the remaining keys
            // are still processed.
            if (!known) {
                ctx.Error("mana bars have no field " + key);
                ok = false;
            }
        }
        return ok;
    }
    static nlohmann::json Write(const Match3::ManaSliderStorage& v, SaveContext& ctx) {
        nlohmann::json j = nlohmann::json::object();
        // All four keys are written, including those of empty references.
        for (const auto& [name, member] : kSlots) j[name] = FieldCodec<Slot>::Write(v.*member, ctx);
        return j;
    }
};

}  // namespace engine

namespace Match3 {

void RegisterScreenComponents() {
    // The bases first: a type takes its base's fields when it is registered.
    Root::RegisterHudComponents();
    Root::RegisterPopupComponents();
    auto& r = engine::ComponentRegistry::Global();
    // M3_HUD stands for the whole set, as the types below are registered together in one pass. A
    // repeated call stops here, though the two shared registrations above have already been called
    // again.
    if (r.Find("M3_HUD")) return;
    // The strings are the names used in data and are independent of the C++ identifiers. Renaming
    // a member leaves existing data readable as long as its string stays.
    r.Register<M3_ManaSliderUI>("M3_ManaSliderUI")
        .Field("manaSlider", &M3_ManaSliderUI::manaSlider)
        .Field("manaCount", &M3_ManaSliderUI::manaCount)
        .Field("manaIcon", &M3_ManaSliderUI::manaIcon);
    r.Register<M3_ManaCostUI>("M3_ManaCostUI")
        .Field("manaImage", &M3_ManaCostUI::manaImage)
        .Field("costText", &M3_ManaCostUI::costText);
    r.Register<M3_SpellButtonUI>("M3_SpellButtonUI")
        .Field("spellNameText", &M3_SpellButtonUI::spellNameText)
        .Field("button", &M3_SpellButtonUI::button)
        .Field("manaCostsParent", &M3_SpellButtonUI::manaCostsParent)
        .Field("manaCostPrefab", &M3_SpellButtonUI::manaCostPrefab);
    // The manaSliders field is a ManaSliderStorage, so it goes through the codec above and is
    // given as an object with up to four bar references.
    r.Register<M3_CharacterStatsUI>("M3_CharacterStatsUI")
        .Field("characterNameText", &M3_CharacterStatsUI::characterNameText)
        .Field("characterHealthSlider", &M3_CharacterStatsUI::characterHealthSlider)
        .Field("manaSliders", &M3_CharacterStatsUI::manaSliders)
        .Field("coinNumber", &M3_CharacterStatsUI::coinNumber)
        .Field("diamondNumber", &M3_CharacterStatsUI::diamondNumber)
        .Field("fireSlider", &M3_CharacterStatsUI::fireSlider)
        .Field("iceSlider", &M3_CharacterStatsUI::iceSlider)
        .Field("manaParent", &M3_CharacterStatsUI::manaParent)
        .Field("spellsParent", &M3_CharacterStatsUI::spellsParent)
        .Field("SpellButtonUIPrefab", &M3_CharacterStatsUI::SpellButtonUIPrefab);
    // Its six keys also appear in M3_CharacterStatsUI, but neither type is registered as the
    // other's base, so a change to one list does not reach the other.
    r.Register<M3_CharacterHud>("M3_CharacterHud")
        .Field("characterNameText", &M3_CharacterHud::characterNameText)
        .Field("characterHealthSlider", &M3_CharacterHud::characterHealthSlider)
        .Field("coinNumber", &M3_CharacterHud::coinNumber)
        .Field("diamondNumber", &M3_CharacterHud::diamondNumber)
        .Field("fireSlider", &M3_CharacterHud::fireSlider)
        .Field("iceSlider", &M3_CharacterHud::iceSlider);
    // Base brings in the fields of the score-based HUD, so only the duel's own references are
    // listed here.
    r.Register<M3_HUD>("M3_HUD")
        .Base<Root::ROOT_ScoreBased_HUD>()
        .Field("characterStats", &M3_HUD::characterStats)
        .Field("opponentStats", &M3_HUD::opponentStats)
        .Field("hintButton", &M3_HUD::hintButton);
    r.Register<M3_IngameMenu>("M3_IngameMenu")
        .Base<Mechanics::BaseIngameMenu>()
        .Field("spellButtonPrefab", &M3_IngameMenu::spellButtonPrefab);
    // Taking the address of an inherited member gives a pointer typed on the base class. The cast
    // names M3_UIManager as the owner, so the field is bound to the type being registered.
    r.Register<M3_UIManager>("M3_UIManager")
        .Field("_levelButton", static_cast<engine::Weak<engine::GameObject> M3_UIManager::*>(&M3_UIManager::_levelButton))
        .Field("ingameMenu", &M3_UIManager::ingameMenu);
    // The same cast ties the list of award icons to M3_LevelButton.
    r.Register<M3_LevelButton>("M3_LevelButton").Base<Root::ROOT_LevelButton>()
        .Field("bonuses", static_cast<std::vector<engine::Weak<Root::AwardIcon>> M3_LevelButton::*>(&M3_LevelButton::bonuses));
    // Registered by name alone, with no fields of its own to fill from data.
    r.Register<M3_BriefingManager>("M3_BriefingManager");
}

}  // namespace Match3
