#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"
#include "story/IStoryGameplay.h"

namespace Root {

// MINIGAME, QTE and POPUP rows: hands a registered minigame its parameters. A POPUP is also
// started and ticked by the timeline; the others run themselves once initialised. The
// minigame finishes the event when it ends.
class TimelineEventMINIGAME : public TimelineEvent {
public:
    void Init(engine::Component* mg, const std::vector<std::string>& actors, const std::string& animaName,
              const std::string& txt, bool closable, bool closeOnClick, bool updateFromTimeline,
              std::function<void()> onEventFinishAction);

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override { Finish(); }
    void OnUpdate() override;
    void Skip() override;
    void Finish() override;

    engine::Component* Minigame() const { return _minigame.Get(); }
    const IStoryGameplay::MinigameStart& Parameters() const { return minigameParameters; }
    bool closeOnClick = false;

private:
    engine::Weak<engine::Component> _minigame;
    IStoryGameplay::MinigameStart minigameParameters;
    bool _updateFromTimeline = false;
    std::function<void()> _onMinigameEventFinish;
};

}  // namespace Root
