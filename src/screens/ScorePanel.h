#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "screens/ExternalPanel.h"

namespace engine {
class Text;
}

namespace Root {

// The briefing's level description and best score.
class ScorePanel : public ExternalPanel {
public:
    engine::Weak<engine::Text> levelDescriptionText;
    engine::Weak<engine::Text> levelScoreText;

    void Show() override {}
    void Hide() override {}
    void SetLevelDescriptionText(const std::string& /*msg*/) {}  // TODO(rewards)
    void SetLevelScoreText(const std::string& /*scoreStr*/) {}   // TODO(rewards)
};

}  // namespace Root
