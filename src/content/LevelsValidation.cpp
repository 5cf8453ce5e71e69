/*
 * Compares the level ids of the navigation pages with those of the story sheet and reports the ids
 * that either side lacks. Validate gathers both id lists, has them compared in each direction and
 * turns the two results into prompts through Report.
 */
#include "content/LevelsValidation.h"

#include <vector>

#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

namespace {

bool Report(const std::vector<std::string>& missing, const std::string& from, const std::string& in) {
    if (missing.empty()) return true;
    ROOT_DebugManager::PromptError("Not all levels in " + from + " are in " + in);
    std::string list = "Missing levels: ";
    for (const std::string& id : missing) list += id + " ";
    ROOT_DebugManager::PromptError(list);
    return false;
}

}  // namespace

bool LevelsValidation::Validate(const ROOT_LevelsHierarchy& hierarchy, const ROOT_StoryLevelsSheet& storyLevels,
                                const std::string& storyLevelsSheetName, const std::string& navbarsSheetName) {
    std::vector<std::string> pages;
    for (const ROOT_Level* level : hierarchy.Levels()) pages.push_back(level->ID());
    std::vector<std::string> story;
    for (const auto& [id, row] : storyLevels.rows) story.emplace_back(id);

    std::vector<std::string> storyNotInPages, pagesNotInStory;
    // With pages 1 and 2 and story levels 2 and 3, the first list receives 3 and the second
    // receives 1.
    FUNCTIONS::ValidateOneListAgainstAnother(pages, story, storyNotInPages);
    FUNCTIONS::ValidateOneListAgainstAnother(story, pages, pagesNotInStory);
    // Both reports are made before the results are combined; calling Report inside the && would
    // hide the second direction whenever the first one fails.
    const bool storyOk = Report(storyNotInPages, storyLevelsSheetName, navbarsSheetName);
    const bool pagesOk = Report(pagesNotInStory, navbarsSheetName, storyLevelsSheetName);
    return storyOk && pagesOk;
}

}  // namespace Root
