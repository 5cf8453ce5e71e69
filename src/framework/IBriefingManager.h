/*
 * Defines the calls through which a level's briefing is handed to its mechanic: data first, then
 * reward icons, play button and popup, with notices for opening and closing. Everything but the
 * destructor is pure virtual, so a concrete manager has to define each call that its base leaves
 * open.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/MechanicsForward.h"

namespace Mechanics {

// The icons a mechanic placed in the briefing; their objects own them.
using RewardPlaceHolders = std::vector<Root::RewardPlaceHolder*>;

// The mechanic's part of a level's briefing; called on the model of the level's own mechanic.
class IBriefingManager {
public:
    virtual ~IBriefingManager() = default;

    virtual void PrepareMechanicBriefingData(const std::string& levelId) = 0;
    // The returned pointers do not own the icons: a caller must not delete them, nor use them
    // after their objects are destroyed. The popup is a reference and must exist, while levelData
    // is a pointer and could be null.
    virtual RewardPlaceHolders PrepareAndSpawnMainRewards(const Root::ROOT_LevelData* levelData,
                                                          Root::ROOT_BriefingPopup& popup, Root::Difficulty difficulty,
                                                          const std::string& levelId) = 0;
    // Takes LevelData, as the additional rewards do, where the main rewards take ROOT_LevelData.
    virtual RewardPlaceHolders PrepareAndSpawnBonusRewards(const Root::LevelData* levelData,
                                                           Root::ROOT_BriefingPopup& popup, Root::Difficulty difficulty,
                                                           const std::string& levelId) = 0;
    virtual RewardPlaceHolders PrepareAndSpawnAdditionalRewards(const Root::LevelData* levelData,
                                                                Root::ROOT_BriefingPopup& popup,
                                                                Root::Difficulty difficulty,
                                                                const std::string& levelId) = 0;
    // The callback is passed by value, so an implementation may keep it for later clicks; whatever
    // it captures must live that long.
    virtual void PreparePlayButton(std::function<void()> onClick) = 0;
    virtual void PreparePopupUI(Root::ROOT_BriefingPopup& popup, const std::string& levelId,
                                Root::Difficulty difficulty, std::function<void()> onClick,
                                std::function<void()> onBack) = 0;
    virtual void OnBriefingOpenAction(const std::string& levelId) = 0;
    virtual void OnBriefingClosedAction() = 0;
};

}  // namespace Mechanics
