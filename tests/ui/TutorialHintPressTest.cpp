// Outside gameplay (a story scene) the player's press ends the tutorial hint that waits for it:
// any press when the hint only points, a press on its object otherwise. In gameplay the
// mechanic's controller owns the press, so the core one leaves the hint alone.
#include <gtest/gtest.h>

#include "ControllerWorld.h"
#include "core/TimelineEvent.h"

namespace {

using controller_test::ControllerWorld;
using controller_test::FakeLevelLauncher;

// A hint that only records that it was ended.
class WaitingHint : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
    void NotPlay() override {}
};

TEST(TutorialHintPress, APressOutsideGameplayEndsAHintThatPointsOnlyOrOneWhoseObjectItHits) {
    struct Case {
        const char* label;
        bool hintHasObject;
        engine::Vec2 objectAt;  // world units; the screen centre is the origin
        bool gameplay;
        bool ended;
    } const cases[] = {
        {"pointer only, in a story scene", false, {0, 0}, false, true},
        {"on its object, in a story scene", true, {0, 0}, false, true},
        {"beside its object, in a story scene", true, {2, 2}, false, false},
        {"pointer only, in gameplay", false, {0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ControllerWorld w;
        auto* launcher = w.world.CreateObject("Launcher")->AddComponent<FakeLevelLauncher>();
        launcher->gameplayStarted = c.gameplay;
        engine::GameObject* object = w.world.CreateObject("FishStall");
        object->GetTransform().SetPosition({c.objectAt.x, c.objectAt.y, 0});
        object->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        auto* hint = w.world.CreateObject("Hint")->AddComponent<WaitingHint>();
        w.manager->SetTutorialBlocker(hint, c.hintHasObject ? object : nullptr);
        w.Frame();
        EXPECT_FALSE(hint->Finished) << "nothing pressed yet";
        w.Script().Press({640, 320}).Wait().Release();
        w.Frames(3);
        EXPECT_EQ(hint->Finished, c.ended);
        Root::TimelineEvent* blocker = nullptr;
        engine::GameObject* blocked = nullptr;
        w.manager->GetTutorialBlocker(blocker, blocked);
        EXPECT_EQ(blocker == nullptr, c.ended) << "an ended hint no longer blocks";
    }
}

}  // namespace
