/*
 * Shows story, tutorial and order bubbles on a canvas and keeps them inside it, apart from one
 * another and off actors' heads. The story and tutorial calls end in ShowBubble, which takes a
 * bubble from the pool, fills it, ties it to its speaker, lists it and aligns the canvas. The list
 * of bubbles is both the pool and the set that alignment works on, so a bubble has to be listed
 * before it can be placed. Alignment turns the shown bubbles into rectangles in the canvas's local
 * space, moves those, and hands the results back as target positions. LateUpdate gathers deferred
 * requests and also realigns when an actor's head comes under a bubble. Popups that pause the game
 * are counted, so that nested ones pause and resume the bubbles once.
 */
#include "story/BubbleCanvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/ILevelLauncher.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "story/Actor.h"
#include "story/BubbleComponent.h"
#include "story/BubbleSpeaker.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/ContinuePopup.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"
#include "core/Services.h"

namespace Root {

namespace {

// The world's main bubble canvas and the number of the last bubble shown in it.
struct Bubbles {
    // The main canvas that woke last. OnDestroy clears it only while it still names the canvas
    // being destroyed, so a newer main canvas is not lost when an older one goes.
    engine::Weak<BubbleCanvas> main;
    // Goes up with each bubble taken, on whichever canvas of the world, and counts a reused bubble
    // again.
    int number = 0;
};

// Null when there is no current world, which lets the static lookups below answer null or 0
// instead of failing.
Bubbles* FindBubbles() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &Services::Of(*world).Get<Bubbles>() : nullptr;
}

// A Rect is its lower left corner and its size, with y growing upward; the alignment below relies
// on this.
float Right(const engine::Rect& r) { return r.x + r.width; }
float Top(const engine::Rect& r) { return r.y + r.height; }
float CenterX(const engine::Rect& r) { return r.x + r.width / 2; }

// Without a tutorial manager this counts as no tutorial.
bool TutorialActive() {
    const ROOT_TutorialManager* tutorials = Reach<ROOT_TutorialManager>();
    return tutorials && tutorials->IsTutorialActive();
}

}  // namespace

BubbleCanvas* BubbleCanvas::Main() {
    Bubbles* kept = FindBubbles();
    return kept ? kept->main.Get() : nullptr;
}

// Looked up through the UI manager on each call, so the result is null while there is no manager,
// no canvas object or no BubbleCanvas on it.
BubbleCanvas* BubbleCanvas::Tutorial() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    engine::GameObject* object = ui ? ui->UITutorialBubbleCanvas.Get() : nullptr;
    return object ? object->GetComponent<BubbleCanvas>() : nullptr;
}
// The tutorial canvas wins while it holds at least one unanswered callback. Otherwise the main
// canvas is returned, whether or not it holds a question, and that can be null.
BubbleCanvas* BubbleCanvas::Asking() {
    BubbleCanvas* tutorial = Tutorial();
    if (tutorial && (tutorial->tutorialYes || tutorial->tutorialNo)) return tutorial;
    return Main();
}

int BubbleCanvas::BubbleNumber() {
    Bubbles* kept = FindBubbles();
    return kept ? kept->number : 0;
}

// Canvases that are not main stay unregistered: they can still show bubbles but are not found
// through Main or IBubbleCanvas.
void BubbleCanvas::Awake() {
    if (!isMainCanvas) return;
    Service<Bubbles>().main.Reset(this);
    Provide<IBubbleCanvas>(this);
}

// ShowBubble calls this itself when a bubble is wanted before the canvas has started. The flag
// makes the later call do nothing; without it each handler would be added twice and popups would
// be counted double.
void BubbleCanvas::Start() {
    if (setUp_) return;
    setUp_ = true;
    // Has to come before RefreshCanvas, which reads the area through canvasRT and leaves canvasR
    // unchanged when it is null.
    canvasRT.Reset(gameObject()->GetRectTransform());
    RefreshCanvas();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
        screenSub_ = hub->ScreenSizeChange.Add(this, [this] { OnScreenSizeChange(); });
        openedSub_ = hub->PopupOpened.Add(this, [this](Popup* p) { OnPopupOpened(p); });
        closedSub_ = hub->PopupClosed.Add(this, [this](Popup* p) { OnPopupClosed(p); });
    }
    // Bubbles follow the camera while it moves.
    if (isMainCanvas)
        if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>())
            cameras->AlignBubbles.Add(this, [this](bool defer) { AlignBubbles(defer); });
}

void BubbleCanvas::OnDestroy() {
    if (Bubbles* kept = FindBubbles(); kept && kept->main.Get() == this) kept->main.Reset(nullptr);
    Withdraw<IBubbleCanvas>(this);
}

void BubbleCanvas::RefreshCanvas() {
    // The area in the canvas's own local space, where its bubbles' positions are.
    if (engine::RectTransform* rt = canvasRT.Get()) canvasR = rt->GetRect();
}

void BubbleCanvas::OnScreenSizeChange() { StartRoutine(RefreshBubbleCanvas()); }

// The area is read 0.1 seconds after the size event, so a canvas that takes its new size within
// that time is measured correctly. The bubbles are then fitted to the new area.
engine::Routine BubbleCanvas::RefreshBubbleCanvas() {
    co_await engine::WaitSeconds{0.1f};
    RefreshCanvas();
    AlignBubbles(false);
}

void BubbleCanvas::LateUpdate() {
    // A bubble is placed when it opens; an actor who walks under it later (the cook to the
    // till under a paying guest's bubble) would have the bubble over the face.
    if (!mustAlign) mustAlign = AHeadCameUnderABubble();
    // However many deferred requests came in since the last frame, they end in one alignment here.
    // The head check is skipped when a request is already waiting, as the alignment looks at the
    // heads anyway.
    if (mustAlign) {
        mustAlign = false;
        AlignBubbles(false);
    }
    FollowStoryPrompt();
}

namespace {

// World points to a canvas's local points: the main camera to the screen, the canvas's own
// camera back into the canvas. The cameras and the canvas are found once for many points
// (the heads are two points an actor every frame).
struct CanvasPoints {
    // Plain pointers found at construction, so an instance is meant for one pass over some points
    // and must not be kept across frames.
    const engine::Camera* camera = nullptr;
    const engine::RectTransform* rt = nullptr;
    // Null means that screen points already serve as the canvas's world points, so the step
    // through a second camera is left out.
    const engine::Camera* canvasCamera = nullptr;

    // Returns early without a camera or a rectangle; the call operator tests the same two and then
    // passes the world's x and y through unchanged.
    CanvasPoints(const engine::RectTransform* rect) : rt(rect) {
        const ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
        camera = cameras ? cameras->MainCamera() : nullptr;
        if (!camera || !rt) return;
        if (engine::Canvas* canvas = rt->GetGameObject().GetComponentInParent<engine::Canvas>(true))
            canvasCamera = canvas->RootCanvas()->EventCamera();
    }
    // Depth is dropped: the result has z 0, and callers that need a depth put in their own.
    engine::Vec3 operator()(engine::Vec3 world) const {
        if (!camera || !rt) return {world.x, world.y, 0};  // no camera: the world is the canvas
        const engine::Vec2 screen = camera->WorldToScreenPoint(world);
        const engine::Vec2 onCanvas = canvasCamera ? canvasCamera->ScreenToWorldPoint(screen).xy() : screen;
        const engine::Vec2 local = rt->InverseTransformPoint(onCanvas);
        return {local.x, local.y, 0};
    }
};

}  // namespace

// The canvas's own rectangle stands in while Start has not yet set canvasRT. For many points build
// one CanvasPoints instead, as each call here looks up the cameras again.
engine::Vec3 BubbleCanvas::GetLocalPointByWorldPoint(engine::Vec3 world) const {
    return CanvasPoints(canvasRT.Get() ? canvasRT.Get() : gameObject()->GetRectTransform())(world);
}

// The rectangle is centred on the point. A bubble of 104 by 96 at (10, 20) gives x -42, y -28. The
// body is drawn half a height higher than this; see Drawn.
engine::Rect BubbleCanvas::GetLocalRectByLocalPoint(const Bubble& bubble, engine::Vec3 point) {
    const engine::Vec2 s = bubble.Size();
    return {point.x - s.x / 2, point.y - s.y / 2, s.x, s.y};
}

// --- Pool and showing ---

Bubble* BubbleCanvas::TakeBubbleFromPool(Bubble::BubbleType type, Bubble::TipType tip, bool tryPool) {
    // Only an idle bubble of exactly this kind and tip is reused. One that is still hiding is
    // passed over, since its close animation has not let go of it yet.
    Bubble* found = nullptr;
    if (tryPool)
        for (auto& weak : bubbles) {
            Bubble* b = weak.Get();
            if (b && !b->IsActive && !b->IsHiding && b->Type() == type && b->GetTipType() == tip) {
                found = b;
                break;
            }
        }
    if (!found) {
        engine::World& world = GetWorld();
        engine::GameObject* object = nullptr;
        // A template without a Bubble component is no use here: its object is destroyed and a bare
        // bubble is made instead. A bubble made here has no kind or tip applied yet and is not in
        // the list; ShowBubble does both.
        if (!bubbleTemplate.empty()) object = engine::SceneLoader::InstantiateTemplate(world, bubbleTemplate, gameObject());
        if (object) found = object->GetComponent<Bubble>();
        if (!found) {
            if (object) world.Destroy(object);
            object = world.CreateObject("Bubble", gameObject(), true);
            found = object->AddComponent<Bubble>();
        }
    }
    // A reused bubble is renamed too, so the name tells one showing from another and must not be
    // used as a lasting key.
    const int number = ++Service<Bubbles>().number;
    found->gameObject()->SetName("Bubble_" + std::to_string(number));
    return found;
}

// The order matters. The speaker's previous bubble goes first, content is set before the speaker,
// tip and kind, and the bubble is listed before the final alignment, which would otherwise pass it
// over. The speaker may be null; the bubble then starts at the canvas's origin.
Bubble* BubbleCanvas::ShowBubble(BubbleSpeaker* speaker, const BubbleContent& content, Bubble::BubbleType type,
                                 Bubble::TipType tip, bool flipH, bool flipV, std::function<void()> onOpenFinished,
                                 engine::Vec3 positionOffset, bool takeFromPool, bool checkout) {
    if (!setUp_) Start();
    if (speaker && speaker->bubble.Get()) speaker->bubble.Get()->Remove();
    // Only x and y come from the speaker. The depth is the canvas's own local z, because converted
    // points have z 0.
    engine::Vec3 anchor{0, 0, GetTransform().LocalPosition().z};
    if (speaker) {
        const engine::Vec3 p = GetLocalPointByWorldPoint(speaker->BubblePoint());
        anchor.x = p.x;
        anchor.y = p.y;
    }
    // Done before the pool is searched, so that the search compares against the tip the bubble
    // will really have.
    if (type == Bubble::BubbleType::Mind) tip = Bubble::TipType::Mind;
    Bubble* bubble = TakeBubbleFromPool(type, tip, takeFromPool);
    bubble->InitBubble(checkout);
    bubble->OpenAnimationFinishCallback = std::move(onOpenFinished);
    engine::GameObject* object = bubble->gameObject();
    // Position and scale are written after the parent is set, as both are local to it. This also
    // replaces whatever values a reused bubble still had.
    object->SetParent(gameObject(), false);
    object->GetTransform().SetLocalPosition(anchor);
    object->GetTransform().SetLocalScale({1, 1, 1});
    if (positionOffset.x != 0 || positionOffset.y != 0 || positionOffset.z != 0) bubble->positionOffset = positionOffset;
    // Alignment then anchors the bubble at its own local position instead of at its speaker's
    // point.
    if (type == Bubble::BubbleType::Compound) bubble->MoveWithBubbleSpeaker = false;

    // Has to run before new content is placed: the old object is found by name, and a new copy
    // would carry the same name.
    ClearPlacedObject(bubble);
    // Stays true for text, one sprite, a sprite list or a placed object. Any other content leaves
    // the bubble unfilled and unflipped, though it is still shown.
    bool hasContent = true;
    if (const auto* text = std::get_if<std::string>(&content)) {
        bubble->RefreshTextContainer();
        bubble->SetText(*text);
    } else if (const auto* sprite = std::get_if<engine::Sprite>(&content)) {
        // A single sprite gets a list of its own, while a list given by the caller is handed on as
        // it is and stays shared with the caller.
        bubble->SetSprites(std::make_shared<std::vector<engine::Sprite>>(1, *sprite));
    } else if (const auto* list = std::get_if<BubbleSprites>(&content)) {
        bubble->SetSprites(*list);
    } else if (const auto* placed = std::get_if<BubbleObjectContent>(&content)) {
        bubble->HideBubbleForOtherSceneObject();
        engine::GameObject* middle = bubble->BubbleMiddlePosition();
        engine::GameObject* copy =
            engine::SceneLoader::InstantiateTemplate(GetWorld(), placed->templateName, middle ? middle : object);
        // ClearPlacedObject finds the copy by this name under the same parent, so the name and the
        // choice of parent must agree in both places.
        if (copy) copy->SetName("PlacedObject");
    } else {
        hasContent = false;
    }
    if (hasContent) {
        if (flipH) bubble->FlipH();
        if (flipV) bubble->FlipV();
    }

    // The link is made in both directions before UpdateBubblePosition is called, so the speaker
    // already has its bubble when it is asked to place it.
    bubble->SetSpeaker(speaker);
    if (speaker) {
        speaker->bubble.Reset(bubble);
        speaker->UpdateBubblePosition(true);
    }
    bubble->SetTipType(tip);
    bubble->SetType(type);
    // The component in use depends on the kind, so it is fetched only after SetType.
    if (BubbleComponent* component = bubble->KindComponent()) component->Init();
    bubble->Activate();
    ListBubble(bubble);
    ListSpeaker(speaker);
    AlignBubbles(false);
    return bubble;
}

void BubbleCanvas::ClearPlacedObject(Bubble* bubble) {
    engine::GameObject* middle = bubble->BubbleMiddlePosition();
    engine::GameObject* parent = middle ? middle : bubble->gameObject();
    if (engine::GameObject* placed = parent->Find("PlacedObject")) GetWorld().Destroy(placed);
}

// A reused bubble is already listed. A second entry would make it meet itself during alignment, as
// a full overlap to be pushed apart.
void BubbleCanvas::ListBubble(Bubble* bubble) {
    for (auto& b : bubbles)
        if (b.Get() == bubble) return;
    bubbles.emplace_back(bubble);
}

// A null speaker is listed once, as an empty entry. The flag remembers this because an empty entry
// found in the list could equally be a speaker that has since gone. Loops over the list skip empty
// entries.
void BubbleCanvas::ListSpeaker(BubbleSpeaker* speaker) {
    if (!speaker) {
        if (listedEmptySpeaker_) return;
        listedEmptySpeaker_ = true;
    } else {
        for (auto& s : bubbleSpekers)
            if (s.Get() == speaker) return;
    }
    bubbleSpekers.emplace_back(speaker);
}

namespace {

// Where the actors on show stand, in screen pixels: their skeletons' posed outlines.
std::vector<engine::Rect> ActorScreenRects(engine::World& world, const engine::Camera& camera) {
    std::vector<engine::Rect> rects;
    for (Actor* actor : Actor::Findable(world)) {
        // Dead or inactive actors, those without an enabled skeleton and those with an empty
        // outline give no rectangle, so the prompt ignores them.
        if (!actor->IsAlive() || !actor->gameObject()->ActiveInHierarchy()) continue;
        const auto* skeleton = actor->GetComponent<engine::SkeletonAnimation>();
        if (!skeleton || !skeleton->IsActiveAndEnabled()) continue;
        const engine::Rect local = skeleton->Bounds();
        if (local.width <= 0 || local.height <= 0) continue;
        const engine::Transform& t = actor->GetTransform();
        // Two opposite corners are converted and then sorted, because a mirrored actor swaps them.
        // Corners at x 300 and 200 give a rectangle at x 200 with width 100.
        const engine::Vec2 a = camera.WorldToScreenPoint(engine::Vec3(t.TransformPoint({local.x, local.y})));
        const engine::Vec2 b = camera.WorldToScreenPoint(engine::Vec3(t.TransformPoint({local.x + local.width, local.y + local.height})));
        rects.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    return rects;
}

}  // namespace

Bubble* BubbleCanvas::ShowStoryBubble(BubbleSpeaker* speaker, const BubbleContent& content, Bubble::BubbleType type,
                                      Bubble::TipType tip, bool flipH, bool flipV) {
    // The launcher is told and the click prompt opened before the bubble itself is shown. The
    // prompt stays shut while the minigame popup is open.
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->MarkStoryBubbleShown();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) {
        Popup* minigame = ui->minigamePopup1024x768.Get();
        Popup* clickToContinue = ui->clickToContinuePopup.Get();
        if (clickToContinue && !(minigame && minigame->IsOpen())) {
            clickToContinue->Open();
            // The prompt under the dialogue keeps off the speakers' legs at any screen shape.
            const ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
            const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
            auto* prompt = dynamic_cast<ContinuePopup*>(clickToContinue);
            // Null when the popup is not a ContinuePopup. It still opens then, but
            // FollowStoryPrompt has nothing to move.
            storyPrompt_.Reset(prompt);
            if (prompt && camera) prompt->KeepPromptClearOf(ActorScreenRects(GetWorld(), *camera));
        }
    }
    return ShowBubble(speaker, content, type, tip, flipH, flipV, nullptr, {0, 0, 0}, true, false);
}

// Runs each frame so that the prompt keeps clear of actors who walk. Once the prompt has closed it
// is forgotten, and the outlines are no longer measured until the next story bubble.
void BubbleCanvas::FollowStoryPrompt() {
    ContinuePopup* prompt = storyPrompt_.Get();
    if (!prompt) return;
    if (!prompt->IsOpen()) {
        storyPrompt_.Reset();
        return;
    }
    const ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    if (const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr)
        prompt->FollowPromptClearOf(ActorScreenRects(GetWorld(), *camera));
}

Bubble* BubbleCanvas::ShowTutorialBubble(BubbleSpeaker* speaker, const BubbleContent& content, Bubble::BubbleType type,
                                         std::function<void()> onOpenFinished) {
    return ShowBubble(speaker, content, type, Bubble::TipType::Simple, false, false, std::move(onOpenFinished), {0, 0, 0},
                      true, false);
}

Bubble* BubbleCanvas::ShowTutorialQuestion(const BubbleContent& content, std::function<void()> yes,
                                           std::function<void()> no, BubbleSpeaker* speaker, Bubble::BubbleType type) {
    // Both answers are stored before the bubble is shown, which makes Asking return this canvas if
    // it is the tutorial one. They replace the answers of an earlier question still open here.
    tutorialYes = std::move(yes);
    tutorialNo = std::move(no);
    return ShowBubble(speaker, content, type, Bubble::TipType::Simple, false, false, nullptr, {0, 0, 0}, true, false);
}

// The answer is moved out and both callbacks are cleared before it runs. It can therefore ask a
// further question without having it wiped afterwards, and a second click finds nothing to call.
void BubbleCanvas::TutorialYes() {
    std::function<void()> answer = std::move(tutorialYes);
    tutorialYes = nullptr;
    tutorialNo = nullptr;
    if (answer) answer();
}

// Clears in the same order as TutorialYes, for the same reason.
void BubbleCanvas::TutorialNo() {
    std::function<void()> answer = std::move(tutorialNo);
    tutorialYes = nullptr;
    tutorialNo = nullptr;
    if (answer) answer();
}

// --- Hiding, pausing ---

template <class F>
void BubbleCanvas::ForSpeakersThenBubbles(F&& f) {
    // Copies: what f does may show or remove bubbles.
    std::vector<engine::Weak<Bubble>> speakerBubbles;
    // A bubble with a listed speaker is usually in the bubble list too, so f can reach it twice
    // and has to bear being repeated.
    for (auto& s : bubbleSpekers)
        if (BubbleSpeaker* speaker = s.Get())
            if (Bubble* b = speaker->bubble.Get()) speakerBubbles.emplace_back(b);
    // Each entry is looked up again just before the call, so a bubble destroyed by an earlier call
    // is skipped.
    for (auto& b : speakerBubbles)
        if (Bubble* bubble = b.Get()) f(*bubble);
    // Copied after the first pass, so bubbles listed during that pass are covered as well.
    const std::vector<engine::Weak<Bubble>> listed = bubbles;
    for (auto& b : listed)
        if (Bubble* bubble = b.Get()) f(*bubble);
}

void BubbleCanvas::HideAllBubbles() {
    ForSpeakersThenBubbles([](Bubble& b) { b.Deactivate(); });
}

void BubbleCanvas::ShowAllBubbles() {
    ForSpeakersThenBubbles([](Bubble& b) { b.Activate(); });
}

// Empties the pool along with the screen: the next bubble shown has to be made anew. The list of
// speakers is kept.
void BubbleCanvas::DestroyAllBubbles() {
    for (auto& b : bubbles)
        if (Bubble* bubble = b.Get()) GetWorld().Destroy(bubble->gameObject());
    bubbles.clear();
}

// The flag makes repeated calls harmless, so callers need not know whether the bubbles are already
// paused.
void BubbleCanvas::PauseBubbles() {
    if (_bubblesPaused) return;
    _bubblesPaused = true;
    ForSpeakersThenBubbles([](Bubble& b) {
        b.Pause();
        b.SetAlpha(0);
    });
}

void BubbleCanvas::ResumeBubbles() {
    if (!_bubblesPaused) return;
    _bubblesPaused = false;
    ForSpeakersThenBubbles([](Bubble& b) { b.Resume(); });
}

// Works through the speakers, so a bubble without one is not touched.
void BubbleCanvas::RefreshBubbles() {
    for (auto& s : bubbleSpekers)
        if (BubbleSpeaker* speaker = s.Get()) speaker->UpdateBubblePosition(true);
}

// Popups are counted during a tutorial too, although nothing is paused then; otherwise the count
// would be wrong when they close after it has ended.
void BubbleCanvas::OnPopupOpened(Popup* popup) {
    if (!popup || !popup->pauseGame) return;
    ++pauseGamePopupsOpened;
    if (!TutorialActive() && pauseGamePopupsOpened <= 1) PauseBubbles();
}

// With two pausing popups open the count is 2. Closing one leaves 1 and the bubbles stay paused;
// closing the other gives 0 and they resume.
void BubbleCanvas::OnPopupClosed(Popup* popup) {
    if (!popup || !popup->pauseGame) return;
    --pauseGamePopupsOpened;
    if (!TutorialActive() && pauseGamePopupsOpened <= 0) ResumeBubbles();
}

// --- Alignment ---

bool BubbleCanvas::Intersects(const engine::Rect& p, const engine::Rect& q, engine::Rect& area) {
    // Rectangles that only touch do not overlap, so bubbles set edge to edge count as resolved.
    // The area is filled in either way, with zero size on an axis where they are apart. {0, 0, 10,
    // 10} and {6, 4, 10, 10} give {6, 4, 4, 6}.
    const bool overlap = Right(q) > p.x && q.x < Right(p) && Top(q) > p.y && q.y < Top(p);
    const float left = std::max(p.x, q.x), bottom = std::max(p.y, q.y);
    area = {left, bottom, std::max(0.0f, std::min(Right(p), Right(q)) - left),
            std::max(0.0f, std::min(Top(p), Top(q)) - bottom)};
    return overlap;
}

void BubbleCanvas::FitToCanvas(size_t i, std::vector<engine::Rect>& rects, std::vector<bool>& pushable,
                               const engine::Rect& canvas) {
    // A bubble held at the left or right edge is marked as not pushable, so the passes in
    // AlignRects make its neighbours yield instead. A shift up or down leaves that mark alone.
    engine::Rect& r = rects[i];
    if (r.x < canvas.x) {
        pushable[i] = false;
        r.x = canvas.x;
    } else if (Right(r) > Right(canvas)) {
        pushable[i] = false;
        r.x = Right(canvas) - r.width;
    }
    // The limits are those of the drawn body, half a height above this rectangle. With the canvas
    // top at 384 and h 96, the highest y is 384 - 144 = 240, which draws the body from 288 to 384.
    const float h = r.height;
    if (r.y + h / 2 < canvas.y)
        r.y = canvas.y - h / 2;
    else if (Top(r) + h / 2 > Top(canvas))
        r.y = Top(canvas) - 1.5f * h;
}

// Moves rectangle i sideways only; j stays. If the centre of i lies beyond the near edge of j, the
// two end edge to edge: with j from 0 to 100, i from -70 to 30 goes to -100..0. If the centre lies
// over j, the edge of i goes to its own anchor instead, so some overlap can remain for a later
// pass. Callers fit i to the canvas afterwards, as this may push it out.
void BubbleCanvas::ConstrictRect(size_t i, size_t j, std::vector<engine::Rect>& rects,
                                 const std::vector<engine::Vec3>& anchors) {
    engine::Rect& r = rects[i];
    const engine::Rect& other = rects[j];
    const float a = anchors[i].x;
    if (r.x <= Right(other) && Right(r) <= Right(other)) {
        const float right = CenterX(r) > other.x ? a : other.x;
        r.x = right - r.width;
    } else {
        r.x = CenterX(r) < Right(other) ? a : Right(other);
    }
}

namespace {

// Split(p, q) over an overlap centred at c: the two rectangles meet at c.
void Split(std::vector<engine::Rect>& rects, size_t p, size_t q, float c) {
    // Only p's centre decides the sides. With p from 0 to 100 and q from 60 to 160 the overlap is
    // centred at 80, so p goes to -20..80 and q to 80..180. The canvas edges are not looked at
    // here.
    if (CenterX(rects[p]) < c) {
        rects[p].x = c - rects[p].width;
        rects[q].x = c;
    } else {
        rects[p].x = c;
        rects[q].x = c - rects[q].width;
    }
}

}  // namespace

// Overlaps are resolved sideways only; heights change just to fit the canvas. In most passes a
// bubble deals with the first overlap it finds and then stops, so the work is bounded, but a
// crowded canvas can keep some overlaps. The result depends on the order of the rectangles, which
// is that of the bubble list.
void BubbleCanvas::AlignRects(std::vector<engine::Rect>& rects, const std::vector<engine::Vec3>& anchors,
                              const engine::Rect& canvas) {
    const size_t n = rects.size();
    // Not pushable means held at a side edge or fixed by a later pass; moved means already settled
    // against another bubble. A bubble is free while it is pushable and not moved.
    std::vector<bool> pushable(n, true), moved(n, false);
    engine::Rect area;
    // All are fitted first, so the passes know from the start which bubbles the edges hold.
    for (size_t i = 0; i < n; ++i) FitToCanvas(i, rects, pushable, canvas);
    // Back to front: a free bubble meets the first earlier bubble it overlaps.
    for (size_t j = n; j-- > 0;) {
        if (moved[j] || !pushable[j]) continue;
        for (size_t k = j; k-- > 0;) {
            if (!Intersects(rects[j], rects[k], area)) continue;
            // The earlier bubble is already settled, so only j gives way. Two free bubbles share
            // the shift instead.
            if (!pushable[k] || moved[k]) {
                ConstrictRect(j, k, rects, anchors);
                FitToCanvas(j, rects, pushable, canvas);
            } else {
                Split(rects, k, j, CenterX(area));
                FitToCanvas(k, rects, pushable, canvas);
                FitToCanvas(j, rects, pushable, canvas);
            }
            moved[j] = moved[k] = true;
            break;
        }
    }
    // Fixed ones push later free ones aside.
    for (size_t k = 0; k < n; ++k) {
        if (!moved[k] && pushable[k]) continue;
        for (size_t l = k + 1; l < n; ++l) {
            if (!Intersects(rects[k], rects[l], area)) continue;
            // When both are fixed neither moves here; an overlap between them is left to the last
            // pass.
            if (!moved[l] && pushable[l]) {
                ConstrictRect(l, k, rects, anchors);
                FitToCanvas(l, rects, pushable, canvas);
            }
            moved[l] = true;
            break;
        }
    }
    // Free ones yield to later fixed ones.
    for (size_t k = 0; k < n; ++k) {
        if (moved[k] || !pushable[k]) continue;
        for (size_t l = k + 1; l < n; ++l) {
            if (!Intersects(rects[k], rects[l], area)) continue;
            // Two free bubbles are not moved apart here, yet k is fixed all the same, which
            // decides its branch in the last pass.
            if (moved[l] || !pushable[l]) {
                ConstrictRect(k, l, rects, anchors);
                FitToCanvas(k, rects, pushable, canvas);
            }
            pushable[k] = false;
            moved[k] = true;
            break;
        }
    }
    // Last resolution: one more step per pair, no repetition.
    for (size_t k = 0; k < n; ++k) {
        for (size_t l = k + 1; l < n; ++l) {
            if (!Intersects(rects[k], rects[l], area)) continue;
            // Only the edge mark counts now, not whether a bubble was moved before. A pushable k
            // shares the shift with l; otherwise k stays, and l goes to the side its centre is on
            // and becomes fixed.
            if (pushable[k]) {
                Split(rects, l, k, CenterX(area));
                FitToCanvas(l, rects, pushable, canvas);
                FitToCanvas(k, rects, pushable, canvas);
            } else {
                if (CenterX(rects[k]) > CenterX(rects[l]))
                    rects[l].x = rects[k].x - rects[l].width;
                else
                    rects[l].x = Right(rects[k]);
                pushable[l] = false;
                FitToCanvas(l, rects, pushable, canvas);
            }
            break;
        }
    }
}

namespace {

// Alignment rectangles are centred on the anchor, while the body stands on it. For an anchor at y
// 100 and height 96 the aligned rectangle spans 52 to 148 and the drawn one 100 to 196. Compare
// with heads only after this conversion.
engine::Rect Drawn(const engine::Rect& aligned) { return {aligned.x, aligned.y + aligned.height / 2, aligned.width, aligned.height}; }

bool Overlaps(const engine::Rect& p, const engine::Rect& q) {
    engine::Rect area;
    return BubbleCanvas::Intersects(p, q, area);
}

}  // namespace

void BubbleCanvas::KeepClearOfHeads(std::vector<engine::Rect>& rects, const std::vector<engine::Vec3>& anchors,
                                    const std::vector<std::vector<engine::Rect>>& heads, const engine::Rect& canvas) {
    // A little air between a bubble and the head it avoids.
    constexpr float kGap = 4;
    // Results are written back at once, so each bubble is tested against the new places of those
    // before it and the present places of those after it. One that covers no head is left alone.
    for (size_t i = 0; i < rects.size(); ++i) {
        const engine::Rect drawn = Drawn(rects[i]);
        const float w = drawn.width, h = drawn.height;
        auto fits = [&](const engine::Rect& c) {
            if (c.x < canvas.x || Right(c) > Right(canvas) || c.y < canvas.y || Top(c) > Top(canvas)) return false;
            // The tip slides along the body toward the anchor: the anchor stays within half a
            // width of the body, and the body rises at most one height off its place.
            const float a = anchors[i].x;
            // With w 104 and the anchor at 0, c.x may run from -156 to 52.
            if (a < c.x - w / 2 || a > Right(c) + w / 2 || c.y - drawn.y > h) return false;
            for (const engine::Rect& head : heads[i])
                if (Overlaps(c, head)) return false;
            for (size_t j = 0; j < rects.size(); ++j)
                if (j != i && Overlaps(c, Drawn(rects[j]))) return false;
            return true;
        };
        bool covers = false;
        for (const engine::Rect& head : heads[i]) covers = covers || Overlaps(drawn, head);
        if (!covers) continue;
        // Stays empty when no place fits, and the bubble then keeps its aligned place over the
        // head.
        std::optional<engine::Rect> best;
        float bestMove = 0;
        for (const engine::Rect& head : heads[i]) {
            if (!Overlaps(drawn, head)) continue;
            // Left of the head, right of it, or above it; a place below is not tried. On equal
            // distance the earlier candidate wins, because only a shorter move replaces it.
            const engine::Rect candidates[] = {{head.x - kGap - w, drawn.y, w, h},
                                               {Right(head) + kGap, drawn.y, w, h},
                                               {drawn.x, Top(head) + kGap, w, h}};
            for (const engine::Rect& c : candidates) {
                const float move = std::abs(c.x - drawn.x) + std::abs(c.y - drawn.y);
                if (fits(c) && (!best || move < bestMove)) {
                    best = c;
                    bestMove = move;
                }
            }
        }
        // Takes off the half height that Drawn added, as the caller expects alignment rectangles.
        if (best) rects[i] = {best->x, best->y - h / 2, w, h};
    }
}

std::vector<std::pair<const engine::GameObject*, engine::Rect>> BubbleCanvas::ActorHeads() {
    // Built once and passed by reference, so all heads of this call share one camera lookup.
    const CanvasPoints toLocal(canvasRT.Get() ? canvasRT.Get() : gameObject()->GetRectTransform());
    return ActorHeadsIn(GetWorld(), std::cref(toLocal), actors_);
}

// Each head comes with its owner's object so that callers can leave out a bubble's own speaker.
// The boxes are in whatever space toLocal maps to.
std::vector<std::pair<const engine::GameObject*, engine::Rect>> BubbleCanvas::ActorHeadsIn(
    engine::World& world, const std::function<engine::Vec3(engine::Vec3)>& toLocal, std::vector<Actor*>& actors) {
    // A copy: a speaker's first Init may change the world (destroys wait for the frame's end).
    actors = Actor::Findable(world);
    std::vector<std::pair<const engine::GameObject*, engine::Rect>> heads;
    for (Actor* actor : actors) {
        if (!actor->IsAlive() || !actor->gameObject()->ActiveInHierarchy()) continue;
        BubbleSpeaker* speaker = actor->Speaker();
        if (!speaker) continue;
        // Has to come before the bubble point is read; an actor whose speaker still has no default
        // point is skipped.
        if (!speaker->Initialized()) speaker->Init();
        // The actor's own point above its head, not the one it speaks from when seated.
        const engine::Transform* point = speaker->defaultBubblePointTransform.Get();
        if (!point) continue;
        const engine::Vec3 top = point->Position();
        // The point is the middle of the box's top edge, so the box hangs down from it by
        // kHeadSize, measured in world units before conversion.
        const engine::Vec3 a = toLocal({top.x - kHeadSize.x / 2, top.y - kHeadSize.y, top.z});
        const engine::Vec3 b = toLocal({top.x + kHeadSize.x / 2, top.y, top.z});
        heads.push_back({actor->gameObject(), {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}});
    }
    return heads;
}

// Reports a change, not a state: it is true only when the covered heads differ from those of the
// last check and there are some. A head that no alignment can clear therefore does not cause a new
// one each frame while it stands still.
bool BubbleCanvas::AHeadCameUnderABubble() {
    std::vector<const Bubble*> shown;
    for (auto& b : bubbles)
        if (const Bubble* bubble = b.Get(); bubble && bubble->gameObject()->ActiveInHierarchy() && !bubble->IsHiding)
            shown.push_back(bubble);
    std::vector<engine::Rect> covered;
    if (!shown.empty()) {
        const auto heads = ActorHeads();
        for (const Bubble* bubble : shown) {
            // Uses the place the bubble is heading for, so one still on its way there is not
            // mistaken for one that covers a head. The offset is taken off because alignment works
            // without it.
            const engine::Vec3 target = bubble->TargetLocalPosition() - bubble->positionOffset;
            const engine::Rect drawn = Drawn(GetLocalRectByLocalPoint(*bubble, target));
            const BubbleSpeaker* speaker = bubble->Speaker();
            for (const auto& [owner, head] : heads)
                if ((!speaker || owner != speaker->gameObject()) && Overlaps(drawn, head)) covered.push_back(head);
        }
    }
    // Compares exact rectangles, so a covered head that moves counts as new. When the last one is
    // cleared the empty list is stored, and the same head coming back is noticed again.
    if (covered == coveredHeads_) return false;
    coveredHeads_ = std::move(covered);
    return !coveredHeads_.empty();
}

// With the flag set this only leaves a request for LateUpdate. Otherwise it places the bubbles
// now: anchors, then the mutual alignment, then the heads, then the targets.
void BubbleCanvas::AlignBubbles(bool deferToEndOfFrame) {
    if (deferToEndOfFrame) {
        mustAlign = true;
        return;
    }
    // Hidden and hiding bubbles neither move nor take up room. The rectangles, anchors and avoided
    // heads below share this list's indexes.
    std::vector<Bubble*> shown;
    for (auto& b : bubbles)
        if (Bubble* bubble = b.Get(); bubble && bubble->gameObject()->ActiveInHierarchy() && !bubble->IsHiding)
            shown.push_back(bubble);
    std::vector<engine::Rect> rects;
    std::vector<engine::Vec3> anchors;
    rects.reserve(shown.size());
    anchors.reserve(shown.size());
    for (Bubble* bubble : shown) {
        engine::Vec3 anchor = bubble->GetTransform().LocalPosition();
        // The anchor follows the speaker's point, or the world's origin without a speaker. A
        // bubble that does not move with its speaker keeps its own position as its anchor.
        if (bubble->MoveWithBubbleSpeaker) {
            BubbleSpeaker* speaker = bubble->Speaker();
            const engine::Vec3 p = GetLocalPointByWorldPoint(speaker ? speaker->BubblePoint() : engine::Vec3{0, 0, 0});
            anchor = {p.x, p.y, anchor.z};
        }
        anchors.push_back(anchor);
        rects.push_back(GetLocalRectByLocalPoint(*bubble, anchor));
    }
    AlignRects(rects, anchors, canvasR);
    std::vector<std::vector<engine::Rect>> avoid(shown.size());
    if (!shown.empty()) {
        const auto heads = ActorHeads();
        for (size_t i = 0; i < shown.size(); ++i) {
            const BubbleSpeaker* speaker = shown[i]->Speaker();
            // The body is drawn wider than the bubble's rectangle (its width offset is negative):
            // the heads it keeps off are widened by that overhang on each side.
            const float overhang = std::max(0.0f, -shown[i]->margins.globalWidthOffset / 2);
            // The speaker's own head is left out, since its bubble belongs right above it. With a
            // width offset of -20 the overhang is 10, and a head from 50 to 90 is avoided as 40 to
            // 100.
            for (const auto& [owner, head] : heads)
                if (!speaker || owner != speaker->gameObject())
                    avoid[i].push_back({head.x - overhang, head.y, head.width + 2 * overhang, head.height});
        }
        KeepClearOfHeads(rects, anchors, avoid, canvasR);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        Bubble& bubble = *shown[i];
        // Without the offset, so that it can be compared with the aligned rectangle, which has
        // none either.
        const engine::Vec3 now = bubble.GetTransform().LocalPosition() - bubble.positionOffset;
        const engine::Vec2 c = rects[i].center();
        bubble.SetPositions({c.x, c.y, 0}, anchors[i]);
        if (MovesAtOnce(GetLocalRectByLocalPoint(bubble, now), rects[i], avoid[i])) {
            // SetPositions has to come first, as it supplies the target read here. The tip is
            // placed again after the jump because the body has moved relative to the anchor.
            bubble.GetTransform().SetLocalPosition(bubble.TargetLocalPosition());
            bubble.UpdateTipPosition();
        }
    }
}

// True only when the bubble covers a head now and its aligned place covers none. In other cases
// the bubble is not set to its target here and is left to its own Update. With no heads to avoid
// the answer is false.
bool BubbleCanvas::MovesAtOnce(const engine::Rect& now, const engine::Rect& aligned, const std::vector<engine::Rect>& heads) {
    auto covers = [&heads](const engine::Rect& r) {
        return std::any_of(heads.begin(), heads.end(), [&r](const engine::Rect& head) { return Overlaps(Drawn(r), head); });
    };
    return covers(now) && !covers(aligned);
}

}  // namespace Root
