#pragma once
#include <string>

#include "engine/core/Weak.h"

namespace engine {
struct Sprite;
}

namespace Root {

class Actor;
class Bubble;

// How an actor speaks in story bubbles: the one place the actor events reach the bubbles.
class ActorSpeech {
public:
    struct Options {
        std::string textKey;                    // translated before it shows
        const engine::Sprite* picture = nullptr;  // shown instead of a text
        std::string bubbleType, tipType;        // type names; unknown or empty: the simple ones
        bool flipH = false, flipV = false;
    };
    // The actor's speaker goes back to its default bubble point and shows the bubble as a
    // story bubble (click to continue); none when the actor cannot speak.
    static engine::Weak<Bubble> ShowStoryBubble(Actor& actor, const Options& options);
    // Hides a shown bubble with its closing animation; nothing for none.
    static void Hide(const engine::Weak<Bubble>& bubble);
    // Whether the story bubble canvas still holds a bubble.
    static bool StoryBubblesShown();
};

}  // namespace Root
