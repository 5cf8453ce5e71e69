/*
 * Checks an objective that counts successful jobs done by one named character. The workers are
 * built once, and a frame is run before any job is reported so that they can pick up their actors.
 * Each case then replays a list of jobs against its own objective and compares progress and
 * completions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveUseCharacterNTimes.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "story/Actor.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class UseCharacterNTimesTest : public ObjectiveFixture {
protected:
    // Builds a worker on a new object of that name; the actor is added first, and only on request.
    ActionOperative* Character(const std::string& name, bool withActor) {
        engine::GameObject* object = world->CreateObject(name);
        if (withActor) object->AddComponent<Root::Actor>();
        return object->AddComponent<ActionOperative>();
    }
};

TEST_F(UseCharacterNTimesTest, SuccessfulJobsOfTheNamedCharacterScore) {
    ActionOperative* gardener = Character("Gardener", true);
    ActionOperative* cleaner = Character("Cleaner", true);
    // This worker's object has the same name as the real gardener's, so only the missing actor
    // sets the two apart. Its successful job must not score.
    ActionOperative* noActor = Character("Gardener", false);
    Frames(1);  // the walkers take their actors
    struct Use {
        ActionOperative* who;
        bool success;
    };
    struct Case {
        const char* name;
        int goal;
        std::vector<Use> uses;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
    };
    // The cleaner's job in the first case is skipped, so the gardener's two give 1/2 and 2/2. With
    // goal 0 the failed job of another worker is enough to end the objective as a failure.
    const Case cases[] = {
        {"the named one scores", 2, {{gardener, true}, {cleaner, true}, {gardener, true}}, {{1, 2}, {2, 2}}, {true}},
        {"a failed job does not", 2, {{gardener, false}, {gardener, true}}, {{1, 2}}, {}},
        {"a worker without an actor is nobody", 1, {{noActor, true}}, {}, {}},
        {"goal 0 ends with the next job", 0, {{cleaner, false}}, {}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* objective = AddObjective<SideObjectiveUseCharacterNTimes>(c.name, c.goal);
        objective->characterName = "Gardener";
        objective->Init();
        for (const Use& u : c.uses) events->OnUseCharacterComplete(u.who, u.success);
        EXPECT_EQ(ProgressOf(objective), c.progress);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
        objective->Clear();
    }
}

}  // namespace
