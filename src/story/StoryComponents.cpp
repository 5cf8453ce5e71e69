/*
 * Runs the registration functions of the story component families one after another.
 */
#include "story/StoryComponents.h"

namespace Root {

void RegisterStoryComponents() {
    RegisterPathComponents();
    RegisterActorComponents();
    RegisterBubbleComponents();
    RegisterPresentationComponents();
    RegisterTutorialComponents();
}

}  // namespace Root
