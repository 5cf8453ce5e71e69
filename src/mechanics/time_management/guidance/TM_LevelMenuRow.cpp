#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"

#include "engine/ui/Selectable.h"

namespace TimeManagement {

void TM_LevelMenuRow::Start() {
    ROOT_COMMON_LevelMenuRow::Start();
    if (playBound_) return;
    playBound_ = true;
    if (engine::Button* button = playButton.Get()) button->onClick.Add(this, [this] { PlayGameplay(); });
}

}  // namespace TimeManagement
