#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Watched.h"
#include "engine/core/Weak.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class RectTransform;

// Gives sizes to layout groups and size fitters; a negative value has no say.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
    // Higher priority wins over the others' values on the same object.
    virtual int LayoutPriority() const { return 0; }
    // Moves whenever the sizes above may have changed, other than through the source's own
    // rectangle (which a kept layout watches itself): a kept layout compares it between
    // passes instead of measuring the source again.
    virtual uint64_t SizesStamp() const = 0;
};

// A stamp that moves whenever the key it is handed differs from the last one: how a source
// whose settings are plain fields gives its SizesStamp.
template <class Key>
class KeyStamp {
public:
    uint64_t For(const Key& key) {
        if (stamp_ == 0 || !(key == key_)) {
            key_ = key;
            ++stamp_;
        }
        return stamp_;
    }

private:
    Key key_{};
    uint64_t stamp_ = 0;
};

// Kind bits of the UI's types (Component::KindBits), for the canvas walk and the layout
// (kUiLayoutController: layout groups and content size fitters).
enum UiKind : uint32_t {
    kUiGraphic = 1u << 0,
    kUiCanvasGroup = 1u << 1,
    kUiRectMask = 1u << 2,
    kUiCanvas = 1u << 3,
    kUiLayoutController = 1u << 4
};

// Whether pointer hits stop at a UI part (a graphic's raycastTarget, a group's
// blocksRaycasts) changes which parts a canvas plans as hit targets: a write that changes it
// is a change of the part's tree, so the plan is made again once per change, not read per frame.
void TouchTreeOf(Component& part);
using HitSwitch = Watched<bool, Component, &TouchTreeOf>;

// Base of UI parts that draw in a canvas: a colour, a state tint that selectables set, and
// whether pointer hits stop at it.
class Graphic : public Component {
public:
    Graphic() { AddKindBits(kUiGraphic); }

    Color color = Color::White();
    HitSwitch raycastTarget{*this, true};
    // A UI object where hits pass through to what lies beneath (read at hit time, so it is where
    // that object is now), so a cover can leave one part of the screen reachable; none: no hole.
    Weak<GameObject> passThrough;

    RectTransform* Rect() const;
    Canvas* GetCanvas() const;
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color StateTint() const { return stateTint_; }
    // The colour drawn: color times the state tint.
    Color DrawColor() const;

    // Adds the graphic's items; the context's matrix is the rectangle's local-to-world.
    virtual void Populate(DrawContext& context, const engine::Rect& rect) = 0;
    // What Populate reads in a frame nobody sees (the context draws nothing), the same for
    // every graphic of a type: the canvas works out only that, unless the graphic takes hits.
    // By default the rectangle and the matrix, as in a drawn frame.
    enum UnseenReads : uint8_t { kUnseenReadsRect = 1u << 0, kUnseenReadsMatrix = 1u << 1 };
    virtual uint8_t ReadsWhenUnseen() const { return kUnseenReadsRect | kUnseenReadsMatrix; }
    // What Populate does unseen, as a plain function the canvas keeps with its plan, so such
    // a frame calls it without reading the graphic's type. By default Populate itself; a type
    // whose unseen work is simpler gives its own, and a type below it that changes Populate
    // gives its own again.
    using UnseenWork = void (*)(Graphic&, DrawContext&, const engine::Rect&);
    virtual UnseenWork WorkWhenUnseen() const;
    // Whether pointer hits at that screen point stop at this graphic.
    bool TakesHitAt(Vec2 screen) const;
    // Whether a screen hit at this local point counts (images may refine it).
    virtual bool HitsLocal(Vec2 /*local*/) const { return true; }

private:
    Color stateTint_ = Color::White();
};

}  // namespace engine
