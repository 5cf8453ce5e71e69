#pragma once

namespace engine {

class RectTransform;

// Lays out root's subtree at once, from root's present rectangle, for code that reads the
// result before the canvas's own pass of the frame (a panel just shown). The canvas still lays
// itself out as usual; this leaves nothing behind.
void LayoutNow(RectTransform& root);

}  // namespace engine
