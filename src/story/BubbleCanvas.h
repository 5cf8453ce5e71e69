#pragma once
#include <functional>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "story/Bubble.h"
#include "ui/IBubbleCanvas.h"

namespace engine {
class GameObject;
class RectTransform;
class World;
}  // namespace engine

namespace Root {

class Actor;
class BubbleSpeaker;
class ContinuePopup;
class Popup;

// What a bubble shows: nothing, a text (a translated, possibly rich text), one sprite, a list
// of sprites shared with the caller, or a copy of the named scene object template placed at
// the bubble's middle.
struct BubbleObjectContent {
    std::string templateName;
};
using BubbleContent = std::variant<std::monostate, std::string, engine::Sprite, BubbleSprites, BubbleObjectContent>;

// The screen-space canvas bubbles are drawn on: it pools bubble objects, shows a bubble for a
// speaker, keeps the visible bubbles inside the canvas and off each other (alignment), pauses
// them while a game-pausing popup is open, and hides or destroys them all on request. The
// main canvas (story, orders, hints) and the tutorial canvas are two of these.
class BubbleCanvas : public engine::Component, public IBubbleCanvas {
public:
    // The bubble template (an object template with a Bubble); empty makes bare bubbles that
    // build their own parts.
    std::string bubbleTemplate;
    // The canvas the bubbles' own realignments reach; the scene marks one.
    bool isMainCanvas = false;
    std::vector<engine::Weak<Bubble>> bubbles;
    // Every speaker shown for, once each, in first-use order; a show without speaker lists
    // one empty entry.
    std::vector<engine::Weak<BubbleSpeaker>> bubbleSpekers;
    bool mustAlign = false;

    // The live main canvas, or null.
    static BubbleCanvas* Main();
    // The canvas on the UI manager's tutorial bubble object, or null.
    static BubbleCanvas* Tutorial();
    // The canvas whose tutorial question waits for an answer (the UI's tutorial canvas asks
    // first), else the main canvas; null without either.
    static BubbleCanvas* Asking();
    // Numbers bubble objects' names across both canvases; never reset.
    static int BubbleNumber();

    Bubble* ShowBubble(BubbleSpeaker* speaker, const BubbleContent& content, Bubble::BubbleType type,
                       Bubble::TipType tip, bool flipH, bool flipV, std::function<void()> onOpenFinished,
                       engine::Vec3 positionOffset, bool takeFromPool, bool checkout);
    Bubble* ShowStoryBubble(BubbleSpeaker* speaker, const BubbleContent& content, Bubble::BubbleType type,
                            Bubble::TipType tip, bool flipH, bool flipV);
    Bubble* ShowTutorialBubble(BubbleSpeaker* speaker, const BubbleContent& content, Bubble::BubbleType type,
                               std::function<void()> onOpenFinished);
    Bubble* ShowTutorialQuestion(const BubbleContent& content, std::function<void()> yes, std::function<void()> no,
                                 BubbleSpeaker* speaker, Bubble::BubbleType type);
    // Run the stored answer, then forget both; a second press does nothing.
    void TutorialYes();
    void TutorialNo();

    // true: once at the end of this frame; false: now.
    void AlignBubbles(bool deferToEndOfFrame);
    Bubble* TakeBubbleFromPool(Bubble::BubbleType type, Bubble::TipType tip, bool tryPool);
    engine::Vec3 GetLocalPointByWorldPoint(engine::Vec3 world) const;
    static engine::Rect GetLocalRectByLocalPoint(const Bubble& bubble, engine::Vec3 point);
    void HideAllBubbles();
    void DestroyAllBubbles() override;
    void PauseBubbles();
    void ResumeBubbles();
    bool BubblesPaused() const { return _bubblesPaused; }
    int PauseGamePopupsOpened() const { return pauseGamePopupsOpened; }
    void ShowAllBubbles();
    void RefreshBubbles();
    void RefreshCanvas();
    void OnScreenSizeChange();
    engine::Routine RefreshBubbleCanvas();
    engine::Rect CanvasRect() const { return canvasR; }
    // Popups opening and closing (the hub's notices).
    void OnPopupOpened(Popup* popup);
    void OnPopupClosed(Popup* popup);

    // --- Alignment on plain rectangles (canvas-local units) ---
    // True when the rectangles overlap (touching is not overlapping); area is their overlap.
    static bool Intersects(const engine::Rect& p, const engine::Rect& q, engine::Rect& area);
    // Keeps rects[i] inside the canvas; a horizontal move makes it unpushable.
    static void FitToCanvas(size_t i, std::vector<engine::Rect>& rects, std::vector<bool>& pushable,
                            const engine::Rect& canvas);
    // Puts rects[i] beside rects[j] without taking its near edge past its own anchor.
    static void ConstrictRect(size_t i, size_t j, std::vector<engine::Rect>& rects,
                              const std::vector<engine::Vec3>& anchors);
    // The alignment passes over rectangles centred on their bubbles' wanted places.
    static void AlignRects(std::vector<engine::Rect>& rects, const std::vector<engine::Vec3>& anchors,
                           const engine::Rect& canvas);
    // After the alignment: a bubble that covers the head of someone other than its speaker
    // moves the least it can beside or above that head, where the canvas has room, no other
    // head or bubble is in the way and its tip can still reach its anchor; else it stays.
    // heads[i] are the heads bubble i keeps clear of. A bubble is drawn standing on its place,
    // so its drawn rectangle is its aligned one raised by half its height.
    static void KeepClearOfHeads(std::vector<engine::Rect>& rects, const std::vector<engine::Vec3>& anchors,
                                 const std::vector<std::vector<engine::Rect>>& heads, const engine::Rect& canvas);
    // A bubble drawn over a head now (now: its rectangle where it stands) whose aligned place
    // is clear of every head goes there at once instead of gliding: its glide of a second
    // left it on the face of the cook walking to the till, and there while the guest paid.
    static bool MovesAtOnce(const engine::Rect& now, const engine::Rect& aligned, const std::vector<engine::Rect>& heads);
    // A head's box in canvas units: under the actor's bubble point, kHeadSize world units.
    static constexpr engine::Vec2 kHeadSize{0.8f, 0.8f};
    // The heads of the actors on show with the objects they belong to, in the units toLocal
    // gives (a world point to a canvas's local one). actors is room for the lookup's copy.
    static std::vector<std::pair<const engine::GameObject*, engine::Rect>> ActorHeadsIn(
        engine::World& world, const std::function<engine::Vec3(engine::Vec3)>& toLocal, std::vector<Actor*>& actors);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void ListBubble(Bubble* bubble);
    void ListSpeaker(BubbleSpeaker* speaker);
    template <class F>
    void ForSpeakersThenBubbles(F&& f);
    void ClearPlacedObject(Bubble* bubble);
    // The heads of the actors on show with the objects they belong to, canvas-local.
    std::vector<std::pair<const engine::GameObject*, engine::Rect>> ActorHeads();
    // True when someone has walked under a shown bubble since it was placed: the heads that
    // bubbles cover now differ from those they covered after the last alignment for heads.
    bool AHeadCameUnderABubble();
    // While the story line's prompt is open, it steps out from under anyone who walked there.
    void FollowStoryPrompt();

    bool _bubblesPaused = false;
    std::function<void()> tutorialYes, tutorialNo;
    engine::Weak<engine::RectTransform> canvasRT;
    engine::Rect canvasR{};
    int pauseGamePopupsOpened = 0;
    bool setUp_ = false;
    bool listedEmptySpeaker_ = false;
    engine::Subscription screenSub_, openedSub_, closedSub_;
    // The actors on show, as this frame's heads were read (kept for its room).
    std::vector<Actor*> actors_;
    // The heads left under bubbles by the last alignment a head asked for (no room elsewhere).
    std::vector<engine::Rect> coveredHeads_;
    // The "tap to continue" prompt a story line of this canvas opened: kept off actors who walk
    // while the line is open.
    engine::Weak<ContinuePopup> storyPrompt_;
};

}  // namespace Root
