#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class RectTransform;
}

namespace Root {

// A level HUD: the bare rectangle. Init remembers its original size once; the mechanics'
// in-game menus resize it from there. Board mechanics hang their board frame on it.
class ROOT_HUD : public engine::Component {
public:
    // A board mechanic's frame (mechanics' IBoardBorders); may stay empty.
    engine::Weak<engine::Component> BoardBordersController;

    virtual void Init();
    // Sizes the board frame; without one the console says so and nothing else happens.
    void InitBoardBordersController(int boardWidth, int boardHeight);

    float OriginalWidth() const { return originalWidth_; }
    float OriginalHeight() const { return originalHeight_; }
    bool OriginalSizeSet() const { return _originalSizeSet; }
    // The size of its rectangle; a HUD without one has none.
    void SetSize(float width, float height);

protected:
    // A HUD whose mechanic sizes it wholly from the camera's extra room keeps no size of its own.
    void SetOriginalSize(float width, float height) {
        originalWidth_ = width;
        originalHeight_ = height;
    }
    // The HUD's own rectangle, taken at Init.
    engine::RectTransform* OwnRect() const;

private:
    bool _originalSizeSet = false;
    float originalWidth_ = 0, originalHeight_ = 0;
    engine::Weak<engine::RectTransform> rectTransform_;
};

}  // namespace Root
