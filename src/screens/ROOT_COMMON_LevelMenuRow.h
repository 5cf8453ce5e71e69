#pragma once
#include <string>

#include "core/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

// One row of the level list: a level's name and buttons that play its intro, its gameplay or
// its outro through the briefing. A mechanic's row binds the play button.
class ROOT_COMMON_LevelMenuRow : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<engine::Button> introButton, playButton, outroButton;
    engine::Weak<engine::Text> levelLabel, debugLevelLabel;
    engine::Weak<engine::RectTransform> _buttonsParent;

    // --- Set by Init ---
    std::string _locationName, _levelName;

    engine::RectTransform* ButtonsParent() const { return _buttonsParent.Get(); }

    // --- Virtual operations, in slot order ---
    virtual void Init(const std::string& locationName, const std::string& levelID, const std::string& name);
    // Binds the intro and outro buttons; the debug label shows only in debug mode.
    void Start() override;

    // --- Operations ---
    // Each opens the briefing for the row's level; its play starts the level with these skips.
    void PlayIntro();
    void PlayGameplay();
    void PlayGameplay(int difficulty);
    void PlayOutro();

protected:
    // The briefing of the row's level, whose play action starts it with the given skips. Tests
    // stand in for it.
    virtual void OpenBriefing(Difficulty difficulty, bool onSkipIntro, bool onSkipGameplay);

private:
    bool bound_ = false;
    Difficulty CurrentDifficulty() const;
};

}  // namespace Root
