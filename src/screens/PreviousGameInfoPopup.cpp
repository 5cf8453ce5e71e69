/*
 * Fills a popup about another game and sends the player to that game's store page. Open keeps the
 * id that the click handler later turns into a link, so the button follows the latest Open.
 */
#include "screens/PreviousGameInfoPopup.h"

#include "engine/core/Transform.h"
#include "engine/io/AddressOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

void PreviousGameInfoPopup::Init() {
    Popup::Init();
    engine::Button* action = _actionButton.Get();
    // A repeated Init must not add a second handler, or one click would open the link twice.
    if (!action || actionBound_) return;
    actionBound_ = true;
    action->onClick.Add(this, [this] { OnActionButtonClick(); });
}

void PreviousGameInfoPopup::Open(const std::string& gameOnStoreID, const std::string& description, const engine::Sprite& chapterIcon) {
    if (engine::Text* text = _descriptionText.Get()) text->text = ROOT_LangManager::Translate(description);
    if (engine::Image* icon = _chapterIcon.Get()) icon->sprite = chapterIcon;
    _storeGameID = gameOnStoreID;
    if (engine::RectTransform* content = contentLayoutRectTransform.Get()) content->SetLocalPosition({0, -1000, 0});
    Popup::Open();
}

void PreviousGameInfoPopup::OnActionButtonClick() {
    engine::AddressOpener::Of(GetWorld()).Open(engine::AddressOpener::StoreLink(_storeGameID));
}

}  // namespace Root
