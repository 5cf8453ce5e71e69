#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

// The layout of one canvas, kept between frames. A pass runs widths bottom-up then
// top-down, then heights the same way (so wrapped text knows its width). The node list is rebuilt when the world's
// hierarchy changes; a pass runs only after a rebuild, a rectangle change or a change in
// what a node reports as its sizes (text, layout element settings). A tree without layout
// groups or content size fitters costs nothing per frame.
class LayoutTree {
public:
    LayoutTree();
    ~LayoutTree();
    LayoutTree(const LayoutTree&) = delete;
    LayoutTree& operator=(const LayoutTree&) = delete;

    void Update(RectTransform& root);
    // Passes that did lay out, since this tree was made.
    uint64_t Passes() const { return passes_; }

private:
    struct Node;
    void Rebuild(RectTransform& root);
    int Add(RectTransform& rt);
    bool SourcesChanged() const;
    void Pass();
    void Remember();

    std::vector<Node> nodes_;
    RectTransform* root_ = nullptr;
    uint64_t treeGeneration_ = 0, rectStamp_ = 0;
    bool built_ = false, anyController_ = false;
    uint64_t passes_ = 0;
};

}  // namespace engine
