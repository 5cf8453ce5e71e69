#include "ui/ROOT_FixedScrollRect.h"

#include "engine/ui/Slider.h"

namespace Root {

void ROOT_FixedScrollRect::FixHandles() {
    if (engine::Scrollbar* bar = verticalScrollbar.Get()) bar->SetSize(handleSize);
    if (engine::Scrollbar* bar = horizontalScrollbar.Get()) bar->SetSize(handleSize);
}

void ROOT_FixedScrollRect::LateUpdate() {
    // The base sizes the handles to the content; ours win by running after it.
    engine::ScrollRect::LateUpdate();
    FixHandles();
}

void ROOT_FixedScrollRect::OnFieldsLoaded() {
    engine::ScrollRect::OnFieldsLoaded();
    FixHandles();
}

}  // namespace Root
