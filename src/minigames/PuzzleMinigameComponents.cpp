#include "minigames/PuzzleMinigameComponents.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/Gear.h"
#include "minigames/MinigameGears.h"

namespace engine {

// {"targetTransorm": <transform>, "targetGear": <gear>, "sittingGear": <gear>}
template <>
struct FieldCodec<Root::TargetPosition> {
    static bool Read(const nlohmann::json& j, Root::TargetPosition& v, LoadContext& ctx) {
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
            if (!read) return false;
        }
        return true;
    }
    static nlohmann::json Write(const Root::TargetPosition& v, SaveContext& ctx) {
        return {{"targetTransorm", FieldCodec<Weak<Transform>>::Write(v.targetTransorm, ctx)},
                {"targetGear", FieldCodec<Weak<Root::Gear>>::Write(v.targetGear, ctx)},
                {"sittingGear", FieldCodec<Weak<Root::Gear>>::Write(v.sittingGear, ctx)}};
    }
};

}  // namespace engine

namespace Root {

namespace {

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

}  // namespace

void RegisterPuzzleMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    RegisterGearsKind(r);
}

}  // namespace Root
