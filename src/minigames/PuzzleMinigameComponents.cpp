/*
 * Binds the gears, build path and rotate puzzle components to the names used in scene data, and
 * gives the engine JSON codecs for two structs, a gear target and a path piece. The one public
 * function takes the global registry and passes it through three helpers, where each chain ties a
 * string to a member pointer. The codecs specialise engine::FieldCodec and hand each member on to
 * the codec of its own type, with the load or save context. They stand before the registrations
 * because a template specialisation must be declared before any use that would instantiate it.
 */
#include "minigames/PuzzleMinigameComponents.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/Gear.h"
#include "minigames/MinigameBuildPath.h"
#include "minigames/MinigameGears.h"
#include "minigames/MinigameRotatePuzzle.h"
#include "minigames/RotateEncreaser.h"

namespace engine {

// {"targetTransorm": <transform>, "targetGear": <gear>, "sittingGear": <gear>}
template <>
struct FieldCodec<Root::TargetPosition> {
    // Fills v in place, one key at a time. A key that is absent leaves its member as it was, so an
    // empty object succeeds and changes nothing. A failure stops the loop but does not roll back:
    // {"targetGear": <good>, "wrong": 1} returns false with targetGear already replaced.
    static bool Read(const nlohmann::json& j, Root::TargetPosition& v, LoadContext& ctx) {
        // Arrays, numbers and null are turned away first, because it.key() below throws on an
        // iterator that does not walk an object.
        if (!j.is_object()) {
            ctx.Error("a gear target is {\"targetTransorm\": .., \"targetGear\": .., \"sittingGear\": ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool read = false;
            if (it.key() == "targetTransorm") read = FieldCodec<Weak<Transform>>::Read(it.value(), v.targetTransorm, ctx);
            else if (it.key() == "targetGear") read = FieldCodec<Weak<Root::Gear>>::Read(it.value(), v.targetGear, ctx);
            else if (it.key() == "sittingGear") read = FieldCodec<Weak<Root::Gear>>::Read(it.value(), v.sittingGear, ctx);
            else ctx.Error("unknown gear target field " + it.key());
            // An unknown key leaves read at false, so this one check covers both a bad name and a
            // value its codec refused.
            if (!read) return false;
        }
        return true;
    }
    static nlohmann::json Write(const Root::TargetPosition& v, SaveContext& ctx) {
        // All three members are written, even unset ones. The keys must stay spelled as in Read,
        // which treats an unmatched key as an error and does not skip it.
        return {{"targetTransorm", FieldCodec<Weak<Transform>>::Write(v.targetTransorm, ctx)},
                {"targetGear", FieldCodec<Weak<Root::Gear>>::Write(v.targetGear, ctx)},
                {"sittingGear", FieldCodec<Weak<Root::Gear>>::Write(v.sittingGear, ctx)}};
    }
};

// {"Tr": <transform>, "spriteName": n, "CorrectDirections": [n, ..], "currentDirection": n,
//  "initialDirection": n, "RotationTolerance": x}
template <>
struct FieldCodec<Root::BuildPathElement> {
    // Follows the gear target's rules: missing keys keep the old values, and the first bad key or
    // value ends the load with earlier members already set. Key matching is case-sensitive and the
    // capitals are mixed, so "Tr" loads while "tr" is refused as unknown.
    static bool Read(const nlohmann::json& j, Root::BuildPathElement& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a path piece is {\"Tr\": .., \"spriteName\": .., \"CorrectDirections\": [..], ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool read = false;
            if (it.key() == "Tr") read = FieldCodec<Weak<Transform>>::Read(it.value(), v.Tr, ctx);
            else if (it.key() == "spriteName") read = FieldCodec<Root::SpriteName>::Read(it.value(), v.spriteName, ctx);
            else if (it.key() == "CorrectDirections")
                read = FieldCodec<std::vector<Root::Direction>>::Read(it.value(), v.CorrectDirections, ctx);
            else if (it.key() == "currentDirection") read = FieldCodec<Root::Direction>::Read(it.value(), v.currentDirection, ctx);
            else if (it.key() == "initialDirection") read = FieldCodec<Root::Direction>::Read(it.value(), v.initialDirection, ctx);
            else if (it.key() == "RotationTolerance") read = FieldCodec<float>::Read(it.value(), v.RotationTolerance, ctx);
            else ctx.Error("unknown path piece field " + it.key());
            if (!read) return false;
        }
        return true;
    }
    static nlohmann::json Write(const Root::BuildPathElement& v, SaveContext& ctx) {
        // A braced list whose entries are all pairs starting with a string becomes a JSON object,
        // not an array. Adding an entry of another shape would change the kind of the result, and
        // Read would then refuse it.
        return {{"Tr", FieldCodec<Weak<Transform>>::Write(v.Tr, ctx)},
                {"spriteName", FieldCodec<Root::SpriteName>::Write(v.spriteName, ctx)},
                {"CorrectDirections", FieldCodec<std::vector<Root::Direction>>::Write(v.CorrectDirections, ctx)},
                {"currentDirection", FieldCodec<Root::Direction>::Write(v.currentDirection, ctx)},
                {"initialDirection", FieldCodec<Root::Direction>::Write(v.initialDirection, ctx)},
                {"RotationTolerance", v.RotationTolerance}};
    }
};

}  // namespace engine

namespace Root {

namespace {

// The compiler checks the member pointers but not the strings, so a mistyped name still builds.
// Gear adds no fields of its own here, just its base.
void RegisterGearsKind(engine::ComponentRegistry& r) {
    r.Register<Gear>("Gear").Base<MinigameElementButton>();
    r.Register<MinigameGears>("MinigameGears")
        .Base<ROOT_Minigame>()
        .Field("startingGear", &MinigameGears::startingGear)
        .Field("startingGearTargetPosition", &MinigameGears::startingGearTargetPosition)
        .Field("finishingGear", &MinigameGears::finishingGear)
        .Field("finishingGearTargetPosition", &MinigameGears::finishingGearTargetPosition)
        .Field("gears", &MinigameGears::gears)
        .Field("gearTargetPositions", &MinigameGears::gearTargetPositions)
        .Field("gearsRotationAngle", &MinigameGears::gearsRotationAngle)
        .Field("scaleToIncrease", &MinigameGears::scaleToIncrease)
        .Field("ChangeObjScaleInGame", &MinigameGears::ChangeObjScaleInGame);
}

// RotateEncreaser is registered without a base, unlike the minigame beside it.
void RegisterBuildPathKind(engine::ComponentRegistry& r) {
    r.Register<MinigameBuildPath>("MinigameBuildPath")
        .Base<ROOT_Minigame>()
        .Field("elements", &MinigameBuildPath::elements)
        .Field("availableSprites", &MinigameBuildPath::availableSprites)
        .Field("rotationIncrement", &MinigameBuildPath::rotationIncrement)
        .Field("RotationTime", &MinigameBuildPath::RotationTime)
        .Field("allowedRotationRepetitions", &MinigameBuildPath::allowedRotationRepetitions);
    r.Register<RotateEncreaser>("RotateEncreaser").Field("correctPositions", &RotateEncreaser::correctPositions);
}

// The field here is "rotationTime", while the build path's is "RotationTime"; the two names are
// not interchangeable in data.
void RegisterRotatePuzzleKind(engine::ComponentRegistry& r) {
    r.Register<MinigameRotatePuzzle>("MinigameRotatePuzzle")
        .Base<ROOT_Minigame>()
        .Field("elementButtons", &MinigameRotatePuzzle::elementButtons)
        .Field("rotationIncrement", &MinigameRotatePuzzle::rotationIncrement)
        .Field("rotationTime", &MinigameRotatePuzzle::rotationTime)
        .Field("allowedRotationRepetitions", &MinigameRotatePuzzle::allowedRotationRepetitions);
}

}  // namespace

// Registration happens when this is called, not during static initialisation.
void RegisterPuzzleMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    RegisterGearsKind(r);
    RegisterBuildPathKind(r);
    RegisterRotatePuzzleKind(r);
}

}  // namespace Root
