/*
 * Finds tile templates by the component class in their JSON, and reads a mana tile's picture from
 * the same data without creating a tile. Both lookups go through GetTilePrefabByType, which tests
 * the listed templates in order. GetManaImageByType goes from pool to tile type to class to
 * template, then to the sprite's texture.
 */
#include "mechanics/match3/M3_TilesManager.h"

#include <nlohmann/json.hpp>

#include "core/ROOT_DebugManager.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "mechanics/match3/M3_IDuellist.h"
#include "mechanics/match3/M3_TilesFactory.h"

namespace Match3 {

// A template that is missing or has no components array counts as not having the class, so the
// search moves on to the next name.
bool M3_TilesManager::TemplateHasClass(const std::string& templateName, std::string_view className) const {
    const nlohmann::json* root = engine::SceneFiles::Of(GetWorld()).TemplateJson(templateName);
    if (!root || !root->is_object()) return false;
    auto components = root->find("components");
    if (components == root->end() || !components->is_array()) return false;
    for (const nlohmann::json& component : *components)
        if (component.is_object() && component.value("type", std::string()) == className) return true;
    return false;
}

std::string M3_TilesManager::GetTilePrefabByType(std::string_view className) const {
    for (const std::string& name : nodePiecesPrefabs)
        if (TemplateHasClass(name, className)) return name;
    Root::ROOT_DebugManager::LogError("Couldn't retrieve piece prefab by class type - " + std::string(className));
    return {};
}

std::optional<engine::Sprite> M3_TilesManager::GetManaImageByType(int manaType) const {
    M3_NodeTypeEnum type;
    switch (manaType) {
        case M3_ManaPool::Chaos: type = M3_NodeTypeEnum::ChaosMana; break;
        case M3_ManaPool::Sun: type = M3_NodeTypeEnum::SunMana; break;
        case M3_ManaPool::Moon: type = M3_NodeTypeEnum::MoonMana; break;
        case M3_ManaPool::Star: type = M3_NodeTypeEnum::StarMana; break;
        default: return std::nullopt;
    }
    const std::string name = GetTilePrefabByType(M3_TilesFactory::ClassNameOf(type));
    const nlohmann::json* root = name.empty() ? nullptr : engine::SceneFiles::Of(GetWorld()).TemplateJson(name);
    if (!root) return std::nullopt;
    // The root is known to be an object, because the name passed TemplateHasClass; value() would
    // throw on anything else.
    for (const nlohmann::json& component : root->value("components", nlohmann::json::array())) {
        if (!component.is_object() || component.value("type", std::string()) != "SpriteRenderer") continue;
        const nlohmann::json sprite = component.value("sprite", nlohmann::json::object());
        // The first SpriteRenderer decides: if it names no texture the answer is none, even when
        // another one follows.
        if (!sprite.is_object() || !sprite.contains("texture")) return std::nullopt;
        engine::Sprite found;
        // Just the texture is copied; the other sprite fields keep their defaults.
        found.texture = sprite.value("texture", std::string());
        return found;
    }
    return std::nullopt;
}

}  // namespace Match3
