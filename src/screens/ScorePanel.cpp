/*
 * Puts the given strings into the panel's two text components exactly as passed; a text that is
 * not set is skipped.
 */
#include "screens/ScorePanel.h"

#include "engine/ui/Text.h"

namespace Root {

void ScorePanel::SetLevelDescriptionText(const std::string& msg) {
    if (engine::Text* text = levelDescriptionText.Get()) text->text = msg;
}

void ScorePanel::SetLevelScoreText(const std::string& scoreStr) {
    if (engine::Text* text = levelScoreText.Get()) text->text = scoreStr;
}

}  // namespace Root
