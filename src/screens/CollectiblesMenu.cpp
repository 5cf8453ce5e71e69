/*
 * Connects the collectibles menu to the item tree, which lives in another scene. The parent of
 * that tree is found on demand and kept as a weak reference shared by the methods here. Enabling
 * the menu adds the tree's selectable objects to the current input view, and going back refreshes
 * the tree before leaving.
 */
#include "screens/CollectiblesMenu.h"

#include <vector>

#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "core/TransitionInformation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "screens/ROOT_CollectiblesParent.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"
#include "ui/SelectableObject.h"

namespace Root {

void CollectiblesMenu::Awake() {
    ROOT_CoinsLabelMenu::Awake();
    CollectiblesParent();
}

// Searches again whenever the cached reference is empty, so a null result is not final and callers
// must check for it.
ROOT_CollectiblesParent* CollectiblesMenu::CollectiblesParent() {
    // The menu lives in the base scene; the collectibles scene comes and goes beneath it.
    if (!_collectiblesParent)
        if (engine::World* world = engine::World::CurrentOrNull())
            _collectiblesParent.Reset(world->FindObjectOfType<ROOT_CollectiblesParent>(true));
    return _collectiblesParent.Get();
}

void CollectiblesMenu::Init() {
    ROOT_CoinsLabelMenu::Init();
    UpdateCoinsCountFromSave();
}

void CollectiblesMenu::Enable() {
    ROOT_CoinsLabelMenu::Enable();
    ROOT_CollectiblesParent* parent = CollectiblesParent();
    InputManager* input = Reach<InputManager>();
    InputView* view = input ? input->CurrentView.Get() : nullptr;
    if (!parent || !view) return;
    auto& slots = view->GetAllSelectableObjects();
    // Edits the view's own list through the reference, dropping entries whose object is gone
    // before the new ones join.
    std::erase_if(slots, [](const engine::Weak<SelectableObject>& slot) { return !slot.Get(); });
    view->AddSlotsToView(parent->GetGameObject().GetComponentsInChildren<SelectableObject>(true));
}

void CollectiblesMenu::OnBackButtonClick() {
    if (ROOT_CollectiblesParent* parent = CollectiblesParent()) {
        parent->RefreshCollectiblesChildren();
        parent->UpdateState();
    }
    IAppRoot* app = Reach<IAppRoot>();
    StateManager* machine = app ? app->MainStateMachine() : nullptr;
    TransitionInformation* notes = machine ? machine->TransitionInformation() : nullptr;
    // Non-null notes imply a non-null machine, which the transition below relies on.
    if (!notes) {
        BackActionFinished();
        return;
    }
    // Written before the transition starts so that it can be read during it.
    notes->AddSingleReadInformation("escapeClicked", 1);
    machine->OnTransition();
}

}  // namespace Root
