/*
 * Binds the row's play button and paints the five reward pictures from the saved progress. Init
 * sets every picture anew, so calling it for another level leaves nothing of the former one.
 * Missing data does not end it early: an absent record counts as -1, an absent manager gives an
 * empty sprite, and the buttons are still made usable.
 */
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"

#include "core/Difficulty.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

// Blank while unearned: an image without a sprite stays off.
void ShowPicture(const engine::Weak<engine::Image>& picture, const engine::Sprite& sprite) {
    engine::Image* image = picture.Get();
    if (!image) return;
    image->sprite = sprite;
    image->SetEnabled(!sprite.Empty());
}

}  // namespace

void TM_LevelMenuRow::Start() {
    ROOT_COMMON_LevelMenuRow::Start();
    // Start may run more than once; a second listener would make one press call PlayGameplay
    // twice.
    if (playBound_) return;
    playBound_ = true;
    if (engine::Button* button = playButton.Get()) button->onClick.Add(this, [this] { PlayGameplay(); });
}

void TM_LevelMenuRow::Init(const std::string& locationName, const std::string& levelID, const std::string& name) {
    ROOT_COMMON_LevelMenuRow::Init(locationName, levelID, name);
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const Root::LevelData* data = profile ? profile->GetAllLevelData(levelID) : nullptr;
    const Root::ROOT_LevelData* record = data ? &data->RootData() : nullptr;
    // A level without the mechanic's record has found no critter.
    const auto* own = data ? dynamic_cast<const TM_LevelData*>(data->MechanicData()) : nullptr;
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    const TM_UIManager* mechanicUi = Root::Reach<TM_UIManager>();

    const engine::Weak<engine::Image>* stars[] = {&star1, &star2, &star3};
    for (size_t i = 0; i < 3; ++i) {
        // A record with stars 2 and 0 yields 2, 0 and -1 for the three pictures: the missing third
        // entry is treated as unearned, as is a missing record.
        const int value = record && i < record->stars.size() ? record->stars[i] : -1;
        ShowPicture(*stars[i], ui ? ui->GetDifficultyStarSprite(static_cast<Root::Difficulty>(value), false) : engine::Sprite{});
    }
    const int critter = own ? own->critter : -1;
    ShowPicture(racoon, mechanicUi ? mechanicUi->GetDifficultyCritterSprite(static_cast<Root::Difficulty>(critter), false)
                                   : engine::Sprite{});
    const int crown = record ? record->diamond : -1;
    ShowPicture(diamond, ui ? ui->GetDifficultyDiamondSprite(static_cast<Root::Difficulty>(crown), false) : engine::Sprite{});
    // Comes after the base Init, so whatever that set, the three buttons end up pressable, also
    // for a level with no saved record.
    for (const engine::Weak<engine::Button>* button : {&playButton, &introButton, &outroButton})
        if (engine::Button* b = button->Get()) b->interactable = true;
}

}  // namespace TimeManagement
