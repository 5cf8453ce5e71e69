#pragma once
#include <string>

#include "core/FUNCTIONS.h"
#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

class Bubble;
class BubbleSpeaker;

// TUTORIAL_HINT rows: points at an object, speaks a hint and blocks input until the tap it
// waits for (on the object, or anywhere with "pointerOnly"). Mechanics derive their hints.
class TimelineEventTUTORIALHINT : public TimelineEvent {
public:
    static inline const std::string POINTERONLY_PARAMETER = "pointerOnly";
    static constexpr float POINTER_DEPTH = -9;

    void Init(const std::string& bubbleSpeakerName, const std::string& hintedObjectName, const std::string& text,
              const std::string& arg);

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}
    void Finish() override;
    // Blocks input for clickableObject (any tap when null), shows the pointer and the bubble.
    void ShowTutorial(const std::string& text, engine::GameObject* clickableObject, bool noTip);
    // The same with the bubble at speaker (none: the tutorial canvas's own place).
    void ShowTutorial(const std::string& text, BubbleSpeaker* speaker, engine::GameObject* clickableObject, bool noTip);

    const std::string& HintedObjectName() const { return _hintedObjectName; }
    const std::string& HintText() const { return _hintText; }
    float ArrowRotation() const { return _arrowRotation; }
    engine::GameObject* ArrowObject() const { return _arrowObject.Get(); }
    engine::GameObject* HintedObject() const { return _hintedObject.Get(); }
    BubbleSpeaker* Speaker() const { return _bubbleSpeaker.Get(); }

    const std::string& SpeakerName() const { return speakerName_; }
    const FUNCTIONS::ParamTable& Arg() const { return _arg; }
    Bubble* HintBubble() const { return _bubble.Get(); }
    // The speaker's bubble is drawn without its tip ("dtp").
    bool NoTip() const { return noTip_; }

protected:
    // Takes down what a showing put up: the pause, the bubble, the arrow, and puts back a
    // remembered blocker. Finish does it before finishing.
    void CloseHint();
    // Derived hints put back an earlier blocker when they finish.
    engine::Weak<TimelineEvent> _prevBlockerTE;
    engine::Weak<engine::GameObject> _prevBlockerGO;

private:
    void ShowBubble(const std::string& text, BubbleSpeaker* speaker, bool noTip);
    void HideBubble();

    std::string speakerName_;
    std::string _hintedObjectName;
    std::string _hintText;
    engine::Weak<Bubble> _bubble;
    engine::Weak<BubbleSpeaker> _bubbleSpeaker;
    FUNCTIONS::ParamTable _arg;
    engine::Weak<engine::GameObject> _arrowObject;
    engine::Weak<engine::GameObject> _hintedObject;
    float _arrowRotation = 0;
    engine::Weak<engine::GameObject> _arrowTargetObject;
    bool noTip_ = false;
    bool timePaused_ = false;
};

}  // namespace Root
