#include "story/TutorialBubbles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Root {

Bubble* TutorialBubbles::Show(const TutorialBubble& bubble) {
    engine::World* world = engine::World::CurrentOrNull();
    engine::GameObject* speaker = world && !bubble.SpeakerID.empty() ? world->FindByName(bubble.SpeakerID) : nullptr;
    if (!speaker) {
        engine::Log::Error("Couldn't find bubble with id - " + bubble.SpeakerID);
        return nullptr;
    }
    // The bubble canvas arrives with the bubbles; until then nothing is drawn.
    return nullptr;
}

void TutorialBubbles::Align() {}

void TutorialBubbles::Remove(Bubble*) {}

engine::Vec3 TutorialBubbles::PositionOf(const Bubble*) { return {}; }

}  // namespace Root
