// Where the app goes after a level: the map, or the end of the game (outro or credits), after
// the story's last level and the publisher's level limit.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "boot/LevelState.h"
#include "core/IPublishingManager.h"

namespace {

class LimitedPublisher : public Root::IPublishingManager {
public:
    std::string lastLevel;
    bool IsShowingExternalPopup() const override { return false; }
    std::string LastLevel() const override { return lastLevel; }
    bool IfRequirePrivacyPolicy() const override { return false; }
    void Init() override {}
    void CloseWebView() override {}
    bool IsOpenedWebView() const override { return false; }
};

TEST(LevelStateEndTest, TheGameEndsAtTheStorysLastLevelOrAtTheLimitThatIsIt) {
    struct Case {
        const char* name;
        const char* level;
        std::optional<std::string> storyLast;
        bool publisher;
        const char* limit;
        bool endsTheGame;
    };
    const Case cases[] = {
        {"an ordinary level", "1_2", "3_5", true, "", false},
        {"the story's last level, no limit", "3_5", "3_5", true, "", true},
        {"the story's last level, no publisher", "3_5", "3_5", false, "", true},
        {"no last level known yet", "3_5", std::nullopt, false, "", false},
        // A limited game stops short of the story's end: its last level goes back to the map.
        {"the limit, short of the story's end", "1_3", "3_5", true, "1_3", false},
        {"the limit, with no story last level", "1_3", std::nullopt, true, "1_3", false},
        {"the story's last level beyond another limit", "3_5", "3_5", true, "1_3", false},
        {"the limit is the story's last level", "3_5", "3_5", true, "3_5", true},
        {"a level before the limit", "1_2", "3_5", true, "1_3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LimitedPublisher publisher;
        publisher.lastLevel = c.limit;
        EXPECT_EQ(Root::LevelState::EndsTheGame(c.level, c.storyLast, c.publisher ? &publisher : nullptr), c.endsTheGame);
    }
}

}  // namespace
