#include "TimelineFixture.h"

#include "framework/MechanicsConnector.h"

namespace storytest {

void TimelineFixture::SetUp() {
    ProgressFixture::SetUp();
    Root::ROOT_DebugManager::timelineErrorLog().clear();
    Root::ROOT_DebugManager::warningLog().clear();
    host = world->CreateObject("launcher")->AddComponent<FakeLauncher>();
    object = host->gameObject();
    hub->TimelineEventStarted.Add([this](Root::TimelineEvent* event) { starts_.emplace_back(event->sourceRow, frame); });
    hub->TimelineFinished.Add([this](Root::ROOT_TimelineData* timeline, bool lastStepSkipped) {
        finishedTimelines.emplace_back(timeline, lastStepSkipped);
    });
}

void TimelineFixture::TearDown() {
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    if (auto* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)) {
        model->Timeline.Set(nullptr, nullptr);
        model->LevelManager.Set(nullptr, nullptr);
    }
    Root::ROOT_DebugManager::timelineErrorLog().clear();
    Root::ROOT_DebugManager::warningLog().clear();
    ProgressFixture::TearDown();
}

void TimelineFixture::ConnectMechanic() {
    auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    model->Timeline.Set(&mechanic, nullptr);
    model->LevelManager.Set(&levelManager, nullptr);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
}

Root::ROOT_Timeline* TimelineFixture::Build(const std::vector<Cells>& rows, Root::ROOT_Timeline::TimelineType type) {
    sheets_.push_back(std::make_unique<Root::TimelineSheet>(ExportText([&] {
        std::vector<Cells> all{ScriptHeader()};
        all.insert(all.end(), rows.begin(), rows.end());
        return all;
    }()), "Script"));
    auto* timeline = object->AddComponent<Root::ROOT_Timeline>();
    timeline->timelineType = type;
    timeline->Init(*sheets_.back());
    alive_[timeline] = engine::Weak<Root::ROOT_Timeline>(timeline);
    host->current.Reset(timeline);
    return timeline;
}

void TimelineFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        ++frame;
        world->Step(kFrame);
    }
}

std::vector<int> TimelineFixture::StartFrames() const {
    std::vector<int> out;
    for (auto& [row, at] : starts_) out.push_back(at);
    return out;
}

}  // namespace storytest
