#include "screens/AchievementsMessagePopup.h"

#include "core/ROOT_EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "progress/Achievement.h"
#include "screens/ROOT_AchievementsPopupRow.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

AchievementsMessagePopup::AchievementsMessagePopup() {
    // A notice over the game: no pause, no dim, gameplay input goes on.
    pauseGame = false;
    showPopupDim = false;
    blockGameplayControl = false;
}

void AchievementsMessagePopup::Init() {
    Popup::Init();
    if (engine::Animator* animator = Animator()) animator->SetEnabled(true);
    // Notices that waited for the summary come once it has gone.
    if (ROOT_EventManager* hub = ROOT_EventManager::Current(); hub && !waitsForSummary_) {
        hub->SummaryPopupClosed.Add(this, [this] { Open(); });
        waitsForSummary_ = true;
    }
}

bool AchievementsMessagePopup::SummaryShown() {
    ROOT_UIManager* ui = ROOT_UIManager::Current();
    const Popup* summary = ui ? ui->summaryPopup.Get() : nullptr;
    return summary && summary->IsOpen() && !summary->IsClosing();
}

void AchievementsMessagePopup::InitRowMessage(const std::string& rowPopupTitle) { _currentRowPopupTitle = rowPopupTitle; }

void AchievementsMessagePopup::Open(bool showOnTop) {
    _showOnTop = showOnTop;
    Open();
}

void AchievementsMessagePopup::Enqueue(Achievement& achievement) {
    achievements.push_back({engine::Weak<Achievement>(&achievement), _currentRowPopupTitle, _showOnTop});
}

void AchievementsMessagePopup::Announce(Achievement& achievement, const std::string& titleKey, bool showOnTop) {
    // The notice showing now keeps its own title and opening.
    achievements.push_back({engine::Weak<Achievement>(&achievement), ROOT_LangManager::Translate(titleKey), showOnTop});
    Open();
}

void AchievementsMessagePopup::Open() {
    if (isOpen) return;
    // Over the summary a notice would hide its banner and stars: it stays queued until then.
    if (waitsForSummary_ && SummaryShown()) return;
    // An achievement gone with its scene has nothing left to show.
    while (!achievements.empty() && !achievements.front().achievement) achievements.pop_front();
    if (achievements.empty()) return;
    Queued next = std::move(achievements.front());
    achievements.pop_front();
    _currentRowPopupTitle = next.title;
    _showOnTop = next.showOnTop;
    shown_ = next.achievement;

    Show();
    isOpen = true;
    GetGameObject().SetActive(true);
    const char* trigger = _showOnTop ? "InGameplayState" : "InState";
    bool animated = false;
    if (engine::Animator* animator = Animator()) {
        animator->SetEnabled(true);
        animator->Rebind();
        if (animator->HasParameter(trigger)) {
            animator->SetTrigger(trigger);
            animated = true;
        }
    }
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnPopupShow(this);
    if (ROOT_UIManager* ui = ROOT_UIManager::Current()) ui->RegisterPopupOpen(this);
    if (ROOT_AchievementsPopupRow* row = achievementRow.Get()) {
        row->InitAchievemntUnlockNotification(next.achievement.Get(), _currentRowPopupTitle);
        row->UpdateState(true);
        row->UpdateIcons();
    }
    // The clip's end closes an animated notice; any other stays for showSeconds.
    if (!animated) hold_ = StartRoutine(HoldWithoutClip());
}

engine::Routine AchievementsMessagePopup::HoldWithoutClip() {
    co_await engine::WaitRealSeconds{showSeconds};
    // The close that follows must not stop the routine it runs in.
    holding_ = true;
    OnOpenAnimationFinish();
    holding_ = false;
}

void AchievementsMessagePopup::OnOpenAnimationFinish() {
    Popup::OnOpenAnimationFinish();
    Close();
}

void AchievementsMessagePopup::Close() {
    if (!holding_ && hold_.IsRunning()) StopRoutine(hold_);
    Popup::Close();
    // A close without a clip has finished already and may show the next notice: resetting
    // the animator now would cut that one short.
    if (!IsClosing()) return;
    if (engine::Animator* animator = Animator(); animator && animator->HasParameter("Reset")) animator->SetTrigger("Reset");
}

void AchievementsMessagePopup::OnAnimationFinish() {
    Popup::OnAnimationFinish();
    shown_.Reset();
    Open();
}

void AchievementsMessagePopup::Escape(bool&) {}

}  // namespace Root
