#include "screens/StoryAchievementsMenu.h"

#include "core/IAppRoot.h"

namespace Root {

void StoryAchievementsMenu::Init() {
    ROOT_CoinsLabelMenu::Init();
    UpdateCoinsCountFromSave();
}

void StoryAchievementsMenu::OnBackButtonClick() {
    if (IAppRoot* app = IAppRoot::Current()) app->PopWithFadeOut();
}

}  // namespace Root
