#pragma once
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/physics/Collider2D.h"
#include "minigames/MinigameElement.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Root {

class GunScript;
class ObjCell;

// A holder on the aim's turning circle: it catches up to three shot items, shows them in its
// three cells and reports itself when the third arrives.
class ObjectHolder : public MinigameElement, public engine::Contact2DListener {
public:
    static constexpr int kCells = 3;

    std::vector<engine::Weak<ObjCell>> objCells;  // held items; the scene may set starting ones
    std::vector<engine::Weak<engine::GameObject>> holdersChildren;  // one per cell; child 0 shows its item
    engine::Weak<GunScript> gun;
    std::vector<engine::Weak<engine::SpriteRenderer>> rezultCells;
    std::vector<engine::Weak<ObjCell>> initialObjCells;
    int filledCellsCounter = 0;
    std::function<void(ObjectHolder*)> delegateResult;
    std::function<void()> OnFailEvent;
    bool cellsCleared = false;
    bool initialized = false;

    // The element's own set-up stays callable beside this one.
    using MinigameElement::Init;
    void Init(std::function<void(ObjectHolder*)> checkTheGoals, GunScript* gunScript, bool showHolderChildren,
              std::function<void()> onFail);
    void PlaceObject(engine::GameObject& obj);
    void ClearCells();
    void ToggleHolderChildren(bool show);
    void SetCells();
    void AddItemToCells(ObjCell& cell, int index);
    void StopFades();
    static void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
    void DisableRezultCells();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    std::vector<engine::RoutineHandle> fades_;
};

}  // namespace Root
