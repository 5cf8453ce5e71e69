#include "engine/ui/LayoutNow.h"

#include "engine/ui/LayoutTree.h"

namespace engine {

void LayoutNow(RectTransform& root) {
    // A fresh tree always runs its first pass.
    LayoutTree tree;
    tree.Update(root);
}

}  // namespace engine
