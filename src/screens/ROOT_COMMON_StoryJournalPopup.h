#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "ui/ScrollRectPopup.h"

namespace engine {
class Button;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace Root {

class ROOT_IntroStoryJournalRow;
class ROOT_OutroStoryJournalRow;
class ROOT_StoryJournalRow;

// The story journal: a scrolling list of the story's cutscenes to replay. It opens, lays out
// and clears the rows; which rows there are is the mechanic's FillRows. The row templates
// live outside the layout group, whose children Close destroys.
class ROOT_COMMON_StoryJournalPopup : public ScrollRectPopup {
public:
    engine::Weak<engine::VerticalLayoutGroup> layoutGroup;
    engine::Weak<ROOT_StoryJournalRow> rowTemplate;
    engine::Weak<ROOT_IntroStoryJournalRow> introRowTemplate;
    engine::Weak<ROOT_OutroStoryJournalRow> outroRowTemplate;
    engine::Weak<engine::RectTransform> contentLayoutRectTransform;
    // Optional: swaps the list for the gallery of the same cutscenes.
    engine::Weak<engine::Button> _scenePreviewButton;
    engine::Weak<Popup> _scenePreviewPopup;

    // The scroll view, then the popup's own set-up (the scroll base leaves it to us).
    void Init() override;
    // Closes, then destroys the rows.
    void Close() override;
    using ScrollRectPopup::Close;
    virtual void Fill(const std::string& episodeId);
    // Creates the rows; the common journal has none of its own.
    virtual void FillRows(const std::string& /*episodeId*/) {}

    // Clears the standalone mark, fills and opens; callers pass "" for every episode.
    void Open(const std::string& episodeId);
    // The popup interface's Open: every episode.
    void Open() override { Open(std::string()); }
    const std::vector<engine::Weak<ROOT_StoryJournalRow>>& Rows() const { return _rowList; }

protected:
    // A copy of the template in the layout group, listed and initialised with the level's
    // record in the selected slot (none for the game's own rows, whose levelName is empty);
    // its buttons area centres the list when the controller's selection reaches it.
    ROOT_StoryJournalRow* AddRow(const ROOT_StoryJournalRow& rowTemplateToCopy, int number, const std::string& levelName);

    engine::Weak<engine::RectTransform> _layoutRectTransform;
    std::vector<engine::Weak<ROOT_StoryJournalRow>> _rowList;

private:
    // Closes the journal and opens the gallery; nothing while the gallery is open.
    void OpenScenePreview();
    bool previewBound_ = false;
};

}  // namespace Root
