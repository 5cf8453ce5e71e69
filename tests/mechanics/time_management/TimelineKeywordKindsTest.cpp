// The end-to-end tests' table of keywords and the event kinds they make (support/
// TimelineKeywordKinds.h) against the game's own keyword tables: the same keywords, and each
// row of a keyword made into the kind the table names.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "OrderScriptFixture.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeNames.h"
#include "mechanics/time_management/shell/TM_TimelineKeywords.h"
#include "core/Services.h"
#include "story/FakeStoryGameplay.h"
#include "story/TimelineKeywordTable.h"
#include "support/TimelineKeywordKinds.h"

namespace {

template <class Table>
std::set<std::string> Keys(const Table& table) {
    std::set<std::string> keys;
    for (const auto& [keyword, kind] : table) keys.insert(keyword);
    return keys;
}

TEST(TimelineKeywordKinds, NameEveryKeywordOfTheBaseAndTimeManagementTables) {
    const Root::TimelineKeywordTable& base = Root::BaseKeywords();
    EXPECT_EQ(Keys(testsupport::KeywordKinds().base), Keys(base));
    EXPECT_EQ(Keys(testsupport::KeywordKinds().timeManagement), Keys(TimeManagement::TimeManagementKeywords()));
}

class TimelineKeywordKindsTest : public ordertest::OrderScriptFixture {};

// A row of each keyword, in a gameplay script of the time-management mechanic, is made into an
// event of the kind the table names. The minigame keywords find the level's minigame "x".
TEST_F(TimelineKeywordKindsTest, EachKeywordsRowIsMadeIntoTheKindTheTableNames) {
    storytest::FakeStoryGameplay gameplay;
    gameplay.minigames["x"] = world->CreateObject("x")->AddComponent<engine::Transform>();
    Root::Provide<Root::IStoryGameplay>(&gameplay);
    std::map<std::string, std::string> all = testsupport::KeywordKinds().base;
    all.insert(testsupport::KeywordKinds().timeManagement.begin(), testsupport::KeywordKinds().timeManagement.end());
    for (const auto& [keyword, kind] : all) {
        SCOPED_TRACE(keyword);
        const std::vector<Root::TimelineEvent*> before = stage->GetComponents<Root::TimelineEvent>();
        Build({{keyword, "Tom", "1", "x", "text"}});
        std::set<std::string> made;
        for (Root::TimelineEvent* event : stage->GetComponents<Root::TimelineEvent>())
            if (std::find(before.begin(), before.end(), event) == before.end()) made.insert(engine::DemangledName(typeid(*event)));
        EXPECT_TRUE(made.contains(kind)) << "made: " << (made.empty() ? "nothing" : *made.begin());
    }
    Root::Provide<Root::IStoryGameplay>(nullptr);
}

}  // namespace
