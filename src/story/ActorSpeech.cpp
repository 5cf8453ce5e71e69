#include "story/ActorSpeech.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

Bubble::TipType TipTypeFromString(const std::string& name) {
    using Tip = Bubble::TipType;
    static const std::pair<const char*, Tip> kTips[] = {{"Simple", Tip::Simple}, {"SimpleLong", Tip::SimpleLong},
                                                       {"SimpleCentered", Tip::SimpleCentered}, {"Mind", Tip::Mind},
                                                       {"Jagged", Tip::Jagged}, {"Tilt", Tip::Tilt}, {"None", Tip::None}};
    for (const auto& [text, tip] : kTips)
        if (name == text) return tip;
    return Tip::Simple;
}

}  // namespace

engine::Weak<Bubble> ActorSpeech::ShowStoryBubble(Actor& actor, const Options& options) {
    BubbleCanvas* canvas = BubbleCanvas::Main();
    if (!canvas) {
        ROOT_DebugManager::LogTimelineWarning("No bubble canvas to show the story bubble of", actor.gameObject()->Name());
        return {};
    }
    // An actor made without a speaker still speaks, from its own position.
    BubbleSpeaker* speaker = actor.GetComponent<BubbleSpeaker>();
    if (!speaker) speaker = actor.gameObject()->AddComponent<BubbleSpeaker>();
    if (!speaker->Initialized()) speaker->Init();
    if (speaker->defaultBubblePointTransform) speaker->bubblePointTransform = speaker->defaultBubblePointTransform;
    BubbleContent content;
    if (options.picture) content = *options.picture;
    else content = ROOT_LangManager::Translate(options.textKey);
    const Bubble::BubbleType type = Bubble::GetBubbleTypeFromString(options.bubbleType, Bubble::BubbleType::Simple);
    return engine::Weak<Bubble>(canvas->ShowStoryBubble(speaker, content, type, TipTypeFromString(options.tipType),
                                                        options.flipH, options.flipV));
}

void ActorSpeech::Hide(const engine::Weak<Bubble>& bubble) {
    if (Bubble* shown = bubble.Get()) shown->Hide();
}

bool ActorSpeech::StoryBubblesShown() {
    BubbleCanvas* canvas = BubbleCanvas::Main();
    if (!canvas) return false;
    for (const auto& bubble : canvas->bubbles)
        if (Bubble* b = bubble.Get(); b && b->IsActive) return true;
    return false;
}

}  // namespace Root
