#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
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

    // Binds the two halves; levelName is empty for the prologue and the epilogue.
    void Init(const std::string& levelName) { (void)levelName; }  // TODO(frontend)
    // Sets the half's skip flags (every other one cleared), then the replay starts.
    void HandleClick(engine::Button* clickedButton) { (void)clickedButton; }  // TODO(frontend)
    void PlayTimeline() {}                                                    // TODO(frontend)
    // Bound by name to the click effect's end.
    void OnClickEffectComplete() {}
    // The first sprite whose name equals timelineName, ignoring case; empty when none.
    static engine::Sprite GetSceneMiniature(const std::vector<engine::Sprite>& sprites, const std::string& timelineName) {  // TODO(frontend)
        (void)sprites;
        (void)timelineName;
        return {};
    }

    virtual void UpdateState(const std::vector<engine::Sprite>& sceneMiniatures) { (void)sceneMiniatures; }  // TODO(frontend)

protected:
    std::string _levelName;
};

}  // namespace Root
