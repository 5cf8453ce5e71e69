/*
 * Applies a skin to the background and handle images, skipping a missing image and ignoring a null
 * skin.
 */
#include "ui/Scrollbar.h"

#include "ui/Image.h"
#include "ui/ScrollbarSkin.h"

namespace Root {

void Scrollbar::UISkin(const ScrollbarSkin* skin) {
    if (!skin || !IsAlive()) return;
    if (Image* image = background.Get()) image->UISkin(&skin->background);
    if (Image* image = handle.Get()) image->UISkin(&skin->handle);
}

}  // namespace Root
