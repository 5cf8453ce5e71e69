#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/ScrollRectPopup.h"

namespace engine {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace Root {

class ROOT_IntroStoryJournalRow;
class ROOT_OutroStoryJournalRow;
class ROOT_StoryJournalRow;

// The story journal: a scrolling list of the story's cutscenes to replay. It opens, lays out
// and clears the rows; which rows there are is the mechanic's FillRows.
class ROOT_COMMON_StoryJournalPopup : public ScrollRectPopup {
public:
    engine::Weak<engine::VerticalLayoutGroup> layoutGroup;
    engine::Weak<ROOT_StoryJournalRow> rowTemplate;
    engine::Weak<ROOT_IntroStoryJournalRow> introRowTemplate;
    engine::Weak<ROOT_OutroStoryJournalRow> outroRowTemplate;
    engine::Weak<engine::RectTransform> contentLayoutRectTransform;

    // Closes, then destroys the rows.
    void Close() override { ScrollRectPopup::Close(); }  // TODO(frontend)
    using ScrollRectPopup::Close;
    virtual void Fill(const std::string& episodeId) { (void)episodeId; }  // TODO(frontend)
    // Creates the rows; the common journal has none of its own.
    virtual void FillRows(const std::string& episodeId) { (void)episodeId; }

    // Clears the standalone mark, fills and opens; callers pass "" for every episode.
    void Open(const std::string& episodeId) { (void)episodeId; }  // TODO(frontend)
    // The popup interface's Open: every episode.
    void Open() override { Open(std::string()); }
    const std::vector<engine::Weak<ROOT_StoryJournalRow>>& Rows() const { return _rowList; }

protected:
    // A copy of the template in the layout group, listed and initialised; its buttons area
    // centres the list when the controller's selection reaches it.
    ROOT_StoryJournalRow* AddRow(ROOT_StoryJournalRow& rowTemplateToCopy, int number, const std::string& levelName) {  // TODO(frontend)
        (void)rowTemplateToCopy;
        (void)number;
        (void)levelName;
        return nullptr;
    }

    engine::Weak<engine::RectTransform> _layoutRectTransform;
    std::vector<engine::Weak<ROOT_StoryJournalRow>> _rowList;
};

}  // namespace Root
