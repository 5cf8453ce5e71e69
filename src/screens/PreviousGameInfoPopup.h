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

    // Popup::Init, then the action button (bound once).
    void Init() override;
    // Not handled: the key passes on.
    void Escape(bool& escapeHandled) override { escapeHandled = false; }

    // description is a translation key.
    void Open(const std::string& gameOnStoreID, const std::string& description, const engine::Sprite& chapterIcon);
    using Popup::Open;
    // The store page of the stored id (escaped, so no id can make another address); the
    // popup stays open.
    void OnActionButtonClick();

private:
    bool actionBound_ = false;
};

}  // namespace Root
