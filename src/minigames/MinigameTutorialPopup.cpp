/*
 * Fills the hint popup from the current minigame each time it opens, then sizes the text box and
 * picture to share the content area. The current level manager supplies the minigame; with no
 * level or no minigame, the picture and text stay as they were.
 */
#include "minigames/MinigameTutorialPopup.h"

#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "minigames/ROOT_Minigame.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

void SetSize(engine::RectTransform* rect, float width, float height) {
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(0, width);
    rect->SetSizeWithCurrentAnchors(1, height);
}

// The sprite's own rectangle when it names one, else the size of its whole picture.
engine::Vec2 PictureSize(const engine::Image& image) {
    const engine::Sprite& sprite = image.sprite;
    if (sprite.rect.width > 0 && sprite.rect.height > 0) return {sprite.rect.width, sprite.rect.height};
    return image.SpriteSize();
}

}  // namespace

void MinigameTutorialPopup::Start() {
    Popup::Start();
    // A layout group already set is kept; otherwise it is looked up on the content rectangle's own
    // object.
    if (!_horizontalLayoutGroup.Get())
        if (engine::RectTransform* content = _contentRect.Get())
            _horizontalLayoutGroup.Reset(content->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>());
}

void MinigameTutorialPopup::Open() {
    Popup::Open();
    LoadTutorialData();
    // Runs after the load because the picture's box is worked out from the sprite just assigned.
    SetTutorialContentSize();
}

void MinigameTutorialPopup::LoadTutorialData() {
    Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    const ROOT_Minigame* minigame = level ? level->CurrGameplay() : nullptr;
    if (!minigame) return;
    const MinigameTutorialData& data = minigame->GetMinigameTutorialData();
    if (engine::Image* image = _tutorialImage.Get()) image->sprite = data.Sprite;
    // A blank id leaves the text as it was.
    if (engine::Text* text = _tutorialText.Get(); text && !StringExtension::IsBlank(data.TutorialTextId)) text->text = ROOT_LangManager::Translate(data.TutorialTextId);
}

void MinigameTutorialPopup::SetTutorialContentSize() {
    engine::RectTransform* content = _contentRect.Get();
    if (!content) return;
    const engine::Vec2 area = content->Size();
    engine::RectOffset padding;
    float spacing = 0;
    if (const engine::HorizontalLayoutGroup* layout = _horizontalLayoutGroup.Get()) {
        padding = layout->padding;
        spacing = layout->spacing;
    }
    const float w = area.x * 0.5f - (spacing + padding.left + padding.right);
    const float h = area.y - (padding.top + padding.bottom);
    if (engine::Text* text = _tutorialText.Get()) SetSize(text->GetGameObject().GetRectTransform(), w, h);
    engine::Image* image = _tutorialImage.Get();
    if (!image) return;
    engine::RectTransform* imageRect = image->GetGameObject().GetRectTransform();
    const engine::Vec2 picture = image->sprite.Empty() ? engine::Vec2{} : PictureSize(*image);
    // No picture, or one without a size, gets the same box as the text, which also keeps zero out
    // of the divisions below.
    if (picture.x <= 0 || picture.y <= 0) {
        SetSize(imageRect, w, h);
    } else if (picture.x > picture.y) {
        // With w 480, a 400 by 200 picture becomes 480 by 240.
        SetSize(imageRect, w, w * picture.y / picture.x);
    } else {
        // With h 600, a 200 by 400 picture becomes 300 by 600; a square one also takes its side
        // from h.
        SetSize(imageRect, h * picture.x / picture.y, h);
    }
}

}  // namespace Root
