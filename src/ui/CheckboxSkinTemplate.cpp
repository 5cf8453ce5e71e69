/*
 * Copies a checkbox's background, frame and checkmark into the UI config's checkbox skins. Init
 * finds the widget and captures into the game skin when there is one; CaptureInto does this for a
 * given config and writes the same look into each known type listed.
 */
#include "ui/CheckboxSkinTemplate.h"

#include "engine/core/GameObject.h"

#include "ui/Checkbox.h"
#include "ui/CheckboxSkin.h"
#include "ui/ImageSkinTemplate.h"
#include "ui/ROOT_UIConfig.h"

namespace Root {

void CheckboxSkinTemplate::Init() {
    SkinTemplate::Init();
    if (!checkboxSkinTypes) return;
    _checkbox.Reset(GetComponent<Checkbox>());
    if (ROOT_UIConfig* skin = GameSkin()) CaptureInto(*skin);
}

void CheckboxSkinTemplate::CaptureInto(ROOT_UIConfig& skin) {
    if (!checkboxSkinTypes) return;
    // Covers a call made before Init has found the checkbox.
    if (!_checkbox) _checkbox.Reset(GetComponent<Checkbox>());
    if (!HasWidget(bool(_checkbox), "Checkbox")) return;
    for (CheckboxSkinType type : *checkboxSkinTypes)
        if (KnownType(type)) Capture(*skin.GetCheckboxSkin(type, true));
}

void CheckboxSkinTemplate::Capture(CheckboxSkin& record) const {
    const Checkbox* checkbox = _checkbox.Get();
    if (!checkbox) return;
    ImageSkinTemplate::CaptureWhole(checkbox->background.Get(), record.background);
    ImageSkinTemplate::CaptureWhole(checkbox->frame.Get(), record.frame);
    ImageSkinTemplate::CaptureWhole(checkbox->checkmark.Get(), record.checkmark);
}

}  // namespace Root
