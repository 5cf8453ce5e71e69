/*
 * Keeps the world's enabled colliders and answers overlap and cast queries, passes mouse presses
 * to listeners and reports contacts between colliders. Queries and the contact step first call
 * Refresh, which brings the entries (shape, layer, listener flag) and the grid of cells up to
 * date. Overlap queries and contacts take candidates from the grid and then test the exact shapes,
 * while casts walk all entries. Grid lists and stamps refer to entries by index, so those three
 * are rebuilt together when colliders come or go. Results are ordered with instance ids as
 * tie-break, which keeps them independent of the order of registration.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/render/Camera.h"
#include "engine/physics/ColliderHighlight.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Layer names are shared by all worlds in the process, so each access takes this lock.
std::mutex g_layerMutex;
std::map<int, std::string>& LayerNames() {
    static std::map<int, std::string> names{{0, "Default"}, {2, "Ignore Raycast"}, {5, "UI"}};
    return names;
}

// The cast to unsigned keeps a negative y out of the upper half: (1,-1) becomes 0x1FFFFFFFF, with
// x still readable as 1.
int64_t CellKey(int x, int y) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y); }

template <class L, class F>
void Dispatch(GameObject& o, F&& f) {
    // Goes by index and reads the size anew each round, because a listener may add components and
    // so move the list's storage.
    for (size_t i = 0; i < o.Components().size(); ++i) {
        Component* c = o.Components()[i].get();
        if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
        if (auto* l = dynamic_cast<L*>(c)) f(*l);
    }
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {
    systems_.push_back(world.AddSystem(FramePhase::FixedUpdate, [this] { Step(); }));
    systems_.push_back(world.AddSystem(FramePhase::Update, [this] { ReadPointer(); }));
}

// Colliders can outlive this module, so their slots are cleared to mark them as unregistered.
Physics2D::~Physics2D() {
    for (Collider2D* c : colliders_)
        if (c) c->slot_ = -1;
}

Physics2D& Physics2D::Get() { return World::Current().Module<Physics2D>(); }

void Physics2D::SetLayerName(int layer, std::string name) {
    std::lock_guard lock(g_layerMutex);
    LayerNames()[layer] = std::move(name);
}

int Physics2D::NameToLayer(std::string_view name) {
    std::lock_guard lock(g_layerMutex);
    // The map runs in ascending order, so the lowest layer wins when two share a name. An unknown
    // name gives -1.
    for (auto& [layer, n] : LayerNames())
        if (n == name) return layer;
    return -1;
}

uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) mask |= LayerBit(NameToLayer(n));
    return mask;
}

void Physics2D::Add(Collider2D* c) {
    // A slot of 0 or more means the collider is already listed, so a repeated Add cannot enter it
    // twice.
    if (c->slot_ >= 0) return;
    c->slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
    listChanged_ = true;
}

void Physics2D::Remove(Collider2D* c) {
    if (c->slot_ < 0) return;
    // Swap-remove keeps the list dense; order comes from instance ids, not from the list.
    int slot = c->slot_;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    // Must come after the swap: when c is the last in the list, the swap writes c's own slot back.
    c->slot_ = -1;
    listChanged_ = true;
}

// Does its work at most once a frame unless a collider was added or removed or dirty_ is set. A
// collider that moves after that is seen at its old place until one of these happens.
void Physics2D::Refresh() {
    const uint64_t frame = world_.GetTime().FrameCount();
    if (!dirty_ && !listChanged_ && frame == refreshedFrame_) return;
    dirty_ = false;
    refreshedFrame_ = frame;
    // Most colliders stand still: with the same colliders as before, only those whose bounds
    // moved change cells, and the grid keeps its cell size (it sets only the speed of queries).
    if (!listChanged_) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            // Copied before EntryOf overwrites the shape, because the old bounds tell which cells
            // to leave.
            const Rect before = e.shape.bounds;
            EntryOf(*e.collider, e);
            if (e.shape.bounds != before) {
                ForEachCell(before, [&](int64_t key) {
                    std::vector<int>& list = grid_[key];
                    // The index is sure to be found, since cell_ has not changed since it was
                    // entered and the old bounds lead to the same cells.
                    list.erase(std::find(list.begin(), list.end(), static_cast<int>(i)));
                    // Empty lists are dropped so that the grid's size, which Candidates compares
                    // with, counts only cells in use.
                    if (list.empty()) grid_.erase(key);
                });
                ForEachCell(e.shape.bounds, [&](int64_t key) { grid_[key].push_back(static_cast<int>(i)); });
            }
        }
        return;
    }
    listChanged_ = false;
    entries_.clear();
    entries_.reserve(colliders_.size());
    // Sum of the longer sides: ten colliders 1 unit across give 10, and 2 * 10 / 10 makes cells of
    // 2. The lower limit of 0.05 keeps the cell size above zero when all colliders are points.
    float extent = 0;
    for (Collider2D* c : colliders_) {
        Entry e{c, {}, 0, c->InstanceId(), false};
        EntryOf(*c, e);
        extent += std::max(e.shape.bounds.width, e.shape.bounds.height);
        entries_.push_back(std::move(e));
    }
    // Sorted before the grid is filled, because the grid stores positions in this list. Step also
    // relies on a lower index meaning a lower id.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    // Cells about twice a typical collider keep each query to a few cells.
    cell_ = entries_.empty() ? 1.0f : std::max(0.05f, 2 * extent / entries_.size());
    grid_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        ForEachCell(entries_[i].shape.bounds, [&](int64_t key) { grid_[key].push_back(static_cast<int>(i)); });
    stamp_.assign(entries_.size(), 0);
    stampValue_ = 0;
}

void Physics2D::EntryOf(Collider2D& c, Entry& e) {
    GameObject& object = c.GetGameObject();
    // The components are searched for a listener only when the object's stamp has changed, as the
    // search costs a dynamic_cast for each.
    if (c.listenerStamp_ != object.TreeStamp()) {
        c.listenerStamp_ = object.TreeStamp();
        c.listens_ = false;
        // A disabled listener counts as well. Dispatch leaves it out when the call is made.
        for (const auto& component : object.Components())
            if (component->IsAlive() && dynamic_cast<Contact2DListener*>(component.get())) c.listens_ = true;
    }
    e.layerBit = Physics2D::LayerBit(object.Layer());
    e.listens = c.listens_;
    c.WorldShapeInto(e.shape);
}

template <class F>
void Physics2D::ForEachCell(const Rect& b, F&& f) const {
    // floor, not a plain cast, which rounds towards zero: with cells of 2, x=-0.5 belongs to cell
    // -1, and a cast would put it in cell 0.
    int x0 = static_cast<int>(std::floor(b.xMin() / cell_)), x1 = static_cast<int>(std::floor(b.xMax() / cell_));
    int y0 = static_cast<int>(std::floor(b.yMin() / cell_)), y1 = static_cast<int>(std::floor(b.yMax() / cell_));
    // A huge collider goes into a bounded number of cells; the rest is found by the wide list.
    if (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) > 256) {
        // One reserved key serves as the wide list. Bounds covering 16 by 16 cells are still
        // entered cell by cell, 17 by 16 go here.
        f(CellKey(INT32_MIN, INT32_MIN));
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) f(CellKey(x, y));
}

// Calls f once for each entry that shares a cell with the area. That is more than truly overlap,
// so f must do the exact test. f must not start another Candidates: the two would share one stamp
// value and entries could be visited twice.
template <class F>
void Physics2D::Candidates(const Rect& area, F&& f) {
    // A new value makes all old stamps stale without clearing them. Only when the counter wraps to
    // 0 are they reset, or old marks could match again.
    if (++stampValue_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stampValue_ = 1;
    }
    auto visit = [&](int64_t key) {
        auto it = grid_.find(key);
        if (it == grid_.end()) return;
        for (int i : it->second)
            if (stamp_[i] != stampValue_) {
                stamp_[i] = stampValue_;
                f(i);
            }
    };
    // Wide colliders are in no ordinary cell, so each query has to look here too.
    visit(CellKey(INT32_MIN, INT32_MIN));
    int x0 = static_cast<int>(std::floor(area.xMin() / cell_)), x1 = static_cast<int>(std::floor(area.xMax() / cell_));
    int y0 = static_cast<int>(std::floor(area.yMin() / cell_)), y1 = static_cast<int>(std::floor(area.yMax() / cell_));
    // When the area spans more cells than the grid holds, walking the grid is cheaper. This can
    // also yield entries far from the area.
    if (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<int64_t>(grid_.size())) {
        for (auto& [key, list] : grid_) visit(key);
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) visit(CellKey(x, y));
}

std::vector<Collider2D*> Physics2D::Overlaps(Vec2 center, float radius, uint32_t mask, bool firstOnly) {
    Refresh();
    struct Found {
        float key;
        uint64_t id;
        Collider2D* c;
    };
    std::vector<Found> found;
    Candidates({center.x - radius, center.y - radius, radius * 2, radius * 2}, [&](int i) {
        const Entry& e = entries_[i];
        if (!(e.layerBit & mask) || !e.collider->IsAlive()) return;
        // Radius 0 asks for the point itself, and Contains answers that without measuring a
        // distance for points outside.
        if (radius > 0 ? e.shape.Distance(center) > radius : !e.shape.Contains(center)) return;
        // The key is the distance to the middle of the bounds, not to the outline, so among
        // stacked colliders the one centred nearest the point comes first.
        found.push_back({Vec2::Distance(center, e.shape.bounds.center()), e.id, e.collider});
    });
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.key != b.key ? a.key < b.key : a.id < b.id; });
    std::vector<Collider2D*> out;
    for (auto& f : found) {
        out.push_back(f.c);
        if (firstOnly) break;
    }
    return out;
}

std::vector<RaycastHit2D> Physics2D::Casts(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t mask, bool firstOnly,
                                          const std::function<bool(const Collider2D&)>& keep) {
    Refresh();
    std::vector<std::pair<uint64_t, RaycastHit2D>> hits;
    float len = direction.Length();
    // A zero direction has no line to follow and hits nothing. Otherwise it is scaled to length 1,
    // so distances come out in world units whatever length was passed.
    if (len <= 0) return {};
    Vec2 dir = direction / len;
    const auto before = [](const std::pair<uint64_t, RaycastHit2D>& a, const std::pair<uint64_t, RaycastHit2D>& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    };
    // Rays are few per frame: every collider's bounds are checked before its outline.
    for (const Entry& e : entries_) {
        if (!(e.layerBit & mask) || !e.collider->IsAlive()) continue;
        if (keep && !keep(*e.collider)) continue;
        const Rect& b = e.shape.bounds;
        // Growing the bounds by the radius lets the swept circle be tested as a plain ray.
        Rect grown{b.x - radius, b.y - radius, b.width + 2 * radius, b.height + 2 * radius};
        // t0 to t1 is the stretch of the ray inside the bounds, narrowed by each axis in turn.
        // From x=0 along (1,0), bounds from 3 to 5 leave 3 to 5. With distance 2 the stretch would
        // run from 3 to 2, which is a miss.
        float t0 = 0, t1 = distance;
        bool miss = false;
        for (int axis = 0; axis < 2 && !miss; ++axis) {
            float o = axis ? origin.y : origin.x, d = axis ? dir.y : dir.x;
            float lo = axis ? grown.yMin() : grown.xMin(), hi = axis ? grown.yMax() : grown.xMax();
            // Running parallel to this axis's sides, the ray never enters or leaves between them,
            // so only the origin's place counts and the division by d is avoided.
            if (std::fabs(d) < 1e-12f) {
                miss = o < lo || o > hi;
                continue;
            }
            float a = (lo - o) / d, c = (hi - o) / d;
            // A ray heading towards lower values meets the far side first.
            if (a > c) std::swap(a, c);
            t0 = std::max(t0, a), t1 = std::min(t1, c);
            miss = t0 > t1;
        }
        if (miss) continue;
        if (auto h = e.shape.Cast(origin, dir, distance, radius)) {
            // For a swept circle the position is that of its centre at the hit, not the point of
            // touch.
            std::pair<uint64_t, RaycastHit2D> hit{e.id, RaycastHit2D{e.collider, origin + dir * h->distance, h->normal, h->distance}};
            // One answer wanted: the best so far is kept instead of sorting every hit.
            if (!firstOnly) hits.push_back(hit);
            else if (hits.empty()) hits.push_back(hit);
            else if (before(hit, hits[0])) hits[0] = hit;
        }
    }
    std::sort(hits.begin(), hits.end(), before);
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 p, uint32_t mask) {
    auto r = Overlaps(p, 0, mask, true);
    return r.empty() ? nullptr : r[0];
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, uint32_t mask) { return Overlaps(p, 0, mask, false); }
Collider2D* Physics2D::OverlapCircle(Vec2 c, float r, uint32_t mask) {
    // A negative radius becomes 0 and so a point query.
    auto v = Overlaps(c, std::max(r, 0.0f), mask, true);
    return v.empty() ? nullptr : v[0];
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 c, float r, uint32_t mask) {
    return Overlaps(c, std::max(r, 0.0f), mask, false);
}
RaycastHit2D Physics2D::Raycast(Vec2 o, Vec2 d, float dist, uint32_t mask) {
    auto v = Casts(o, 0, d, dist, mask, true);
    return v.empty() ? RaycastHit2D{} : v[0];
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 o, Vec2 d, float dist, uint32_t mask) {
    return Casts(o, 0, d, dist, mask, false);
}
RaycastHit2D Physics2D::CircleCast(Vec2 o, float r, Vec2 d, float dist, uint32_t mask) {
    auto v = Casts(o, std::max(r, 0.0f), d, dist, mask, true);
    return v.empty() ? RaycastHit2D{} : v[0];
}
std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 o, float r, Vec2 d, float dist, uint32_t mask) {
    return Casts(o, std::max(r, 0.0f), d, dist, mask, false);
}
RaycastHit2D Physics2D::CircleCastFirst(Vec2 o, float r, Vec2 d, float dist, uint32_t mask,
                                        const std::function<bool(const Collider2D&)>& keep) {
    auto v = Casts(o, std::max(r, 0.0f), d, dist, mask, true, keep);
    return v.empty() ? RaycastHit2D{} : v[0];
}

// --- Pointer ---

void Physics2D::PointerDown(Vec2 worldPoint) {
    Collider2D* hit = OverlapPoint(worldPoint);
    // Stored before the listeners run, since one of them may destroy the collider. A press on
    // empty space clears the earlier one.
    pressed_.Reset(hit);
    if (hit) Dispatch<Pointer2DListener>(hit->GetGameObject(), [](Pointer2DListener& l) { l.OnMouseDown(); });
}

void Physics2D::PointerUp(Vec2 worldPoint) {
    Collider2D* pressed = pressed_.Get();
    // Cleared before any listener is called, so one press is released only once.
    pressed_.Reset();
    if (!pressed) return;
    // Settled before OnMouseUp, whose listeners may move or disable the collider. One that was
    // disabled during the press gets no click.
    const bool over = pressed->IsActiveAndEnabled() && pressed->OverlapPoint(worldPoint);
    // OnMouseUp may destroy the object, so it is checked again before the second round of calls.
    Weak<GameObject> object(pressed->gameObject());
    Dispatch<Pointer2DListener>(*object, [](Pointer2DListener& l) { l.OnMouseUp(); });
    if (over && object)
        Dispatch<Pointer2DListener>(*object, [](Pointer2DListener& l) { l.OnMouseUpAsButton(); });
}

void Physics2D::ReadPointer() {
    Input* input = world_.FindModule<Input>();
    if (!input) return;
    const bool down = input->GetMouseButtonDown(0), up = input->GetMouseButtonUp(0);
    if (!down && !up) return;
    Camera* camera = Camera::Main(world_);
    if (!camera) return;
    Vec2 at = camera->ScreenToWorldPoint(input->MousePosition()).xy();
    // Press before release: when both fall in one frame, the release finds the collider just
    // pressed and the click counts.
    if (down) PointerDown(at);
    if (up) PointerUp(at);
}

// --- Contacts ---

void Physics2D::Step() {
    // Several fixed steps can run in one frame, so the once-a-frame rule of Refresh must be
    // overridden to see what moved between them.
    dirty_ = true;
    Refresh();
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, Contact>> now;
    // A contact nobody hears is not tracked (a listener added during an overlap hears it
    // begin), so only listeners search for partners; most colliders are for picking alone.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].listens) continue;
        Candidates(entries_[i].shape.bounds, [&](int found) {
            const size_t j = static_cast<size_t>(found);
            // A pair of two listeners is taken once, from the first of them.
            if (j == i || (j < i && entries_[j].listens)) return;
            // The lower index comes first, so a pair has the same key in every step, whichever of
            // the two found it.
            const Entry& a = entries_[std::min(i, j)];
            const Entry& b = entries_[std::max(i, j)];
            // Colliders of one object do not touch each other.
            if (a.collider->gameObject() == b.collider->gameObject()) return;
            if (!a.shape.Overlaps(b.shape)) return;
            now.push_back({{a.id, b.id}, Contact{a.collider, b.collider, a.collider->isTrigger || b.collider->isTrigger}});
        });
    }
    // Both passes below walk two lists side by side and need them in pair order.
    std::sort(now.begin(), now.end(), [](auto& x, auto& y) { return x.first < y.first; });

    // Listeners are called only after the search is over, so they may add, remove or query
    // colliders although that can rebuild entries_. The contact's handles are read again here
    // because an earlier listener may have destroyed either collider. In that case nothing is
    // sent, not even an exit.
    auto call = [](Contact& c, int phase) {
        Collider2D* a = c.a.Get();
        Collider2D* b = c.b.Get();
        if (!a || !b) return;
        auto send = [&](Collider2D& self, Collider2D& other) {
            // Checked before each listener, since the one before it may have destroyed the other
            // collider.
            Weak<Collider2D> otherAlive(&other);
            Dispatch<Contact2DListener>(self.GetGameObject(), [&](Contact2DListener& l) {
                Collider2D* o = otherAlive.Get();
                if (!o) return;
                if (c.trigger) {
                    if (phase == 0) l.OnTriggerEnter2D(*o);
                    else if (phase == 1) l.OnTriggerStay2D(*o);
                    else l.OnTriggerExit2D(*o);
                } else {
                    if (phase == 0) l.OnCollisionEnter2D(*o);
                    else if (phase == 1) l.OnCollisionStay2D(*o);
                    else l.OnCollisionExit2D(*o);
                }
            });
        };
        send(*a, *b);
        if (c.a.Get() && c.b.Get()) send(*b, *a);
    };

    std::vector<std::pair<std::pair<uint64_t, uint64_t>, Contact>> before;
    before.swap(contacts_);
    // Stored before the first call, so the next step compares with this step's pairs whatever the
    // listeners do.
    contacts_ = now;
    // Exits first, then enters and stays, each in pair order.
    size_t k = 0;
    // k only moves forward, as both lists are sorted. With pairs 1 and 2 before and 2 and 3 now,
    // pair 1 exits here, then the second pass sends a stay for 2 and an enter for 3.
    for (auto& old : before) {
        while (k < now.size() && now[k].first < old.first) ++k;
        if (k < now.size() && now[k].first == old.first) continue;
        call(old.second, 2);
    }
    // Starts over, because k now walks the earlier list instead of the current one.
    k = 0;
    for (auto& cur : now) {
        while (k < before.size() && before[k].first < cur.first) ++k;
        bool stays = k < before.size() && before[k].first == cur.first;
        call(cur.second, stays ? 1 : 0);
    }
}

// The names are given as strings apart from the members, so renaming a member in the code leaves
// its registered name as it was.
void RegisterPhysics2DComponents() {
    auto& r = ComponentRegistry::Global();
    r.Register<Collider2D>("Collider2D").Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
    r.Register<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
    r.Register<CircleCollider2D>("CircleCollider2D").Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
    r.Register<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Field("paths", &PolygonCollider2D::paths)
        .Field("unionOfPaths", &PolygonCollider2D::unionOfPaths);
    r.Register<ColliderHighlight>("ColliderHighlight").Field("highlight", &ColliderHighlight::highlight);
}

}  // namespace engine
