/*
 * Checks how bundle settings are read from JSON and queried, and how the record of saved bundle
 * paths goes to text and back. The settings tests build documents from Row, pass them to FromJson
 * and look bundles up by id, scene name and bundle name. Both parsers report trouble through a
 * string argument, so the tests check the message together with the result. The file-loading test
 * alone needs a world and scratch data; the others work on values in memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ContentTestSupport.h"
#include "content/AssetBundlesSettings.h"
#include "content/SavedAssetPaths.h"

namespace content_test {
namespace {

using Root::AssetBundlesSettings;
using nlohmann::json;

// Sixty-four hex digits, the length of a SHA-256 written as text, so rows pass the hash check that
// "xyz" fails further down.
const std::string kHash(64, 'a');

// Gives a row that reads without a problem; a test then adds an id, scene links or one bad value
// on top. An id is not needed for a row to be kept, as "ab_ok" shows below.
json Row(const std::string& bundle, float sizeInMb) {
    return {{"providerTag", bundle + "_pack"}, {"assetBundleName", bundle}, {"deliveryMode", 1}, {"sizeInMb", sizeInMb},
            {"sha256", kHash}, {"sizeInBytes", 10}};
}

std::unique_ptr<AssetBundlesSettings> Settings(const json& doc) {
    std::string problem;
    // The message is checked with EXPECT, which lets the test go on, so callers still ASSERT the
    // pointer before they use it.
    auto settings = AssetBundlesSettings::FromJson(doc, problem);
    EXPECT_EQ(problem, "");
    return settings;
}

TEST(AssetBundlesSettings, TheDownloadSizeIsTheIdsBundlePlusEveryOneOfItsScenes) {
    json episode = Row("ab_ep1", 40);
    episode["id"] = "ep1";
    json kitchen = Row("ab_scene_kitchen", 5), garden = Row("ab_scene_garden", 5), other = Row("ab_scene_other", 7);
    // A braced list of one string can be taken for the string itself, so json::array spells the
    // array out; two strings, as for the garden, are unambiguous.
    kitchen["nonSceneBundlesIds"] = json::array({"ep1"});
    garden["nonSceneBundlesIds"] = {"ep2", "ep1"};
    other["nonSceneBundlesIds"] = json::array({"ep2"});
    kitchen["sceneNameWithExtension"] = "kitchen.json";
    const auto settings = Settings({{"nonSceneBundlesSettings", json::array({episode})}, {"sceneBundlesSettings", json::array({kitchen, garden, other})}});
    ASSERT_TRUE(settings);

    // 40 for ab_ep1 plus 5 for the kitchen and 5 for the garden make 50; the 7 of ab_scene_other
    // belongs to ep2 and stays out.
    EXPECT_FLOAT_EQ(settings->GetDownloadSizeInMb("ep1"), 50);
    EXPECT_FLOAT_EQ(settings->GetDownloadSizeInMb("ep9"), 0);
    const auto scenes = settings->GetSceneBundlesForNonScene("ep1");
    // Scenes come back in the order of their rows, and the size is asserted first because the
    // lines below index into the result.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]->assetBundleName, "ab_scene_kitchen");
    EXPECT_EQ(scenes[1]->assetBundleName, "ab_scene_garden");
    EXPECT_TRUE(settings->HasAnyBundleForNonScene("ep1"));
    EXPECT_FALSE(settings->HasAnyBundleForNonScene("ep2")) << "scene bundles alone are no bundle of the id";
    ASSERT_TRUE(settings->GetSceneBundle("kitchen.json"));
    EXPECT_EQ(settings->GetSceneBundle("kitchen.json")->assetBundleName, "ab_scene_kitchen");
    EXPECT_EQ(settings->GetSceneBundle("Kitchen.json"), nullptr) << "names compare exactly";
}

TEST(AssetBundlesSettings, MissingOrEmptyArraysFindNothing) {
    // Covers keys that are absent, an empty array and a null. None of these is a problem, since
    // Settings expects an empty message.
    for (const json& doc : {json::object(), json{{"nonSceneBundlesSettings", json::array()}, {"sceneBundlesSettings", nullptr}}}) {
        SCOPED_TRACE(doc.dump());
        const auto settings = Settings(doc);
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->GetNonSceneBundle("ep1"), nullptr);
        EXPECT_FALSE(settings->HasAnyBundleForNonScene("ep1"));
        EXPECT_TRUE(settings->GetSceneBundlesForNonScene("ep1").empty());
    }
}

TEST(AssetBundlesSettings, RecordedHashesComeFromBundleHashesThenFromTheRows) {
    json episode = Row("ab_ep1", 1);
    episode["id"] = "ep1";
    const std::string other(64, 'b');
    // ab_loading has no row, so its hash can come only from bundleHashes; ab_ep1 is the reverse
    // case and is answered from its own row.
    const auto settings = Settings({{"nonSceneBundlesSettings", json::array({episode})},
                                    {"bundleHashes", {{"ab_loading", {{"sha256", other}, {"sizeInBytes", 3}}}}}});
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->GetBundleHash("ab_loading"));
    EXPECT_EQ(settings->GetBundleHash("ab_loading")->sha256, other);
    EXPECT_EQ(settings->GetBundleHash("ab_loading")->sizeInBytes, 3);
    ASSERT_TRUE(settings->GetBundleHash("ab_ep1"));
    EXPECT_EQ(settings->GetBundleHash("ab_ep1")->sha256, kHash);
    EXPECT_EQ(settings->GetBundleHash("ab_none"), nullptr);
}

TEST(AssetBundlesSettings, RowsThatDoNotReadAreReportedAndLeftOut) {
    struct Case {
        // The problem field is a fragment the message must contain, so the rest of the wording may
        // change freely.
        const char* what;
        json row;
        const char* problem;
    };
    json base = Row("ab_ep1", 1);
    base["id"] = "ep1";
    // Copies the good row and replaces one key, so a case is bad in a single respect and base
    // stays intact for the next one.
    const auto with = [&base](const char* key, json value) {
        json row = base;
        row[key] = std::move(value);
        return row;
    };
    const Case cases[] = {
        {"a name holding a path", with("assetBundleName", "ab_font_../../x"), "holds a path"},
        {"a size that is text", with("sizeInMb", "big"), "\"sizeInMb\" has the wrong type"},
        {"a hash that is not hex", with("sha256", "xyz"), "SHA-256"},
        {"an unknown delivery mode", with("deliveryMode", 7), "deliveryMode 7"},
        {"a row that is not an object", json::array(), "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        // The bad row stands first, so finding the good one shows that reading goes on after a
        // problem.
        const auto settings = AssetBundlesSettings::FromJson({{"nonSceneBundlesSettings", json::array({c.row, Row("ab_ok", 2)})}}, problem);
        ASSERT_TRUE(settings);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        ASSERT_EQ(settings->nonSceneBundlesSettings.size(), 1u) << "the good row stays";
        EXPECT_EQ(settings->nonSceneBundlesSettings[0].assetBundleName, "ab_ok");
    }
    std::string problem;
    // A root that is not an object gives no settings at all, while a bad row costs only that row.
    EXPECT_EQ(AssetBundlesSettings::FromJson(json::array(), problem), nullptr);
    EXPECT_FALSE(problem.empty());
}

TEST(AssetBundlesSettings, AMissingFileGivesNoSettings) {
    engine::World world;
    ScratchData data(world, "bundle_settings_missing");
    Reports reports;
    // Nothing has been written yet at this point; the second Load finds a file whose text is not
    // JSON. Both give null, and the reports are read once at the end, so that check does not tell
    // which attempt was reported.
    EXPECT_EQ(AssetBundlesSettings::Load(), nullptr);
    data.Write("resources/Settings/AssetBundlesSettings.json", "{ not json");
    EXPECT_EQ(AssetBundlesSettings::Load(), nullptr);
    EXPECT_FALSE(reports.Errors().empty());
}

TEST(SavedAssetPaths, TheRecordIsStoredWithItsEntriesCountFirstAndReadBack) {
    Root::SavedAssetPaths record;
    // The two forms of AddPath take their values in opposite order: path then name here, name then
    // path in the braced entry below.
    record.AddPath("/save/packs/base/ab_default_assets", "ab_default_assets");
    record.AddPath({"ab_theme_assets", "/save/packs/theme/ab_theme_assets"});
    const std::string text = record.ToJson();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind("{\"Count\":2,", 0), 0u) << text;

    std::string problem;
    const Root::SavedAssetPaths back = Root::SavedAssetPaths::FromJson(text, problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(back.paths, record.paths);
}

TEST(SavedAssetPaths, OldAndBrokenStoredFormsGiveAnEmptyRecord) {
    struct Case {
        const char* text;
        size_t entries;
        bool problem;
    };
    // Empty text and a Count without paths are accepted quietly. In the last case the stored Count
    // of 2 does not decide the result: the entry whose name is a number is dropped, which leaves 1
    // and a message.
    const Case cases[] = {
        {"", 0, false},
        {"{\"Count\":3}", 0, false},
        {"not json", 0, true},
        {"[1,2]", 0, true},
        {"{\"Count\":2,\"paths\":[{\"name\":\"ab_a\",\"path\":\"/p/a\"},{\"name\":1}]}", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        EXPECT_EQ(Root::SavedAssetPaths::FromJson(c.text, problem).Count(), c.entries);
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
    }
}

TEST(SavedAssetPaths, LookupsTakeTheFirstMatchAndRemoveOneEntry) {
    Root::SavedAssetPaths record;
    record.AddPath("/a1", "ab_a");
    // A repeated name adds a second entry instead of replacing the first, which is why /a2 is
    // found once /a1 has been removed.
    record.AddPath("/a2", "ab_a");
    record.AddPath("/b", "ab_b");
    ASSERT_TRUE(record.GetPathForAssetBundle("ab_a"));
    EXPECT_EQ(*record.GetPathForAssetBundle("ab_a"), "/a1");
    EXPECT_EQ(record.GetPathForAssetBundle("ab_c"), nullptr);
    record.RemoveAssetBundle("ab_a");
    EXPECT_EQ(*record.GetPathForAssetBundle("ab_a"), "/a2");
    record.RemovePath("/b");
    EXPECT_FALSE(record.ContainsAssetBundle("ab_b"));
    EXPECT_TRUE(record.ContainsPath("/a2"));
    EXPECT_EQ(record.Count(), 1u);
}

}  // namespace
}  // namespace content_test
