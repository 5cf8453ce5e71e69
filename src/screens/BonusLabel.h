#pragma once
#include <string>

#include "screens/ScoreLabel.h"

namespace Root {

// A score label with a title: a bonus's name with its points shown a moment later, or a
// warning's text alone. Its type decides the pool it goes back to.
class BonusLabel : public ScoreLabel {
public:
    enum class Type { Bonus = 0, Warning = 1 };

    Type _type = Type::Bonus;
    engine::Weak<engine::Text> title;

    void Show(const std::string& score, engine::RectTransform* canvasRT, const std::string& textTags);
    void SetText(const std::string& titleText);
    void UpdateAlpha(float value) override;
    void ReturnToPool() override;
};

}  // namespace Root
