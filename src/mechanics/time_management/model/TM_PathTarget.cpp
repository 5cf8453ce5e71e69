/*
 * Gathers the renderers that blink when a walkable target is highlighted: sprites through one
 * method, meshes through the other. Sprites come from the items below the object, or from the base
 * class when the list is forced or no items exist. Meshes come from the people linked to the
 * target and then from the target itself, with no mesh listed twice.
 */
#include "mechanics/time_management/model/TM_PathTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Actor.h"

namespace TimeManagement {

namespace {

// Skips an object without a mesh and a mesh already listed, so callers need no checks of their
// own.
void AddMesh(std::vector<engine::MeshRenderer*>& meshes, const engine::GameObject& object) {
    engine::MeshRenderer* mesh = object.GetComponent<engine::MeshRenderer>();
    if (mesh && std::find(meshes.begin(), meshes.end(), mesh) == meshes.end()) meshes.push_back(mesh);
}

}  // namespace

std::vector<engine::SpriteRenderer*> TM_PathTarget::GetSpriteRenderersToBlink() const {
    if (forceSpriteToBlink) return ROOT_PathTarget::GetSpriteRenderersToBlink();
    const std::vector<Item*> items = GetGameObject().GetComponentsInChildren<Item>(true);
    // The fallback depends on items existing, not on their being visible: three items that are all
    // inactive give an empty list.
    if (items.empty()) return ROOT_PathTarget::GetSpriteRenderersToBlink();
    // Only what the player can see blinks; a cooker shows its own state instead.
    std::vector<engine::SpriteRenderer*> sprites;
    for (const Item* item : items) {
        const engine::GameObject& object = item->GetGameObject();
        if (!object.ActiveInHierarchy() || object.GetComponent<ItemCooker>()) continue;
        if (engine::SpriteRenderer* sprite = object.GetComponent<engine::SpriteRenderer>()) sprites.push_back(sprite);
    }
    return sprites;
}

std::vector<engine::MeshRenderer*> TM_PathTarget::GetMeshRenderersToBlink() const {
    std::vector<engine::MeshRenderer*> meshes;
    const auto* target = GetComponent<TM_OrderTarget>();
    if (const TM_Customer* who = target ? target->customer.Get() : nullptr) {
        AddMesh(meshes, who->GetGameObject());
        for (const auto& follower : who->followers)
            if (const Follower* f = follower.Get()) AddMesh(meshes, f->GetGameObject());
    } else if (const Root::Actor* actor = GetComponent<Root::Actor>()) {
        AddMesh(meshes, actor->GetGameObject());
    }
    // When the actor branch ran, this is the same object again, and AddMesh drops the repeat.
    AddMesh(meshes, GetGameObject());
    return meshes;
}

}  // namespace TimeManagement
