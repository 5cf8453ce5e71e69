/*
 * Copies the look of the Scrollbar on the same object into the game skin, once for each listed
 * skin type. Init does so when a game skin is present.
 */
#include "ui/ScrollbarSkinTemplate.h"

#include "engine/core/GameObject.h"

#include "ui/ImageSkinTemplate.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/Scrollbar.h"
#include "ui/ScrollbarSkin.h"

namespace Root {

void ScrollbarSkinTemplate::Init() {
    _scrollbar.Reset(GetComponent<Scrollbar>());
    SkinTemplate::Init();
    if (ROOT_UIConfig* skin = GameSkin()) CaptureInto(*skin);
}

void ScrollbarSkinTemplate::CaptureInto(ROOT_UIConfig& skin) {
    // An unset list ends here, before the widget check; an empty one still runs that check but
    // captures nothing.
    if (!scrollbarSkinTypes) return;
    // Looks the widget up itself, so a call made before Init works too.
    if (!_scrollbar) _scrollbar.Reset(GetComponent<Scrollbar>());
    if (!HasWidget(bool(_scrollbar), "Root.Scrollbar")) return;
    for (ScrollbarSkinType type : *scrollbarSkinTypes)
        if (KnownType(type)) Capture(*skin.GetScrollbarSkin(type, true));
}

void ScrollbarSkinTemplate::Capture(ScrollbarSkin& record) const {
    const Scrollbar* scrollbar = _scrollbar.Get();
    if (!scrollbar) return;
    ImageSkinTemplate::CaptureWhole(scrollbar->background.Get(), record.background);
    ImageSkinTemplate::CaptureWhole(scrollbar->handle.Get(), record.handle);
}

}  // namespace Root
