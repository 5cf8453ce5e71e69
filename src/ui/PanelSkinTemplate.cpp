/*
 * Reads a panel's present look back into skin records, the reverse of Panel::UISkin. Init captures
 * into the game's skin, while CaptureInto takes the config it is given; both do nothing without a
 * list of skin types. Every known type in the list receives the same look, limited by the change
 * flags.
 */
#include "ui/PanelSkinTemplate.h"

#include "engine/core/GameObject.h"

#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/PanelSkin.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/TextSkinTemplate.h"

namespace Root {

void PanelSkinTemplate::Init() {
    SkinTemplate::Init();
    if (!panelSkinTypes) return;
    _panel.Reset(GetComponent<Panel>());
    if (ROOT_UIConfig* skin = GameSkin()) CaptureInto(*skin);
}

void PanelSkinTemplate::CaptureInto(ROOT_UIConfig& skin) {
    if (!panelSkinTypes) return;
    // CaptureInto may be called before Init has found the panel, so it looks for itself.
    if (!_panel) _panel.Reset(GetComponent<Panel>());
    if (!HasWidget(bool(_panel), "Panel")) return;
    for (PanelSkinType type : *panelSkinTypes)
        if (KnownType(type)) Capture(*skin.GetPanelSkin(type, true));
}

void PanelSkinTemplate::Capture(PanelSkin& record) const {
    const Panel* panel = _panel.Get();
    if (!panel) return;
    const std::pair<Image*, SkinImageSettings*> parts[] = {
        {panel->background.Get(), &record.backgroundImageSettings},
        {panel->frame.Get(), &record.frameSettings},
    };
    for (auto [image, settings] : parts)
        if (image) settings->Capture(*image, changeSprite, changeColor, false);
    if (changeText) TextSkinTemplate::CaptureBasic(panel->text.Get(), record.buttonText);
}

}  // namespace Root
