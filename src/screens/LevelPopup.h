#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "ui/ScrollRectPopup.h"

namespace engine {
class GameObject;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace Root {

class ROOT_COMMON_LevelMenuRow;

// The debug list of every story level, one row each, with buttons that play the level's
// intro, gameplay or outro through the briefing. Rows exist only while it is open.
class LevelPopup : public ScrollRectPopup {
public:
    // --- Scene fields ---
    engine::Weak<engine::VerticalLayoutGroup> layoutGroup;
    engine::Weak<engine::GameObject> rowTemplate;

    // The scroll view, then the popup's own set-up (the scroll base leaves it to us).
    void Init() override;
    using Popup::Close;
    // Opens, fills, and becomes the current input view.
    void Open() override;
    // Closes, then destroys every row.
    void Close() override;
    // One row per StoryLevels row, named "LevelRow_" and a counter from 1; the first row's
    // buttons are the view's start, and hovering a row scrolls it into view.
    void Fill();

    const std::vector<engine::Weak<ROOT_COMMON_LevelMenuRow>>& Rows() const { return _rowList; }

private:
    engine::Weak<engine::RectTransform> layoutRect_;
    std::vector<engine::Weak<ROOT_COMMON_LevelMenuRow>> _rowList;
};

}  // namespace Root
