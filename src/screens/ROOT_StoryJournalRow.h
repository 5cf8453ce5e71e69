#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "progress/LevelData.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class ROOT_Timeline;
class SkinableImage;

// One level of the story journal: its intro and outro, each replayable once seen (a lock and
// the locked message otherwise), with an eye when watched to the end.
class ROOT_StoryJournalRow : public engine::Component {
public:
    engine::Weak<engine::Button> introButton, outroButton;
    engine::Weak<engine::GameObject> introButtonText, outroButtonText;
    engine::Weak<engine::GameObject> introLockedIcon, outroLockedIcon;
    engine::Weak<SkinableImage> introEyeIcon, outroEyeIcon;
    engine::Weak<engine::Text> levelNumberText;
    engine::Weak<engine::RectTransform> _buttonsParent;

    engine::RectTransform* ButtonsParent() const { return _buttonsParent.Get(); }
    const std::string& LevelName() const { return _levelName; }
    const std::string& LevelNumber() const { return _levelNumber; }

    // Binds the buttons and refreshes; rootLevel is the level's record in the selected slot.
    virtual void Init(int levelNumber, const std::string& levelName, std::optional<LevelData> rootLevel) {  // TODO(frontend)
        (void)levelNumber;
        (void)levelName;
        (void)rootLevel;
    }
    virtual void PlayTimeline() {}  // TODO(frontend)
    virtual void Refresh() {}      // TODO(frontend)
    // A replayable button's click: the map remembers the level, then the replay starts.
    void HandleClick(engine::Button* clickedButton) { (void)clickedButton; }  // TODO(frontend)

protected:
    std::string _levelName;
    std::string _levelNumber;
    std::optional<LevelData> _levelData;
    engine::Weak<ROOT_Timeline> _clickedTimeline;  // kept for the scenes; nothing reads it
};

}  // namespace Root
