/*
 * Plays scripted mouse, touch, key and pad input into small UIs and checks what the widgets
 * report. Each test builds its own world, queues input on the script, runs frames with Play or
 * Step, and then reads widget state or counters filled by listeners; queued input has no effect
 * until frames run. Position (0, 0) in these layouts is the screen point (640, 320) with y
 * pointing up, and the click coordinates are worked out from that. Objects made later under the
 * same parent are drawn above earlier ones, so the order of creation decides which one a click
 * hits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UiTestWorld.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace enginetest;

namespace {

// Puts the Button on the same object as a new Image, which is where the tests read the button's
// state tint. At position (0, 0) with size 200 by 100 it covers x 540 to 740 and y 270 to 370 on
// screen.
Button* MakeButton(UiWorld& ui, const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    Image* img = ui.Picture(name, pos, size, parent);
    return img->GetGameObject().AddComponent<Button>();
}

TEST(UiEvents, ClickReachesListenersThatCanBeRemoved) {
    UiWorld ui;
    Button* button = MakeButton(ui, "Play", {0, 0}, {200, 100});
    int a = 0, b = 0;
    Subscription sa = button->onClick.Add([&] { ++a; });
    // The returned subscription is dropped here, yet the listener stays: a Subscription is a key
    // for Remove and does not unsubscribe when it goes away.
    button->onClick.Add([&] { ++b; });
    ui.Script().Click({640, 320});
    ui.Play();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    button->onClick.Remove(sa);
    ui.Script().Click({700, 350});
    ui.Play();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    button->onClick.RemoveAll();
    ui.Script().Click({640, 320});
    ui.Play();
    EXPECT_EQ(b, 2);

    button->onClick.Add([&] { ++a; });
    button->onClick.Raise();  // invoking from code runs the listeners too
    EXPECT_EQ(a, 2);
}

TEST(UiEvents, ClickOutsideOrPressedAndReleasedElsewhereDoesNotClick) {
    UiWorld ui;
    Button* button = MakeButton(ui, "Play", {0, 0}, {200, 100});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    ui.Script().Click({100, 100});
    // The press lands on the button but the release does not. A click needs both on the same
    // element, so this counts as none.
    ui.Script().Press({640, 320}).MoveMouse({100, 100}).Release();
    ui.Play();
    EXPECT_EQ(clicks, 0);
}

// The two flags act at different stages: blocksRaycasts decides whether a hit lands on the panel's
// children at all, and interactable decides whether a hit that landed becomes a click. A hit that
// is stopped does not pass on to the button behind.
struct GroupCase {
    const char* label;
    bool blocksRaycasts;
    bool interactable;
    int buttonClicks;
    int behindClicks;
};

class CanvasGroupGate : public testing::TestWithParam<GroupCase> {};

TEST_P(CanvasGroupGate, DecidesWhetherTheClickReachesTheButtonOrFallsThrough) {
    const GroupCase& c = GetParam();
    UiWorld ui;
    // Made first and larger than the front button, with the same centre, so the click point lies
    // over both and the panel's flags alone decide who gets it.
    Button* behind = MakeButton(ui, "Behind", {0, 0}, {400, 300});
    GameObject* panel = ui.Box("Panel", {0, 0}, {300, 200});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->blocksRaycasts = c.blocksRaycasts;
    group->SetInteractable(c.interactable);
    Button* front = MakeButton(ui, "Front", {0, 0}, {200, 100}, panel);
    int frontClicks = 0, behindClicks = 0;
    front->onClick.Add([&] { ++frontClicks; });
    behind->onClick.Add([&] { ++behindClicks; });
    ui.Script().Click({640, 320});
    ui.Play();
    EXPECT_EQ(frontClicks, c.buttonClicks) << c.label;
    EXPECT_EQ(behindClicks, c.behindClicks) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupGate,
                         testing::Values(GroupCase{"open group", true, true, 1, 0},
                                         GroupCase{"group lets hits through", false, true, 0, 1},
                                         GroupCase{"group not interactable: hit stops, no click", true, false, 0, 0}));

// A widget keeps what the groups above it allow; every change to them, or to the tree
// between, shows at once.
struct GroupChangeCase {
    const char* label;
    // A plain function pointer, so the lambdas in the case list cannot capture; all they may touch
    // comes in as arguments.
    void (*change)(UiWorld& ui, CanvasGroup& outer, CanvasGroup& inner, Button& button);
    bool interactable;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case prints its label and
// not the raw bytes of the struct.
void PrintTo(const GroupChangeCase& c, std::ostream* os) { *os << c.label; }

class GroupChanges : public testing::TestWithParam<GroupChangeCase> {};

TEST_P(GroupChanges, ReachTheWidgetsBelowAtOnce) {
    const GroupChangeCase& c = GetParam();
    UiWorld ui;
    GameObject* outerPanel = ui.Box("Outer", {0, 0}, {400, 300});
    auto* outer = outerPanel->AddComponent<CanvasGroup>();
    // Each case starts from a forbidding outer group and an inner group left at its defaults, so
    // the button is disabled before the change.
    outer->SetInteractable(false);
    GameObject* innerPanel = ui.Box("Inner", {0, 0}, {300, 200}, outerPanel);
    auto* inner = innerPanel->AddComponent<CanvasGroup>();
    Button* button = MakeButton(ui, "Front", {0, 0}, {200, 100}, innerPanel);
    // IsInteractable answers at once, but CurrentState follows in the widget's own update, so a
    // frame must run before the state can be asserted.
    ui.Step();
    ASSERT_FALSE(button->IsInteractable());
    ASSERT_EQ(button->CurrentState(), Selectable::State::Disabled);
    c.change(ui, *outer, *inner, *button);
    // Read before any further frame: the answer must already reflect the change, while state and
    // tint below are allowed one step.
    EXPECT_EQ(button->IsInteractable(), c.interactable);
    ui.Step();
    EXPECT_EQ(button->CurrentState() != Selectable::State::Disabled, c.interactable);
    // The tint shows it too: the widget's update, dozing before, followed the change.
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->StateTint().a, c.interactable ? button->normalColor.a : button->disabledColor.a);
}

// A widget at rest skips its update, yet each write of interactable shows on the frame it
// always did: at once when written by an update before the widget's, on the next frame when
// written by one after it.
TEST(UiEvents, InteractableWritesShowOnTheFrameTheyAlwaysDid) {
    struct Writer : Component {
        Button* button = nullptr;
        // Empty means that there is nothing to write this frame. Update clears it after use, so
        // each request is written exactly once and later frames show whether the result holds by
        // itself.
        std::optional<bool> write;
        void Update() override {
            if (write && button) button->interactable = *write;
            write.reset();
        }
    };
    struct Case {
        const char* what;
        bool writerFirst;
        int framesLate;
    };
    for (const Case& c : {Case{"written before the widget's update", true, 0}, Case{"written after it", false, 1}}) {
        SCOPED_TRACE(c.what);
        UiWorld ui;
        // Update order follows creation order here, so making the writer before or after the
        // button decides whether its write comes ahead of the button's update in the same frame.
        Writer* early = c.writerFirst ? ui.world.CreateObject("Writer")->AddComponent<Writer>() : nullptr;
        Button* b = MakeButton(ui, "B", {0, 0}, {200, 100});
        Writer* writer = early ? early : ui.world.CreateObject("Writer")->AddComponent<Writer>();
        writer->button = b;
        const Image* img = b->GetComponent<Image>();
        // Lets the button settle into its resting state first, since the case of interest is a
        // write to a widget that has stopped updating.
        ui.Step(3);
        ASSERT_FLOAT_EQ(img->StateTint().a, b->normalColor.a);
        // Off comes first and on second, so each write changes the value and the colour from
        // before it is the opposite one.
        for (bool on : {false, true}) {
            const float shown = on ? b->normalColor.a : b->disabledColor.a;
            writer->write = on;
            ui.Step();
            // With framesLate 0 the new alpha shows now. With 1 the old one is still up: after
            // writing false the image keeps the normal alpha for this frame and takes the disabled
            // alpha on the next.
            EXPECT_FLOAT_EQ(img->StateTint().a, c.framesLate == 0 ? shown : (on ? b->disabledColor.a : b->normalColor.a));
            ui.Step();
            EXPECT_FLOAT_EQ(img->StateTint().a, shown);
            ui.Step(2);  // and it stays
            EXPECT_FLOAT_EQ(img->StateTint().a, shown);
        }
        // Written from outside any update, between frames: shown on the next.
        b->interactable = false;
        ui.Step();
        EXPECT_FLOAT_EQ(img->StateTint().a, b->disabledColor.a);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupChanges,
    testing::Values(
        GroupChangeCase{"nothing", [](UiWorld&, CanvasGroup&, CanvasGroup&, Button&) {}, false},
        GroupChangeCase{"outer allows", [](UiWorld&, CanvasGroup& o, CanvasGroup&, Button&) { o.SetInteractable(true); }, true},
        GroupChangeCase{"inner ignores its parents",
                        [](UiWorld&, CanvasGroup&, CanvasGroup& i, Button&) { i.SetIgnoreParentGroups(true); }, true},
        GroupChangeCase{"inner ignores its parents but forbids",
                        [](UiWorld&, CanvasGroup&, CanvasGroup& i, Button&) {
                            // Ignoring the parents lifts the outer group's ban, but the inner
                            // group's own setting still counts.
                            i.SetIgnoreParentGroups(true);
                            i.SetInteractable(false);
                        },
                        false},
        GroupChangeCase{"outer switched off", [](UiWorld&, CanvasGroup& o, CanvasGroup&, Button&) { o.SetEnabled(false); }, true},
        GroupChangeCase{"outer destroyed", [](UiWorld& ui, CanvasGroup& o, CanvasGroup&, Button&) { ui.world.Destroy(&o); }, true},
        GroupChangeCase{"button moved out",
                        [](UiWorld& ui, CanvasGroup&, CanvasGroup&, Button& b) { b.GetGameObject().SetParent(ui.canvas, false); }, true},
        GroupChangeCase{"outer allows, a forbidding group on the button",
                        [](UiWorld&, CanvasGroup& o, CanvasGroup&, Button& b) {
                            // The outer group alone would now allow the button; a group on the
                            // button's own object counts as well, and one that forbids is enough.
                            o.SetInteractable(true);
                            b.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
                        },
                        false},
        GroupChangeCase{"outer allows, the button not interactable",
                        [](UiWorld&, CanvasGroup& o, CanvasGroup&, Button& b) {
                            // Permission from the groups does not override the widget: its own
                            // flag must be true too.
                            o.SetInteractable(true);
                            b.interactable = false;
                        },
                        false}));

TEST(UiEvents, TheTopmostElementWinsAcrossSiblingsAndCanvases) {
    UiWorld ui;
    // First covers x 540 to 740 and Second x 590 to 790, so 560 hits First alone and 680 lies in
    // the overlap.
    Button* first = MakeButton(ui, "First", {0, 0}, {200, 100});
    Button* second = MakeButton(ui, "Second", {50, 0}, {200, 100});  // later sibling: drawn above
    GameObject* top = ui.world.CreateObject("TopCanvas", nullptr, true);
    top->AddComponent<Canvas>()->sortingOrder = 5;
    Button* overlay = MakeButton(ui, "Overlay", {-300, 0}, {100, 100}, top);
    GameObject* low = ui.world.CreateObject("LowCanvas", nullptr, true);  // created last, sorts first
    low->AddComponent<Canvas>()->sortingOrder = -1;
    // Shares its place with Overlay, centred on x = 640 - 300 = 340. It was created later, so a
    // win for Overlay must come from the canvas sorting order and not from creation order.
    Button* under = MakeButton(ui, "Under", {-300, 0}, {100, 100}, low);

    std::vector<std::string> hits;
    // The button is captured by value because the loop variable changes on each pass, while hits
    // is shared by reference to keep one common order.
    for (Button* b : {first, second, overlay, under}) b->onClick.Add([&hits, b] { hits.push_back(b->GetGameObject().Name()); });
    ui.Script().Click({560, 320});  // only First
    ui.Script().Click({680, 320});  // both: Second is above
    ui.Script().Click({340, 320});  // Overlay (order 5) over Under (order -1)
    ui.Play();
    EXPECT_EQ(hits, (std::vector<std::string>{"First", "Second", "Overlay"}));
}

// A popup hides by switching off its own canvas inside the UI canvas: its subtree then
// takes no clicks and lets them reach what lies under it; switched on again, it takes them.
TEST(UiEvents, ASwitchedOffNestedCanvasTakesNoClicks) {
    UiWorld ui;
    Button* under = MakeButton(ui, "Under", {0, 0}, {400, 300});
    GameObject* popup = ui.Box("Popup", {0, 0}, {300, 200});
    Canvas* canvas = popup->AddComponent<Canvas>();
    Button* inside = MakeButton(ui, "Inside", {0, 0}, {200, 100}, popup);
    std::vector<std::string> hits;
    for (Button* b : {under, inside}) b->onClick.Add([&hits, b] { hits.push_back(b->GetGameObject().Name()); });
    // Switches off the Canvas component and leaves the popup object active, so the button inside
    // is still an active object and must be passed over because of its canvas.
    canvas->SetEnabled(false);
    ui.Script().Click({640, 320});
    ui.Play();
    canvas->SetEnabled(true);
    ui.Script().Click({640, 320});
    ui.Play();
    EXPECT_EQ(hits, (std::vector<std::string>{"Under", "Inside"}));
}

TEST(UiEvents, PointerOverUiForTheMouseAndForATouch) {
    UiWorld ui;
    // A picture with no button on it: being over UI depends on hitting something drawn, not on
    // hitting a widget that reacts.
    ui.Picture("Panel", {0, 0}, {200, 100});
    ui.Step();
    auto* es = EventSystem::Current(ui.world);
    ui.Script().MoveMouse({640, 320});
    ui.Step();
    // The mouse goes by pointer id -1, while a touch is asked for by its own finger number.
    EXPECT_TRUE(es->IsPointerOverGameObject(-1));
    ui.Script().MoveMouse({10, 10});
    ui.Step();
    EXPECT_FALSE(es->IsPointerOverGameObject(-1));

    // Both ends of this touch lie on the panel, so finger 3 stays over it throughout; finger 4
    // never touched, so it reports false.
    ui.Script().Touch(3, {650, 320}, {660, 330}, 2);
    ui.Step();
    EXPECT_TRUE(es->IsPointerOverGameObject(3));
    EXPECT_FALSE(es->IsPointerOverGameObject(4));
    while (!ui.Script().Done()) ui.Step();
    // One more frame after the script has run out, so that the lifted finger is no longer reported
    // as a pointer over the panel.
    ui.Step();
    EXPECT_FALSE(es->IsPointerOverGameObject(3));
}

// Records the events a box receives, with the pointer data they carried.
class EventLog : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    std::vector<std::string> events;
    int lastClickCount = 0;
    Vec2 pressPosition;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        events.push_back("click");
        lastClickCount = e.clickCount;
        pressPosition = e.pressPosition;
    }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin-drag"); }
    void OnDrag(PointerEventData&) override {
        // Runs of drag events are folded into one entry, so expected lists do not depend on how
        // many frames a drag takes.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end-drag"); }
};

TEST(UiEvents, DispatchOrderClickCountAndDragThreshold) {
    UiWorld ui;
    Image* img = ui.Picture("Target", {0, 0}, {300, 200});
    auto* log = img->GetGameObject().AddComponent<EventLog>();
    // The second click is one pixel from the first and follows it closely, so it raises the click
    // count to 2. The recorded press position must be that of the second press.
    ui.Script().Click({640, 320}).Click({641, 321});
    ui.Play();
    EXPECT_EQ(log->lastClickCount, 2);
    EXPECT_EQ(log->pressPosition, (Vec2{641, 321}));
    // There is a single "enter" because the pointer does not leave the target between the two
    // clicks.
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "up", "click", "down", "up", "click"}));

    // Below the threshold (10 px) a move is no drag; beyond it the drag begins. The drag
    // handler here is the pressed object itself, so releasing over it still clicks.
    log->events.clear();
    ui.Script().Drag({640, 320}, {645, 320}, 2).Drag({640, 320}, {700, 320}, 3).MoveMouse({10, 10});
    ui.Play();
    // The first drag moves 5 pixels and stays a click; the second moves 60 and becomes a drag.
    // Release comes in the order up, click, end-drag. No "enter" appears because the pointer was
    // still over the target from the part before.
    EXPECT_EQ(log->events,
              (std::vector<std::string>{"down", "up", "click", "down", "begin-drag", "drag", "up", "click", "end-drag", "exit"}));
}

TEST(UiEvents, DraggingASliderMovesItsValue) {
    UiWorld ui;
    GameObject* slider = ui.Box("Slider", {0, 0}, {400, 40});
    slider->AddComponent<Image>();
    // The area is the track: the handle is placed by its anchors inside this rectangle, from 0 at
    // the left edge to 1 at the right.
    GameObject* area = ui.Box("Handle Area", {0, 0}, {400, 40}, slider);
    GameObject* handle = ui.Box("Handle", {0, 0}, {20, 40}, area);
    handle->AddComponent<Image>();
    auto* s = slider->AddComponent<Slider>();
    s->handleRect = handle->GetRectTransform();
    s->minValue = 0;
    s->maxValue = 10;
    std::vector<float> seen;
    s->onValueChanged.Add([&](float v) { seen.push_back(v); });
    // Set after the listener is added, so the empty list below shows that this setter raises
    // nothing.
    s->SetValueWithoutNotify(0);
    EXPECT_TRUE(seen.empty());

    // Track from x = 440 to 840 on screen; grab the handle at the left end and pull to 3/4.
    ui.Script().Drag({440, 320}, {740, 320}, 5);
    ui.Play();
    // The pull covers 300 of the track's 400 pixels, which is 0.75 of the range 0 to 10.
    EXPECT_NEAR(s->Value(), 7.5f, 0.01f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 7.5f, 0.01f);
    // The handle's anchor holds the value as a fraction of the range, so 7.5 of 10 is stored as
    // 0.75.
    EXPECT_FLOAT_EQ(handle->GetRectTransform()->AnchorMin().x, 0.75f);

    s->wholeNumbers = true;
    ui.Script().Click({500, 320});  // a press off the handle jumps there: 1.5 rounds to 2
    ui.Play();
    EXPECT_FLOAT_EQ(s->Value(), 2.0f);
}

// Builds a vertical scroll view 200 high over content 1000 high, which leaves 800 to scroll, with
// one clickable row at the top of the content. The tests change its settings after construction
// and before the frames they care about.
struct ScrollFixture {
    UiWorld ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* row = nullptr;
    ScrollFixture() {
        GameObject* view = ui.Box("Scroll View", {0, 0}, {300, 200});
        view->AddComponent<Image>();
        view->AddComponent<RectMask>();
        GameObject* c = ui.Box("Content", {0, 0}, {300, 1000}, view);
        content = c->GetRectTransform();
        // Anchors and pivot both sit on the top edge, so an anchored y of 0 shows the top of the
        // content and larger values move it up, to 800 at the bottom. The anchors also span the
        // view's width, so a size delta of 0 in x means exactly that width.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        row = MakeButton(ui, "Row", {0, 0}, {300, 50}, c);
        auto* rt = row->GetGameObject().GetRectTransform();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        // The row is 50 high and placed by its centre, so 25 below the anchor puts its top edge on
        // the top of the content.
        rt->SetAnchoredPosition({0, -25});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
};

TEST(UiEvents, DraggingAScrollViewScrollsItsContentAndReportsTheChange) {
    ScrollFixture f;
    std::vector<Vec2> changes;
    f.scroll->onValueChanged.Add([&](Vec2 p) { changes.push_back(p); });
    f.scroll->inertia = false;  // the content stays where the drag leaves it
    f.ui.Step();
    // The normalized position runs downward: 1 is the top of the content and 0 the bottom.
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    int clicks = 0;
    f.row->onClick.Add([&] { ++clicks; });
    // Start the drag on a row: the scroll view takes the drag and the row gets no click.
    f.ui.Script().Drag({640, 400}, {640, 550}, 5);
    f.ui.Play();
    EXPECT_EQ(clicks, 0);
    // The pull goes from y 400 to 550. It starts on the row, which covers y 370 to 420, and moves
    // the content 150 of its 800 units, so the normalized position falls to 1 - 0.1875 = 0.8125.
    EXPECT_NEAR(f.content->AnchoredPosition().y, 150, 1.0f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1 - 150.0f / 800.0f, 0.01f);
    ASSERT_FALSE(changes.empty());
    EXPECT_LT(changes.back().y, 1.0f);

    // Dragging past the top edge springs back once released.
    f.ui.Script().Drag({640, 320}, {640, 100}, 4);
    f.ui.Play();
    // The content was at 150 and was pulled down by 220, so it passed the top. These frames give
    // the spring time to settle; switching inertia off does not switch the spring off.
    f.ui.Step(90);
    EXPECT_NEAR(f.content->AnchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1.0f, 0.01f);

    // Zero is the bottom: content height 1000 less view height 200 gives 800.
    f.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(f.content->AnchoredPosition().y, 800, 0.01f);
}

// A scroll view at rest keeps its content's bounds while the rectangles and matrices they come
// from stay the same. Whatever changes them between still frames (the content's size, scale or
// place, the view's size, a parent's scale) must show at once: the kept view then scrolls and
// springs back exactly as a fresh view given the same change before its first frame.
TEST(UiEvents, AScrollViewAtRestFollowsWhatChangesItsBounds) {
    using Change = std::function<void(ScrollFixture&)>;
    const std::pair<const char*, Change> cases[] = {
        {"content grown", [](ScrollFixture& f) { f.content->SetSizeDelta({0, 1600}); }},
        {"content scaled", [](ScrollFixture& f) { f.content->SetLocalScale({1, 0.5f, 1}); }},
        {"content moved past its end", [](ScrollFixture& f) { f.content->SetAnchoredPosition({0, 950}); }},
        {"view shortened", [](ScrollFixture& f) { f.scroll->GetGameObject().GetRectTransform()->SetSizeDelta({300, 120}); }},
        {"view and content scaled together", [](ScrollFixture& f) { f.scroll->GetGameObject().GetTransform().SetLocalScale({2, 2, 1}); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // The two views differ in one thing: kept has already run frames and holds bounds from
        // before the change, while fresh works them out for the first time after it.
        ScrollFixture kept, fresh;
        kept.ui.Step(3);
        change(kept);
        change(fresh);
        // Positions are compared exactly on each frame, not just at the end, because a stale bound
        // could still settle in the right place. The frames also cover the spring back from 950,
        // which is 150 past the end at 800.
        for (int frame = 0; frame < 60; ++frame) {
            kept.ui.Step();
            fresh.ui.Step();
            ASSERT_EQ(kept.content->AnchoredPosition(), fresh.content->AnchoredPosition()) << "frame " << frame;
        }
        EXPECT_EQ(kept.scroll->VerticalNormalizedPosition(), fresh.scroll->VerticalNormalizedPosition());
    }
}

TEST(UiEvents, MaskClipsDrawingAndHits) {
    ScrollFixture f;
    // Without this the view would pull the content back to its top edge, and the row would not
    // stay below the view.
    f.scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // The row now covers y 180 to 230 while the view starts at y 220, so a strip 10 units high is
    // left visible. The click at 200 is on the hidden part and the one at 228 on the strip.
    f.content->SetAnchoredPosition({0, -190});  // the row now pokes out below the view
    f.ui.Step();
    const DrawList& list = RenderSystem::Of(f.ui.world).GetDrawList();
    auto rowItems = list.ItemsOf(f.row->gameObject()->InstanceId());
    ASSERT_EQ(rowItems.size(), 1u);
    // The clip is the view's own rectangle: 640 - 150 = 490 and 320 - 100 = 220, with size 300 by
    // 200.
    EXPECT_EQ(rowItems[0]->clip, (Rect{490, 220, 300, 200}));
    int clicks = 0;
    f.row->onClick.Add([&] { ++clicks; });
    f.ui.Script().Click({640, 200});  // inside the row, outside the view
    f.ui.Script().Click({640, 228});  // inside both
    f.ui.Play();
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, TypingFillsAnInputFieldAndEndsWithEndEdit) {
    UiWorld ui;
    GameObject* field = ui.Box("Name", {0, 0}, {300, 50});
    field->AddComponent<Image>();
    GameObject* label = ui.Box("Text", {0, 0}, {280, 40}, field);
    Text* text = label->AddComponent<Text>();
    auto* input = field->AddComponent<InputField>();
    input->textComponent = text;
    // The limit counts characters and not bytes: "ë" takes two bytes in UTF-8 but uses up one of
    // the eight.
    input->characterLimit = 8;
    std::vector<std::string> changes, ends;
    input->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    input->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });

    ui.Script().Click({640, 320}).Type("Zoë ").Type("Rivers").Key("Backspace").Key("Left").Type("x").Key("Return");
    ui.Play();
    // Eight characters at most: "Zoë Rive", then backspace, left, "x" before the last letter.
    EXPECT_EQ(input->text, "Zoë Rixv");
    EXPECT_EQ(text->text, input->text);
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoë Rixv"}));
    EXPECT_FALSE(input->IsFocused());
    // Text that arrives in one piece is reported as one change, so the first report already holds
    // all four characters.
    EXPECT_EQ(changes.front(), "Zoë ");

    // Escape ends the edit and puts back the text it started with.
    ui.Script().Click({640, 320}).Type("!").Key("Escape");
    ui.Play();
    EXPECT_EQ(input->text, "Zoë Rixv");
    // Cancelling with Escape raises onEndEdit as well, so listeners hear of every finished edit
    // here, kept or not.
    EXPECT_EQ(ends.size(), 2u);
}

// A text that shrinks to fit its field keeps the caret at the end of what is drawn, inside
// the field, not where the text would end at its full size.
TEST(UiEvents, TheCaretFollowsATextThatShrinksToItsField) {
    UiWorld ui;
    GameObject* field = ui.Box("Name", {0, 0}, {300, 50});
    field->AddComponent<Image>();
    GameObject* label = ui.Box("Text", {0, 0}, {280, 40}, field);
    Text* text = label->AddComponent<Text>();
    text->fontSize = 32;
    // With wrapping off, the text has to shrink to fit the width and cannot move on to a second
    // line; best fit may go from 32 down to 8.
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = 8;
    auto* input = field->AddComponent<InputField>();
    input->textComponent = text;
    input->characterLimit = 20;

    ui.Script().Click({640, 320}).Type("Wa").Type(std::string(18, 'W'));
    ui.Play();
    ASSERT_EQ(input->text.size(), 20u);
    // A precondition: if the text were drawn at full size, the caret checks below would prove
    // nothing about shrinking.
    ASSERT_LT(text->DrawnFontSize(), text->fontSize) << "the name is wider than its field at full size";
    // The test builds no such child; the input field adds it under the label.
    const GameObject* caret = label->Find("Caret");
    ASSERT_NE(caret, nullptr);
    const float end = caret->GetRectTransform()->AnchoredPosition().x;
    // The caret's x is measured from the left edge of the text, so at the end it equals the width
    // of the drawn layout, not the width at font size 32.
    EXPECT_NEAR(end, text->CurrentLayout().size.x, 1.0f);
    // The label is 280 wide, and one unit is left for rounding.
    EXPECT_LE(end, 281.0f);
    // Home takes it to the start.
    ui.Script().Key("Home");
    ui.Play();
    EXPECT_NEAR(caret->GetRectTransform()->AnchoredPosition().x, 0.0f, 0.5f);
}

TEST(UiEvents, ToggleGroupKeepsOneOnAndSetWithoutNotifyIsSilent) {
    UiWorld ui;
    GameObject* groupObject = ui.Box("Group", {0, 0}, {400, 100});
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        Image* img = ui.Picture("T" + std::to_string(i), {-120.0f + 120.0f * static_cast<float>(i), 0}, {100, 100}, groupObject);
        auto* t = img->GetGameObject().AddComponent<Toggle>();
        // Set through the field, before the group and the listener are attached, so the starting
        // state adds nothing to the recorded events.
        t->isOn = i == 0;
        t->SetGroup(group);
        t->onValueChanged.Add([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    ui.Script().Click({640, 320});  // T1
    ui.Script().Click({640, 320});  // T1 again: the last one on stays on
    ui.Play();
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // The toggle that goes off reports before the one that comes on. The second click on T1 adds
    // no entry, since the group does not let its last active toggle go off.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "1+"}));
    events.clear();
    // Silent for both sides: neither T2 coming on nor T1 being pushed off by the group raises an
    // event.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
}

TEST(UiEvents, ButtonTintFollowsHoverPressAndDisable) {
    UiWorld ui;
    Button* b = MakeButton(ui, "B", {0, 0}, {200, 100});
    // Hover and press get different red values, so the tint read from the image tells which state
    // is shown.
    b->highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    b->pressedColor = {0.25f, 0.25f, 0.25f, 1};
    auto* img = b->GetComponent<Image>();
    ui.Step();
    ui.Script().MoveMouse({640, 320});
    ui.Step(2);
    EXPECT_EQ(b->CurrentState(), Selectable::State::Highlighted);
    EXPECT_FLOAT_EQ(img->StateTint().r, 0.5f);
    ui.Script().Press({640, 320});
    ui.Step(2);
    EXPECT_FLOAT_EQ(img->StateTint().r, 0.25f);
    // The mouse is still over the button and still pressed here, so this also shows that the
    // disabled state outranks both.
    b->interactable = false;
    ui.Step();
    EXPECT_EQ(b->CurrentState(), Selectable::State::Disabled);
    EXPECT_FLOAT_EQ(img->StateTint().a, b->disabledColor.a);
}

TEST(UiEvents, DropdownOpensAListAndTakesTheChosenOption) {
    UiWorld ui;
    GameObject* dd = ui.Box("Dropdown", {0, 100}, {200, 40});
    dd->AddComponent<Image>();
    Text* caption = ui.Box("Label", {0, 0}, {200, 40}, dd)->AddComponent<Text>();
    // A model for the list: opening the dropdown shows a copy of it, with the item inside repeated
    // for each option.
    GameObject* tmpl = ui.Box("Template", {0, -100}, {200, 150}, dd);
    tmpl->AddComponent<Image>();
    GameObject* content = ui.Box("Content", {0, 0}, {200, 150}, tmpl);
    auto* vlg = content->AddComponent<VerticalLayoutGroup>();
    vlg->childControlWidth = vlg->childControlHeight = true;
    // Rows keep their preferred height of 40 and do not stretch to fill the 150 of the content.
    // The click position for the third option depends on this.
    vlg->childForceExpandHeight = false;
    GameObject* item = ui.Box("Item", {0, 0}, {200, 40}, content);
    item->AddComponent<LayoutElement>()->preferredHeight = 40;
    item->AddComponent<Image>();
    item->AddComponent<Toggle>();
    ui.Box("Item Label", {0, 0}, {200, 40}, item)->AddComponent<Text>();
    auto* d = dd->AddComponent<Dropdown>();
    d->captionText = caption;
    d->templateRect = tmpl->GetRectTransform();
    d->options = {"Easy", "Normal", "Hard"};
    int chosen = -1;
    d->onValueChanged.Add([&](int v) { chosen = v; });
    ui.Step();
    // Nothing has been chosen yet: the caption takes the option at the starting value, index 0.
    EXPECT_EQ(caption->text, "Easy");

    ui.Script().Click({640, 420});
    ui.Play();
    ASSERT_TRUE(d->IsExpanded());
    ASSERT_EQ(d->Items().size(), 3u);
    EXPECT_EQ(d->Items()[2]->Find("Item Label")->GetComponent<Text>()->text, "Hard");
    // The list copy sits where the template is: rows of 40 from its top (y = 420 - 100 + 75 = 395 on screen).
    ui.Script().Click({640, 395 - 40 * 2 - 20});
    ui.Play();
    // The click was at y = 395 - 80 - 20 = 295, the middle of the third row, which covers 275 to
    // 315, so index 2 is reported.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->text, "Hard");
    EXPECT_FALSE(d->IsExpanded());

    ui.Script().Click({640, 420}).Click({100, 100});  // open, then click outside: closes, nothing chosen
    ui.Play();
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value, 2);
}

// A module that counts the polls it was run for.
struct CountingModule : BaseInputModule {
    int processed = 0;
    void Process() override { ++processed; }
};

// The first active module of the event system's object runs each poll, whatever was enabled,
// disabled, destroyed or added since the last one.
TEST(UiEvents, TheFirstActiveModuleRunsAfterModulesChange) {
    UiWorld ui;
    EventSystem* es = EventSystem::Current(ui.world);
    ASSERT_NE(es, nullptr);
    GameObject& host = es->GetGameObject();
    // The standard module was there first and would win each poll, so it is switched off to leave
    // the choice to the modules added below.
    host.GetComponent<StandaloneInputModule>()->SetEnabled(false);
    auto* a = host.AddComponent<CountingModule>();
    auto* b = host.AddComponent<CountingModule>();
    CountingModule* c = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        char runs;  // 'a', 'b', 'c' or '-' for none
    };
    // The steps build on each other: each starts from the state the one before left, so their
    // order matters. The last shows that a module's place comes from when it was added, not from
    // when it was enabled.
    const std::vector<Step> steps = {
        {"both enabled", [] {}, 'a'},
        {"a disabled", [&] { a->SetEnabled(false); }, 'b'},
        {"a enabled again", [&] { a->SetEnabled(true); }, 'a'},
        {"a destroyed", [&] { ui.world.Destroy(a); }, 'b'},
        {"b disabled", [&] { b->SetEnabled(false); }, '-'},
        {"c added", [&] { c = host.AddComponent<CountingModule>(); }, 'c'},
        {"b enabled before c", [&] { b->SetEnabled(true); }, 'b'},
    };
    int bWas = 0, cWas = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The module a is destroyed partway through, so its counter is read just in the steps that
        // expect it to run. Reading it in each step would use a dead component.
        const int aWas = step.runs == 'a' ? a->processed : 0;
        step.change();
        ui.Step();
        BaseInputModule* current = es->CurrentModule();
        switch (step.runs) {
            case 'a': EXPECT_EQ(a->processed, aWas + 1); EXPECT_EQ(current, a); break;
            case 'b': EXPECT_EQ(b->processed, bWas + 1); EXPECT_EQ(current, b); break;
            case 'c': EXPECT_EQ(c->processed, cWas + 1); EXPECT_EQ(current, c); break;
            default: EXPECT_EQ(current, nullptr); break;
        }
        // Module b lives through all the steps, so it is checked in each one: a count that rises
        // when another module is current would mean that two ran in one poll.
        EXPECT_EQ(b->processed - bWas, step.runs == 'b' ? 1 : 0);
        bWas = b->processed;
        // Null until the step that adds it, so its checks start there.
        if (c) {
            EXPECT_EQ(c->processed - cWas, step.runs == 'c' ? 1 : 0);
            cWas = c->processed;
        }
    }
}

// Return, the keypad's Enter and a pad's south button submit the selection; other keys, a
// held key and another pad button do not.
TEST(UiEvents, SubmitTakesReturnKeypadEnterAndThePadsSouthButton) {
    UiWorld ui;
    Button* b = MakeButton(ui, "B", {0, 0}, {200, 100});
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    ui.Step();
    // Submit goes to the selected object. The pointer takes no part in this test, so any click
    // that is counted came from a key or a pad button.
    EventSystem::Current(ui.world)->SetSelectedGameObject(&b->GetGameObject());
    struct Case {
        const char* what;
        std::function<void(ScriptedInput&)> play;
        int clicks;
    };
    // The cases share one world and run in order: "Return held" relies on the key pressed in the
    // case before it and shows that holding does not submit again.
    const std::vector<Case> cases = {
        {"Return", [](ScriptedInput& s) { s.KeyDown("Return"); }, 1},
        {"Return held", [](ScriptedInput& s) { s.Wait(); }, 0},
        {"Return released", [](ScriptedInput& s) { s.KeyUp("Return"); }, 0},
        {"Keypad Enter", [](ScriptedInput& s) { s.KeyDown("Keypad Enter"); }, 1},
        {"Keypad Enter released", [](ScriptedInput& s) { s.KeyUp("Keypad Enter"); }, 0},
        {"Space", [](ScriptedInput& s) { s.KeyDown("Space"); }, 0},
        {"a pad connects", [](ScriptedInput& s) { s.ConnectController(0); }, 0},
        {"its east button", [](ScriptedInput& s) { s.ControllerButton(0, "b", true); }, 0},
        {"its south button", [](ScriptedInput& s) { s.ControllerButton(0, "a", true); }, 1},
        {"south held", [](ScriptedInput& s) { s.Wait(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is judged by how much the counter grew during its single frame, so earlier
        // submits do not matter.
        const int was = clicks;
        c.play(ui.Script());
        ui.Step();
        EXPECT_EQ(clicks - was, c.clicks);
    }
}

}  // namespace
