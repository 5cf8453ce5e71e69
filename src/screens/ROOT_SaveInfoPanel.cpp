/*
 * Fills one save panel: Init puts the skin's currency picture in place, and Set writes the level
 * and currency texts; a field that is not there is skipped.
 */
#include "screens/ROOT_SaveInfoPanel.h"

#include <string>

#include "core/Reach.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinTypes.h"

namespace Root {

void ROOT_SaveInfoPanel::Init() {
    engine::Image* image = premiumCurrencyImage.Get();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!image || !ui) return;
    // The skin's premium-currency picture; a skin without one leaves the scene's image.
    if (engine::Sprite sprite = ui->Image(ImageSkinType::F2PPremiumCurrency); !sprite.Empty()) image->sprite = sprite;
}

void ROOT_SaveInfoPanel::Set(int levelNumber, int premiumCurrencyCount) {
    // A level number of 12 gives the translated word, a space and 12.
    if (engine::Text* text = levelText.Get()) text->text = ROOT_LangManager::Translate("level") + " " + std::to_string(levelNumber);
    if (engine::Text* text = premiumCurrencyText.Get()) text->text = std::to_string(premiumCurrencyCount);
}

}  // namespace Root
