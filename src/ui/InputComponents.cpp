/*
 * Registers the input components and teaches the field codec to read and write a PlayerConfig. The
 * codec delegates the frame reference and the colour to the codecs of their own types. It is
 * specialized ahead of RegisterInputComponents because the playerConfigs field of InputManager
 * holds such values, and a specialization must be declared before its first use.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "ui/ConsoleImageGetter.h"
#include "ui/ControllerCursor.h"
#include "ui/CursorReceiver.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/InputManager.h"
#include "ui/InputView.h"
#include "ui/PlatfromButtonImage.h"
#include "ui/PlayerControllerApplet.h"
#include "ui/ReticleCursorInputModule.h"
#include "ui/SelectableObject.h"
#include "ui/UiComponents.h"

namespace engine {

// A player's look as scenes write it: {"selectionFrame": {"ref": ...}, "color": [r, g, b, a]}.
template <>
struct FieldCodec<Root::PlayerConfig> {
    // Both keys are optional: a missing one leaves that member of v as it was and is no error.
    // Anything but an object is refused before v is touched.
    static bool Read(const nlohmann::json& j, Root::PlayerConfig& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a player configuration is an object");
            return false;
        }
        bool ok = true;
        // Read stands to the left of && so that it runs whatever ok holds.
        if (auto it = j.find("selectionFrame"); it != j.end())
            ok = FieldCodec<Weak<Root::FlyingSelectionFrame>>::Read(*it, v.selectionFrame, ctx) && ok;
        // A bad frame therefore does not keep the colour from being read, yet the failure
        // survives: ok goes from true to false, and a good colour then gives true && false, which
        // is false.
        if (auto it = j.find("color"); it != j.end()) ok = FieldCodec<Color>::Read(*it, v.color, ctx) && ok;
        return ok;
    }
    // Both keys are written even when a member still has its default, under the names that Read
    // looks up.
    static nlohmann::json Write(const Root::PlayerConfig& v, SaveContext& ctx) {
        return {{"selectionFrame", FieldCodec<Weak<Root::FlyingSelectionFrame>>::Write(v.selectionFrame, ctx)},
                {"color", FieldCodec<Color>::Write(v.color, ctx)}};
    }
};

}  // namespace engine

namespace Root {

// The strings are the keys of the fields, so they can stay the same when a member is renamed.
void RegisterInputComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<InputView>("InputView")
        .Field("rayiterations", &InputView::rayiterations)
        .Field("baseAngle", &InputView::baseAngle)
        .Field("SelectableObjects", &InputView::SelectableObjects)
        .Field("_supportHoldingButton", &InputView::_supportHoldingButton)
        .Field("StartSlot", &InputView::StartSlot)
        .Field("Control", &InputView::Control);
    r.Register<InputManager>("InputManager")
        .Field("_diagonalAxisZoneSize", &InputManager::_diagonalAxisZoneSize)
        .Field("axisDeadZone", &InputManager::axisDeadZone)
        .Field("standaloneInputModule", &InputManager::standaloneInputModule)
        .Field("reticleCursorInputModule", &InputManager::reticleCursorInputModule)
        .Field("controllerCursor", &InputManager::controllerCursor)
        .Field("playerConfigs", &InputManager::playerConfigs);
    r.Register<ControllerCursor>("ControllerCursor")
        .Field("interactionRange", &ControllerCursor::interactionRange)
        .Field("speed", &ControllerCursor::speed);
    r.Register<CursorReceiver>("CursorReceiver");
    r.Register<ReticleCursorInputModule>("ReticleCursorInputModule")
        .Field("eventSystem", &ReticleCursorInputModule::eventSystem)
        .Field("eventCamera", &ReticleCursorInputModule::eventCamera)
        .Field("cursorObjects", &ReticleCursorInputModule::cursorObjects)
        .Field("multipleClicksTimeout", &ReticleCursorInputModule::multipleClicksTimeout);
    r.Register<PlayerControllerApplet>("PlayerControllerApplet");
    r.Register<PlatfromButtonImage>("PlatfromButtonImage").Field("button", &PlatfromButtonImage::button);
    r.Register<ConsoleImageGetter>("ConsoleImageGetter");
}

}  // namespace Root
