#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawLayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/core/World.h"

namespace engine {

namespace {
Vec2 g_defaultScreen{1280, 640};

template <class A, class B>
bool DrawsBefore(const A& a, const B& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
}

// A frame nobody sees: each renderer on a seen layer loads what drawing it would, in one pass
// whatever the cameras. Nothing is placed, so no matrix, sorting key or depth is worked out.
template <class Renderers>
void LoadUnseen(const Renderers& renderers, uint32_t seenLayers, DrawContext& ctx) {
    if (seenLayers == 0) return;
    for (Renderer* r : renderers) {
        if (!r || !r->IsAlive()) continue;
        GameObject& o = r->GetGameObject();
        if (!((seenLayers >> (o.Layer() & 31)) & 1u)) continue;
        ctx.object = o.InstanceId();
        r->Collect(ctx);
    }
}

DrawContext::Projection ProjectionOf(const Camera& cam) {
    DrawContext::Projection p;
    Rect r = cam.PixelRect();
    p.identity = false;
    p.eye = cam.GetTransform().Position().xy();
    p.pixelsPerUnit = cam.orthographicSize > 0 ? r.height / (2 * cam.orthographicSize) : 0;
    p.center = r.center();
    return p;
}
}  // namespace

RenderSystem::RenderSystem(World& world)
    : world_(world), screen_(g_defaultScreen), missingTextures_([&world](uint64_t id) {
          auto* object = dynamic_cast<GameObject*>(world.FindByInstanceId(id));
          return object ? object->Name() : std::string();
      }) {
    systemId_ = world_.AddSystem(FramePhase::Render, [this] { Build(); });
}

RenderSystem::~RenderSystem() = default;  // the world removes its systems with itself

RenderSystem& RenderSystem::Of(World& world) { return world.Module<RenderSystem>(); }

void RenderSystem::SetDefaultScreenSize(int width, int height) {
    g_defaultScreen = {static_cast<float>(width), static_cast<float>(height)};
}

void RenderSystem::SetScreenSize(Vec2 size) { screen_ = size; }

const DrawList& RenderSystem::GetDrawList(int display) const {
    if (display == 0) return list_;
    if (display < 0 || static_cast<size_t>(display) > otherLists_.size()) return noList_;
    return otherLists_[static_cast<size_t>(display) - 1];
}

void RenderSystem::SetDisplayCount(int count) { displayCount_ = std::max(1, count); }

bool RenderSystem::ActivateDisplay(int display) {
    if (display < 0 || display >= displayCount_) return false;
    if (display > 0 && static_cast<size_t>(display) > otherLists_.size()) otherLists_.resize(static_cast<size_t>(display));
    return true;
}

bool RenderSystem::DisplayActive(int display) const {
    return display == 0 || (display > 0 && display < displayCount_ && static_cast<size_t>(display) <= otherLists_.size());
}

std::vector<int> RenderSystem::ActiveOtherDisplays() const {
    std::vector<int> displays;
    for (size_t i = 1; i <= otherLists_.size() && static_cast<int>(i) < displayCount_; ++i) displays.push_back(static_cast<int>(i));
    return displays;
}

void RenderSystem::Add(Renderer* r) { renderers_.Add(r, r->drawSlot_); }
void RenderSystem::Remove(Renderer* r) { renderers_.Remove(r->drawSlot_); }
void RenderSystem::Add(DrawLayer* layer) { layers_.Add(layer, layer->drawSlot_); }
void RenderSystem::Remove(DrawLayer* layer) { layers_.Remove(layer->drawSlot_); }

const std::vector<Camera*>& RenderSystem::EnabledCameras() {
    if (camerasChanged_) {
        knownCameras_.clear();
        for (Camera* c : world_.FindObjectsOfType<Camera>()) knownCameras_.emplace_back(c);
        camerasChanged_ = false;
    }
    // A camera destroyed this frame reads as gone before its OnDisable runs.
    liveCameras_.clear();
    for (const Weak<Camera>& c : knownCameras_)
        if (Camera* cam = c.Get()) liveCameras_.push_back(cam);
    return liveCameras_;
}

RaycastTarget& RenderSystem::NewRaycastTarget(int pass, int layer, int order, float depth) {
    if (raycastUsed_ == raycast_.size()) {
        raycast_.emplace_back();
        raycastKeysMoved_ = true;
    }
    RaycastTarget& t = raycast_[raycastUsed_++];
    // Compared as they are set, so a still frame reads no slot a second time.
    if (t.pass != pass || t.layer != layer || t.order != order || !(t.depth == depth)) {
        t.pass = pass;
        t.layer = layer;
        t.order = order;
        t.depth = depth;
        raycastKeysMoved_ = true;
    }
    return t;
}

const std::vector<DrawLayer*>& RenderSystem::LiveLayers() {
    layers_.Compact([](DrawLayer* l) -> int& { return l->drawSlot_; });
    roots_.clear();
    // A layer destroyed this frame reads as gone before its OnDisable takes it out.
    for (DrawLayer* l : layers_.Items())
        if (l->IsAlive() && l->IsRootLayer()) roots_.push_back(l);
    return roots_;
}

void RenderSystem::UpdateLayout() {
    for (DrawLayer* l : LiveLayers()) l->PrepareFrame(screen_);
}

void RenderSystem::Build() {
    list_.Clear();
    drew_ = !pictureDue_ || pictureDue_();
    raycastUsed_ = 0;
    spans_ = 0;
    renderers_.Compact([](Renderer* r) -> int& { return r->drawSlot_; });
    cameras_ = EnabledCameras();
    std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // A copy: laying out may ask for the live layers again.
    frameLayers_ = LiveLayers();
    const std::vector<DrawLayer*>& layers = frameLayers_;
    for (DrawLayer* l : layers) l->PrepareFrame(screen_);
    if (!drew_) {
        // Layers some camera of the frame sees; a renderer on none of them loads nothing, as
        // it would draw nothing.
        uint32_t seen = 0;
        for (Camera* cam : cameras_)
            if (cam->targetDisplay == 0 || DisplayActive(cam->targetDisplay)) seen |= static_cast<uint32_t>(cam->cullingMask);
        DrawContext ctx(list_, false, &missingTextures_);
        LoadUnseen(renderers_.Items(), seen, ctx);
    }

    // The main screen's cameras first, so a camera's index in Cameras() is its index in the
    // main list.
    const bool otherDisplays = std::any_of(cameras_.begin(), cameras_.end(), [](Camera* c) { return c->targetDisplay != 0; });
    if (otherDisplays) std::stable_partition(cameras_.begin(), cameras_.end(), [](Camera* c) { return c->targetDisplay == 0; });
    for (Camera* cam : cameras_) {
        if (cam->targetDisplay != 0) break;
        list_.cameras.push_back({cam->PixelRect(), cam->backgroundColor, cam->clear});
        Collect(list_, cam, static_cast<int>(list_.cameras.size() - 1), layers);
    }

    // Screen-overlay layers over everything, in increasing sorting order.
    std::vector<DrawLayer*>& overlay = overlay_;
    overlay.clear();
    for (DrawLayer* l : layers)
        if (l->IsOverlay()) overlay.push_back(l);
    std::stable_sort(overlay.begin(), overlay.end(), [](DrawLayer* a, DrawLayer* b) { return a->SortingOrder() < b->SortingOrder(); });
    const Rect screenRect{0, 0, screen_.x, screen_.y};
    const int overlayPass = static_cast<int>(list_.cameras.size());
    for (DrawLayer* l : overlay) {
        size_t start = list_.items.size();
        DrawContext ctx(list_, drew_, &missingTextures_);
        ctx.clip = ctx.view = screenRect;
        ctx.order = l->SortingOrder();
        l->Collect(ctx, *this, overlayPass);
        Finish(list_, start);
    }
    for (DrawList& other : otherLists_) other.Clear();
    if (otherDisplays) {
        // Another display's parts take no hits from the main screen's pointer.
        const size_t mainTargets = raycastUsed_;
        for (Camera* cam : cameras_) {
            if (cam->targetDisplay == 0 || !DisplayActive(cam->targetDisplay)) continue;
            DrawList& other = otherLists_[static_cast<size_t>(cam->targetDisplay) - 1];
            other.cameras.push_back({cam->PixelRect(), cam->backgroundColor, cam->clear});
            Collect(other, cam, static_cast<int>(other.cameras.size() - 1), layers);
        }
        raycastUsed_ = mainTargets;
    }
    if (raycastUsed_ != raycast_.size()) {
        raycast_.resize(raycastUsed_);
        raycastKeysMoved_ = true;
    }
    // Slots are filled in the order parts were added, so a stable sort by draw key gives the
    // hit order. The slots themselves stay put: a still frame keeps every target as it was.
    if (!raycastKeysMoved_) return;
    raycastKeysMoved_ = false;
    raycastOrder_.resize(raycast_.size());
    for (size_t i = 0; i < raycastOrder_.size(); ++i) raycastOrder_[i] = static_cast<uint32_t>(i);
    auto slotBefore = [this](uint32_t a, uint32_t b) {
        const RaycastTarget& x = raycast_[a];
        const RaycastTarget& y = raycast_[b];
        if (x.pass != y.pass) return x.pass < y.pass;
        return DrawsBefore(x, y);
    };
    // A single canvas adds them sorted already.
    if (!std::is_sorted(raycastOrder_.begin(), raycastOrder_.end(), slotBefore))
        std::stable_sort(raycastOrder_.begin(), raycastOrder_.end(), slotBefore);
}

void RenderSystem::Collect(DrawList& list, Camera* cam, int pass, const std::vector<DrawLayer*>& layers) {
    const size_t start = list.items.size();
    DrawContext ctx(list, drew_, &missingTextures_);
    ctx.camera = pass;
    ctx.clip = ctx.view = cam->PixelRect();
    ctx.projection = ProjectionOf(*cam);
    SortingLayers& sorting = SortingLayers::Of(world_);
    // A camera that sees no layer (one for a canvas alone) walks no renderer; a frame nobody
    // sees had its renderers load once for all cameras.
    for (Renderer* r : cam->cullingMask == 0 || !drew_ ? noRenderers_ : renderers_.Items()) {
        if (!r || !r->IsAlive()) continue;
        GameObject& o = r->GetGameObject();
        if (!cam->Sees(o.Layer())) continue;
        const Transform& t = o.GetTransform();
        ctx.matrix = t.LocalToWorld();
        ctx.layer = r->layer_.IndexOf(sorting, r->sortingLayer);
        ctx.order = r->sortingOrder;
        ctx.depth = t.Position().z;
        ctx.object = o.InstanceId();
        ctx.tint = Color::White();
        r->Collect(ctx);
    }
    for (DrawLayer* l : layers) {
        if (l->IsOverlay()) continue;
        bool draws = l->IsWorldSpace() ? cam->Sees(l->GetGameObject().Layer()) : l->LayerCamera() == cam;
        if (!draws) continue;
        ctx.layer = l->layer_.IndexOf(sorting, l->SortingLayerName());
        ctx.order = l->SortingOrder();
        ctx.depth = l->GetTransform().Position().z;
        ctx.clip = cam->PixelRect();
        ctx.clipped = false;
        l->Collect(ctx, *this, pass);
    }
    Finish(list, start);
}

void RenderSystem::Finish(DrawList& list, size_t firstItem) {
    // Items outside the view or their clip were dropped as they were added.
    auto& items = list.items;
    size_t kept = firstItem;
    bool sorted = true;
    for (size_t i = firstItem; i < items.size(); ++i) {
        DrawItem& item = items[i];
        if (item.vertexCount == 0) continue;
        if (kept != i) items[kept] = std::move(item);
        sorted = sorted && (kept == firstItem || !DrawsBefore(items[kept], items[kept - 1]));
        ++kept;
    }
    items.resize(kept);
    // Often drawn in order already (one layer, order and depth): no sort needed.
    if (sorted) return;
    keys_.clear();
    for (size_t i = firstItem; i < kept; ++i)
        keys_.push_back({items[i].layer, items[i].order, items[i].depth, static_cast<uint32_t>(i - firstItem)});
    const size_t span = spans_++;
    if (memos_.size() <= span) memos_.resize(span + 1);
    SortMemo& memo = memos_[span];
    if (memo.keys != keys_) {
        memo.keys = keys_;
        // Stable order: equal keys keep the order they were added in (hierarchy order for UI).
        std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
            if (DrawsBefore(a, b)) return true;
            if (DrawsBefore(b, a)) return false;
            return a.index < b.index;
        });
        memo.order.resize(keys_.size());
        for (size_t i = 0; i < keys_.size(); ++i) memo.order[i] = keys_[i].index;
    }
    scratch_.clear();
    scratch_.reserve(items.capacity());  // the two buffers trade places below
    for (uint32_t idx : memo.order) scratch_.push_back(std::move(items[firstItem + idx]));
    if (firstItem == 0) items.swap(scratch_);
    else std::move(scratch_.begin(), scratch_.end(), items.begin() + static_cast<std::ptrdiff_t>(firstItem));
}

namespace {
bool InsideQuad(const std::array<Vec2, 4>& q, Vec2 p) {
    // Convex quad in either winding: the point is on one side of every edge.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) < 1e-6f) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}
}  // namespace

template <class Take>
void RenderSystem::VisitHits(Vec2 screen, Take&& take) const {
    for (auto slot = raycastOrder_.rbegin(); slot != raycastOrder_.rend(); ++slot) {
        const RaycastTarget* it = &raycast_[*slot];
        // The slot's own geometry first: most parts are elsewhere on the screen, and asking
        // them whether they are alive would read each part's memory.
        if (!it->clip.Contains(screen) || !InsideQuad(it->screenQuad, screen)) continue;
        Component* c = it->target.Get();
        if (!c || !c->IsActiveAndEnabled() || (it->takesHits && !it->takesHits(*c, screen))) continue;
        if (!take(c)) return;
    }
}

std::vector<Component*> RenderSystem::RaycastAll(Vec2 screen) const {
    std::vector<Component*> hits;
    VisitHits(screen, [&](Component* c) {
        hits.push_back(c);
        return true;
    });
    return hits;
}

// Asked for every frame's pointer: the topmost hit ends the walk.
Component* RenderSystem::Raycast(Vec2 screen) const {
    Component* top = nullptr;
    VisitHits(screen, [&](Component* c) {
        top = c;
        return false;
    });
    return top;
}

}  // namespace engine
