// The publishing managers' scene settings that are records: the rate-us levels and the
// cross-promoted games, read from and written back to their scene form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "publishing/CrosspromotionData.h"
#include "publishing/PreviouslyGameData.h"
#include "publishing/ROOT_DefaultPublishingManager.h"

namespace {

TEST(PublishingSettings, ARateUsLevelReadsBackAsWritten) {
    engine::LoadContext load;
    // requiredStars is given as 2, which differs from the 0 a fresh record holds, so the
    // comparison below cannot pass on a value that was never read.
    Root::RateUsLevel level;
    ASSERT_TRUE(engine::FieldCodec<Root::RateUsLevel>::Read(nlohmann::json{{"levelId", "1_3"}, {"requiredStars", 2}}, level, load));
    EXPECT_EQ(level, (Root::RateUsLevel{"1_3", 2}));
    engine::SaveContext save;
    EXPECT_EQ(engine::FieldCodec<Root::RateUsLevel>::Write(level, save), (nlohmann::json{{"levelId", "1_3"}, {"requiredStars", 2}}));
    // A field missing from the JSON is not an error. Read still returns true and the new record
    // keeps its own default, so a scene that names just the level asks for 0 stars.
    Root::RateUsLevel partial;
    ASSERT_TRUE(engine::FieldCodec<Root::RateUsLevel>::Read(nlohmann::json{{"levelId", "2_1"}}, partial, load));
    EXPECT_EQ(partial.requiredStars, 0) << "no star needed unless said";
}

TEST(PublishingSettings, ACrossPromotedGameReadsBackAsWritten) {
    // Both enums are stored as plain numbers: 2 has to arrive as VELD2, and the 0 inside the array
    // as GameNotInstalled. The conditions are a list even when there is just one.
    const nlohmann::json scene = {{"CrosspromotionGameName", 2}, {"ButtonShowConditions", {0}}, {"CrosspromotionLevelTriggerpoint", 7},
                                  {"GameReleased", true}, {"PackageName", "com.example.veld2"}, {"OpenURL", ""}};
    engine::LoadContext load;
    Root::CrosspromotionData game;
    ASSERT_TRUE(engine::FieldCodec<Root::CrosspromotionData>::Read(scene, game, load));
    EXPECT_EQ(game.CrosspromotionGameName, Root::CrosspromotionGameName::VELD2);
    EXPECT_EQ(game.ButtonShowConditions, std::vector<Root::ButtonShowCondition>{Root::ButtonShowCondition::GameNotInstalled});
    EXPECT_EQ(game.CrosspromotionLevelTriggerpoint, 7);
    EXPECT_TRUE(game.GameReleased);
    EXPECT_EQ(game.PackageName, "com.example.veld2");
    engine::SaveContext save;
    // The written JSON is not compared with the scene text. It is read into a second, fresh record
    // instead, so a field that Write drops or Read cannot take back shows up as a difference
    // between the two games.
    nlohmann::json written = engine::FieldCodec<Root::CrosspromotionData>::Write(game, save);
    Root::CrosspromotionData again;
    ASSERT_TRUE(engine::FieldCodec<Root::CrosspromotionData>::Read(written, again, load));
    EXPECT_EQ(again.CrosspromotionGameName, game.CrosspromotionGameName);
    EXPECT_EQ(again.PackageName, game.PackageName);
    EXPECT_EQ(again.CrosspromotionLevelTriggerpoint, 7);
    // Both reads share this context, so the zero covers the scene form and the written form
    // together.
    EXPECT_EQ(load.errors, 0);
}

TEST(PublishingSettings, UnknownFieldsAndWrongShapesAreReported) {
    struct Case {
        const char* name;
        nlohmann::json rateUs, game;
    };
    // Each row spoils both records in the same way. "levelID" differs from "levelId" in one
    // capital, so the field names must match by case, and a key that is not known fails the read
    // rather than being skipped.
    const std::vector<Case> cases = {
        {"not an object", nlohmann::json::array({"1_3"}), nlohmann::json("VELD2")},
        {"a misspelt field", nlohmann::json{{"levelID", "1_3"}}, nlohmann::json{{"Package", "x"}}},
        {"a wrong kind", nlohmann::json{{"requiredStars", "two"}}, nlohmann::json{{"GameReleased", "yes"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The context is new for each case, so errors of an earlier row cannot help a later one
        // reach its count.
        engine::LoadContext load;
        Root::RateUsLevel level;
        Root::CrosspromotionData game;
        EXPECT_FALSE(engine::FieldCodec<Root::RateUsLevel>::Read(c.rateUs, level, load));
        EXPECT_FALSE(engine::FieldCodec<Root::CrosspromotionData>::Read(c.game, game, load));
        // The two failed reads report into one context, which gives at least one error for each of
        // them; a record that reports more than one is still accepted.
        EXPECT_GE(load.errors, 2);
    }
}

TEST(PublishingSettings, AGameOfTheFamilyReadsBackAsWrittenAndKeepsWhatIsLeftOut) {
    const nlohmann::json data = {{"AndroidGameStoreID", "com.example.veld1"}, {"IosGameStoreID", "id1234"},
                                 {"DisplayDescription", "The first journey"}, {"Icon", "ui/veld1_icon.png"}};
    engine::LoadContext load;
    Root::PreviouslyGameData game;
    ASSERT_TRUE(engine::FieldCodec<Root::PreviouslyGameData>::Read(data, game, load));
    EXPECT_EQ(game.AndroidGameStoreID, "com.example.veld1");
    EXPECT_EQ(game.IosGameStoreID, "id1234");
    EXPECT_EQ(game.DisplayDescription, "The first journey");
    // The icon is a bare string in the data, but the record holds an object that keeps that string
    // as its texture path.
    EXPECT_EQ(game.Icon.texture, "ui/veld1_icon.png");
    engine::SaveContext save;
    Root::PreviouslyGameData again;
    ASSERT_TRUE(engine::FieldCodec<Root::PreviouslyGameData>::Read(engine::FieldCodec<Root::PreviouslyGameData>::Write(game, save), again, load));
    EXPECT_EQ(again.AndroidGameStoreID, game.AndroidGameStoreID);
    EXPECT_EQ(again.IosGameStoreID, game.IosGameStoreID);
    EXPECT_EQ(again.DisplayDescription, game.DisplayDescription);
    EXPECT_EQ(again.Icon, game.Icon);
    Root::PreviouslyGameData partial;
    ASSERT_TRUE(engine::FieldCodec<Root::PreviouslyGameData>::Read(nlohmann::json{{"IosGameStoreID", "id9"}}, partial, load));
    EXPECT_EQ(partial.AndroidGameStoreID, "");
    EXPECT_TRUE(partial.Icon.Empty());
    // The context has served all three reads by now, so this also shows that leaving out three of
    // the four fields counts as no error.
    EXPECT_EQ(load.errors, 0);

    struct Case {
        const char* name;
        nlohmann::json data;
    };
    for (const Case& c : {Case{"not an object", nlohmann::json("veld1")}, Case{"a misspelt field", nlohmann::json{{"AndroidStoreID", "x"}}},
                          Case{"a wrong kind", nlohmann::json{{"DisplayDescription", 3}}}}) {
        SCOPED_TRACE(c.name);
        // A context apart from the one above lets the count be exact: one bad value has to give
        // one error, not a chain of them.
        engine::LoadContext bad;
        Root::PreviouslyGameData ignored;
        EXPECT_FALSE(engine::FieldCodec<Root::PreviouslyGameData>::Read(c.data, ignored, bad));
        EXPECT_EQ(bad.errors, 1);
    }
}

}  // namespace
