#include "story/TutorialBubbles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

BubbleCanvas* TutorialCanvas() { return BubbleCanvas::Tutorial(); }

}  // namespace

Bubble* TutorialBubbles::Show(const TutorialBubble& bubble) {
    engine::World* world = engine::World::CurrentOrNull();
    engine::GameObject* object = world && !bubble.SpeakerID.empty() ? world->FindByName(bubble.SpeakerID) : nullptr;
    BubbleSpeaker* speaker = object ? object->GetComponent<BubbleSpeaker>() : nullptr;
    if (!speaker) {
        engine::Log::Error("Couldn't find bubble with id - " + bubble.SpeakerID);
        return nullptr;
    }
    BubbleCanvas* canvas = TutorialCanvas();
    if (!canvas) {
        engine::Log::Error("No tutorial bubble canvas for the bubble of " + bubble.SpeakerID);
        return nullptr;
    }
    return canvas->ShowTutorialBubble(speaker, BubbleContent(ROOT_LangManager::Translate(bubble.MessageLangKey)),
                                      Bubble::BubbleType::SimpleNoTip, nullptr);
}

void TutorialBubbles::Align() {
    if (BubbleCanvas* canvas = TutorialCanvas()) canvas->AlignBubbles(false);
}

void TutorialBubbles::Remove(Bubble* bubble) {
    if (bubble) bubble->Remove();
}

engine::Vec3 TutorialBubbles::PositionOf(const Bubble* bubble) {
    return bubble ? bubble->GetTransform().Position() : engine::Vec3{};
}

}  // namespace Root
