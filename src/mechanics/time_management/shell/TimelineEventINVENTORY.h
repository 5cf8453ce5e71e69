#pragma once
#include <cstdint>
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

class TM_Operative;

// "INVENTORY": sets a worker's inventory size. Size 7 also hides the HUD's critter holder as
// soon as the script is built (the full inventory takes its place).
class TimelineEventINVENTORY : public Root::TimelineEvent {
public:
    static constexpr int32_t SIZE_HIDING_CRITTER = 7;

    std::string actor;
    int32_t size = 0;
    engine::Weak<TM_Operative> actorOperative;

    // First #actor entry; first #arg entry read as an integer (0, reported, when it is none).
    static TimelineEventINVENTORY* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    void Init(const std::string& actorName, int32_t inventorySize);
    // Shows or hides the critter holder of the current HUD (defined with the screens, in guidance).
    static void ShowCritterHolder(bool show);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;
};

}  // namespace TimeManagement
