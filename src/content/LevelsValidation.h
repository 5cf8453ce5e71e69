#pragma once
#include <string>

namespace Root {

class ROOT_LevelsHierarchy;
class ROOT_StoryLevelsSheet;

// Story levels against navigation pages, both ways, before the verdict.
class LevelsValidation {
public:
    static inline const std::string VALIDATION_ERROR = "Levels validation error.";

    // Prompts an error pair for each direction with missing ids; false when either had any.
    static bool Validate(const ROOT_LevelsHierarchy& hierarchy, const ROOT_StoryLevelsSheet& storyLevels,
                         const std::string& storyLevelsSheetName, const std::string& navbarsSheetName);
};

}  // namespace Root
