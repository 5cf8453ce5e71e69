#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Root {

// One level of the scene preview gallery: its intro and outro side by side, each a miniature
// of the scene with a title, and a movie icon (replayable) or curtains and a lock.
class ScenePreviewSlot : public engine::Component {
public:
    // Intro half.
    engine::Weak<engine::Button> introButton;  // its background image shows the miniature
    engine::Weak<engine::Image> introCurtainTm, introCurtainMl, introLockIcon, introMovieIcon, introWatchedIcon;
    engine::Weak<engine::Text> introTitle, introTitleMl, introNumberMl;
    // Outro half.
    engine::Weak<engine::Button> outroButton;
    engine::Weak<engine::Image> outroCurtainTm, outroCurtainMl, outroLockIcon, outroMovieIcon, outroWatchedIcon;
    engine::Weak<engine::Text> outroTitle, outroTitleMl, outroNumberMl;

    const std::string& LevelName() const { return _levelName; }

    // Binds the two halves: a click on a replayable half sets its skip flags and plays at
    // once. levelName is empty for the prologue and the epilogue.
    void Init(const std::string& levelName);
    // Sets the half's skip flags (every other one cleared), then the replay starts.
    void HandleClick(engine::Button* clickedButton);
    // Starts the level (the skip flags of the last click decide what plays), or the game's
    // intro or outro for the prologue and the epilogue; ignored after the first call until
    // the next Init.
    void PlayTimeline();
    // Bound by name to the click effect's end.
    void OnClickEffectComplete() {}
    // The first sprite whose name equals timelineName, ignoring case; empty when none.
    static engine::Sprite GetSceneMiniature(const std::vector<engine::Sprite>& sprites, const std::string& timelineName);

    virtual void UpdateState(const std::vector<engine::Sprite>& sceneMiniatures);
    // The half the last click chose (null before any click).
    engine::Button* ClickedButton() const { return clicked_.Get(); }

protected:
    struct Half {
        engine::Button* button;
        engine::Image *curtainTm, *curtainMl, *lockIcon, *movieIcon, *watchedIcon;
        engine::Text *title, *titleMl, *numberMl;
    };
    Half IntroHalf() const;
    Half OutroHalf() const;
    // Locked or replayable looks; ml: a mystery-location level (its own curtain and texts).
    static void ShowHalf(const Half& half, bool locked, bool ml, bool watched, bool mlCurtain);
    // The button's background shows the miniature; without one the button is hidden.
    static void ShowMiniature(engine::Button* button, const engine::Sprite& miniature);
    static void SetText(engine::Text* text, const std::string& value);

    std::string _levelName;
    engine::Weak<engine::Button> clicked_;
    bool playing_ = false;
    engine::Subscription introClick_, outroClick_;
};

}  // namespace Root
