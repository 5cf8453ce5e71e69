/*
 * Makes the aim minigame's components known to the global component registry, with the names under
 * which their fields are loaded and saved. Two field codecs come first, because a recipe is a pair
 * of item references rather than a plain value. Both delegate to one template that takes the two
 * members as template arguments and the two key names as call arguments, so reading and writing
 * share the same layout.
 */
#include "minigames/AimMinigameComponents.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/GunScript.h"
#include "minigames/ItemInput.h"
#include "minigames/MinigameAim.h"
#include "minigames/ObjectClockWiseRotator.h"
#include "minigames/ObjectHolder.h"
#include "minigames/ObjectToCreate.h"
#include "minigames/WastedObjectCollector.h"

namespace engine {

// {"<first>": <item>, "<second>": <item>}: a recipe's input and output, or the two inputs an
// item is made of.
template <class T, Weak<Root::ItemInput> T::*First, Weak<Root::ItemInput> T::*Second>
struct ItemPairCodec {
    // Goes through the keys present, in whatever order the object yields them. A key that is
    // absent leaves its member as it was, so an empty object reads successfully.
    static bool Read(const nlohmann::json& j, T& v, LoadContext& ctx, const char* first, const char* second) {
        if (!j.is_object()) {
            ctx.Error(std::string("expects {\"") + first + "\": .., \"" + second + "\": ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool read = false;
            // The first unknown key or failed item ends the read, and members read before it keep
            // their new values. With the keys "input" and "other", for instance, input is set, the
            // error is raised for "other" and the result is false.
            if (it.key() == first) read = FieldCodec<Weak<Root::ItemInput>>::Read(it.value(), v.*First, ctx);
            else if (it.key() == second) read = FieldCodec<Weak<Root::ItemInput>>::Read(it.value(), v.*Second, ctx);
            else ctx.Error("unknown field " + it.key());
            if (!read) return false;
        }
        return true;
    }
    static nlohmann::json Write(const T& v, SaveContext& ctx, const char* first, const char* second) {
        // Both keys are written even if a reference is empty. Each inner pair starts with a
        // string, which makes the JSON library build an object here and not an array of arrays.
        return {{first, FieldCodec<Weak<Root::ItemInput>>::Write(v.*First, ctx)},
                {second, FieldCodec<Weak<Root::ItemInput>>::Write(v.*Second, ctx)}};
    }
};

// An explicit specialisation has to be declared before anything instantiates the codec for that
// type, so these two stand above the registration function.
template <>
struct FieldCodec<Root::Recipe> {
    using Pair = ItemPairCodec<Root::Recipe, &Root::Recipe::input, &Root::Recipe::output>;
    // Read and Write must pass the same two keys in the same order: the first goes with the pair's
    // First member, the second with Second. Swapping them on one side would exchange input and
    // output on a save and reload.
    static bool Read(const nlohmann::json& j, Root::Recipe& v, LoadContext& ctx) { return Pair::Read(j, v, ctx, "input", "output"); }
    static nlohmann::json Write(const Root::Recipe& v, SaveContext& ctx) { return Pair::Write(v, ctx, "input", "output"); }
};

template <>
struct FieldCodec<Root::ItemRecipe> {
    using Pair = ItemPairCodec<Root::ItemRecipe, &Root::ItemRecipe::firstInput, &Root::ItemRecipe::secondInput>;
    // Same layout as a Recipe but with two inputs, so a Recipe's keys are rejected here as unknown
    // fields.
    static bool Read(const nlohmann::json& j, Root::ItemRecipe& v, LoadContext& ctx) {
        return Pair::Read(j, v, ctx, "firstInput", "secondInput");
    }
    static nlohmann::json Write(const Root::ItemRecipe& v, SaveContext& ctx) {
        return Pair::Write(v, ctx, "firstInput", "secondInput");
    }
};

}  // namespace engine

namespace Root {

void RegisterAimMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The quoted names are separate from the C++ identifiers. Renaming a member leaves its key
    // alone, while changing a string changes what loaded data must contain; unusual spellings such
    // as "angleToIncreas" are therefore part of the format.
    r.Register<BulletShot>("BulletShot");
    r.Register<ObjCell>("ObjCell").Base<BulletShot>();
    r.Register<GunScript>("GunScript");
    r.Register<ItemInput>("ItemInput")
        .Field("recipes", &ItemInput::recipes)
        .Field("howToMake", &ItemInput::howToMake)
        .Field("inventorySprite", &ItemInput::inventorySprite);
    r.Register<WastedObjectCollector>("WastedObjectCollector")
        .Field("wastedObjects", &WastedObjectCollector::wastedObjects)
        .Field("allowedMisses", &WastedObjectCollector::allowedMisses);
    r.Register<ObjectClockWiseRotator>("ObjectClockWiseRotator").Field("ToRotate", &ObjectClockWiseRotator::ToRotate);
    r.Register<ObjectHolder>("ObjectHolder")
        .Base<MinigameElement>()
        .Field("objCells", &ObjectHolder::objCells)
        .Field("holdersChildren", &ObjectHolder::holdersChildren);
    r.Register<ObjectToCreate>("ObjectToCreate")
        .Field("IngredientsCount", &ObjectToCreate::IngredientsCount)
        .Field("IngredientsCountText", &ObjectToCreate::IngredientsCountText)
        .Field("itemToCreate", &ObjectToCreate::itemToCreate)
        .Field("itemHolders", &ObjectToCreate::itemHolders);
    r.Register<MinigameAim>("MinigameAim")
        .Base<ROOT_Minigame>()
        .Field("objectsToShoot", &MinigameAim::objectsToShoot)
        .Field("whatToCreateObjects", &MinigameAim::whatToCreateObjects)
        .Field("slotsHolders", &MinigameAim::slotsHolders)
        .Field("gunScript", &MinigameAim::gunScript)
        .Field("speedOfBullets", &MinigameAim::speedOfBullets)
        .Field("limitedShots", &MinigameAim::limitedShots)
        .Field("availableShotsCount", &MinigameAim::availableShotsCount)
        .Field("shotsLeftObject", &MinigameAim::shotsLeftObject)
        .Field("title", &MinigameAim::title)
        .Field("description", &MinigameAim::description)
        .Field("rotateBaseCircle", &MinigameAim::rotateBaseCircle)
        .Field("baseCircle", &MinigameAim::baseCircle)
        .Field("rotateObjectHolders", &MinigameAim::rotateObjectHolders)
        .Field("baseCirclePrefab", &MinigameAim::baseCirclePrefab)
        .Field("angleToIncreas", &MinigameAim::angleToIncreas)
        .Field("showRecipe", &MinigameAim::showRecipe);
}

}  // namespace Root
