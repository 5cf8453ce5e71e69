/*
 * Looks for a tutorial ID in two lists, the manager's finished tutorials and the profile's seen
 * ones.
 */
#include "story/TutorialSeenCondition.h"

#include <algorithm>

#include "core/Reach.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/ROOT_TutorialManager.h"

namespace Root {

bool TutorialSeenCondition::Check() const {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (Argument().empty()) return profile && !profile->GetSeenUITutorials().empty();
    auto has = [this](const std::vector<std::string>& ids) { return std::ranges::find(ids, Argument()) != ids.end(); };
    // Checked first, so a tutorial finished on this level counts even when the profile doesn't
    // list it or can't be reached.
    if (ROOT_TutorialManager* manager = Reach<ROOT_TutorialManager>(); manager && has(manager->FinishedTutorialsOnLevel))
        return true;
    return profile && has(profile->GetSeenUITutorials());
}

}  // namespace Root
