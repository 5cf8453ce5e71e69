/*
 * Runs a SettingsStore against real SQLite files in a temporary folder and checks what survives a
 * save, a reopen, a failed write or a kill. Setting a value changes memory at once, while
 * settings.sqlite changes only when a save commits, so many tests write with one store, let it
 * end, and then look at the file as raw rows and through a second store. Failures are made on
 * purpose: unusable folders, a disk layer that refuses writes, a second connection holding the
 * lock, a killed child process. There the checks cover what memory still holds, what the file
 * still holds, and how often the log and the notice handler hear of it.
 */
#include "engine/io/SettingsStore.h"

#include <gtest/gtest.h>

#include "support/SettingsFile.h"
#include "support/TempFolder.h"
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Declared ahead of the store that uses it, so that the store, destroyed first, is done with its
// file while the folder object still exists.
class TempDir : public testsupport::TempFolder {
public:
    TempDir() : TempFolder("settings-test") {}
};

// Reads in binary, so the result can be compared byte for byte. A file that cannot be opened gives
// an empty string, the same as an empty file; callers that care check for the file separately.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces what the file held but creates no folders. The stream is closed on return, so the bytes
// can be read back right away.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

using testsupport::ReadRows;
using testsupport::RunSql;

// The kind is compared first, so int 7 and float 7 are different values here.
bool SameValue(const SettingsStore::Value& a, const SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // NaN is unequal to itself, so two NaNs are accepted by hand. Other floats must match
        // exactly: SQLite keeps a real as a double, which holds every float without loss, so 0.1f
        // has to come back as the same float.
        return (std::isnan(*fa) && std::isnan(fb)) || *fa == fb;
    }
    return a == b;
}

TEST(SettingsStoreTest, EveryKindSurvivesARestart) {
    // The storage is the type SQLite itself gives the stored value, which is separate from the
    // kind the store writes beside it.
    struct Case {
        std::string key;
        SettingsStore::Value value;
        const char* storage;
    };
    const std::string longText(200000, 'x');
    // SQLite has no NaN and stores NULL in its place, so only the row's kind tells that it was a
    // float. The text with a NUL is built with its length, 3, as it would otherwise end after "a".
    // The empty key and the keys with quotes must be rows like the others.
    const Case cases[] = {
        {"volume", 7, "integer"},
        {"int min", std::numeric_limits<int>::min(), "integer"},
        {"int max", std::numeric_limits<int>::max(), "integer"},
        {"zero", 0, "integer"},
        {"gamma", 0.1f, "real"},
        {"tiny", -1e-30f, "real"},
        {"float max", std::numeric_limits<float>::max(), "real"},
        {"inf", std::numeric_limits<float>::infinity(), "real"},
        {"minus inf", -std::numeric_limits<float>::infinity(), "real"},
        {"nan", std::numeric_limits<float>::quiet_NaN(), "null"},
        {"name", std::string("Ada"), "text"},
        {"empty", std::string(), "text"},
        {"unicode", std::string("caf\xc3\xa9 \xe2\x9c\x93"), "text"},
        {"with nul", std::string("a\0b", 3), "text"},
        {"sql-looking", std::string("'); DROP TABLE settings; --"), "text"},
        {"long", longText, "text"},
        {"", std::string("empty key"), "text"},
        {"key 'with' \"quotes\"", 3, "integer"},
    };
    TempDir dir;
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.FilePath(), dir.Path() / "settings.sqlite");
        for (const Case& c : cases) {
            // The variant's held type picks the setter; exactly one of the three branches is
            // compiled in for each type.
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) store.SetInt(c.key, v);
                    if constexpr (std::is_same_v<T, float>) store.SetFloat(c.key, v);
                    if constexpr (std::is_same_v<T, std::string>) store.SetString(c.key, v);
                },
                c.value);
        }
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }

    // Readable by other tools: one row per key, with the kind and a natively typed value.
    auto rows = ReadRows(dir.Path() / "settings.sqlite");
    // Equal counts mean that no key was lost and none was written twice; the lookups by key below
    // then cover every row.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (const Case& c : cases) {
        // Relies on the order of the variant's alternatives: int, float, string.
        const char* kind = c.value.index() == 0 ? "int" : c.value.index() == 1 ? "float" : "string";
        EXPECT_EQ(rows[c.key].kind, kind) << c.key;
        EXPECT_EQ(rows[c.key].storage, c.storage) << c.key;
    }

    SettingsStore reopened;
    ASSERT_TRUE(reopened.Open(dir.Path()));
    EXPECT_EQ(reopened.All().size(), std::size(cases));
    for (const Case& c : cases) {
        auto value = reopened.Get(c.key);
        ASSERT_TRUE(value.has_value()) << c.key;
        EXPECT_TRUE(SameValue(*value, c.value)) << c.key;
    }
    // Filling memory from the file does not count as a change, so a store that was just opened has
    // nothing to save.
    EXPECT_FALSE(reopened.HasUnsavedChanges());
}

TEST(SettingsStoreTest, GettersOfAnotherKindReturnTheFallback) {
    SettingsStore store;  // memory only
    store.SetInt("i", 7);
    store.SetFloat("f", 2.75f);
    store.SetString("s", "text");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Fallbacks are -1, -1.5 and "fallback".
    const Case cases[] = {
        {"i", 7, 7.0f, "fallback"},
        {"f", -1, 2.75f, "fallback"},
        {"s", -1, -1.5f, "text"},
        {"missing", -1, -1.5f, "fallback"},
    };
    // Only one conversion is made: an int can be read as a float, 7 as 7.0. A float is not cut
    // down to an int, so 2.75 asked for as an int gives the fallback -1 and not 2.
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat) << c.key;
        EXPECT_EQ(store.GetString(c.key, "fallback"), c.asString) << c.key;
    }
    EXPECT_FALSE(store.Get("missing").has_value());
    EXPECT_FALSE(store.Save());  // never opened: nothing to save to
}

TEST(SettingsStoreTest, SettingAnotherKindReplacesTheValue) {
    // The first change is saved before the second is made, so the replacement has to alter an
    // existing row and not merely a pending value.
    struct Case {
        std::function<void(SettingsStore&)> first;
        std::function<void(SettingsStore&)> second;
        SettingsStore::Value expected;
        const char* kind;
    };
    const Case cases[] = {
        {[](SettingsStore& s) { s.SetInt("k", 4); }, [](SettingsStore& s) { s.SetString("k", "four"); }, std::string("four"), "string"},
        {[](SettingsStore& s) { s.SetString("k", "x"); }, [](SettingsStore& s) { s.SetFloat("k", 0.25f); }, 0.25f, "float"},
        {[](SettingsStore& s) { s.SetFloat("k", 9.5f); }, [](SettingsStore& s) { s.SetInt("k", 9); }, 9, "int"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        {
            SettingsStore store;
            ASSERT_TRUE(store.Open(dir.Path()));
            c.first(store);
            ASSERT_TRUE(store.Save());  // the old kind is on disk before it is replaced
            c.second(store);
            EXPECT_TRUE(SameValue(*store.Get("k"), c.expected));
            ASSERT_TRUE(store.Save());
        }
        auto rows = ReadRows(dir.Path() / "settings.sqlite");
        // The key must still have a single row, now with the new kind; a leftover row of the old
        // kind would make the reload ambiguous.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows["k"].kind, c.kind);
        SettingsStore reopened;
        ASSERT_TRUE(reopened.Open(dir.Path()));
        EXPECT_TRUE(SameValue(*reopened.Get("k"), c.expected)) << c.kind;
    }
}

TEST(SettingsStoreTest, DeleteAndDeleteAllReachTheFile) {
    TempDir dir;
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetString("c", "three");
        ASSERT_TRUE(store.Save());
        // The key is already on disk at this point, so the delete has to be carried out in the
        // file by the next save and not just drop a pending value.
        store.DeleteKey("b");
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b", -1), -1);
        ASSERT_TRUE(store.Save());
    }
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetString("c"), "three");

        // Memory is emptied at once, while the rows on disk go only with the save further down.
        store.DeleteAll();
        EXPECT_TRUE(store.All().empty());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.SetInt("d", 4);  // set after the clear, so it must survive it
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    // The clear must be applied ahead of the set that came after it: a, c and their rows are gone,
    // and d is the one key left.
    EXPECT_EQ(store.All().size(), 1u);
    EXPECT_EQ(store.GetInt("d"), 4);
    EXPECT_EQ(ReadRows(dir.Path() / "settings.sqlite").size(), 1u);
}

TEST(SettingsStoreTest, OnlySavedChangesReachTheFile) {
    TempDir dir;
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        store.SetInt("saved", 1);
        ASSERT_TRUE(store.Save());
        // Three kinds of unsaved change follow the save: a new value for an old key, a new key and
        // a clear. The file must show none of them, so the reopened store finds 1, not 2.
        store.SetInt("saved", 2);
        store.SetInt("unsaved", 3);
        store.DeleteAll();
        store.Close();  // closing does not save
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("saved"));
    }
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST(SettingsStoreTest, ChangesMadeBeforeOpenWinOverTheFile) {
    TempDir dir;
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        store.SetInt("a", 5);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store;
    // The file has a = 5, b = 2, c = 3. With a set to 1 and c deleted beforehand, opening must
    // give a = 1, b = 2 and no c.
    store.SetInt("a", 1);
    // The store knows no such key yet, but the delete must still be remembered, or opening the
    // file would bring c back.
    store.DeleteKey("c");
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_FALSE(store.HasKey("c"));
    ASSERT_TRUE(store.Save());
    // Closing and opening the same store again makes the checks below read from the file, which
    // shows that the changes from before the first open were saved too.
    store.Close();
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("c"));
}

TEST(SettingsStoreTest, RowsWrittenByOtherToolsAreReadOrSkipped) {
    TempDir dir;
    const fs::path file = dir.Path() / "settings.sqlite";
    // The value column has no declared type, so SQLite keeps each value as it was written: '5'
    // stays text and 2 stays an integer. The whole number is accepted for a float; 1099511627776
    // is 2 to the 40th and does not fit an int.
    RunSql(file,
           "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);"
           "INSERT INTO settings VALUES('i', 'int', 5), ('f', 'float', 1.5), ('whole float', 'float', 2),"
           "('s', 'string', 'hello'), ('odd kind', 'bool', 1), ('int as text', 'int', '5'),"
           "('too big', 'int', 1099511627776), ('string as number', 'string', 12);");
    // Created before the open, because that is when the rows are read and the warnings are logged.
    LogCapture log;
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(store.GetInt("i"), 5);
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_EQ(store.GetFloat("whole float"), 2.0f);
    EXPECT_EQ(store.GetString("s"), "hello");
    for (const char* skipped : {"odd kind", "int as text", "too big", "string as number"}) {
        EXPECT_FALSE(store.HasKey(skipped)) << skipped;
        EXPECT_TRUE(log.Contains(skipped, LogLevel::Warning)) << skipped;
    }
    // A row that is skipped is worth a warning only; the open itself has succeeded.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Skipped rows are left alone until the game itself deletes or replaces them.
    store.SetInt("new", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(ReadRows(file).contains("odd kind"));
    // HasKey says that this key is not there, yet deleting it must still remove the row from the
    // file.
    store.DeleteKey("odd kind");
    store.SetInt("too big", 8);
    ASSERT_TRUE(store.Save());
    auto rows = ReadRows(file);
    EXPECT_FALSE(rows.contains("odd kind"));
    EXPECT_EQ(rows["too big"].kind, "int");
}

// A row that cannot be read is progress the store does not understand, not garbage: every save
// leaves it as it was, and the game can still see its text and keep it elsewhere.
TEST(SettingsStoreTest, UnreadableRowsAreListedAndOutliveEverySave) {
    struct Case {
        const char* key;
        const char* sqlValue;  // as written into the table
        const char* kind;      // null for a row without one
        std::string text;      // what Unreadable() must offer
        // The type the value must still have in SQLite after the store's saves.
        const char* storage;
    };
    // The blob's three bytes 00, FF and 41 are offered unchanged as text. Its literal is split in
    // two because the A would otherwise be read as one more digit of the hex escape. A NULL value
    // is offered as empty text.
    const Case cases[] = {
        {"int holding text", "'{\"playerName\":\"Ada\"}'", "int", R"({"playerName":"Ada"})", "text"},
        {"string holding a number", "12", "string", "12", "integer"},
        {"string holding NULL", "NULL", "string", "", "null"},
        {"float holding text", "'loud'", "float", "loud", "text"},
        {"int too big", "1099511627776", "int", "1099511627776", "integer"},
        {"int holding a blob", "x'00ff41'", "int", std::string("\0\xff" "A", 3), "blob"},
        {"no kind", "'{\"a\":1}'", nullptr, R"({"a":1})", "text"},
        {"unknown kind", "1", "bool", "1", "integer"},
    };
    TempDir dir;
    const fs::path file = dir.Path() / "settings.sqlite";
    std::string sql = "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);";
    // The value is spliced in as SQL and brings its own quotes where it needs them. A null kind
    // becomes SQL NULL, which is not the same as a row whose kind is the empty text.
    for (const Case& c : cases)
        sql += std::string("INSERT INTO settings VALUES('") + c.key + "', " + (c.kind ? "'" + std::string(c.kind) + "'" : "NULL") +
               ", " + c.sqlValue + ");";
    RunSql(file, sql);
    // Taken before a store has touched the file, as the state that the rows are compared with
    // after the saves.
    const auto before = ReadRows(file);
    ASSERT_EQ(before.size(), std::size(cases));

    // An ASSERT in here leaves only the lambda; the calling test goes on.
    auto expectListed = [&](const SettingsStore& store) {
        EXPECT_EQ(store.Unreadable().size(), std::size(cases));
        for (const Case& c : cases) {
            EXPECT_FALSE(store.HasKey(c.key)) << c.key;
            auto it = store.Unreadable().find(c.key);
            ASSERT_NE(it, store.Unreadable().end()) << c.key;
            EXPECT_EQ(it->second.text, c.text) << c.key;
            // A row without a kind is listed with an empty one.
            EXPECT_EQ(it->second.kind, c.kind ? c.kind : "") << c.key;
        }
    };
    {
        LogCapture log;
        SettingsStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        expectListed(store);
        for (const Case& c : cases) EXPECT_TRUE(log.Contains(c.key, LogLevel::Warning)) << c.key;
        store.SetInt("new", 1);
        ASSERT_TRUE(store.Save());
        // A second save is made because the first could leave state behind that makes a later one
        // drop the rows.
        store.SetString("other", "x");
        ASSERT_TRUE(store.Save());
    }
    auto rows = ReadRows(file);
    for (const Case& c : cases) {
        EXPECT_EQ(rows[c.key].storage, c.storage) << c.key;
        EXPECT_EQ(rows[c.key].kind, before.at(c.key).kind) << c.key;
        // Comparing the bytes as well as the type rules out a row that was read and written back
        // in a changed form.
        EXPECT_EQ(rows[c.key].bytes, before.at(c.key).bytes) << c.key;
    }

    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    expectListed(store);
    // Setting or deleting the key is the game's own choice; from then on the row is the game's.
    store.SetString("int holding text", "replaced");
    store.DeleteKey("no kind");
    // The key leaves the list as soon as it is set or deleted, ahead of the save.
    EXPECT_FALSE(store.Unreadable().contains("int holding text"));
    EXPECT_FALSE(store.Unreadable().contains("no kind"));
    // Two of the eight rows are now the game's, so six are left; the others are not affected by
    // the change.
    EXPECT_EQ(store.Unreadable().size(), std::size(cases) - 2);
    ASSERT_TRUE(store.Save());
    rows = ReadRows(file);
    EXPECT_EQ(rows["int holding text"].kind, "string");
    EXPECT_EQ(rows["int holding text"].bytes, "replaced");
    EXPECT_FALSE(rows.contains("no kind"));

    store.DeleteAll();
    // A clear takes the unreadable rows as well, as it is the game's own choice to drop
    // everything; after the save the file has no rows.
    EXPECT_TRUE(store.Unreadable().empty());
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(ReadRows(file).empty());
}

// A clear-all left pending after its save would wipe every key at each later save.
TEST(SettingsStoreTest, SavesAfterDeleteAllKeepWhatTheyWrite) {
    TempDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    store.SetInt("old", 1);
    store.SetString("old text", "x");
    ASSERT_TRUE(store.Save());

    store.DeleteAll();
    // The clear and this value go out in the same save, so the clear has to be applied first or it
    // would take the value with it.
    store.SetInt("after clear", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());

    store.SetString("later", "kept");
    // The save after the one that cleared. It must write its own change only and leave "after
    // clear" in the file.
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetFloat("latest", 0.5f);
    ASSERT_TRUE(store.Save());
    store.Close();

    const auto rows = ReadRows(dir.Path() / "settings.sqlite");
    // The three keys written since the clear, each by a different save; the two from before it are
    // gone.
    EXPECT_EQ(rows.size(), 3u);
    SettingsStore reopened;
    ASSERT_TRUE(reopened.Open(dir.Path()));
    EXPECT_EQ(reopened.All().size(), 3u);
    EXPECT_EQ(reopened.GetInt("after clear"), 2);
    EXPECT_EQ(reopened.GetString("later"), "kept");
    EXPECT_EQ(reopened.GetFloat("latest"), 0.5f);
    EXPECT_FALSE(reopened.HasKey("old"));
    EXPECT_FALSE(reopened.HasUnsavedChanges());
}

// Each setup returns the save folder to open and leaves something there the store must not touch.
struct BrokenCase {
    const char* name;
    // Gets an empty temporary folder and returns the one to open, which may be below it and need
    // not exist.
    std::function<fs::path(const fs::path& dir)> setup;
};

// 400 rows of 200 characters make at least 80,000 bytes, so the data takes up many pages and one
// of them can be damaged while the others stay whole.
void MakeDatabaseWithRows(const fs::path& file) {
    std::string sql = "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);";
    for (int i = 0; i < 400; ++i) sql += "INSERT INTO settings VALUES('key" + std::to_string(i) + "', 'string', '" + std::string(200, 'v') + "');";
    RunSql(file, sql);
}

const BrokenCase kBrokenCases[] = {
    {"folder under a regular file",
     [](const fs::path& dir) {
         // A regular file stands where a parent folder is needed, so the save folder cannot be
         // created.
         WriteFile(dir / "file", "a regular file");
         return dir / "file" / "saves";
     }},
    {"save folder is a regular file",
     [](const fs::path& dir) {
         WriteFile(dir / "file", "a regular file");
         return dir / "file";
     }},
    {"settings file is a folder",
     [](const fs::path& dir) {
         fs::create_directories(dir / "saves" / "settings.sqlite");
         return dir / "saves";
     }},
    {"settings file is text",
     [](const fs::path& dir) {
         WriteFile(dir / "settings.sqlite", "volume=7\nname=Ada\n");
         return dir;
     }},
    {"settings file is random bytes",
     [](const fs::path& dir) {
         // A fixed seed gives the same bytes on each run, so a failure can be repeated.
         std::mt19937 random(42);
         std::string bytes(8192, '\0');
         for (char& b : bytes) b = static_cast<char>(random());
         WriteFile(dir / "settings.sqlite", bytes);
         return dir;
     }},
    {"database with a damaged page",
     [](const fs::path& dir) {
         MakeDatabaseWithRows(dir / "settings.sqlite");
         std::string bytes = ReadFile(dir / "settings.sqlite");
         EXPECT_GT(bytes.size(), 3 * 4096u);
         // Overwrites bytes 4096 to 8191. The start of the file, with SQLite's header, is left
         // alone, so the file still looks like a database and the damage shows only when its
         // contents are read.
         for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = '\xff';
         WriteFile(dir / "settings.sqlite", bytes);
         return dir;
     }},
    {"settings table of another shape",
     [](const fs::path& dir) {
         // A sound database whose table has the expected name but other columns, so it opens
         // without trouble and fails only when the store uses the table.
         RunSql(dir / "settings.sqlite", "CREATE TABLE settings(name TEXT, amount INTEGER); INSERT INTO settings VALUES('a', 1);");
         return dir;
     }},
};

TEST(SettingsStoreTest, UnusableSaveLocationIsReportedOnceAndKeepsValuesInMemory) {
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path folder = c.setup(dir.Path());
        const fs::path file = folder / "settings.sqlite";
        // In some cases there is a folder at this path or nothing at all; only a regular file has
        // bytes to compare afterwards.
        const bool fileExisted = fs::is_regular_file(file);
        const std::string before = fileExisted ? ReadFile(file) : "";

        LogCapture log;
        SettingsStore store;
        // Set ahead of the failing open, to show that the failure does not throw away what memory
        // already holds.
        store.SetInt("set before open", 1);
        EXPECT_FALSE(store.Open(folder));
        EXPECT_FALSE(store.IsPersistent());
        store.SetString("name", "Ada");
        store.SetFloat("volume", 0.5f);
        EXPECT_FALSE(store.Save());
        // The second attempt must fail like the first and add nothing to the log.
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetInt("set before open"), 1);
        EXPECT_EQ(store.GetString("name"), "Ada");
        EXPECT_EQ(store.GetFloat("volume"), 0.5f);
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.Close();

        // The failed open is the one error; the two saves after it stay silent, so a game that
        // saves often does not fill the log.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(folder.string(), LogLevel::Error));
        if (fileExisted) {
            // Compared with == inside EXPECT_TRUE so that a failure prints the short message and
            // not the whole file.
            EXPECT_TRUE(ReadFile(file) == before) << "the file was changed";
            EXPECT_FALSE(fs::exists(folder / "settings.sqlite-wal"));
        }
    }
}

// A disk that takes no byte: SQLite's own files behave as on a full disk (every write, growth
// and shared-memory index fails), while reading works. Made SQLite's default for its lifetime.
class FullDisk {
public:
    // Copies the default file layer, changes what it must and registers the copy as the new
    // default. The old default has to be looked up first, as afterwards the same call would return
    // this one. Connections opened from now on without naming a layer go through it.
    FullDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "full-disk";
        // SQLite allocates this many bytes for each open file: our own fields up to "real",
        // followed by as much as the real layer needs for its handle.
        vfs_.szOsFile = static_cast<int>(offsetof(File, real)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FullDisk::Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // The object has to outlive the stores opened under it, whose files still call into it; the
    // tests therefore declare it ahead of the store.
    ~FullDisk() { sqlite3_vfs_unregister(&vfs_); }
    // SQLite keeps the address of vfs_, and pAppData points back at this object, so a copy would
    // carry pointers to the wrong one.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // The real file's handle follows ours, so every call passes it on.
    struct File {
        // Has to come first: SQLite hands over a pointer to this base, and it is cast back to the
        // whole File.
        sqlite3_file base;
        // A table of its own for each file, since the real layer may use different methods for
        // different files.
        sqlite3_io_methods methods;
        // Marks only where the real handle begins; the handle runs on into the extra bytes asked
        // for through szOsFile.
        alignas(8) unsigned char real[8];  // SQLite aligns a file's memory to 8 bytes
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f)->real); }
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FullDisk*>(vfs->pAppData);
        auto* ours = reinterpret_cast<File*>(file);
        // The real layer gets its own vfs pointer and its own part of the memory, so it works as
        // if nothing stood in front of it.
        const int rc = self->real_->xOpen(self->real_, name, Real(file), flags, outFlags);
        if (rc != SQLITE_OK) {
            // Null methods tell SQLite that the open failed and that there is nothing to close.
            file->pMethods = nullptr;
            return rc;
        }
        // Starts from a full copy so that the version number and the set of methods match the real
        // file; the entries are then replaced one by one. The calls that pass on must use Real(f),
        // because the real methods expect the real handle.
        ours->methods = *Real(file)->pMethods;
        ours->methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        ours->methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), b, n, at); };
        // Writing and growing end here with the code for a full disk, and the real file never
        // hears of them.
        ours->methods.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; };
        ours->methods.xTruncate = [](sqlite3_file*, sqlite3_int64) { return SQLITE_FULL; };
        ours->methods.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
        ours->methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
        ours->methods.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        ours->methods.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        ours->methods.xCheckReservedLock = [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); };
        ours->methods.xFileControl = [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); };
        ours->methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        ours->methods.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
        // The shared-memory methods exist only from version 2 of the table, and the two
        // memory-mapping ones below only from version 3; a file with an older table must not have
        // them touched.
        if (ours->methods.iVersion >= 2) {
            ours->methods.xShmMap = [](sqlite3_file*, int, int, int, void volatile** out) {
                *out = nullptr;
                // The index of write-ahead mode lives in shared memory that would have to grow on
                // disk, so mapping it fails as well. This is what makes a file left in that mode
                // harder to read than one in rollback mode.
                return SQLITE_IOERR_SHMSIZE;
            };
            ours->methods.xShmLock = [](sqlite3_file* f, int at, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), at, n, flags); };
            ours->methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
            ours->methods.xShmUnmap = [](sqlite3_file* f, int drop) { return Real(f)->pMethods->xShmUnmap(Real(f), drop); };
        }
        if (ours->methods.iVersion >= 3) {
            // Success with a null pointer means that no mapping is on offer, and SQLite then reads
            // through xRead.
            ours->methods.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
                *out = nullptr;
                return SQLITE_OK;
            };
            ours->methods.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
        }
        // Points into the file's own memory, so the table is valid for as long as the file is.
        file->pMethods = &ours->methods;
        return SQLITE_OK;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

// A returning player on a full disk is still the returning player: what the store holds is read
// (whether it was last left in write-ahead mode or not), the player is told that progress will
// not be saved, and nothing of the file is changed or left half made beside it.
TEST(SettingsStoreTest, AStoreOnAFullDiskIsReadAsItIsAndNeverSaved) {
    for (const bool walLeftOn : {true, false}) {
        SCOPED_TRACE(walLeftOn ? "left in write-ahead mode" : "left in rollback mode");
        TempDir dir;
        {
            SettingsStore store;
            ASSERT_TRUE(store.Open(dir.Path()));
            store.SetString("PlayerProfile0", "{\"name\":\"Mia\"}");
            store.SetInt("level", 7);
            ASSERT_TRUE(store.Save());
        }
        // The journal mode is recorded in the file itself, so the next open finds it. The copy of
        // the bytes below is taken after this change.
        if (!walLeftOn) RunSql(dir.Path() / "settings.sqlite", "PRAGMA journal_mode=DELETE;");
        const std::string before = ReadFile(dir.Path() / "settings.sqlite");
        // Checks the starting point: with such a file already there, the check for leftovers at
        // the end would prove nothing.
        ASSERT_FALSE(fs::exists(dir.Path() / "settings.sqlite-shm"));

        LogCapture log;
        std::vector<std::string> notices;
        {
            // Declared before the store so that it is destroyed after it. When the block ends, the
            // ordinary file layer is the default again.
            FullDisk full;
            SettingsStore store;
            store.SetNoticeHandler([&](const std::string& problem) { notices.push_back(problem); });
            // False here means that nothing can be saved, not that nothing was read: the two
            // values below come from the file.
            EXPECT_FALSE(store.Open(dir.Path()));
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_EQ(store.GetString("PlayerProfile0"), "{\"name\":\"Mia\"}");
            EXPECT_EQ(store.GetInt("level"), 7);
            store.SetInt("level", 8);
            EXPECT_FALSE(store.Save());
        }
        // Both the open and the save failed, but the player gets one notice and the log one error.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("progress will not be saved"), std::string::npos) << notices[0];
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(ReadFile(dir.Path() / "settings.sqlite") == before) << "the file was changed";
        for (const char* beside : {"settings.sqlite-shm", "settings.sqlite-wal", "settings.sqlite-journal"})
            EXPECT_FALSE(fs::exists(dir.Path() / beside)) << beside;
        SettingsStore again;
        ASSERT_TRUE(again.Open(dir.Path()));
        // The disk takes writes again, and the file has the last saved 7; the 8 was held in memory
        // only and ended with its store.
        EXPECT_EQ(again.GetInt("level"), 7);
    }
}

// A new player on a full disk gets a store in memory and no file at all.
TEST(SettingsStoreTest, NoStoreOnAFullDiskLeavesNoFileBehind) {
    TempDir dir;
    LogCapture log;
    {
        FullDisk full;
        SettingsStore store;
        EXPECT_FALSE(store.Open(dir.Path()));
        store.SetInt("k", 1);
        EXPECT_EQ(store.GetInt("k"), 1);
    }
    EXPECT_TRUE(log.Contains("kept in memory only", LogLevel::Error));
    // The folder started out empty, so whatever is found in it was left by the failed open. Each
    // entry is reported and the loop goes on.
    for (const auto& entry : fs::directory_iterator(dir.Path())) ADD_FAILURE() << "left behind: " << entry.path();
}

// The game shows the notice in a window, so it comes once a run however often the store fails,
// also when the failure came before the game set its handler.
TEST(SettingsStoreTest, AFailureIsNoticedOnceWhetherTheHandlerCameBeforeOrAfter) {
    for (const BrokenCase& c : kBrokenCases) {
        for (bool handlerFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (handlerFirst ? ", handler first" : ", handler after open"));
            TempDir dir;
            const fs::path folder = c.setup(dir.Path());
            LogCapture log;
            std::vector<std::string> notices;
            auto handler = [&](const std::string& problem) { notices.push_back(problem); };
            SettingsStore store;
            if (handlerFirst) store.SetNoticeHandler(handler);
            EXPECT_FALSE(store.Open(folder));
            if (!handlerFirst) {
                // There was nobody to tell at the time of the failure, so the notice has to be
                // kept until a handler is set, and is then given to it.
                EXPECT_TRUE(notices.empty());
                store.SetNoticeHandler(handler);
            }
            store.SetInt("k", 1);
            EXPECT_FALSE(store.Save());
            EXPECT_FALSE(store.Open(folder));  // a second attempt fails and is logged again
            // Setting a handler once more must not bring the same notice again.
            store.SetNoticeHandler(handler);
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find(folder.string()), std::string::npos) << notices[0];
            EXPECT_TRUE(log.Contains(notices[0], LogLevel::Error));
            // One error for each of the two failed opens; the failed save between them adds none.
            EXPECT_EQ(log.Count(LogLevel::Error), 2);
        }
    }
}

TEST(SettingsStoreTest, AFailedSaveIsNoticedOnceAndAWorkingStoreNever) {
    TempDir dir;
    std::vector<std::string> notices;
    SettingsStore store;
    store.SetNoticeHandler([&](const std::string& problem) { notices.push_back(problem); });
    ASSERT_TRUE(store.Open(dir.Path()));
    store.SetInt("k", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(notices.empty());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "settings.sqlite").c_str(), &other), SQLITE_OK);
    LogCapture log;
    for (int round = 0; round < 2; ++round) {
        // An exclusive transaction on a second connection keeps the store from writing. Each round
        // makes one save fail and, after the rollback, one succeed.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        store.SetInt("k", 2 + round);
        EXPECT_FALSE(store.Save());
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        EXPECT_TRUE(store.Save());  // the log hears of the next failure again; the player does not
    }
    sqlite3_close(other);
    // The successful save between the rounds ends the first failure, so the second is logged anew.
    // The notice has no such reset and stays at one.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("saving"), std::string::npos) << notices[0];
}

// The player may fix the folder while the game runs; the next Open keeps what was set meanwhile.
TEST(SettingsStoreTest, ReopeningAfterAFixWorks) {
    TempDir dir;
    // A regular file with the name that the save folder is meant to have; once it is removed, the
    // second open can create the folder there.
    WriteFile(dir.Path() / "blocker", "x");
    LogCapture log;
    SettingsStore store;
    EXPECT_FALSE(store.Open(dir.Path() / "blocker"));
    store.SetInt("kept", 3);
    fs::remove(dir.Path() / "blocker");
    ASSERT_TRUE(store.Open(dir.Path() / "blocker"));
    EXPECT_EQ(store.GetInt("kept"), 3);
    ASSERT_TRUE(store.Save());
    // The one error is from the first open; the second open and the save add none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadRows(dir.Path() / "blocker" / "settings.sqlite").size(), 1u);
}

// Another process holding the write lock (a second copy of the game, a save tool) makes saves fail
// without losing the changes; they are written once the lock is gone.
TEST(SettingsStoreTest, FailedSaveKeepsChangesForTheNextSave) {
    TempDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "settings.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    store.SetInt("kept", 2);
    store.SetString("added", "while locked");
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    // Two failures in a row without a success between them are logged as one.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    // A locked file is a passing trouble: the store stays tied to it and the next save works
    // without another open.
    EXPECT_TRUE(store.IsPersistent());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.Close();

    SettingsStore reopened;
    ASSERT_TRUE(reopened.Open(dir.Path()));
    EXPECT_EQ(reopened.GetInt("kept"), 2);
    EXPECT_EQ(reopened.GetString("added"), "while locked");
}

// Another connection holding the write lock, as a second copy of the game or a save tool would.
class WriteLock {
public:
    // Does not throw: held_ is true only if the file was opened and the exclusive transaction
    // began. Tests must check Held(), as without the lock they would go on to test an ordinary
    // save.
    explicit WriteLock(const fs::path& file) {
        held_ = sqlite3_open(file.c_str(), &db_) == SQLITE_OK &&
                sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() { Release(); }
    // A copy would roll back and close the same connection a second time.
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    bool Held() const { return held_; }
    // Can be called early and again by the destructor: after the first call held_ is false and db_
    // is null, and sqlite3_close does nothing for null.
    void Release() {
        if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
        held_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// Leaves out the kinds, so a whole file can be compared with a literal map; an int shows up as its
// decimal text, 3 as "3".
std::map<std::string, std::string> RowTexts(const fs::path& file) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, row] : ReadRows(file)) texts[key] = row.bytes;
    return texts;
}

// The frame hands its save over and goes on: the commit waits for the disk (here for a lock
// another connection holds) on the store's thread, and what is saved meanwhile follows it.
TEST(SettingsStoreTest, ABackgroundSaveLetsItsCallerGoOnWhileTheFileIsBusy) {
    TempDir dir;
    const fs::path file = dir.Path() / "settings.sqlite";
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    store.SetInt("k", 1);
    ASSERT_TRUE(store.Save());

    WriteLock lock(file);
    ASSERT_TRUE(lock.Held());
    store.SetInt("k", 2);
    store.SetString("name", "Ada");
    // True means that the save was accepted, not that it is on disk; the lock still keeps the
    // commit from being done.
    ASSERT_TRUE(store.SaveInBackground());
    EXPECT_EQ(store.GetInt("k"), 2);
    EXPECT_TRUE(store.HasUnsavedChanges()) << "the commit cannot be done while the lock is held";
    store.SetInt("later", 3);
    store.DeleteKey("k");
    // Asked for while the first commit is still waiting. It has to take "later" and the delete of
    // "k" along after the first, not be dropped because one is already in hand.
    EXPECT_TRUE(store.SaveInBackground());
    lock.Release();  // a save that had waited in the caller would have given up by now

    // Waits for the commits in hand and for those asked for meanwhile. The lock is released
    // beforehand so that they can succeed.
    EXPECT_TRUE(store.FinishBackgroundSaves());
    EXPECT_FALSE(store.HasUnsavedChanges());
    // The first save set k to 2 and the second deleted it, so only name and later are left.
    // Commits in the other order would leave k behind.
    EXPECT_EQ(RowTexts(file), (std::map<std::string, std::string>{{"later", "3"}, {"name", "Ada"}}));
}

// A commit that fails leaves its changes pending under whatever was changed since; the next
// save, made at once or in the background, writes the state the game holds.
TEST(SettingsStoreTest, AFailedBackgroundSavesChangesGoInTheNextSave) {
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> failed;  // changed and saved while the file is locked
        std::function<void(SettingsStore&)> since;   // changed after that save failed
        // The rows expected after the second save; each case starts from a = 1, b = 2, c = 3 on
        // disk.
        std::map<std::string, std::string> want;
    };
    // The failed changes and the later ones must be merged in order. In the first case a goes to 5
    // and then 6, so 6 is written. A clear in the failed save still removes a and b, while a clear
    // made afterwards also cancels the failed a = 5. In the last case nothing is changed since, so
    // the delete of b can come only from the failed save.
    const Case cases[] = {
        {"a value changed again",
         [](SettingsStore& s) { s.SetInt("a", 5); },
         [](SettingsStore& s) {
             s.SetInt("a", 6);
             s.DeleteKey("b");
         },
         {{"a", "6"}, {"c", "3"}}},
        {"a clear in the failed save",
         [](SettingsStore& s) {
             s.DeleteAll();
             s.SetInt("c", 30);
         },
         [](SettingsStore& s) { s.SetInt("d", 4); },
         {{"c", "30"}, {"d", "4"}}},
        {"a clear after the failed save",
         [](SettingsStore& s) {
             s.SetInt("a", 5);
             s.DeleteKey("c");
         },
         [](SettingsStore& s) {
             s.DeleteAll();
             s.SetInt("e", 1);
         },
         {{"e", "1"}}},
        {"a key deleted in the failed save", [](SettingsStore& s) { s.DeleteKey("b"); }, [](SettingsStore&) {},
         {{"a", "1"}, {"c", "3"}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Alternates by position: the first and third case save at once, the second and fourth in
        // the background.
        const bool nextInBackground = i % 2 == 1;
        SCOPED_TRACE(std::string(c.name) + (nextInBackground ? ", next save in the background" : ", next save at once"));
        TempDir dir;
        const fs::path file = dir.Path() / "settings.sqlite";
        std::vector<std::string> notices;
        // The commit runs on the store's own thread, so the handler's thread is noted to check
        // that the notice is brought back to the game's.
        std::vector<std::thread::id> noticeThreads;
        SettingsStore store;
        store.SetNoticeHandler([&](const std::string& problem) {
            notices.push_back(problem);
            noticeThreads.push_back(std::this_thread::get_id());
        });
        ASSERT_TRUE(store.Open(dir.Path()));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());

        LogCapture log;
        WriteLock lock(file);
        ASSERT_TRUE(lock.Held());
        c.failed(store);
        ASSERT_TRUE(store.SaveInBackground());
        // The wait reports how the commit went: false, because the lock outlasted it. The changes
        // count as unsaved again.
        EXPECT_FALSE(store.FinishBackgroundSaves());
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_TRUE(store.IsPersistent());
        lock.Release();
        // The failed commit must have left no part of its changes in the file.
        EXPECT_EQ(RowTexts(file), (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));

        c.since(store);
        if (nextInBackground) {
            ASSERT_TRUE(store.SaveInBackground());
            EXPECT_TRUE(store.FinishBackgroundSaves());
        } else {
            EXPECT_TRUE(store.Save());
        }
        EXPECT_FALSE(store.HasUnsavedChanges());
        EXPECT_EQ(RowTexts(file), c.want);
        std::map<std::string, std::string> held;
        // Every value in this test is an int; std::get would throw for another kind.
        for (const auto& [key, value] : store.All()) held[key] = std::to_string(std::get<int>(value));
        EXPECT_EQ(held, c.want) << "the file holds what the game holds";

        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("failed while starting the transaction", LogLevel::Error));
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(noticeThreads[0], std::this_thread::get_id()) << "the game hears of it on its own thread";
    }
}

// A world's store starts the commit asked for while another was in hand without being asked again.
TEST(SettingsStoreTest, TheWorldsStoreStartsTheSaveAskedForMeanwhileAsFramesGoBy) {
    TempDir dir;
    const fs::path file = dir.Path() / "settings.sqlite";
    World world;
    // This is the store that belongs to the world, so stepping the world below also drives its
    // saves.
    SettingsStore& store = SettingsStore::Of(world);
    ASSERT_TRUE(store.Open(dir.Path()));
    WriteLock lock(file);
    ASSERT_TRUE(lock.Held());
    store.SetInt("first", 1);
    ASSERT_TRUE(store.SaveInBackground());
    store.SetInt("second", 2);
    // The first commit cannot finish under the lock, so this request has to wait its turn and be
    // started later.
    ASSERT_TRUE(store.SaveInBackground());
    lock.Release();
    // Nothing here asks for a save again or waits for one; the frames alone must get the second
    // commit started. The limit of 1000 frames, at least 5 ms each, keeps a stuck save from
    // hanging the test.
    for (int frame = 0; frame < 1000 && store.HasUnsavedChanges(); ++frame) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(RowTexts(file), (std::map<std::string, std::string>{{"first", "1"}, {"second", "2"}}));
}

// Background saves asked for are saves: closing the store or ending it finishes them.
TEST(SettingsStoreTest, ClosingOrEndingAStoreFinishesItsBackgroundSaves) {
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "destroyed");
        TempDir dir;
        {
            SettingsStore store;
            ASSERT_TRUE(store.Open(dir.Path()));
            // The requests come faster than commits are likely to finish, so several may be
            // waiting when the store ends. No wait is made here: closing or destroying the store
            // must do it.
            for (int i = 0; i < 20; ++i) {
                store.SetInt("k" + std::to_string(i), i);
                ASSERT_TRUE(store.SaveInBackground());
            }
            if (close) {
                store.Close();
                EXPECT_FALSE(store.HasUnsavedChanges());
            }
        }
        // Read once the store is gone, so in both rounds the file must be complete by the time the
        // store has ended.
        const auto rows = RowTexts(dir.Path() / "settings.sqlite");
        EXPECT_EQ(rows.size(), 20u);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(rows.count("k" + std::to_string(i)), 1u) << i;
    }
}

// A child keeps saving until it is killed; whatever it was doing, the file must hold one whole save.
TEST(SettingsStoreTest, KillDuringSaveLeavesTheLastWholeSave) {
    constexpr int kKeys = 300;
    const std::string payload(1500, 'p');
    // Each text starts with the number of the save that wrote it, so a file mixing two saves is
    // noticed. With 300 texts of some 1500 characters a save takes a while, which gives the kill a
    // good chance to fall inside one.
    auto textFor = [&](int generation) { return std::to_string(generation) + ":" + payload; };

    TempDir dir;
    std::mt19937 random(std::random_device{}());
    int lastSeen = 0;
    for (int round = 0; round < 6; ++round) {
        // The child reports through this pipe that its first save is done, so the parent does not
        // kill it before there is something to find.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has the kernel kill the child if the parent dies first; otherwise it would go on
            // saving on its own.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            Log::SetConsoleEnabled(false);
            SettingsStore store;
            // The child leaves with _exit, which skips the cleanup and the test code it shares
            // with the parent. Each way out has its own code, shown in the status if the child
            // ends by itself.
            if (!store.Open(dir.Path())) _exit(2);
            // Carries on from what the file holds, so the numbers keep rising from round to round.
            int generation = store.GetInt("generation") + 1;
            auto writeAll = [&](int g) {
                store.SetInt("generation", g);
                for (int i = 0; i < kKeys; ++i) {
                    store.SetString("text" + std::to_string(i), textFor(g));
                    store.SetInt("number" + std::to_string(i), g);
                    store.SetFloat("float" + std::to_string(i), static_cast<float>(g) + 0.5f);
                }
            };
            writeAll(generation);
            if (!store.Save()) _exit(3);
            if (write(ready[1], &generation, sizeof generation) != sizeof generation) _exit(4);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (std::chrono::steady_clock::now() < deadline) {
                writeAll(++generation);
                if (!store.Save()) _exit(5);
            }
            _exit(6);
        }
        // The parent must give up its own copy of the writing end: while that is open, the read
        // below would wait forever if the child died without writing.
        close(ready[1]);
        int firstSave = 0;
        ssize_t got = read(ready[0], &firstSave, sizeof firstSave);
        close(ready[0]);
        // A short read means that the child ended before its first save. It is reaped before the
        // test fails, so no process is left behind.
        if (got != sizeof firstSave) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            FAIL() << "child did not finish its first save";
        }
        // Waits between 0 and 60 milliseconds, at random, so that the kills fall at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // An exit of its own would mean that an open or a save failed in the child, or that it was
        // never killed, and the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited on its own, status " << status;

        SettingsStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        const int generation = store.GetInt("generation");
        // The child reported this number only after the save had returned, so the kill must not
        // take it back; later saves may have raised it.
        EXPECT_GE(generation, firstSave);
        // The child began at the number found last time plus one and finished at least that save,
        // so an equal number would mean that a finished save was lost.
        EXPECT_GT(generation, lastSeen);
        lastSeen = generation;
        // Three keys for each of the 300 indexes and the generation itself make 901.
        ASSERT_EQ(store.All().size(), 3u * kKeys + 1);
        for (int i = 0; i < kKeys; ++i) {
            // Every key must carry the generation just read. A single older or newer one would
            // mean that part of a save got in without the rest.
            ASSERT_EQ(store.GetString("text" + std::to_string(i)), textFor(generation)) << "key " << i;
            ASSERT_EQ(store.GetInt("number" + std::to_string(i)), generation) << "key " << i;
            ASSERT_EQ(store.GetFloat("float" + std::to_string(i)), static_cast<float>(generation) + 0.5f) << "key " << i;
        }
    }
}

}  // namespace
}  // namespace engine
