/*
 * Registers the sort-items minigame and its two fields on top of ROOT_Minigame; the lookup by name
 * makes a repeated call do nothing.
 */
#include "minigames/SortItemsMinigameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/MinigameElementButton.h"
#include "minigames/MinigameSORTITEMS.h"

namespace Root {

void RegisterSortItemsMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    if (r.Find("MinigameSORTITEMS")) return;
    r.Register<MinigameSORTITEMS>("MinigameSORTITEMS")
        .Base<ROOT_Minigame>()
        .Field("elementButtons", &MinigameSORTITEMS::elementButtons)
        .Field("slots", &MinigameSORTITEMS::slots);
}

}  // namespace Root
