#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Controllers and skeletons share one cache: read once by name, a failure kept and reported
// once, and read again from the file only after the cache is cleared.
struct Kind {
    const char* label;
    const char* folder;
    const char* file;  // under folder, for the name "hero"
    std::function<const void*(World&)> address;  // of what Find answers for "hero"; null when none
    std::function<void(World&)> clear;
};

std::vector<Kind> Kinds() {
    return {
        {"controller", "animation", "hero.controller.json",
         [](World& w) { return static_cast<const void*>(AnimatorController::Find(w, "hero").get()); },
         [](World& w) { AnimatorController::ClearCache(w); }},
        {"skeleton", "skeletons", "hero.skeleton.json",
         [](World& w) { return static_cast<const void*>(SkeletonData::Find(w, "hero").get()); },
         [](World& w) { SkeletonData::ClearCache(w); }},
    };
}

const char* SampleName(const Kind& k) {
    return std::string(k.folder) == "animation" ? "gallery_cycle.controller.json" : "gallery_figure.skeleton.json";
}

TEST(AnimDataCache, ReadsOnceKeepsFailuresAndRereadsOnlyAfterAClear) {
    const fs::path sample = fs::path(GAME_TEST_DATA_DIR);
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.label);
        testsupport::TempFolder data;
        World world;
        Paths::Of(world).SetDataFolder(data.Path());
        fs::create_directories(data.Path() / k.folder);
        const fs::path file = data.Path() / k.folder / k.file;

        LogCapture capture;
        EXPECT_EQ(k.address(world), nullptr);  // no file yet
        const int errors = capture.Count(LogLevel::Error);
        EXPECT_GT(errors, 0);
        // The real sample, under the name "hero".
        fs::copy_file(sample / k.folder / SampleName(k), file);
        EXPECT_EQ(k.address(world), nullptr);              // the failure is kept...
        EXPECT_EQ(capture.Count(LogLevel::Error), errors);  // ...and not reported again

        k.clear(world);
        const void* first = k.address(world);
        ASSERT_NE(first, nullptr);
        std::ofstream(file, std::ios::trunc) << "not json";
        EXPECT_EQ(k.address(world), first);  // kept: the changed file is not read again
        k.clear(world);
        EXPECT_EQ(k.address(world), nullptr);
    }
}

// The caches were the process's: what one world read stayed for the next, whose data folder
// may hold another file of the same name, or none.
TEST(AnimDataCache, EachWorldReadsFromItsOwnDataFolderAndKeepsWhatItReadUntilItEnds) {
    const fs::path sample = fs::path(GAME_TEST_DATA_DIR);
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.label);
        testsupport::TempFolder withFile, empty;
        fs::create_directories(withFile.Path() / k.folder);
        fs::copy_file(sample / k.folder / SampleName(k), withFile.Path() / k.folder / k.file);
        LogCapture capture;
        {
            World reader;
            Paths::Of(reader).SetDataFolder(withFile.Path());
            EXPECT_NE(k.address(reader), nullptr);
            World other;
            Paths::Of(other).SetDataFolder(empty.Path());
            EXPECT_EQ(k.address(other), nullptr);  // its own folder has no such file
            EXPECT_NE(k.address(reader), nullptr);
        }
        World next;
        Paths::Of(next).SetDataFolder(empty.Path());
        EXPECT_EQ(k.address(next), nullptr);  // nothing kept from the worlds before it
    }
}

}  // namespace
