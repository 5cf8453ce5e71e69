#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {

class Bubble;
class BubbleSpeaker;
class ROOT_Timeline;

// TUTORIAL rows: asks in a bubble whether the player wants the tutorial; unless the answer
// (or the mechanic's tutorial flag) is yes, the timeline skips the tutorial's rows.
class TimelineEventTUTORIAL : public TimelineEvent {
public:
    static inline const std::string DEFAULT_QUESTION_KEY = "tutorial_if_show_question";

    void Init(const std::string& text, ROOT_Timeline* t, const std::string& linesToSkip, const std::string& bubbleSpeakerName);

    // False while the debug autoplay runs: the answer is then no.
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override { Finish(false); }
    void PlayEmpty() override;
    // Sets the mechanic's tutorial flag to value, then finishes.
    void Finish(bool value);
    void Finish() override;

    engine::Weak<ROOT_Timeline> timeline;
    int skipLines = 0;
    const std::string& Text() const { return _text; }
    BubbleSpeaker* Speaker() const { return _bubbleSpeaker.Get(); }
    // The speaker's "dtp" flag asks for a question bubble without a tip.
    bool NoTip() const { return noTip_; }

    // The question asked: the stored text, or the default question when there is none.
    std::string QuestionText() const;
    const std::string& SpeakerName() const { return speakerName_; }
    Bubble* QuestionBubble() const { return _bubble.Get(); }

    // The bubble speaker of the scene object of that name, or null.
    static BubbleSpeaker* FindSpeaker(const std::string& name);

private:
    void HideBubble();

    std::string speakerName_;
    engine::Weak<Bubble> _bubble;
    engine::Weak<BubbleSpeaker> _bubbleSpeaker;
    bool noTip_ = false;
    std::string _text;
};

}  // namespace Root
