#pragma once
#include "story/TimelineEventACT.h"

namespace Root {

// "DESPAWN": walks an actor off through its places (if any) and removes it. The event ends
// when the walk starts; the walk goes on through the event's per-frame update.
class TimelineEventDESPAWN : public TimelineEventACT {
public:
    void Init(const std::string& actorName, std::vector<ActTarget>&& places, const std::string& text,
              std::vector<std::string>&& emotes, float duration, std::vector<std::string>&& movementAnimations,
              const std::string& globalMovementAnimation, const std::string& textModifier) override;
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override {}
    void Skip() override;
    // A walk off still under way when the event goes (its timeline ended) removes the actor
    // now: nothing would be left to finish it.
    void OnDestroy() override;

private:
    void Remove();
    bool walkingOff_ = false;
};

}  // namespace Root
