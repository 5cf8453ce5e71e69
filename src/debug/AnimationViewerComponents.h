#pragma once

namespace Root {

// The animation viewer's scene types: the viewer, its strips and their previews.
void RegisterAnimationViewerComponents();

}  // namespace Root
