#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

// Presents another game of the series: a description, a chapter icon and a button that
// opens that game's store page. Only its Open reaches it.
class PreviousGameInfoPopup : public Popup {
public:
    engine::Weak<engine::Text> _descriptionText;
    engine::Weak<engine::Image> _chapterIcon;
    engine::Weak<engine::Button> _actionButton;
    engine::Weak<engine::RectTransform> contentLayoutRectTransform;
    std::string _storeGameID;

    void Init() override { Popup::Init(); }  // TODO(frontend)
    void Escape(bool& escapeHandled) override { escapeHandled = false; }  // TODO(frontend)

    // description is a translation key.
    void Open(const std::string& gameOnStoreID, const std::string& description, const engine::Sprite& chapterIcon) {  // TODO(frontend)
        (void)gameOnStoreID;
        (void)description;
        (void)chapterIcon;
    }
    using Popup::Open;
    // The store page of the stored id; the popup stays open.
    void OnActionButtonClick() {}  // TODO(frontend)
};

}  // namespace Root
