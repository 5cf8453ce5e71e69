#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class LayoutSource;
class RectTransform;
struct LifeToken;

// The layout of one canvas, kept between frames. A pass runs widths bottom-up then
// top-down, then heights the same way (so wrapped text knows its width). The node list is rebuilt when the
// canvas's own subtree changes (its root's TreeStamp); a pass runs only after a rebuild, a change of one of the tree's own
// rectangles, or a change in what a node reports as its sizes (text, sprite, layout element
// settings) where a group or fitter reads them. Between passes a node is measured again only
// when its sources' SizesStamps moved (or font names took another meaning), so an unchanged
// text costs a stamp's check. A tree without layout groups or content size fitters costs
// nothing per frame.
class LayoutTree {
public:
    LayoutTree();
    ~LayoutTree();
    LayoutTree(const LayoutTree&) = delete;
    LayoutTree& operator=(const LayoutTree&) = delete;

    void Update(RectTransform& root);
    // Passes that did lay out, since this tree was made.
    uint64_t Passes() const { return passes_; }

    // A rectangle's own fields, which with its parent's rectangle make its size and place.
    struct RectState {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        bool operator==(const RectState&) const = default;
    };

private:
    struct Node;
    void Rebuild(RectTransform& root);
    int Add(RectTransform& rt, bool placed);
    // Whether a group's or fitter's settings or what a watched source reports changed; a source
    // is measured only when its SizesStamp moved, or every one when measureAll.
    bool SourcesChanged(bool measureAll);
    bool RectsChanged() const;
    void Pass();
    void Remember();

    // Subtrees a rebuild left out (no group or fitter, none placed), as of their TreeStamps:
    // one that has not changed since is left out again without a walk. The life token tells
    // the object from a later one at the same address.
    struct LeftOut {
        std::shared_ptr<LifeToken> life;
        uint64_t stamp;
    };
    std::unordered_map<const GameObject*, LeftOut> leftOut_, leftOutNext_;
    std::vector<Node> nodes_;
    // What a frame without a change checks, kept apart from the nodes so that the check reads
    // only these lists and the components themselves. Watched: the nodes whose sizes a pass
    // reads and that have sources, each with its run of sources in watchedSources_.
    struct Watched {
        int node;
        uint32_t begin, end;
        // The sources' SizesStamps added up, as of their last measuring: stamps only grow,
        // so the sum moves whenever one of them does.
        uint64_t stamp;
    };
    std::vector<Watched> watched_;
    std::vector<const LayoutSource*> watchedSources_;
    // Nodes with a group or a fitter, with the settings the last pass read.
    struct Controller;
    std::vector<Controller> controllers_;
    RectTransform* root_ = nullptr;
    Rect rootRect_{};
    uint64_t treeGeneration_ = 0, rectStamp_ = 0, fontGeneration_ = 0;
    bool built_ = false, anyController_ = false;
    uint64_t passes_ = 0;
};

}  // namespace engine
