/*
 * Loads the coin balance once the base set-up is done, and leaves the screen through the app root.
 */
#include "screens/StoryAchievementsMenu.h"

#include "core/IAppRoot.h"
#include "core/Reach.h"

namespace Root {

void StoryAchievementsMenu::Init() {
    ROOT_CoinsLabelMenu::Init();
    UpdateCoinsCountFromSave();
}

void StoryAchievementsMenu::OnBackButtonClick() {
    if (IAppRoot* app = Reach<IAppRoot>()) app->PopWithFadeOut();
}

}  // namespace Root
