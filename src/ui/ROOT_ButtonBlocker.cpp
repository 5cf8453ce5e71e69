/*
 * Covers the screen with one button and passes on the clicks meant for a chosen exception. Init
 * picks that button and ends hidden; a Show call stores the exception and its rectangle; Update
 * compares the pointer with the rectangle, and Click reads the resulting flag through Allowed. The
 * flag is therefore as fresh as the last Update, not as the click itself. The caller queries near
 * the end tell whether a given button or click target may act for itself while the blocker is up.
 */
#include "ui/ROOT_ButtonBlocker.h"

#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

constexpr const char* kPointerOnlyException = "TutorialEpisode1Click";

bool UseController() {
    // A missing configuration counts as no controller, so the pointer then has to be over the
    // exception.
    ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    return config && config->useController;
}

// Objects under the parent of the UI manager's marker stay clickable above the blocker.
bool AboveBlocker(const engine::GameObject& object) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    engine::GameObject* marker = ui ? ui->buttonsAboveButtonBlockerParent.Get() : nullptr;
    // The marker's parent is the layer, so the marker's siblings count as above the blocker too.
    // If any lookup comes back empty, nothing does.
    engine::GameObject* layer = marker ? marker->Parent() : nullptr;
    return layer && object.IsChildOf(layer);
}

}  // namespace

void ROOT_ButtonBlocker::OpenHoleAt(engine::GameObject* object) {
    engine::Button* blocker = button_.Get();
    if (!blocker) return;
    // Every graphic on the blocker gets the same object, since one left out could still catch the
    // hit. Null closes the hole again.
    for (engine::Graphic* graphic : blocker->gameObject()->GetComponents<engine::Graphic>()) graphic->passThrough.Reset(object);
}

void ROOT_ButtonBlocker::Init() {
    button_.Reset(nullptr);
    for (const auto& child : gameObject()->Children()) {
        if (engine::Button* found = child->GetComponentInChildren<engine::Button>(true)) {
            button_.Reset(found);
            break;
        }
    }
    if (engine::Button* blocker = button_.Get()) {
        // Cleared first, so a repeated Init leaves one Click per press instead of two. This also
        // drops listeners added from elsewhere.
        blocker->onClick.RemoveAll();
        blocker->onClick.Add(this, [this] { Click(); });
    }
    Hide();
}

// The divisor on each axis is 100 over the local scale: a button 200 wide at scale 0.5 gives 200,
// so the rectangle is 1 wide. Subtracting the pivot's share of the size from the position gives
// the corner: at x 3 with pivot 0.5 it starts at 2.5. A missing transform or a zero scale gives an
// empty rectangle, which also avoids dividing by zero.
engine::Rect ROOT_ButtonBlocker::ExceptionRectOf(const engine::Button& button) {
    const engine::RectTransform* rt = button.gameObject()->GetRectTransform();
    if (!rt) return {};
    const engine::Vec3 scale = rt->LocalScale();
    float sx = scale.x != 0 ? 100 / scale.x : 0, sy = scale.y != 0 ? 100 / scale.y : 0;
    if (const engine::Canvas* canvas = button.gameObject()->GetComponentInParent<engine::Canvas>(true);
        canvas && canvas->renderMode == engine::CanvasRenderMode::WorldSpace) {
        const engine::Vec3 canvasScale = canvas->GetTransform().LocalScale();
        sx *= canvasScale.x;
        sy *= canvasScale.y;
    }
    if (sx == 0 || sy == 0) return {};
    const engine::Vec3 pos = rt->Position();
    const engine::Vec2 pivot = rt->Pivot();
    const engine::Rect r = rt->GetRect();
    return {pos.x - pivot.x * r.width / sx, pos.y - pivot.y * r.height / sy, r.width / sx, r.height / sy};
}

void ROOT_ButtonBlocker::Show(engine::Button* blockerExceptionButton) {
    gameObject()->SetActive(true);
    _exceptionButton.Reset(blockerExceptionButton);
    blockerShown = true;
    _buttonBlockerExceptionRect = blockerExceptionButton ? ExceptionRectOf(*blockerExceptionButton) : engine::Rect{};
    // The exception is tapped where it is drawn, whichever canvas holds it: the blocker lets
    // hits through over it.
    OpenHoleAt(blockerExceptionButton ? blockerExceptionButton->gameObject() : nullptr);
}

void ROOT_ButtonBlocker::Show(ClickCallback* blockerExceptionCallback) {
    gameObject()->SetActive(true);
    _exceptionClickCallback.Reset(blockerExceptionCallback);
    blockerShown = true;
    // Emptied before the collider is looked up, so a target without one does not keep the
    // rectangle of an earlier exception.
    _buttonBlockerExceptionRect = {};
    if (!blockerExceptionCallback) return;
    if (const auto* collider = blockerExceptionCallback->GetComponent<engine::Collider2D>()) {
        // The bounds are read once, so a target that moves later keeps the rectangle it had at
        // this moment.
        const engine::Rect bounds = collider->Bounds();
        _buttonBlockerExceptionRect = {bounds.x, bounds.y, bounds.width, bounds.height};
    }
}

void ROOT_ButtonBlocker::Hide() {
    gameObject()->SetActive(false);
    _exceptionButton.Reset(nullptr);
    _exceptionClickCallback.Reset(nullptr);
    _buttonBlockerExceptionRect = {};
    // The hover flag outlives the frame that set it; left true, it would let a click through after
    // the next Show before Update has run.
    _mouseOverExcpetion = false;
    blockerShown = false;
    OpenHoleAt(nullptr);
}

void ROOT_ButtonBlocker::Update() {
    engine::Button* exception = _exceptionButton.Get();
    if (!exception && !_exceptionClickCallback) return;
    const InputManager* input = Reach<InputManager>();
    const engine::Vec3 pointer = input ? input->MousePosition() : engine::Vec3{};
    // Without an input manager the flag is false, whatever the rectangle holds at the zero
    // pointer.
    _mouseOverExcpetion = input && _buttonBlockerExceptionRect.Contains({pointer.x, pointer.y});
    // A world click target needs just the flag; selecting applies to buttons.
    if (!exception) return;
    // The exception shows itself selected while it is the way on.
    if (UseController() || _mouseOverExcpetion) {
        exception->Select();
    } else if (engine::EventSystem* events = engine::EventSystem::Current(GetWorld())) {
        events->SetSelectedGameObject(nullptr);
    }
}

bool ROOT_ButtonBlocker::Allowed() const { return UseController() || _mouseOverExcpetion; }

void ROOT_ButtonBlocker::Click() {
    engine::Button* exception = _exceptionButton.Get();
    if (exception && Allowed()) {
        // The first episode's tutorial target must be touched: a controller alone does not pass.
        if (exception->gameObject()->Name() != kPointerOnlyException || _mouseOverExcpetion) exception->onClick.Raise();
        // Returns even when the name check held the press back, so one click never goes on to the
        // world target as well.
        return;
    }
    ClickCallback* target = _exceptionClickCallback.Get();
    if (target && Allowed()) {
        const engine::Vec2 screen = engine::Input::Of(GetWorld()).MousePosition();
        const engine::Vec3 position{screen.x, screen.y, 0};
        // The press may destroy the target, so the release is sent only if the weak reference
        // still finds it.
        const engine::Weak<ClickCallback> kept(target);
        target->Click(ActionButtonEventType::ButtonDown, position);
        if (ClickCallback* still = kept.Get()) still->Click(ActionButtonEventType::ButtonUp, position);
    }
}

ClickCallback* ROOT_ButtonBlocker::GetCallbackByCaller(ClickCallback* callerCallback) const {
    if (!callerCallback) return nullptr;
    if (callerCallback == _exceptionClickCallback.Get() || AboveBlocker(callerCallback->GetGameObject())) return callerCallback;
    return nullptr;
}

engine::Button* ROOT_ButtonBlocker::GetButtonByCaller(engine::Button* callerButton) const {
    if (callerButton && (callerButton == _exceptionButton.Get() || AboveBlocker(callerButton->GetGameObject())))
        return callerButton;
    // A blocked caller, or a null one, is answered with the blocker's button, which is itself null
    // until Init has found one.
    return button_.Get();
}

bool ROOT_ButtonBlocker::IsExceptionButton(const engine::Button* buttonToTest) const {
    const engine::Button* exception = _exceptionButton.Get();
    // The first test matters for a null argument: with no exception stored, two nulls would
    // compare equal.
    return exception && exception == buttonToTest;
}

}  // namespace Root
