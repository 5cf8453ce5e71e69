#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class Canvas;
class Text;
}  // namespace engine

namespace Root {

// "CUTSCENETEXT": a line of text over the cutscene that fades in, shows for the row's
// duration (5 s when none) and fades out in its last second. Every such event shares the
// one "IntroOutroCanvas" and its "IntroOutroPrefabGO". One that cannot find or make its
// text object is reported and finishes, so its block goes on.
class TimelineEventCUTSCENETEXT : public TimelineEvent {
public:
    static constexpr float DefaultDuration = 5;
    static inline const std::string CanvasName = "IntroOutroCanvas";
    static inline const std::string TextObjectName = "IntroOutroPrefabGO";

    void Init(const std::string& text, float duration);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;
    void OnUpdate() override;

    const std::string& Text() const { return _text; }
    float Duration() const { return _duration; }
    bool IsReadyToPlay() const { return _isReadyToPlay; }
    bool IsFadingOut() const { return _isFadingOut; }
    engine::Text* TextComponent() const { return _prefabTextComponent.Get(); }

private:
    std::string _text;
    float _duration = 0;
    float _timer = 0;
    engine::Weak<engine::Canvas> _canvas;
    engine::Weak<engine::Text> _prefabTextComponent;
    engine::Weak<engine::Animator> _prefabAnimatorComponent;
    bool _isReadyToPlay = false;
    bool _isFadingOut = false;
    bool _skip = false;
};

}  // namespace Root
