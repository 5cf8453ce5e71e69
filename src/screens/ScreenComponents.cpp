/*
 * Fans one call out to the nine registration groups; a new family of screens joins by adding its
 * call here.
 */
#include "screens/ScreenComponents.h"

namespace Root {

void RegisterScreenComponents() {
    RegisterHudComponents();
    RegisterRewardComponents();
    RegisterSummaryComponents();
    RegisterMapComponents();
    RegisterNavbarComponents();
    RegisterFrontEndComponents();
    RegisterSettingsComponents();
    RegisterCollectiblesComponents();
    RegisterAchievementScreenComponents();
}

}  // namespace Root
