#include "story/ActorSpeech.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "story/Actor.h"

namespace Root {

// Until the bubble canvas is built, a story line is reported and the scene goes on.
engine::Weak<Bubble> ActorSpeech::ShowStoryBubble(Actor& actor, const Options& options) {
    ROOT_DebugManager::LogTimelineWarning("No bubble canvas to show the story bubble of", actor.gameObject()->Name() + ": " + options.textKey);
    return {};
}

void ActorSpeech::Hide(const engine::Weak<Bubble>&) {}

bool ActorSpeech::StoryBubblesShown() { return false; }

}  // namespace Root
