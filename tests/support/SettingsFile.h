/*
 * Lets a test change and inspect a settings database through SQLite itself, apart from the game's
 * own settings store. A test builds SQL from quoted literals, runs it in one call, and reads the
 * settings table back as a map from key to row. Each access opens and closes its own connection
 * and reports failures to GoogleTest.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace testsupport {

// Runs SQL through SQLite directly, the way an external save tool would.
inline void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before its buffer is freed, and rc is checked only after the close,
    // because a failing ASSERT returns at once.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// A text as an SQL literal.
inline std::string SqlQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // Doubles an inner quote: it's becomes 'it''s'.
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

// One row of the settings table as another tool reads it.
struct Row {
    std::string kind;
    std::string storage;  // SQLite's typeof(value)
    std::string bytes;    // the value's text, or a blob's bytes
};

inline std::map<std::string, Row> ReadRows(const std::filesystem::path& file) {
    std::map<std::string, Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it is closed here too.
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value), value FROM settings", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            auto text = [&](int i) {
                if (sqlite3_column_type(stmt, i) == SQLITE_BLOB) {
                    const void* blob = sqlite3_column_blob(stmt, i);
                    return std::string(static_cast<const char*>(blob), static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
                }
                // An SQL NULL gives a null pointer and length 0, hence empty bytes; storage tells
                // it from an empty text.
                const unsigned char* t = sqlite3_column_text(stmt, i);
                return std::string(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
            };
            rows[text(0)] = Row{text(1), text(2), text(3)};
        }
    } else {
        ADD_FAILURE() << sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

}  // namespace testsupport
