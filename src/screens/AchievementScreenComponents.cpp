/*
 * Enters the achievement screens' components in the engine's global registry, one chained
 * statement for each class. Each chain gives the class a string name and pairs the names of the
 * fields it lists with member pointers; three chains also name a base class. The compiler checks
 * the pointers but not the strings, so renaming a member leaves its old string in place without an
 * error.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/AchievementStar.h"
#include "screens/AchievementsMessagePopup.h"
#include "screens/AchievementsRectScroller.h"
#include "screens/ROOT_AchievementsPopup.h"
#include "screens/ROOT_AchievementsPopupRow.h"
#include "screens/ScreenComponents.h"
#include "screens/StoryAchievementDisplay.h"
#include "screens/StoryAchievementsButton.h"
#include "screens/StoryAchievementsMenu.h"
#include "ui/ROOT_CoinsLabelMenu.h"
#include "ui/ScrollableListPopup.h"

namespace Root {

void RegisterAchievementScreenComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // No fields are listed: the star's Init looks up the animator on its own object and is handed
    // the row by its caller.
    r.Register<AchievementStar>("AchievementStar");
    // The stars are three separate entries rather than a list, so a further star would need its
    // own member and its own line here.
    r.Register<ROOT_AchievementsPopupRow>("ROOT_AchievementsPopupRow")
        .Field("previousStageIcon", &ROOT_AchievementsPopupRow::previousStageIcon)
        .Field("currentStageIcon", &ROOT_AchievementsPopupRow::currentStageIcon)
        .Field("title", &ROOT_AchievementsPopupRow::title)
        .Field("description", &ROOT_AchievementsPopupRow::description)
        .Field("progressText", &ROOT_AchievementsPopupRow::progressText)
        .Field("progressSlider", &ROOT_AchievementsPopupRow::progressSlider)
        .Field("starsParent", &ROOT_AchievementsPopupRow::starsParent)
        .Field("star1", &ROOT_AchievementsPopupRow::star1)
        .Field("star2", &ROOT_AchievementsPopupRow::star2)
        .Field("star3", &ROOT_AchievementsPopupRow::star3)
        .Field("selectionFrame", &ROOT_AchievementsPopupRow::selectionFrame)
        .Field("claimButton", &ROOT_AchievementsPopupRow::claimButton)
        .Field("rewardText", &ROOT_AchievementsPopupRow::rewardText)
        .Field("rewardCurrencyImage", &ROOT_AchievementsPopupRow::rewardCurrencyImage);
    r.Register<ROOT_AchievementsPopup>("ROOT_AchievementsPopup")
        .Base<ScrollableListPopup>()
        .Field("achievementRowParent", &ROOT_AchievementsPopup::achievementRowParent)
        .Field("maskRectTransform", &ROOT_AchievementsPopup::maskRectTransform)
        .Field("achievementRowTemplate", &ROOT_AchievementsPopup::achievementRowTemplate)
        .Field("scrollSpeed", &ROOT_AchievementsPopup::scrollSpeed)
        .Field("timeBetweenSendingRewards", &ROOT_AchievementsPopup::timeBetweenSendingRewards)
        .Field("flyingRewardImage", &ROOT_AchievementsPopup::flyingRewardImage);
    // Only the container is listed; the popup it works with is looked up on the same object by the
    // scroller's Init.
    r.Register<AchievementsRectScroller>("AchievementsRectScroller").Field("_containerRect", &AchievementsRectScroller::_containerRect);
    // Only the row and the hold time are entered. The queue, the shown achievement and the
    // placement flags are running state that the popup builds itself. showSeconds starts at 2.5
    // and counts real seconds, and it matters only for a notice whose animator lacks the opening
    // trigger.
    r.Register<AchievementsMessagePopup>("AchievementsMessagePopup")
        .Base<Popup>()
        .Field("achievementRow", &AchievementsMessagePopup::achievementRow)
        .Field("showSeconds", &AchievementsMessagePopup::showSeconds);
    r.Register<StoryAchievementDisplay>("StoryAchievementDisplay")
        .Field("achievementTitle", &StoryAchievementDisplay::achievementTitle)
        .Field("label", &StoryAchievementDisplay::label)
        .Field("labelText", &StoryAchievementDisplay::labelText)
        .Field("lockedIcon", &StoryAchievementDisplay::lockedIcon)
        .Field("unlockedIcon", &StoryAchievementDisplay::unlockedIcon);
    r.Register<StoryAchievementsButton>("StoryAchievementsButton");
    // Names its base and lists no fields of its own.
    r.Register<StoryAchievementsMenu>("StoryAchievementsMenu").Base<ROOT_CoinsLabelMenu>();
}

}  // namespace Root
