/*
 * Sizes and places UI rectangles under layout groups and size fitters. LayoutTree flattens the
 * objects under a root into a node list, parents before children; a pass walks it backwards to
 * gather sizes and forwards to apply them, first for widths, then for heights. Update is the entry
 * point: it rebuilds the list after a change in the subtree, and runs a pass when settings,
 * reported sizes or rectangles differ from what Remember kept. Groups total their children in
 * Calculate and place them in Apply, in that order on each axis, since a linear group's Apply
 * reads the totals.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/ui/LayoutTree.h"

namespace engine {

// Takes four numbers in the order left, right, top, bottom, or an object naming some of the sides,
// where the sides not named keep their values. An unknown key or a value that is no number fails
// the read, though sides read before the failure stay written.
bool FieldCodec<RectOffset>::Read(const nlohmann::json& j, RectOffset& v, LoadContext& ctx) {
    auto num = [](const nlohmann::json& x, float& out) { return JsonReader::ToFloat(x, out); };
    if (j.is_array() && j.size() == 4 && num(j[0], v.left) && num(j[1], v.right) && num(j[2], v.top) && num(j[3], v.bottom))
        return true;
    if (j.is_object()) {
        bool ok = true;
        for (auto& [k, x] : j.items()) {
            float* f = k == "left" ? &v.left : k == "right" ? &v.right : k == "top" ? &v.top : k == "bottom" ? &v.bottom : nullptr;
            // The old ok comes last, so the keys after a bad one are still read.
            ok = f && num(x, *f) && ok;
        }
        if (ok) return true;
    }
    ctx.Error("expects padding [left, right, top, bottom], got " + JsonFile::Preview(j));
    return false;
}

namespace {

// What an object asks for on one axis, with the negative answers of its sources already dropped.
struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
};

// Takes minimum, preferred and flexible size each from the source of highest priority that
// answers; a negative answer means no opinion, and equal priorities give the larger value.
// Preferred sizes of 50 at priority 1 and 80 at priority 0 give 50, but 80 if the first answers
// -1. Without any answer the size is zero.
Sizes SizesOf(const std::vector<LayoutSource*>& sources, int axis) {
    if (sources.size() == 1) {  // the usual case, asked every frame: no priorities to weigh
        const LayoutSource& s = *sources.front();
        float m = s.MinSize(axis), p = s.PreferredSize(axis), f = s.FlexibleSize(axis);
        m = m < 0 ? 0 : m;
        p = p < 0 ? 0 : p;
        f = f < 0 ? 0 : f;
        return {m, std::max(m, p), f};
    }
    float v[3] = {0, 0, 0};
    // Each of the three picks its own winner, so the minimum may come from one source and the
    // preferred size from another.
    for (int which = 0; which < 3; ++which) {
        int best = std::numeric_limits<int>::min();
        float value = 0;
        bool any = false;
        for (LayoutSource* s : sources) {
            float x = which == 0 ? s->MinSize(axis) : which == 1 ? s->PreferredSize(axis) : s->FlexibleSize(axis);
            if (x < 0) continue;
            int p = s->LayoutPriority();
            if (!any || p > best) {
                best = p;
                value = x;
                any = true;
            } else if (p == best) {
                value = std::max(value, x);
            }
        }
        v[which] = value;
    }
    // The preferred size is raised to the minimum, as in the short path, so later steps can
    // interpolate from one up to the other.
    return {v[0], std::max(v[0], v[1]), v[2]};
}

// The pointers are borrowed from the object's components, and disabled components have no say.
std::vector<LayoutSource*> SourcesOf(const GameObject& o) {
    std::vector<LayoutSource*> out;
    for (auto& c : o.Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (auto* s = dynamic_cast<LayoutSource*>(c.get())) out.push_back(s);
    }
    return out;
}

// Whether any layout group or size fitter, in any state, is on the object or below it.
bool MayHoldController(const GameObject& o) {
    for (auto& c : o.Components())
        if (c->KindBits() & kUiLayoutController) return true;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (MayHoldController(*o.Child(i))) return true;
    return false;
}

bool IgnoresLayout(const GameObject& o) {
    for (LayoutElement* e : o.GetComponents<LayoutElement>())
        if (e->Enabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace

// One object in the flattened tree. Children are indices, since nodes_ may move its elements while
// Add is still growing it. Sizes and items are indexed by axis, 0 for width and 1 for height.
struct LayoutTree::Node {
    RectTransform* rect;
    std::vector<LayoutSource*> sources;
    std::vector<LayoutSource*> leafSources;  // all but the group, whose sizes come from a pass
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    bool ignore = false;
    std::vector<int> children;  // node indices of direct UI children taking part in layout
    std::vector<LayoutChild> items;  // the same children as the group sees them
    Sizes sizes[2];
    Sizes leafSizes[2];  // as of the last pass, kept only where read
    // Whether a pass reads its sizes: a group places it, or its own fitter sizes it. Whatever
    // the others report changes nothing, so they are not asked between passes.
    bool read = false;
    RectState rectState;  // as the last pass left it
};

// The group, the fitter or both of one node, with the settings the last pass used. Either pointer
// may be null. Keep stores the settings and Unchanged compares them, so a setting changed directly
// in a field is noticed without a notification.
struct LayoutTree::Controller {
    const LayoutGroup* group;
    const ContentSizeFitter* fitter;
    LayoutGroupSettings settings;
    ContentSizeFitter::FitMode horizontalFit, verticalFit;

    bool Unchanged() const {
        return (!group || group->SettingsAre(settings)) &&
               (!fitter || (fitter->horizontalFit == horizontalFit && fitter->verticalFit == verticalFit));
    }
    void Keep() {
        if (group) group->KeepSettings(settings);
        if (fitter) {
            horizontalFit = fitter->horizontalFit;
            verticalFit = fitter->verticalFit;
        }
    }
};

LayoutTree::LayoutTree() = default;
LayoutTree::~LayoutTree() = default;

namespace {
// Counts disabled groups and fitters too, unlike the search for the active group in Add.
bool HoldsControllerItself(const GameObject& o) {
    for (auto& c : o.Components())
        if (c->KindBits() & kUiLayoutController) return true;
    return false;
}
}  // namespace

// A subtree with no group or fitter that no group places can change no layout: it is left
// out (its sources are not even looked up), so a rebuild and a rectangle check cost only what
// a layout reads. Null when the subtree was left out.
int LayoutTree::Add(RectTransform& rt, bool placed) {
    // The node's place is taken before the children are added, which puts parents before children
    // in the list. The recursion can move the vector's storage, so the node is filled in a local
    // and stored at the end.
    int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    GameObject& o = rt.GetGameObject();
    const bool controls = HoldsControllerItself(o);
    // Only a group places the children; its kind is known once the sources are.
    LayoutGroup* group = nullptr;
    if (controls)
        for (auto& c : o.Components())
            if (c->IsAlive() && c->Enabled() && (c->KindBits() & kUiLayoutController))
                if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) group = g;
    Node n;
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        GameObject* child = o.Child(i);
        // A hidden object gets no node, so it takes no space in its group.
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        RectTransform* crt = child->GetRectTransform();
        if (!crt) continue;
        // Outside a group, a child found empty of controllers by the last rebuild is skipped with
        // its whole subtree, provided both its life and its tree stamp still match.
        if (!group) {
            auto it = leftOut_.find(child);
            if (it != leftOut_.end() && it->second.stamp == child->TreeStamp() && it->second.life == child->Life()) {
                // Carried over by hand, because Rebuild keeps just the entries met this time.
                leftOutNext_.insert(*it);
                continue;
            }
        }
        int ci = Add(*crt, group != nullptr);
        if (ci < 0 && !group) leftOutNext_[child] = {child->Life(), child->TreeStamp()};
        // An ignored child keeps its node, so groups inside it are still laid out, but its parent
        // neither counts nor places it.
        if (ci >= 0 && !nodes_[static_cast<size_t>(ci)].ignore) n.children.push_back(ci);
    }
    // The list holding nothing past this index means no descendant was kept either.
    if (!placed && !controls && nodes_.size() == static_cast<size_t>(index) + 1) {
        nodes_.pop_back();
        return -1;
    }
    n.rect = &rt;
    n.sources = SourcesOf(o);
    // The group goes apart from the other sources: its sizes are results of a pass, and measuring
    // them between passes would tell nothing new.
    for (auto* s : n.sources) {
        if (auto* g = dynamic_cast<LayoutGroup*>(s)) n.group = g;
        else n.leafSources.push_back(s);
    }
    if (controls)
        if (auto* f = o.GetComponent<ContentSizeFitter>(); f && f->Enabled()) n.fitter = f;
    n.ignore = IgnoresLayout(o);
    anyController_ = anyController_ || n.group || n.fitter;
    // Items run parallel to children, which lets Pass fill them by the same index.
    n.items.reserve(n.children.size());
    for (int ci : n.children) n.items.push_back({nodes_[static_cast<size_t>(ci)].rect, {0, 0}, {0, 0}, {0, 0}});
    // The children are complete and stored by now, so the mark lands on their final nodes. This
    // node gets its own mark the same way, when its parent reaches this step.
    if (n.group)
        for (int ci : n.children) nodes_[static_cast<size_t>(ci)].read = true;
    n.read = n.read || n.fitter;
    nodes_[static_cast<size_t>(index)] = std::move(n);
    return index;
}

void LayoutTree::Rebuild(RectTransform& root) {
    nodes_.clear();
    anyController_ = false;
    root_ = &root;
    leftOutNext_.clear();
    // Adding the root as placed gives it a node in any case, at index 0.
    Add(root, true);
    // Entries for children not met in this rebuild are dropped with the old table.
    leftOut_.swap(leftOutNext_);
    leftOutNext_.clear();
    watched_.clear();
    watchedSources_.clear();
    controllers_.clear();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        const int index = static_cast<int>(i);
        // The sources of all watched nodes lie in one array, each node holding a range with an
        // open end: nodes with 2 and 1 sources get 0 to 2 and 2 to 3.
        if (n.read && !n.leafSources.empty()) {
            const auto begin = static_cast<uint32_t>(watchedSources_.size());
            watchedSources_.insert(watchedSources_.end(), n.leafSources.begin(), n.leafSources.end());
            watched_.push_back({index, begin, static_cast<uint32_t>(watchedSources_.size()), 0});
        }
        // The settings start out empty; Update runs a pass after each rebuild, and Remember fills
        // them in.
        if (n.group || n.fitter) controllers_.push_back({n.group, n.fitter, {}, {}, {}});
    }
    built_ = true;
}

namespace {
// The sum serves just to be compared with an earlier one, so it may wrap around.
uint64_t StampOf(const LayoutSource* const* begin, const LayoutSource* const* end) {
    uint64_t sum = 0;
    for (; begin != end; ++begin) sum += (*begin)->SizesStamp();
    return sum;
}

bool SameSizes(const Sizes& a, const Sizes& b) { return a.min == b.min && a.preferred == b.preferred && a.flexible == b.flexible; }
}  // namespace

// Compares settings first, as the cheapest test, then the reported sizes. With measureAll set,
// sources are measured even where their stamps stand still, which a font change needs. It stops at
// the first difference; the stamps not reached are renewed by Remember after the pass.
bool LayoutTree::SourcesChanged(bool measureAll) {
    for (const Controller& c : controllers_)
        if (!c.Unchanged()) return true;
    // A source whose stamp stands still reports what it did: only the others are measured, and
    // a pass runs only when what they report now differs (a counter's digits of one width).
    const LayoutSource* const* sources = watchedSources_.data();
    for (Watched& w : watched_) {
        const uint64_t stamp = StampOf(sources + w.begin, sources + w.end);
        if (stamp == w.stamp && !measureAll) continue;
        // Kept even if the sizes prove equal, so the same change is not measured again next frame.
        w.stamp = stamp;
        const Node& n = nodes_[static_cast<size_t>(w.node)];
        for (int axis = 0; axis < 2; ++axis)
            if (!SameSizes(SizesOf(n.leafSources, axis), n.leafSizes[axis])) return true;
    }
    return false;
}

namespace {
LayoutTree::RectState StateOf(const RectTransform& r) {
    return {r.AnchorMin(), r.AnchorMax(), r.Pivot(), r.SizeDelta(), r.AnchoredPosition()};
}
}  // namespace

// Remember took the states after the pass had written them, so a difference here comes from
// outside the layout.
bool LayoutTree::RectsChanged() const {
    // The root's size may follow a parent outside the tree; every other size follows nodes.
    if (root_->GetRect() != rootRect_) return true;
    for (const Node& n : nodes_)
        if (!(StateOf(*n.rect) == n.rectState)) return true;
    return false;
}

void LayoutTree::Pass() {
    for (Node& n : nodes_) n.sizes[0] = n.sizes[1] = Sizes{};  // groups see only this pass's sizes
    // Widths are applied before heights are asked for, because a height can depend on the width: a
    // grid counts the columns that fit its rectangle to find its rows.
    for (int axis = 0; axis < 2; ++axis) {
        // Children have higher indices than their parent, so going backwards their sizes are ready
        // when the parent's group totals them.
        for (size_t i = nodes_.size(); i-- > 0;) {
            Node& n = nodes_[i];
            if (n.group) {
                for (size_t k = 0; k < n.children.size(); ++k) {
                    const Node& c = nodes_[static_cast<size_t>(n.children[k])];
                    LayoutChild& item = n.items[k];
                    for (int a = 0; a < 2; ++a) {
                        item.min[a] = c.sizes[a].min;
                        item.preferred[a] = c.sizes[a].preferred;
                        item.flexible[a] = c.sizes[a].flexible;
                    }
                }
                // Must run before SizesOf below, since the group is itself among the node's
                // sources and reports these totals.
                n.group->Calculate(axis, n.items);
            }
            // Only a parent group or the node's own fitter reads its sizes: the rest ask nothing.
            if (n.read) n.sizes[axis] = SizesOf(n.sources, axis);
        }
        // Going forwards, a parent sizes its children before their own groups divide that space.
        for (Node& n : nodes_) {
            // The fitter comes before the node's own group, which reads the rectangle the fitter
            // has just sized.
            if (n.fitter) {
                auto fit = axis == 0 ? n.fitter->horizontalFit : n.fitter->verticalFit;
                if (fit != ContentSizeFitter::FitMode::Unconstrained) {
                    const Sizes& s = n.sizes[axis];
                    n.rect->SetSizeWithCurrentAnchors(axis, fit == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
                }
            }
            if (n.group) n.group->Apply(axis, n.items);
        }
    }
    ++passes_;
}

// Must follow Pass: a state taken earlier would make the pass's own writes look like a change in
// the next frame, and lay everything out again.
void LayoutTree::Remember() {
    const LayoutSource* const* sources = watchedSources_.data();
    for (Watched& w : watched_) {
        Node& n = nodes_[static_cast<size_t>(w.node)];
        for (int axis = 0; axis < 2; ++axis) n.leafSizes[axis] = SizesOf(n.leafSources, axis);
        w.stamp = StampOf(sources + w.begin, sources + w.end);
    }
    for (Controller& c : controllers_) c.Keep();
    for (Node& n : nodes_) n.rectState = StateOf(*n.rect);
    World& world = root_->GetGameObject().GetWorld();
    // Read after all the writes of the pass, so that they are covered by the stamp.
    rectStamp_ = world.RectStamp();
    fontGeneration_ = FontLibrary::Of(world).Generation();
    rootRect_ = root_->GetRect();
}

void LayoutTree::Update(RectTransform& root) {
    World& world = root.GetGameObject().GetWorld();
    bool dirty = false;
    // Only a change inside this canvas's subtree can change its nodes.
    const uint64_t treeStamp = root.GetGameObject().TreeStamp();
    if (!built_ || root_ != &root || treeStamp != treeGeneration_) {
        // Stored before the early return below, or the same change would have the subtree searched
        // again every frame.
        treeGeneration_ = treeStamp;
        // A tree without groups or fitters is never laid out, so after a change that brought
        // none (an object shown or hidden) its node list, unused, is not built again.
        if (built_ && root_ == &root && !anyController_ && !MayHoldController(root.GetGameObject())) return;
        Rebuild(root);
        dirty = true;
    }
    if (!anyController_) return;
    // Rectangles elsewhere in the world move every frame; only this tree's own count. A new
    // meaning of font names (the language's font) may resize every text.
    const uint64_t fonts = FontLibrary::Of(world).Generation();
    const bool fontsChanged = fonts != fontGeneration_;
    fontGeneration_ = fonts;
    // The tests run from cheap to dear and stop at the first that holds. The world's stamp stands
    // for all rectangles, so just when it has moved are this tree's own compared.
    dirty = dirty || (world.RectStamp() != rectStamp_ && RectsChanged()) || SourcesChanged(fontsChanged);
    if (!dirty) {
        // Only rectangles elsewhere moved; taking the new stamp saves comparing the nodes again
        // until the next move.
        rectStamp_ = world.RectStamp();
        return;
    }
    Pass();
    Remember();
}

// A size field added to this element belongs in this key too, or changing it would go unnoticed
// between passes.
uint64_t LayoutElement::SizesStamp() const {
    return stamp_.For({{minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight}});
}

// These three look the components up afresh, outside any LayoutTree, and give 0 for an object
// without sources. For a group they read the totals it last calculated.
float LayoutMinSize(const RectTransform& r, int axis) { return SizesOf(SourcesOf(r.GetGameObject()), axis).min; }
float LayoutPreferredSize(const RectTransform& r, int axis) { return SizesOf(SourcesOf(r.GetGameObject()), axis).preferred; }
float LayoutFlexibleSize(const RectTransform& r, int axis) { return SizesOf(SourcesOf(r.GetGameObject()), axis).flexible; }

// --- LayoutGroup ---

bool LayoutGroup::SettingsAre(const LayoutGroupSettings& kept) const {
    return padding == kept.padding && childAlignment == kept.childAlignment;
}

void LayoutGroup::KeepSettings(LayoutGroupSettings& into) const {
    into.padding = padding;
    into.childAlignment = childAlignment;
}

bool LinearLayoutGroup::SettingsAre(const LayoutGroupSettings& kept) const {
    return LayoutGroup::SettingsAre(kept) && spacing == kept.spacing && childControlWidth == kept.controlWidth &&
           childControlHeight == kept.controlHeight && childForceExpandWidth == kept.expandWidth &&
           childForceExpandHeight == kept.expandHeight;
}

void LinearLayoutGroup::KeepSettings(LayoutGroupSettings& into) const {
    LayoutGroup::KeepSettings(into);
    into.spacing = spacing;
    into.controlWidth = childControlWidth;
    into.controlHeight = childControlHeight;
    into.expandWidth = childForceExpandWidth;
    into.expandHeight = childForceExpandHeight;
}

// The grid's spacing goes into cellSpacing, apart from the spacing of linear groups, and its enums
// are kept as integers.
bool GridLayoutGroup::SettingsAre(const LayoutGroupSettings& kept) const {
    return LayoutGroup::SettingsAre(kept) && cellSize == kept.cellSize && spacing == kept.cellSpacing &&
           static_cast<int>(startCorner) == kept.startCorner && static_cast<int>(startAxis) == kept.startAxis &&
           static_cast<int>(constraint) == kept.constraint && constraintCount == kept.constraintCount;
}

void GridLayoutGroup::KeepSettings(LayoutGroupSettings& into) const {
    LayoutGroup::KeepSettings(into);
    into.cellSize = cellSize;
    into.cellSpacing = spacing;
    into.startCorner = static_cast<int>(startCorner);
    into.startAxis = static_cast<int>(startAxis);
    into.constraint = static_cast<int>(constraint);
    into.constraintCount = constraintCount;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Gives the near edge of the content, padding included; callers pass their size without padding.
// With 100 available, padding 10 on both sides and 40 required, 40 are spare, and centred content
// starts at 10 + 20 = 30. Content too large makes the spare space negative, which moves a centred
// start towards or past the near edge.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    auto* rt = GetGameObject().GetRectTransform();
    float available = rt ? (axis == 0 ? rt->Size().x : rt->Size().y) : 0;
    float required = requiredWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

// A negative flexible size passes through unchanged as no opinion; the grid uses this.
void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = std::max(min, preferred);
    totalFlexible_[axis] = flexible;
}

// The size is written first because the overload below reads it to find the pivot. It is the true
// size once that overload has brought the two anchors together.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vec2 sd = child.SizeDelta();
    if (axis == 0) sd.x = size;
    else sd.y = size;
    child.SetSizeDelta(sd);
    SetChildAlongAxis(child, axis, pos);
}

// Anchors the child to the group's top-left corner and puts its near edge at pos.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    Vec2 amin = child.AnchorMin(), amax = child.AnchorMax(), ap = child.AnchoredPosition();
    Vec2 size = child.SizeDelta(), pivot = child.Pivot();
    // The anchored position is that of the pivot, so the near edge is shifted by the pivot's share
    // of the size: pos 10, width 40 and pivot 0.5 give x = 30. Downwards the sign turns, as y
    // grows upwards: pos 10, height 20 and pivot 0.5 give y = -20.
    if (axis == 0) {
        amin.x = amax.x = 0;
        ap.x = pos + size.x * pivot.x;
    } else {
        amin.y = amax.y = 1;
        ap.y = -pos - size.y * (1 - pivot.y);
    }
    child.SetAnchorMin(amin);
    child.SetAnchorMax(amax);
    child.SetAnchoredPosition(ap);
}

// --- Horizontal and vertical ---

void LinearLayoutGroup::ChildSizes(const LayoutChild& c, int axis, float& min, float& pref, float& flex) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred, whatever its sources report.
    if (!control) {
        min = axis == 0 ? c.rect->SizeDelta().x : c.rect->SizeDelta().y;
        pref = min;
        flex = 0;
    } else {
        min = c.min[axis];
        pref = c.preferred[axis];
        flex = c.flexible[axis];
    }
    // Expanding gives at least one share of the surplus. An uncontrolled child keeps its size and
    // gets a larger slot instead.
    if (expand) flex = std::max(flex, 1.0f);
}

// Along the line sizes add up, across it the largest child counts. Three children preferring 50
// with spacing 10 and padding 20 in total make 20 + 180 - 10 = 190 along and 70 across.
void LinearLayoutGroup::Calculate(int axis, const std::vector<LayoutChild>& children) {
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // True for the width of a vertical group and the height of a horizontal one.
    const bool across = vertical_ != (axis == 1);  // this axis runs across the line of children
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    for (auto& c : children) {
        float min, pref, flex;
        ChildSizes(c, axis, min, pref, flex);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPref = std::max(pref + pad, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off again; without children
    // there is none to take.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    SetTotals(axis, totalMin, totalPref, totalFlex);
}

void LinearLayoutGroup::Apply(int axis, const std::vector<LayoutChild>& children) {
    auto* rt = GetGameObject().GetRectTransform();
    if (!rt) return;
    const float size = axis == 0 ? rt->Size().x : rt->Size().y;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    if (across) {
        const float inner = size - pad;
        for (auto& c : children) {
            float min, pref, flex;
            ChildSizes(c, axis, min, pref, flex);
            // A child with no flexible size stops at its preferred size, a flexible one fills the
            // inner space: with 100 inside, minimum 20 and preferred 60, that is 60 or 100.
            float required = Clamp(inner, min, flex > 0 ? size : pref);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c.rect, axis, start, required);
            } else {
                // The child keeps its size and is aligned in its slot: 40 in a slot of 100 moves
                // by 30 when centred.
                float own = axis == 0 ? c.rect->SizeDelta().x : c.rect->SizeDelta().y;
                SetChildAlongAxis(*c.rect, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    // Space beyond the preferred total is shared by flexible size, or, if no child is flexible,
    // left around the whole line by the alignment. With 300 for a preferred 200 and flexible sizes
    // 1 and 3, a share is 25 and the children gain 25 and 75.
    const float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // The padding is taken off because StartOffset adds it itself.
        if (totalFlexible_[axis] == 0) pos = StartOffset(axis, totalPreferred_[axis] - pad);
        else flexMultiplier = surplus / totalFlexible_[axis];
    }
    // With less than the preferred total, all children shrink by the same fraction: 150 between a
    // minimum of 100 and a preferred 200 gives 0.5. Equal totals skip the division by zero, and
    // either end serves then.
    float lerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        lerp = Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (auto& c : children) {
        float min, pref, flex;
        ChildSizes(c, axis, min, pref, flex);
        float childSize = Lerp(min, pref, lerp) + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*c.rect, axis, pos, childSize);
        } else {
            float own = axis == 0 ? c.rect->SizeDelta().x : c.rect->SizeDelta().y;
            SetChildAlongAxis(*c.rect, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing;
    }
}

// --- Grid ---

void GridLayoutGroup::Cells(size_t count, int& columns, int& rows) const {
    // The counts for width depend on the rectangle as it stands, so without a fixed count they are
    // right only for the size it has at the time of the call.
    auto* rt = GetGameObject().GetRectTransform();
    Vec2 size = rt ? rt->Size() : Vec2{};
    const int n = static_cast<int>(count);
    // At least 1, as it divides below.
    const int k = std::max(1, constraintCount);
    // A row of cells has one gap fewer than cells, so a gap is added to the space before dividing:
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps a
    // rounding error from losing a cell that just fits.
    auto fit = [](float space, float cell, float gap) {
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        columns = k;
        // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + k - 1) / k;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = k;
        columns = (n + k - 1) / k;
    } else if (startAxis == Axis::Horizontal) {
        // No more columns than children, so a short row is aligned by the cells it has: if 5 fit
        // and there are 2 children, there are 2 columns.
        columns = std::clamp(fit(size.x - padding.Horizontal(), cellSize.x, spacing.x), 1, std::max(1, n));
        rows = (n + columns - 1) / columns;
    } else {
        rows = std::clamp(fit(size.y - padding.Vertical(), cellSize.y, spacing.y), 1, std::max(1, n));
        columns = (n + rows - 1) / rows;
    }
    // An empty grid would come to zero rows or columns; it counts as one cell instead.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
}

void GridLayoutGroup::Calculate(int axis, const std::vector<LayoutChild>& children) {
    const int n = static_cast<int>(children.size());
    const int k = std::max(1, constraintCount);
    if (axis == 0) {
        // Without a fixed count the grid can shrink to one column and prefers a nearly square
        // shape: 7 children prefer 3 columns.
        int minCols = 1, prefCols = 1;
        if (constraint == Constraint::FixedColumnCount) minCols = prefCols = k;
        else if (constraint == Constraint::FixedRowCount) minCols = prefCols = (n + k - 1) / k;
        else prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        // Three columns of 100 with gaps of 10 and padding 20 in total take 20 + 330 - 10 = 340.
        auto width = [&](int cols) { return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x; };
        SetTotals(0, width(minCols), width(prefCols), -1);
    } else {
        // Cells reads the width applied earlier in the same pass, so the height fits the columns
        // really shown, and minimum and preferred are the same.
        int columns, rows;
        Cells(children.size(), columns, rows);
        float h = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
        SetTotals(1, h, h, -1);
    }
}

void GridLayoutGroup::Apply(int axis, const std::vector<LayoutChild>& children) {
    int columns, rows;
    Cells(children.size(), columns, rows);
    const int corner = static_cast<int>(startCorner);
    const float required = axis == 0 ? columns * cellSize.x + (columns - 1) * spacing.x : rows * cellSize.y + (rows - 1) * spacing.y;
    const float start = StartOffset(axis, required);
    for (size_t i = 0; i < children.size(); ++i) {
        int idx = static_cast<int>(i);
        // Cells fill along the start axis first: child 4 lands in column 1, row 1 with 3 columns
        // across, or in column 2, row 0 with 2 rows down.
        int x = startAxis == Axis::Horizontal ? idx % columns : idx / rows;
        int y = startAxis == Axis::Horizontal ? idx / columns : idx % rows;
        // Odd corners count columns from the right, and corners 2 and 3 count rows from the
        // bottom: of 3 columns, 0 becomes 2.
        if (corner % 2 == 1) x = columns - 1 - x;
        if (corner / 2 == 1) y = rows - 1 - y;
        // Children take the cell's size whatever they report, one axis in each call.
        if (axis == 0) SetChildAlongAxis(*children[i].rect, 0, start + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        else SetChildAlongAxis(*children[i].rect, 1, start + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine
