/*
 * Places a canvas's root rectangle for the current screen or camera, lays out its subtree, and
 * then emits the subtree's graphics and raycast targets. PrepareFrame sets the transforms and runs
 * the layout whose results Collect reads. Collect does not walk the objects each time: the subtree
 * is flattened into a parent-first plan, rebuilt when the tree stamp moves, and group alpha, hit
 * blocking and mask clips flow down it by parent index. A second, shorter list derived from that
 * plan serves passes that draw nothing but still need hits and loading work. The helpers at the
 * end answer gating and screen-to-local questions using the root canvas's camera.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutTree.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/World.h"

namespace engine {

// The kind bit lets AddToPlan recognise a canvas among an object's components without a cast.
Canvas::Canvas() : layout_(std::make_unique<LayoutTree>()) { AddKindBits(kUiCanvas); }
// Defaulted here, where LayoutTree.h is included, because destroying the unique_ptr needs the
// complete type.
Canvas::~Canvas() = default;

uint64_t Canvas::LayoutPasses() const { return layout_->Passes(); }

RectTransform* Canvas::Rect() const { return GetGameObject().GetRectTransform(); }

// Null means that screen pixels and world units coincide. Only a world-space canvas falls back to
// the main camera; a camera canvas whose camera is missing or inactive gets null, which IsOverlay
// turns into overlay behaviour.
Camera* Canvas::EventCamera() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = worldCamera.Get(); c && c->IsActiveAndEnabled()) return c;
    return renderMode == CanvasRenderMode::WorldSpace ? Camera::Main(GetWorld()) : nullptr;
}

bool Canvas::IsOverlay() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return true;
    // A camera canvas without a camera falls back to the overlay.
    return renderMode == CanvasRenderMode::ScreenSpaceCamera && !EventCamera();
}

// Caches whether an enabled canvas sits above this one, and the scaler beside it. Both hold until
// the world's generation moves, so callers must come through here before reading isRoot_ or
// scaler_.
void Canvas::KnowTree() const {
    const uint64_t now = GetWorld().Generation();
    if (treeKnown_ && treeGeneration_ == now) return;
    isRoot_ = true;
    for (GameObject* p = GetGameObject().Parent(); p && isRoot_; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) isRoot_ = false;
    scaler_.Reset(GetComponent<CanvasScaler>());
    treeGeneration_ = now;
    treeKnown_ = true;
}

bool Canvas::IsRootCanvas() const {
    KnowTree();
    return isRoot_;
}

// Climbs to the very top instead of stopping at the first hit, so the outermost enabled canvas
// wins. With none above, the canvas returns itself.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* p = GetGameObject().Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

void Canvas::OnEnable() { RenderSystem::Of(GetWorld()).Add(this); }

void Canvas::OnDisable() {
    // Looks the render system up without requiring it, so disabling also works when the world has
    // none.
    if (auto* rs = GetWorld().FindModule<RenderSystem>()) rs->Remove(this);
}

// Blends the width and height ratios in log space, so doubling and halving weigh the same. For a
// 1600x600 screen and an 800x600 reference the logs are 1 and 0: a match of 0 gives 2, a match of
// 1 gives 1, and 0.5 gives 2^0.5, about 1.41. The result is kept until the screen, reference or
// match value changes.
float CanvasScaler::ScaleFor(Vec2 screen) const {
    // A reference side of zero or less has no usable ratio, so the fixed factor is used instead.
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return scaleFactor;
    const ScaleKey key{screen, referenceResolution, matchWidthOrHeight};
    if (scaleKnown_ && key == scaleKey_) return scale_;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    scale_ = std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
    scaleKey_ = key;
    scaleKnown_ = true;
    return scale_;
}

// Must run before the frame's rectangles are read. A world-space canvas keeps its own transform
// and only gets the layout update; a canvas without a RectTransform gets neither.
void Canvas::PrepareFrame(Vec2 screen) {
    RectTransform* rt = Rect();
    if (!rt) return;
    Camera* cam = EventCamera();
    const bool overlay = IsOverlay();
    if (overlay || renderMode == CanvasRenderMode::ScreenSpaceCamera) {
        // The camera is not null in the second case: a camera canvas without one already counts as
        // an overlay.
        engine::Rect pixels = overlay ? engine::Rect{0, 0, screen.x, screen.y} : cam->PixelRect();
        Vec2 size{pixels.width, pixels.height};
        // Refreshes scaler_, which the next line reads.
        KnowTree();
        if (auto* scaler = static_cast<CanvasScaler*>(scaler_.Get()); scaler && scaler->Enabled())
            scaleFactor = scaler->ScaleFor(size);
        // A factor of zero or less would break the division below, so it counts as 1.
        const float s = scaleFactor > 0 ? scaleFactor : 1.0f;
        // With both anchors on one point, the size delta is the full size. At 1920x1080 and a
        // scale of 1.5 the canvas is 1280x720 units, and the local scale of 1.5 stretches it back
        // over the whole screen.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(size / s);
        rt->SetLocalRotation(0);
        if (overlay) {
            rt->SetLocalScale({s, s, 1});
            rt->SetLocalPosition({pixels.center().x, pixels.center().y, 0});
        } else {
            // One canvas unit covers s pixels, and each pixel covers UnitsPerPixel world units, so
            // the canvas fills the camera's view.
            float unit = s * cam->UnitsPerPixel();
            rt->SetLocalScale({unit, unit, 1});
            Vec3 eye = cam->GetTransform().Position();
            rt->SetPosition({eye.x, eye.y, eye.z + planeDistance});
        }
    }
    layout_->Update(*rt);
}

namespace {

// Carries what one walk over the canvas shares: the context, the target sink, the pass and the
// camera stored with each target.
struct Drawer {
    DrawContext& ctx;
    RenderSystem& system;
    int pass;
    const Camera* camera;

    // Gives the axis-aligned bounds of the four projected corners. A rotated mask therefore clips
    // to its bounding box: a 10 pixel square turned by 45 degrees clips to about 14.1 pixels each
    // way.
    engine::Rect ScreenRect(const RectTransform& rt) const {
        auto corners = rt.WorldCorners();
        Vec2 lo = ctx.ToScreen(corners[0]), hi = lo;
        for (auto& c : corners) {
            Vec2 p = ctx.ToScreen(c);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    // Rectangles that don't meet give zero size, not a negative one: spans 0 to 10 and 20 to 30
    // give x0 = 20, x1 = 10 and a width of 0.
    static engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
        float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    // One object's graphics, with the alpha, hit blocking and clip its ancestors and its own
    // groups and masks left. In a frame nobody sees, the rectangle and the matrix are read
    // only for graphics that take hits or read them to load what they would draw.
    void Draw(uint64_t objectId, RectTransform& rt, Component* const* graphics, const uint8_t* unseenReads, uint32_t count,
              float alpha, bool blocks, engine::Rect clip) {
        if (count == 0) return;
        // The union of what this object's graphics need, since they share one rectangle and one
        // matrix. A drawing pass needs both.
        uint8_t reads = Graphic::kUnseenReadsRect | Graphic::kUnseenReadsMatrix;
        if (!ctx.Draws()) {
            reads = 0;
            for (uint32_t k = 0; k < count; ++k)
                reads |= blocks && static_cast<Graphic*>(graphics[k])->raycastTarget
                             ? Graphic::kUnseenReadsRect | Graphic::kUnseenReadsMatrix
                             : unseenReads[k];
        }
        if (reads & Graphic::kUnseenReadsMatrix) ctx.matrix = rt.LocalToWorld();
        ctx.object = objectId;
        for (uint32_t k = 0; k < count; ++k) {
            auto* g = static_cast<Graphic*>(graphics[k]);
            // Set again for each graphic, so a change made to the context during one Populate does
            // not reach the next.
            ctx.tint = {1, 1, 1, alpha};
            ctx.clip = clip;
            const bool target = g->raycastTarget && blocks;
            const engine::Rect local = target || (reads & Graphic::kUnseenReadsRect) ? rt.GetRect() : engine::Rect{};
            g->Populate(ctx, local);
            if (!target) continue;
            if (!(reads & Graphic::kUnseenReadsMatrix)) {  // a graphic before this one turned its hits on
                ctx.matrix = rt.LocalToWorld();
                reads |= Graphic::kUnseenReadsMatrix;
            }
            Target(*g, g->InstanceId(), local, clip);
        }
    }

    // Fills a raycast record that may still hold an earlier use's contents. The instance id tells
    // whether they belong to this graphic; if so, the projected quad can be kept while the
    // rectangle, matrix and projection are unchanged.
    void Target(Graphic& g, uint64_t id, const engine::Rect& local, const engine::Rect& clip) {
        RaycastTarget& t = system.NewRaycastTarget(pass, ctx.layer, ctx.order, ctx.depth);
        if (t.targetId != id) {
            t.target = &g;
            t.targetId = id;
            t.takesHits = [](const Component& c, Vec2 screen) { return static_cast<const Graphic&>(c).TakesHitAt(screen); };
            t.quadLocal.width = -1;  // no rectangle has that width: the quad is worked out below
        }
        // Clip and camera are not part of the comparison below, so they must be written before the
        // early return.
        t.clip = clip;
        t.camera = camera;
        // Compared bit for bit, so a kept quad is exactly the one that would be worked out.
        if (SameBits(t.quadLocal, local) && SameBits(t.quadMatrix, ctx.matrix) && SameProjection(t.quadProjection, ctx.projection))
            return;
        t.quadLocal = local;
        t.quadMatrix = ctx.matrix;
        t.quadProjection = ctx.projection;
        // The corners run around the outline, so consecutive points are the quad's edges.
        const Vec2 lc[4] = {{local.xMin(), local.yMin()}, {local.xMin(), local.yMax()}, {local.xMax(), local.yMax()}, {local.xMax(), local.yMin()}};
        for (int i = 0; i < 4; ++i) t.screenQuad[i] = ctx.ToScreen(ctx.matrix.Apply(lc[i]));
    }

    // For structs of floats alone (no padding).
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        // Stricter than ==: 0.0 and -0.0 differ, which only costs a recomputation, while a NaN
        // with the same bits matches itself.
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // Compared field by field, since SameBits serves float-only structs and identity is tested
    // with ==.
    static bool SameProjection(const DrawContext::Projection& a, const DrawContext::Projection& b) {
        return a.identity == b.identity && SameBits(a.eye, b.eye) && SameBits(a.pixelsPerUnit, b.pixelsPerUnit) &&
               SameBits(a.center, b.center);
    }
};

}  // namespace

// Appends the object and then its children, so a parent's index is always lower than its
// children's and one forward pass can inherit state. Each entry's parts lie together in
// planParts_, modifiers first and graphics after them; the walks depend on that order.
void Canvas::AddToPlan(GameObject& o, int parent) {
    // What is switched off, destroyed or hidden by a switched-off canvas stays out: each of
    // those changes moves the canvas's tree stamp, so the plan is made again first.
    if (!o.ActiveSelf() || !o.IsAlive()) return;
    const auto& components = o.Components();
    // The canvas's own object is exempt; only a switched-off canvas further down hides its branch.
    if (parent >= 0)
        for (auto& c : components)
            if ((c->KindBits() & kUiCanvas) && c->IsAlive() && !c->Enabled()) return;
    const int at = static_cast<int>(plan_.size());
    PlanEntry entry{o.InstanceId(), o.GetRectTransform(), parent, static_cast<uint32_t>(planParts_.size()), 0, 0};
    for (auto& c : components)
        if ((c->KindBits() & (kUiCanvasGroup | kUiRectMask)) && c->IsAlive() && c->Enabled()) {
            planParts_.push_back(c.get());
            // A filler that keeps planUnseenReads_ index for index with planParts_.
            planUnseenReads_.push_back(0);
            ++entry.modifiers;
        }
    // Without a RectTransform an object contributes no graphics, but its groups still affect its
    // children.
    if (entry.rect)
        for (auto& c : components)
            if ((c->KindBits() & kUiGraphic) && c->IsAlive() && c->Enabled()) {
                planParts_.push_back(c.get());
                planUnseenReads_.push_back(static_cast<Graphic*>(c.get())->ReadsWhenUnseen());
                ++entry.graphics;
            }
    // Stored before the recursion, so that the children can refer to it by index and their parts
    // follow this entry's.
    plan_.push_back(entry);
    for (size_t i = 0; i < o.ChildCount(); ++i) AddToPlan(*o.Child(i), at);
}

void Canvas::KnowDrawPlan() {
    // Only a change inside the canvas's own subtree can change its plan.
    const uint64_t now = GetGameObject().TreeStamp();
    if (planKnown_ && planGeneration_ == now) return;
    plan_.clear();
    planParts_.clear();
    planUnseenReads_.clear();
    AddToPlan(GetGameObject(), -1);
    planStates_.resize(plan_.size());
    // Reads the finished plan, so it must come after AddToPlan.
    PlanUnseen();
    planGeneration_ = now;
    planKnown_ = true;
}

// Precomputes hit blocking and clip slots, so an unseen pass needs no group logic. Slot 0 is the
// pass's own clip and each masked object gets a new slot: a mask under the root gets 1, a mask
// inside it gets 2 with clipFrom 1, and an unmasked sibling of the first stays on 0. Flags read
// here hold until the plan is made again.
void Canvas::PlanUnseen() {
    unseenEntries_.clear();
    unseenGraphics_.clear();
    std::vector<uint32_t> clipOf(plan_.size());
    std::vector<uint8_t> blocksOf(plan_.size());
    uint32_t clips = 1;
    for (size_t i = 0; i < plan_.size(); ++i) {
        const PlanEntry& e = plan_[i];
        // Meaningless for the root, whose parent is -1, so each use first checks the sign.
        const size_t up = static_cast<size_t>(e.parent);
        bool blocks = e.parent < 0 || blocksOf[up];
        uint32_t clip = e.parent < 0 ? 0 : clipOf[up];
        const uint32_t clipFrom = clip;
        uint16_t masks = 0;
        Component* const* parts = planParts_.data() + e.firstPart;
        for (uint32_t k = 0; k < e.modifiers; ++k) {
            if (parts[k]->KindBits() & kUiCanvasGroup) {
                auto* group = static_cast<CanvasGroup*>(parts[k]);
                blocks = group->IgnoresParentGroups() ? group->blocksRaycasts : blocks && group->blocksRaycasts;
            } else if (e.rect) {
                ++masks;
            }
        }
        if (masks) clip = clips++;
        clipOf[i] = clip;
        blocksOf[i] = blocks;
        // A mask without graphics is kept, because its descendants read the clip slot it fills.
        if (!e.rect || (e.graphics == 0 && masks == 0)) continue;
        UnseenEntry u{e.objectId, e.rect, static_cast<uint32_t>(unseenGraphics_.size()), e.graphics, clipFrom, clip, masks, 0};
        for (uint32_t k = 0; k < e.graphics; ++k) {
            auto* g = static_cast<Graphic*>(parts[e.modifiers + k]);
            const bool target = blocks && g->raycastTarget;
            const uint8_t reads = target ? Graphic::kUnseenReadsRect | Graphic::kUnseenReadsMatrix
                                         : planUnseenReads_[e.firstPart + e.modifiers + k];
            unseenGraphics_.push_back({g, g->WorkWhenUnseen(), g->InstanceId(), reads, target});
            u.reads |= reads;
        }
        unseenEntries_.push_back(u);
    }
    // Only sized here; CollectUnseen fills the slots on each pass.
    unseenClips_.assign(clips, engine::Rect{});
}

// The same graphics, reads, targets and clips, in the same order, as the whole walk would
// give unseen; alpha and tint are left out, since nothing is drawn.
void Canvas::CollectUnseen(DrawContext& ctx, RenderSystem& system, int pass) {
    Drawer w{ctx, system, pass, EventCamera()};
    unseenClips_[0] = ctx.clip;
    ctx.tint = Color::White();
    for (const UnseenEntry& u : unseenEntries_) {
        // Already filled for this pass, since an enclosing mask comes earlier in the list.
        engine::Rect clip = unseenClips_[u.clipFrom];
        if (u.masks) {
            const engine::Rect mask = w.ScreenRect(*u.rect);
            // Intersects once per mask component, matching the drawing walk step for step.
            for (uint16_t k = 0; k < u.masks; ++k) clip = Drawer::Intersect(clip, mask);
            unseenClips_[u.clip] = clip;
        }
        if (u.graphics == 0) continue;
        if (u.reads & Graphic::kUnseenReadsMatrix) ctx.matrix = u.rect->LocalToWorld();
        const engine::Rect rect = u.reads & Graphic::kUnseenReadsRect ? u.rect->GetRect() : engine::Rect{};
        ctx.object = u.objectId;
        const UnseenGraphic* graphics = unseenGraphics_.data() + u.firstGraphic;
        for (uint32_t k = 0; k < u.graphics; ++k) {
            const UnseenGraphic& g = graphics[k];
            ctx.clip = clip;
            // A graphic that does not ask for the rectangle gets an empty one, even when a
            // neighbour on the same object caused it to be read.
            g.work(*g.graphic, ctx, g.reads & Graphic::kUnseenReadsRect ? rect : engine::Rect{});
            if (g.target) w.Target(*g.graphic, g.id, rect, clip);
        }
    }
}

// Runs the plan for one pass. Each entry starts from a copy of its parent's finished state, so
// siblings cannot influence one another.
void Canvas::Collect(DrawContext& context, RenderSystem& system, int pass) {
    KnowDrawPlan();
    if (!context.Draws()) {
        CollectUnseen(context, system, pass);
        return;
    }
    Drawer w{context, system, pass, EventCamera()};
    const engine::Rect screenClip = context.clip;
    for (size_t i = 0; i < plan_.size(); ++i) {
        const PlanEntry& e = plan_[i];
        PlanState state = e.parent < 0 ? PlanState{1.0f, true, screenClip} : planStates_[static_cast<size_t>(e.parent)];
        Component* const* parts = planParts_.data() + e.firstPart;
        for (uint32_t k = 0; k < e.modifiers; ++k) {
            Component* c = parts[k];
            if (c->KindBits() & kUiCanvasGroup) {
                auto* group = static_cast<CanvasGroup*>(c);
                const bool alone = group->IgnoresParentGroups();
                // Nested groups multiply: 0.5 inside 0.5 gives 0.25, while an inner group that
                // ignores its parents stays at 0.5. The clip is left alone, so such a group is
                // still cut by the masks above it.
                state.alpha = alone ? group->alpha : state.alpha * group->alpha;
                state.blocks = alone ? group->blocksRaycasts : state.blocks && group->blocksRaycasts;
            } else if (e.rect) {
                state.clip = Drawer::Intersect(state.clip, w.ScreenRect(*e.rect));
            }
        }
        // Must be stored even for an object without a rectangle, because its children start from
        // it.
        planStates_[i] = state;
        if (e.rect)
            w.Draw(e.objectId, *e.rect, parts + e.modifiers, planUnseenReads_.data() + e.firstPart + e.modifiers, e.graphics,
                   state.alpha, state.blocks, state.clip);
    }
}

void CanvasGroup::SetInteractable(bool on) {
    // Setting the same value again must not touch the tree, as that would make the canvas rebuild
    // its plan.
    if (on == interactable_) return;
    interactable_ = on;
    GateChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on == ignoreParentGroups_) return;
    ignoreParentGroups_ = on;
    GateChanged();
}

// Gates change seldom (a popup shown or hidden): a new state of the tree serves, stamped on
// the group's object and above, so its canvas plans its hits again.
void CanvasGroup::GateChanged() {
    // A group that has no object yet has no tree to stamp.
    if (GameObject* o = gameObject()) o->GetWorld().Touch(*o);
}

// Climbs from the object and fails at the first enabled group that is not interactable. A group
// that ignores its parents ends the climb: a button in such a popup stays usable though a group
// above the popup is off.
bool GroupsAllowInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        // Kind bits, not a cast: asked whenever a widget's groups may have changed.
        for (auto& c : o->Components()) {
            if (!(c->KindBits() & kUiCanvasGroup) || !c->IsAlive() || !c->Enabled()) continue;
            const auto* g = static_cast<const CanvasGroup*>(c.get());
            if (!g->Interactable()) return false;
            // Only noted, not acted on at once, so that the other groups on the same object are
            // still asked.
            if (g->IgnoresParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

namespace {
// Uses the outermost canvas's camera, not the nearest one's. Null, also given when there is no
// canvas, makes the callers treat screen and world points as equal.
Camera* CameraFor(const GameObject& o) {
    Canvas* canvas = o.GetComponentInParent<Canvas>(true);
    return canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
}
}  // namespace

// Always returns true. On a 1920x1080 overlay scaled by 1.5, the screen point (1920, 1080) becomes
// (640, 360) in the root rectangle, whose origin is its centre.
bool ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screen, Vec2& local) {
    Camera* cam = CameraFor(rect.GetGameObject());
    Vec2 world = cam ? cam->ScreenToWorldPoint(screen).xy() : screen;
    local = rect.InverseTransformPoint(world);
    return true;
}

Vec2 WorldToScreenPointFor(const GameObject& uiObject, Vec2 world) {
    Camera* cam = CameraFor(uiObject);
    return cam ? cam->WorldToScreenPoint(Vec3(world)) : world;
}

// Tests in the rectangle's own space, so rotation and scale are respected, unlike the bounding box
// used for mask clips.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    Vec2 local;
    return ScreenPointToLocalPoint(rect, screen, local) && rect.GetRect().Contains(local);
}

}  // namespace engine
