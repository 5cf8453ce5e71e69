/*
 * Checks how folders and file names become paths: joining an untrusted relative name to a base,
 * choosing the save, data and resources folders, and keeping them apart per world. The join tests
 * are a plain table; the others run in a fixture that owns a World and its Paths and puts back the
 * environment variables it changes. Save folder defaults come from those variables, so a test sets
 * them before it reads a default.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace engine {
namespace {

struct JoinCase {
    std::string relative;
    std::optional<std::string> expected;  // relative to the base; nullopt means refused
};

class JoinInsideTest : public ::testing::TestWithParam<JoinCase> {};

// The base is not created on disk, and the expected results follow from the text of the two paths.
TEST_P(JoinInsideTest, JoinsOrRefuses) {
    const std::filesystem::path base = "/game/data/sheets";
    const JoinCase& c = GetParam();
    auto joined = Paths::JoinInside(base, c.relative);
    if (!c.expected) {
        EXPECT_FALSE(joined.has_value()) << "joined to " << joined.value_or("");
        // A refused name has no path to compare.
        return;
    }
    ASSERT_TRUE(joined.has_value());
    // Path equality compares the parts as written, so the join must already have dropped "." and
    // empty parts: "a/./b//c/" has to give a/b/c.
    EXPECT_EQ(*joined, base / *c.expected);
}

// A part is refused when it is exactly "..", so "..." and "..intro" pass. "a/../b" is refused
// although it would end up inside. A backslash separates like a slash, and a drive prefix is
// refused. The NUL case passes its length of 11, since the literal would otherwise end after "ok"
// and become a valid name.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinInsideTest,
    ::testing::Values(
        JoinCase{"intro.json", "intro.json"}, JoinCase{"chapter1/intro.json", "chapter1/intro.json"},
        JoinCase{"./intro.json", "intro.json"}, JoinCase{"a/./b//c/", "a/b/c"},
        JoinCase{"...", "..."}, JoinCase{"..intro", "..intro"}, JoinCase{"intro..json", "intro..json"},
        JoinCase{"chapter1\\intro.json", "chapter1/intro.json"},
        // Anything that leaves, or might leave, the base.
        JoinCase{"..", std::nullopt}, JoinCase{"../secret", std::nullopt}, JoinCase{"a/../../b", std::nullopt},
        JoinCase{"a/../b", std::nullopt}, JoinCase{"a/..", std::nullopt}, JoinCase{"..\\secret", std::nullopt},
        JoinCase{"a\\..\\..\\b", std::nullopt}, JoinCase{"/etc/passwd", std::nullopt},
        JoinCase{"\\server\\share", std::nullopt}, JoinCase{"C:\\saves", std::nullopt},
        JoinCase{"c:saves", std::nullopt}, JoinCase{std::string("ok\0/../../x", 11), std::nullopt},
        // Names that name nothing inside.
        JoinCase{"", std::nullopt}, JoinCase{".", std::nullopt}, JoinCase{"./", std::nullopt},
        JoinCase{"//", std::nullopt}));

// Saves the two variables before each test and restores them after it, because the environment is
// shared by the whole process and a changed HOME would leak into later tests.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // Copied into a string at once, as a later setenv may invalidate the pointer from
            // getenv. An unset variable is kept as nullopt, apart from one set to the empty
            // string.
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                // A variable that was unset must be removed again; setting it to "" would leave it
                // present.
                unsetenv(name.c_str());
            }
        }
    }
    static void SetOrUnset(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    World world_;
    // Bound to the Paths of world_, so it must stay declared after world_, which has to be built
    // first.
    Paths& paths_ = Paths::Of(world_);

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PathsTest, SaveFolderFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    // An unset, empty or relative XDG_DATA_HOME falls back to HOME plus .local/share; only an
    // absolute one is used.
    const Case cases[] = {
        {"/tmp/xdg-data", "/tmp/xdg-data/story-game"},
        {std::nullopt, "/home/player/.local/share/story-game"},
        {"", "/home/player/.local/share/story-game"},
        {"relative/data", "/home/player/.local/share/story-game"},  // relative XDG paths are invalid
    };
    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        SetOrUnset("XDG_DATA_HOME", c.xdg);
        // The same Paths object follows each change of the variable, so the default is worked out
        // when asked and not remembered from the first call.
        EXPECT_EQ(paths_.SaveFolder(), std::filesystem::path(c.expected)) << "XDG_DATA_HOME=" << c.xdg.value_or("<unset>");
    }
}

TEST_F(PathsTest, SettersOverrideAndEmptyRestoresDefaults) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    paths_.SetSaveFolder("/tmp/other-saves");
    paths_.SetDataFolder("/opt/story/data");
    EXPECT_EQ(paths_.SaveFolder(), std::filesystem::path("/tmp/other-saves"));
    EXPECT_EQ(paths_.DataFolder(), std::filesystem::path("/opt/story/data"));
    // No setter is called for this one: it follows the data folder.
    EXPECT_EQ(paths_.ResourcesFolder(), std::filesystem::path("/opt/story/data/resources"));

    // An empty path removes the override, and the defaults apply again.
    paths_.SetSaveFolder({});
    paths_.SetDataFolder({});
    EXPECT_EQ(paths_.SaveFolder(), std::filesystem::path("/tmp/xdg-data/story-game"));
    EXPECT_EQ(paths_.DataFolder(), std::filesystem::path(GAME_TEST_DATA_DIR));
    EXPECT_EQ(paths_.ResourcesFolder(), std::filesystem::path(GAME_TEST_DATA_DIR) / "resources");
}

// A folder named relative to where the game was started stays that folder: it is kept
// absolute (bundle checks compare absolute paths).
TEST_F(PathsTest, RelativeFoldersAreKeptAbsoluteFromTheWorkingFolder) {
    const std::filesystem::path here = std::filesystem::current_path();
    // Also checks that ".." is folded away: some/data/../data becomes some/data under the working
    // folder. The test creates neither folder.
    paths_.SetDataFolder("some/data/../data");
    paths_.SetSaveFolder("saves");
    EXPECT_EQ(paths_.DataFolder(), here / "some" / "data");
    EXPECT_EQ(paths_.SaveFolder(), here / "saves");
    EXPECT_TRUE(paths_.ResourcesFolder().is_absolute());
}

TEST_F(PathsTest, ResolveResourceStaysInsideResources) {
    paths_.SetDataFolder("/opt/story/data");
    EXPECT_EQ(paths_.ResolveResource("ui/button.png"), std::filesystem::path("/opt/story/data/resources/ui/button.png"));
    // Resolving a resource refuses what would leave the resources folder, with the same outcome as
    // the join table above: nullopt, not a path trimmed to fit.
    EXPECT_EQ(paths_.ResolveResource("../saves/settings.sqlite"), std::nullopt);
    EXPECT_EQ(paths_.ResolveResource("/etc/passwd"), std::nullopt);
}

// Each world has its own folders: setting one world's leaves every other's as it was, a world
// that ends takes its folders with it, and a world made later starts from the defaults.
TEST_F(PathsTest, EachWorldKeepsItsOwnFoldersAndTheyEndWithIt) {
    // An absolute value makes the default save folder known, whatever HOME holds.
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    const std::filesystem::path defaultSave = "/tmp/xdg-data/story-game";
    const std::filesystem::path defaultData = GAME_TEST_DATA_DIR;
    struct Case {
        const char* label;
        std::filesystem::path firstData, firstSave, secondData, secondSave;  // empty: not set
        // Which world is destroyed while the other is still in use.
        bool firstEndsFirst;
    };
    const Case cases[] = {
        {"both set, the newer ends first", "/data/one", "/saves/one", "/data/two", "/saves/two", false},
        {"both set, the older ends first", "/data/one", "/saves/one", "/data/two", "/saves/two", true},
        {"only the older sets its folders", "/data/one", "/saves/one", "", "", false},
        {"only the newer sets its folders", "", "", "/data/two", "/saves/two", true},
        {"each sets one folder", "/data/one", "", "", "/saves/two", false},
    };
    // What a world should report: the folder it was given or, where the row leaves it empty, the
    // default.
    const auto orDefault = [](const std::filesystem::path& set, const std::filesystem::path& fallback) {
        return set.empty() ? fallback : set;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Held by pointer so that each row can end the two worlds in its own order; as locals they
        // would end newest first.
        auto first = std::make_unique<World>();
        auto second = std::make_unique<World>();
        // Setters are skipped for empty entries, so those worlds are checked with the setter never
        // called, not with a cleared override.
        if (!c.firstData.empty()) Paths::Of(*first).SetDataFolder(c.firstData);
        if (!c.firstSave.empty()) Paths::Of(*first).SetSaveFolder(c.firstSave);
        if (!c.secondData.empty()) Paths::Of(*second).SetDataFolder(c.secondData);
        if (!c.secondSave.empty()) Paths::Of(*second).SetSaveFolder(c.secondSave);

        EXPECT_EQ(Paths::Of(*first).DataFolder(), orDefault(c.firstData, defaultData));
        EXPECT_EQ(Paths::Of(*first).SaveFolder(), orDefault(c.firstSave, defaultSave));
        EXPECT_EQ(Paths::Of(*second).DataFolder(), orDefault(c.secondData, defaultData));
        EXPECT_EQ(Paths::Of(*second).SaveFolder(), orDefault(c.secondSave, defaultSave));
        EXPECT_EQ(Paths::Of(*second).ResourcesFolder(), orDefault(c.secondData, defaultData) / "resources");

        // The survivor keeps its own folders, whichever ends first.
        if (c.firstEndsFirst) {
            first.reset();
            EXPECT_EQ(Paths::Of(*second).DataFolder(), orDefault(c.secondData, defaultData));
            EXPECT_EQ(Paths::Of(*second).SaveFolder(), orDefault(c.secondSave, defaultSave));
        } else {
            second.reset();
            EXPECT_EQ(Paths::Of(*first).DataFolder(), orDefault(c.firstData, defaultData));
            EXPECT_EQ(Paths::Of(*first).SaveFolder(), orDefault(c.firstSave, defaultSave));
        }
        // One of the two is already empty here, and resetting an empty pointer does nothing.
        first.reset();
        second.reset();
        // Built after both worlds are gone, so any folder that outlived its world could show up
        // here.
        World later;
        EXPECT_EQ(Paths::Of(later).DataFolder(), defaultData);
        EXPECT_EQ(Paths::Of(later).SaveFolder(), defaultSave);
    }
    // The fixture's world was never touched by the others.
    EXPECT_EQ(paths_.DataFolder(), defaultData);
    EXPECT_EQ(paths_.SaveFolder(), defaultSave);
}

}  // namespace
}  // namespace engine
