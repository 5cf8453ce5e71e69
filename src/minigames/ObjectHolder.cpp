/*
 * Takes in bullets that touch the holder, shows their pictures in its cells and reports through
 * two callbacks: one when the third item lands, one when an item whose shot count is down to 1 or
 * less lands without completing the three. objCells holds the items, while filledCellsCounter
 * picks the cell for the next picture, so the two have to be reset together. Init must run first,
 * since it creates the picture renderers and stores the callbacks and the gun.
 */
#include "minigames/ObjectHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/AlphaFade.h"
#include "minigames/GunScript.h"

namespace Root {

namespace {

constexpr int kMinigameLayer = 9;
constexpr float kClearFadeSeconds = 1;

engine::GameObject* FirstChild(engine::GameObject* o) {
    return o && o->ChildCount() > 0 ? o->Children().front().get() : nullptr;
}

}  // namespace

// Can be called again for a restart. The first call records the scene's starting items, keeps the
// gun and makes one renderer per entry of holdersChildren; later calls put any recorded items back
// instead. Both callbacks are replaced every time.
void ObjectHolder::Init(std::function<void(ObjectHolder*)> checkTheGoals, GunScript* gunScript, bool showHolderChildren,
                        std::function<void()> onFail) {
    OnFailEvent = std::move(onFail);
    delegateResult = std::move(checkTheGoals);
    filledCellsCounter = 0;
    if (!initialized) {
        initialObjCells = objCells;
        gun.Reset(gunScript);
        for (size_t i = 0; i < holdersChildren.size(); ++i) {
            engine::GameObject* picture = GetWorld().CreateObject("objRezultCell", &GetGameObject());
            picture->SetLayer(kMinigameLayer);
            // Cells 0, 1 and 2 sit at depths -1, -2 and -3, so no two pictures share a plane.
            picture->GetTransform().SetLocalPosition({0, 0, -static_cast<float>(i + 1)});
            picture->GetTransform().SetLocalScale({1, 1, 1});
            auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
            // Unseen until an item shows in it: a renderer without a sprite draws a square.
            SetAlpha(*renderer, 0);
            rezultCells.emplace_back(renderer);
        }
    } else if (!initialObjCells.empty()) {
        objCells = initialObjCells;
        StopFades();
    }
    ToggleHolderChildren(showHolderChildren);
    SetCells();
    initialized = true;
}

void ObjectHolder::ToggleHolderChildren(bool show) {
    for (const engine::Weak<engine::GameObject>& child : holdersChildren)
        if (engine::GameObject* c = child.Get()) c->SetActive(show);
}

void ObjectHolder::SetCells() {
    if (initialObjCells.empty()) {
        // A holder that starts empty is cleared instead, so items caught in the last round go.
        ClearCells();
        return;
    }
    for (size_t i = 0; i < initialObjCells.size(); ++i)
        if (ObjCell* cell = initialObjCells[i].Get()) AddItemToCells(*cell, static_cast<int>(i));
    cellsCleared = false;
}

void ObjectHolder::AddItemToCells(ObjCell& cell, int index) {
    const size_t i = static_cast<size_t>(index);
    const engine::Sprite sprite = cell.GetItemSprite();
    if (i < rezultCells.size())
        if (engine::SpriteRenderer* picture = rezultCells[i].Get()) {
            picture->sprite = sprite;
            SetAlpha(*picture, 1);
        }
    if (i < holdersChildren.size())
        if (engine::GameObject* shown = FirstChild(holdersChildren[i].Get())) {
            if (auto* renderer = shown->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
            shown->SetActive(true);
        }
    ++filledCellsCounter;
}

void ObjectHolder::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* bullet = other.GetGameObject().GetComponent<BulletShot>();
    if (!bullet || !bullet->IsVisible) return;
    // A full holder takes no fourth item, but the bullet is still hidden and handed back to the
    // gun.
    if (objCells.size() <= 2) PlaceObject(bullet->GetGameObject());
    bullet->HasCollided = true;
    bullet->SetVisible(false);
    if (GunScript* g = gun.Get()) g->ReturnBullet(bullet);
}

void ObjectHolder::PlaceObject(engine::GameObject& obj) {
    // A fade still running would pull the new picture's alpha down again after AddItemToCells sets
    // it to 1.
    StopFades();
    auto* cell = obj.GetComponent<ObjCell>();
    if (!cell) return;
    objCells.emplace_back(cell);
    cellsCleared = false;
    AddItemToCells(*cell, filledCellsCounter);
    // The third item goes to the goal check alone; its shot count is not looked at.
    if (objCells.size() == kCells) {
        if (delegateResult) delegateResult(this);
    } else if (cell->HasShotCount && cell->CurrentShotCount <= 1) {
        if (OnFailEvent) OnFailEvent();
    }
}

void ObjectHolder::ClearCells() {
    if (cellsCleared) return;
    for (const engine::Weak<engine::SpriteRenderer>& cell : rezultCells) {
        engine::SpriteRenderer* picture = cell.Get();
        // A picture already on its way out is not faded again.
        if (!picture || picture->color.a != 1) continue;
        // The fade outlives this call, so it holds a weak reference and skips a renderer destroyed
        // meanwhile.
        engine::Weak<engine::SpriteRenderer> target(picture);
        fades_.push_back(StartRoutine(FadeAlphaRealTime(
            GetWorld(),
            [target](float a) {
                if (engine::SpriteRenderer* r = target.Get()) SetAlpha(*r, a);
            },
            picture->color.a, 0, kClearFadeSeconds)));
    }
    // Runs before objCells is emptied, as the index pairs each item with its cell.
    for (size_t i = 0; i < objCells.size(); ++i) {
        if (ObjCell* cell = objCells[i].Get()) cell->HasCollided = false;
        if (i < holdersChildren.size())
            if (engine::GameObject* shown = FirstChild(holdersChildren[i].Get())) shown->SetActive(false);
    }
    objCells.clear();
    cellsCleared = true;
    filledCellsCounter = 0;
}

void ObjectHolder::StopFades() {
    for (const engine::RoutineHandle& fade : fades_) StopRoutine(fade);
    fades_.clear();
}

void ObjectHolder::SetAlpha(engine::SpriteRenderer& renderer, float alpha) { renderer.color.a = alpha; }

void ObjectHolder::DisableRezultCells() {
    for (const engine::Weak<engine::SpriteRenderer>& cell : rezultCells)
        if (engine::SpriteRenderer* picture = cell.Get()) SetAlpha(*picture, 0);
}

}  // namespace Root
