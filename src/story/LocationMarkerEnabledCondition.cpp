/*
 * Treats a missing gameplay host like an unloaded map, and a location without a marker as not
 * enabled, so these cases hold when the expected value is false.
 */
#include "story/LocationMarkerEnabledCondition.h"

#include "core/Reach.h"
#include "story/IStoryGameplay.h"

namespace Root {

namespace {
// ROOT_LocationMarker::State: Current and Selected.
constexpr int kCurrent = 2, kSelected = 3;
}  // namespace

bool LocationMarkerEnabledCondition::Check() const {
    IStoryGameplay* game = Reach<IStoryGameplay>();
    if (!game || !game->MapLoaded()) return !ExpectedValue();
    const std::optional<int> state = game->LocationMarkerState(Argument());
    const bool enabled = state && (*state == kCurrent || *state == kSelected);
    return enabled == ExpectedValue();
}

}  // namespace Root
