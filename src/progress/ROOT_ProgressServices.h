#pragma once
#include <functional>
#include <memory>

namespace Root {

class ROOT_StoryLevelList;
class ROOT_Slot;

// What progress uses of parts of the game that are wired in at start-up: the loaded story
// levels and the save converter.
// Every entry may be absent.
struct ROOT_ProgressServices {
    // Null until the main spreadsheet is loaded.
    std::shared_ptr<const ROOT_StoryLevelList> storyLevels;
    // Brings a slot to the current save version (ROOT_SaveManager::Init sets it); throws when
    // a converter failed and the slot was put back as it was read.
    std::function<void(ROOT_Slot&)> convertToCurrentVersion;

    // The current world's.
    static ROOT_ProgressServices& Get();
};

}  // namespace Root
