/*
 * Turns a component's plain fields into tween options and starts the tween picked by kind, leaving
 * the running and ending of it to Tween.
 */
#include "engine/anim/TweenOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/anim/Tween.h"

namespace engine {

void TweenOnStart::Start() {
    // Ease and loop are passed as text and parsed by Tween. Each branch below adds only the option
    // its kind reads.
    TweenOptions op{{"time", time}, {"delay", delay}, {"easetype", easetype}, {"looptype", looptype}, {"islocal", islocal}};
    GameObject* o = gameObject();
    // Names are compared exactly, including case; a kind that matches none starts nothing and logs
    // a warning.
    if (kind == "moveTo") Tween::MoveTo(o, op.Set("position", vector));
    else if (kind == "moveBy") Tween::MoveBy(o, op.Set("amount", vector));
    else if (kind == "movePath") Tween::MoveTo(o, op.Set("path", points));
    else if (kind == "scaleTo") Tween::ScaleTo(o, op.Set("scale", vector));
    else if (kind == "rotateBy") Tween::RotateBy(o, op.Set("amount", value));
    else if (kind == "colorTo") Tween::ColorTo(o, op.Set("color", color));
    else if (kind == "fadeTo") Tween::FadeTo(o, op.Set("alpha", value));
    else if (kind == "punchPosition") Tween::PunchPosition(o, op.Set("amount", vector));
    else if (kind == "punchScale") Tween::PunchScale(o, op.Set("amount", vector));
    else if (kind == "punchRotation") Tween::PunchRotation(o, op.Set("amount", value));
    else if (kind == "shakePosition") Tween::ShakePosition(o, op.Set("amount", vector));
    else if (kind == "shakeScale") Tween::ShakeScale(o, op.Set("amount", vector));
    else if (kind == "shakeRotation") Tween::ShakeRotation(o, op.Set("amount", value));
    else Log::Warning("TweenOnStart on '" + o->Path() + "': unknown kind '" + kind + "'");
}

}  // namespace engine
