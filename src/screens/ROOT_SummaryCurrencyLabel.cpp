/*
 * Writes the count as plain decimal text, and shows or hides the label by switching its whole game
 * object.
 */
#include "screens/ROOT_SummaryCurrencyLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "ui/Text.h"

namespace Root {

void ROOT_SummaryCurrencyLabel::SetCurrencyCount(int count) {
    if (Text* text = currencyCount.Get()) text->text = std::to_string(count);
}

void ROOT_SummaryCurrencyLabel::ToggleSceneObject(bool show) { GetGameObject().SetActive(show); }

}  // namespace Root
