/*
 * Registers both go-to minigames with the global component registry and converts their places to
 * and from JSON. The registration lists the scene fields of each kind, and the codec handles one
 * place of the "targets" list. The codec is chosen for any type derived from GoToTargetFields, so
 * one body serves the place types of both minigames.
 */
#include "mechanics/time_management/shell/GoToMinigameComponents.h"

#include <type_traits>

#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/shell/GoToMinigame.h"

namespace engine {

// {"button": {"ref": ..}, "operativeTarget": {"ref": ..}, "onReachDelay": 1, "onReachAnimation": "ambient",
//  "minigamePopup": {"ref": ..}, "bubbleText": "key"}
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_base_of_v<TimeManagement::GoToTargetFields, T>>> {
    // Fields missing from the JSON keep what v already holds, which for a fresh place is a delay
    // of 0 and the animation "ambient". A bad field makes the result false, but the fields after
    // it are still read.
    static bool Read(const nlohmann::json& j, T& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a go-to place is {\"button\": .., \"operativeTarget\": .., ..}, got " + JsonFile::Preview(j));
            return false;
        }
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            // The read stands left of "&& ok" so that it runs even after an earlier failure. With
            // a bad onReachDelay followed by a good bubbleText, the text is still stored and the
            // result stays false.
            if (key == "button") ok = FieldCodec<Weak<Root::MinigameElementButton>>::Read(it.value(), v.button, ctx) && ok;
            else if (key == "operativeTarget") ok = FieldCodec<Weak<TimeManagement::OperativeTarget>>::Read(it.value(), v.operativeTarget, ctx) && ok;
            else if (key == "onReachDelay") ok = FieldCodec<float>::Read(it.value(), v.onReachDelay, ctx) && ok;
            else if (key == "onReachAnimation") ok = FieldCodec<std::string>::Read(it.value(), v.onReachAnimation, ctx) && ok;
            else if (key == "minigamePopup") ok = FieldCodec<Weak<Root::ROOT_Minigame>>::Read(it.value(), v.minigamePopup, ctx) && ok;
            else if (key == "bubbleText") ok = FieldCodec<std::string>::Read(it.value(), v.bubbleText, ctx) && ok;
            else {
                // A misspelled key fails the read instead of quietly leaving its field at the
                // default.
                ctx.Error("unknown go-to place field " + key);
                ok = false;
            }
        }
        return ok;
    }
    static nlohmann::json Write(const T& v, SaveContext& ctx) {
        // All six keys are written, defaults included. They must stay the same names that Read
        // accepts, since Read refuses any other. The JSON library makes an object of this list
        // because each entry is a pair that starts with a string.
        return {{"button", FieldCodec<Weak<Root::MinigameElementButton>>::Write(v.button, ctx)},
                {"operativeTarget", FieldCodec<Weak<TimeManagement::OperativeTarget>>::Write(v.operativeTarget, ctx)},
                {"onReachDelay", v.onReachDelay},
                {"onReachAnimation", v.onReachAnimation},
                {"minigamePopup", FieldCodec<Weak<Root::ROOT_Minigame>>::Write(v.minigamePopup, ctx)},
                {"bubbleText", v.bubbleText}};
    }
};

}  // namespace engine

namespace TimeManagement {

namespace {

// The fields sit in the shared base; the registry wants them as members of the kind.
template <class Game, class V, class B>
V Game::*Of(V B::*member) {
    // The type of &TM::targets names the template base where the field is declared, not TM.
    // Returning it as V Game::* uses the implicit conversion from a base's member pointer to a
    // derived class's.
    return member;
}

}  // namespace

void RegisterGoToMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for both kinds, as they are registered together below, so a repeated call
    // changes nothing.
    if (r.Find("TM_MinigameGoTo")) return;
    // Written out for each kind, so the scene tools that read these registrations see both.
    using TM = TM_MinigameGoTo;
    // _reachedTargets is left out because it is run state that OnStart clears.
    r.Register<TM_MinigameGoTo>("TM_MinigameGoTo")
        .Base<Root::ROOT_Minigame>()
        .Field("targets", Of<TM>(&TM::targets))
        .Field("useStorySpeed", Of<TM>(&TM::useStorySpeed))
        .Field("movementAnimationName", Of<TM>(&TM::movementAnimationName))
        .Field("movementSpeed", Of<TM>(&TM::movementSpeed))
        .Field("OnFinishAnimationName", Of<TM>(&TM::OnFinishAnimationName))
        .Field("displayProgress", Of<TM>(&TM::displayProgress));
    using Global = MinigameGoTo;
    r.Register<MinigameGoTo>("MinigameGoTo")
        .Base<Root::ROOT_Minigame>()
        .Field("targets", Of<Global>(&Global::targets))
        .Field("useStorySpeed", Of<Global>(&Global::useStorySpeed))
        .Field("movementAnimationName", Of<Global>(&Global::movementAnimationName))
        .Field("movementSpeed", Of<Global>(&Global::movementSpeed))
        .Field("OnFinishAnimationName", Of<Global>(&Global::OnFinishAnimationName))
        .Field("displayProgress", Of<Global>(&Global::displayProgress));
}

}  // namespace TimeManagement
