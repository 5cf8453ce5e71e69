#pragma once
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace engine {
class Image;
}

namespace TimeManagement {

// The time-management score HUD: the base's score, stars and bar, and the critter icon the
// found critter flies to.
class TM_HUD : public Root::ROOT_ScoreBased_HUD {
public:
    // The critter icon; its parent object holds it.
    engine::Weak<engine::Image> critterRawImage;

    // The world position of the critter icon; the HUD's own position without one.
    engine::Vec3 GetCritterPosition() const;
};

}  // namespace TimeManagement
