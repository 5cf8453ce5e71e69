#include "minigames/AimMinigameComponents.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/GunScript.h"
#include "minigames/MinigameAim.h"
#include "minigames/ObjectClockWiseRotator.h"
#include "minigames/ObjectHolder.h"
#include "minigames/ObjectToCreate.h"

namespace Root {

void RegisterAimMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<BulletShot>("BulletShot");
    r.Register<ObjCell>("ObjCell").Base<BulletShot>();
    r.Register<GunScript>("GunScript");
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
