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

bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

template <class A, class B>
bool DrawsBefore(const A& a, const B& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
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

RenderSystem::RenderSystem(World& world) : world_(world), screen_(g_defaultScreen) {
    systemId_ = world_.AddSystem(FramePhase::Render, [this] { Build(); });
}

RenderSystem::~RenderSystem() = default;  // the world removes its systems with itself

RenderSystem& RenderSystem::Of(World& world) { return world.Module<RenderSystem>(); }

void RenderSystem::SetDefaultScreenSize(int width, int height) {
    g_defaultScreen = {static_cast<float>(width), static_cast<float>(height)};
}

void RenderSystem::SetScreenSize(Vec2 size) { screen_ = size; }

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

void RenderSystem::AddRaycastTarget(RaycastTarget target) {
    target.sequence = sequence_++;
    raycast_.push_back(std::move(target));
}

const std::vector<DrawLayer*>& RenderSystem::LiveLayers() {
    layers_.Compact([](DrawLayer* l) -> int& { return l->drawSlot_; });
    roots_.clear();
    for (DrawLayer* l : layers_.Items())
        if (l->IsRootLayer()) roots_.push_back(l);
    return roots_;
}

void RenderSystem::UpdateLayout() {
    for (DrawLayer* l : LiveLayers()) l->PrepareFrame(screen_);
}

void RenderSystem::Build() {
    list_.Clear();
    raycast_.clear();
    sequence_ = 0;
    renderers_.Compact([](Renderer* r) -> int& { return r->drawSlot_; });
    cameras_ = EnabledCameras();
    std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    const std::vector<DrawLayer*> layers = LiveLayers();
    for (DrawLayer* l : layers) l->PrepareFrame(screen_);

    for (size_t i = 0; i < cameras_.size(); ++i) {
        Camera* cam = cameras_[i];
        list_.cameras.push_back({cam->PixelRect(), cam->backgroundColor, cam->clear});
        Collect(cam, static_cast<int>(i), layers);
    }

    // Screen-overlay layers over everything, in increasing sorting order.
    std::vector<DrawLayer*> overlay;
    for (DrawLayer* l : layers)
        if (l->IsOverlay()) overlay.push_back(l);
    std::stable_sort(overlay.begin(), overlay.end(), [](DrawLayer* a, DrawLayer* b) { return a->SortingOrder() < b->SortingOrder(); });
    const Rect screenRect{0, 0, screen_.x, screen_.y};
    const int overlayPass = static_cast<int>(cameras_.size());
    for (DrawLayer* l : overlay) {
        size_t start = list_.items.size();
        DrawContext ctx(list_);
        ctx.clip = screenRect;
        ctx.order = l->SortingOrder();
        l->Collect(ctx, *this, overlayPass);
        Finish(start, screenRect, nullptr);
    }
    std::stable_sort(raycast_.begin(), raycast_.end(), [](const RaycastTarget& a, const RaycastTarget& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (DrawsBefore(a, b)) return true;
        if (DrawsBefore(b, a)) return false;
        return a.sequence < b.sequence;
    });
}

void RenderSystem::Collect(Camera* cam, int pass, const std::vector<DrawLayer*>& layers) {
    const size_t start = list_.items.size();
    DrawContext ctx(list_);
    ctx.camera = pass;
    ctx.clip = cam->PixelRect();
    ctx.projection = ProjectionOf(*cam);
    for (Renderer* r : renderers_.Items()) {
        if (!r || !r->IsAlive()) continue;
        GameObject& o = r->GetGameObject();
        if (!cam->Sees(o.Layer())) continue;
        const Transform& t = o.GetTransform();
        ctx.matrix = t.LocalToWorld();
        ctx.layer = r->layer_.IndexOf(r->sortingLayer);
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
        ctx.layer = l->layer_.IndexOf(l->SortingLayerName());
        ctx.order = l->SortingOrder();
        ctx.depth = l->GetTransform().Position().z;
        ctx.clip = cam->PixelRect();
        ctx.clipped = false;
        l->Collect(ctx, *this, pass);
    }
    Finish(start, cam->PixelRect(), cam);
}

void RenderSystem::Finish(size_t firstItem, const Rect& bounds, const Camera* cam) {
    DrawContext::Projection proj;
    if (cam) proj = ProjectionOf(*cam);
    // Project, then drop what lies outside the view or its clip.
    size_t kept = firstItem;
    for (size_t i = firstItem; i < list_.items.size(); ++i) {
        DrawItem& item = list_.items[i];
        for (uint32_t v = 0; v < item.vertexCount; ++v) {
            DrawVertex& dv = list_.vertices[item.firstVertex + v];
            dv.screen = proj.Apply(dv.world);
        }
        Rect b = list_.ScreenBounds(item);
        if (item.vertexCount == 0 || !Overlaps(b, bounds) || !Overlaps(b, item.clip)) continue;
        if (kept != i) list_.items[kept] = std::move(item);
        ++kept;
    }
    list_.items.resize(kept);
    auto& items = list_.items;
    // Often drawn in order already (one layer, order and depth): no sort needed.
    const auto first = items.begin() + static_cast<std::ptrdiff_t>(firstItem);
    if (std::is_sorted(first, items.end(), [](const DrawItem& a, const DrawItem& b) { return DrawsBefore(a, b); })) return;
    // Stable order: equal keys keep the order they were added in (hierarchy order for UI).
    order_.resize(kept - firstItem);
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<uint32_t>(firstItem + i);
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return DrawsBefore(items[a], items[b]); });
    bool sorted = true;
    for (size_t i = 0; i < order_.size() && sorted; ++i) sorted = order_[i] == firstItem + i;
    if (sorted) return;
    scratch_.clear();
    for (uint32_t idx : order_) scratch_.push_back(std::move(items[idx]));
    std::move(scratch_.begin(), scratch_.end(), first);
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

std::vector<Component*> RenderSystem::RaycastAll(Vec2 screen) const {
    std::vector<Component*> hits;
    for (auto it = raycast_.rbegin(); it != raycast_.rend(); ++it) {
        Component* c = it->target.Get();
        if (!c || !c->IsActiveAndEnabled() || (it->takesHits && !it->takesHits(*c))) continue;
        if (!it->clip.Contains(screen) || !InsideQuad(it->screenQuad, screen)) continue;
        hits.push_back(c);
    }
    return hits;
}

Component* RenderSystem::Raycast(Vec2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
