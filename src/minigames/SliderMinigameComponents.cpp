/*
 * Registers the slider minigame's components and makes sure the layer name used by its rays
 * exists. The codec for GridElement comes first, as an explicit specialisation has to be declared
 * before a use that would instantiate it. Its Read takes a JSON object key by key and sends both
 * collider types through one range check, and its Write produces the same six keys. The
 * registration then settles the physics layer and adds the grid, the obstacle, the token and the
 * minigame.
 */
#include "minigames/SliderMinigameComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/CrushableObject.h"
#include "minigames/GridBuilder.h"
#include "minigames/MinigameSlider.h"
#include "minigames/SliderScript.h"

namespace engine {

// {"parentObj": <object>, "hasCollider": .., "colliderType": 0..6, "initialColliderType": 0..6,
//  "ElementPosition": [x, y, z], "Tr": <transform>}
template <>
struct FieldCodec<Root::GridElement> {
    // Shared by the two collider type keys. The integer test comes first because get<int>() throws
    // on a string or an object. The range test then keeps the cast within 0 to 6: 6 is accepted,
    // while 7, -1 and 2.5 are refused and leave v unchanged. A type numbered above 6 needs this
    // bound raised before it can be read.
    static bool ReadType(const nlohmann::json& j, Root::TwoDColliderType& v, LoadContext& ctx) {
        if (!j.is_number_integer() || j.get<int>() < 0 || j.get<int>() > 6) {
            ctx.Error("a collider type is a whole number from 0 to 6");
            return false;
        }
        v = static_cast<Root::TwoDColliderType>(j.get<int>());
        return true;
    }
    // Absent keys keep the values v came with. The first bad value or unknown key ends the read,
    // and members already read stay changed, so use v only when the result is true.
    static bool Read(const nlohmann::json& j, Root::GridElement& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a grid element is {\"parentObj\": .., \"hasCollider\": .., \"ElementPosition\": .., \"Tr\": ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool read = false;
            if (it.key() == "parentObj") read = FieldCodec<Weak<GameObject>>::Read(it.value(), v.parentObj, ctx);
            else if (it.key() == "hasCollider") read = FieldCodec<bool>::Read(it.value(), v.hasCollider, ctx);
            else if (it.key() == "colliderType") read = ReadType(it.value(), v.colliderType, ctx);
            else if (it.key() == "initialColliderType") read = ReadType(it.value(), v.initialColliderType, ctx);
            else if (it.key() == "ElementPosition") read = FieldCodec<Vec3>::Read(it.value(), v.ElementPosition, ctx);
            else if (it.key() == "Tr") read = FieldCodec<Weak<Transform>>::Read(it.value(), v.Tr, ctx);
            else ctx.Error("unknown grid element field " + it.key());
            if (!read) return false;
        }
        return true;
    }
    // Collider types are saved as their numbers, the form ReadType expects, so renumbering the
    // enum would change the meaning of entries already saved.
    static nlohmann::json Write(const Root::GridElement& v, SaveContext& ctx) {
        return {{"parentObj", FieldCodec<Weak<GameObject>>::Write(v.parentObj, ctx)},
                {"hasCollider", v.hasCollider},
                {"colliderType", static_cast<int>(v.colliderType)},
                {"initialColliderType", static_cast<int>(v.initialColliderType)},
                {"ElementPosition", FieldCodec<Vec3>::Write(v.ElementPosition, ctx)},
                {"Tr", FieldCodec<Weak<Transform>>::Write(v.Tr, ctx)}};
    }
};

}  // namespace engine

namespace Root {

namespace {

// Named for the rays of the slider; a scene's own name for the layer wins.
constexpr int kStoryPopupLayer = 10;

}  // namespace

void RegisterSliderMinigameComponents() {
    // A negative result means that no layer carries the ray name yet, and only then does layer 10
    // receive it. If the name already sits on layer 12, for example, it stays there and layer 10
    // is not touched.
    if (engine::Physics2D::NameToLayer(MinigameSlider::kRayLayer) < 0)
        engine::Physics2D::SetLayerName(kStoryPopupLayer, MinigameSlider::kRayLayer);
    auto& r = engine::ComponentRegistry::Global();
    r.Register<GridBuilder>("GridBuilder")
        .Base<MinigameElement>()
        .Field("startingObject", &GridBuilder::startingObject)
        .Field("objects", &GridBuilder::objects)
        .Field("X", &GridBuilder::X)
        .Field("Y", &GridBuilder::Y)
        .Field("scale", &GridBuilder::scale)
        .Field("distanceBetweenElementsX", &GridBuilder::distanceBetweenElementsX)
        .Field("distanceBetweenElementsY", &GridBuilder::distanceBetweenElementsY)
        .Field("position", &GridBuilder::position)
        .Field("elements", &GridBuilder::elements);
    r.Register<CrushableObject>("CrushableObject").Field("ammountOfCrushes", &CrushableObject::ammountOfCrushes);
    // This value holds only until SliderScript::Init or ChangeSpeed replaces it; MinigameSlider
    // registers a separate speed of its own.
    r.Register<SliderScript>("SliderScript").Base<MinigameElement>().Field("speed", &SliderScript::speed);
    r.Register<MinigameSlider>("MinigameSlider")
        .Base<ROOT_Minigame>()
        .Field("slider", &MinigameSlider::slider)
        .Field("TargetPrefab", &MinigameSlider::TargetPrefab)
        .Field("CrushableObsticlePrefab", &MinigameSlider::CrushableObsticlePrefab)
        .Field("PlayerSpawnPositionIndex", &MinigameSlider::PlayerSpawnPositionIndex)
        .Field("TargetPositionIndex", &MinigameSlider::TargetPositionIndex)
        .Field("CrushableObsticlePositionIndexes", &MinigameSlider::CrushableObsticlePositionIndexes)
        .Field("invisibleWallsIndexes", &MinigameSlider::invisibleWallsIndexes)
        .Field("enableWalls", &MinigameSlider::enableWalls)
        .Field("speed", &MinigameSlider::speed);
}

}  // namespace Root
