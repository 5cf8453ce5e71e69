#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

struct JoinCase {
    std::string relative;
    std::optional<std::string> expected;  // relative to the base; nullopt means refused
};

class JoinInsideTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinInsideTest, JoinsOrRefuses) {
    const std::filesystem::path base = "/game/data/sheets";
    const JoinCase& c = GetParam();
    auto joined = Paths::JoinInside(base, c.relative);
    if (!c.expected) {
        EXPECT_FALSE(joined.has_value()) << "joined to " << joined.value_or("");
        return;
    }
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(*joined, base / *c.expected);
}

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

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders are the process's: a test before this one (a game run) may have set them.
        Paths::SetSaveFolder({});
        Paths::SetDataFolder({});
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        Paths::SetSaveFolder({});
        Paths::SetDataFolder({});
    }
    static void SetOrUnset(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PathsTest, SaveFolderFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/tmp/xdg-data", "/tmp/xdg-data/story-game"},
        {std::nullopt, "/home/player/.local/share/story-game"},
        {"", "/home/player/.local/share/story-game"},
        {"relative/data", "/home/player/.local/share/story-game"},  // relative XDG paths are invalid
    };
    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        SetOrUnset("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Paths::SaveFolder(), std::filesystem::path(c.expected)) << "XDG_DATA_HOME=" << c.xdg.value_or("<unset>");
    }
}

TEST_F(PathsTest, SettersOverrideAndEmptyRestoresDefaults) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    Paths::SetSaveFolder("/tmp/other-saves");
    Paths::SetDataFolder("/opt/story/data");
    EXPECT_EQ(Paths::SaveFolder(), std::filesystem::path("/tmp/other-saves"));
    EXPECT_EQ(Paths::DataFolder(), std::filesystem::path("/opt/story/data"));
    EXPECT_EQ(Paths::ResourcesFolder(), std::filesystem::path("/opt/story/data/resources"));

    Paths::SetSaveFolder({});
    Paths::SetDataFolder({});
    EXPECT_EQ(Paths::SaveFolder(), std::filesystem::path("/tmp/xdg-data/story-game"));
    EXPECT_EQ(Paths::DataFolder(), std::filesystem::path(GAME_DEFAULT_DATA_DIR));
    EXPECT_EQ(Paths::ResourcesFolder(), std::filesystem::path(GAME_DEFAULT_DATA_DIR) / "resources");
}

// A folder named relative to where the game was started stays that folder: it is kept
// absolute (bundle checks compare absolute paths).
TEST_F(PathsTest, RelativeFoldersAreKeptAbsoluteFromTheWorkingFolder) {
    const std::filesystem::path here = std::filesystem::current_path();
    Paths::SetDataFolder("some/data/../data");
    Paths::SetSaveFolder("saves");
    EXPECT_EQ(Paths::DataFolder(), here / "some" / "data");
    EXPECT_EQ(Paths::SaveFolder(), here / "saves");
    EXPECT_TRUE(Paths::ResourcesFolder().is_absolute());
}

TEST_F(PathsTest, ResolveResourceStaysInsideResources) {
    Paths::SetDataFolder("/opt/story/data");
    EXPECT_EQ(Paths::ResolveResource("ui/button.png"), std::filesystem::path("/opt/story/data/resources/ui/button.png"));
    EXPECT_EQ(Paths::ResolveResource("../saves/settings.sqlite"), std::nullopt);
    EXPECT_EQ(Paths::ResolveResource("/etc/passwd"), std::nullopt);
}

}  // namespace
}  // namespace engine
