#include "engine/io/SettingsStore.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/WorkerThread.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.sqlite";

// Holds a world's store among its modules.
struct WorldSettings {
    explicit WorldSettings(World& world) {
        world.AddSystem(FramePhase::EndOfFrame, [this] { store.Poll(); });
    }
    SettingsStore store;
};

// Owns one prepared statement; every value goes in through bind calls, never through the SQL text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    sqlite3_stmt* Get() const { return stmt_; }

    bool BindText(int index, const std::string& text) {
        return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    }
    // Runs a statement that returns no rows, leaving it ready to be bound again.
    bool Run() {
        int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const char* sql) {
    Statement s(db, sql);
    if (!s.Ok()) return false;
    int rc;
    while ((rc = sqlite3_step(s.Get())) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// The first text column of a one-row pragma, or empty when it failed.
std::string PragmaText(sqlite3* db, const char* sql) {
    Statement s(db, sql);
    if (!s.Ok() || sqlite3_step(s.Get()) != SQLITE_ROW) return {};
    const unsigned char* text = sqlite3_column_text(s.Get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// "ok", or the first problems SQLite found, on one line for the log.
std::string QuickCheck(sqlite3* db) {
    Statement s(db, "PRAGMA quick_check(3)");
    if (!s.Ok()) return {};
    std::string result;
    while (sqlite3_step(s.Get()) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(s.Get(), 0);
        if (!result.empty()) result += "; ";
        result += text ? reinterpret_cast<const char*>(text) : "";
    }
    for (char& c : result) {
        if (c == '\n') c = ' ';
    }
    return result;
}

std::string ColumnString(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

// The value column as text, whatever SQLite holds there.
std::string RawText(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_BLOB) {
        const void* blob = sqlite3_column_blob(stmt, column);
        int size = sqlite3_column_bytes(stmt, column);
        return blob ? std::string(static_cast<const char*>(blob), static_cast<size_t>(size)) : std::string();
    }
    return ColumnString(stmt, column);
}

// Rows written by other tools may not match their kind; those are not guessed at.
std::optional<SettingsStore::Value> ReadValue(sqlite3_stmt* stmt, const std::string& kind) {
    int type = sqlite3_column_type(stmt, 2);
    if (kind == "int") {
        if (type != SQLITE_INTEGER) return std::nullopt;
        sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return SettingsStore::Value(static_cast<int>(v));
    }
    if (kind == "float") {
        // SQLite stores NaN as NULL, so NULL under "float" reads back as NaN.
        if (type == SQLITE_NULL) return SettingsStore::Value(std::numeric_limits<float>::quiet_NaN());
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
        return SettingsStore::Value(static_cast<float>(sqlite3_column_double(stmt, 2)));
    }
    if (kind == "string") {
        if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
        return SettingsStore::Value(RawText(stmt, 2));
    }
    return std::nullopt;
}

// Every row of the settings table: values that read as their kind, and the others as text.
// False when the table cannot be read to its end.
bool ReadRows(sqlite3* db, std::map<std::string, SettingsStore::Value>& loaded,
              std::map<std::string, SettingsStore::UnreadableRow>& unreadable) {
    Statement select(db, "SELECT key, kind, value FROM settings");
    if (!select.Ok()) return false;
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        if (sqlite3_column_type(select.Get(), 0) == SQLITE_NULL) continue;
        std::string key = ColumnString(select.Get(), 0);
        std::string kind = ColumnString(select.Get(), 1);
        if (auto value = ReadValue(select.Get(), kind)) {
            loaded[key] = std::move(*value);
        } else {
            unreadable[key] = SettingsStore::UnreadableRow{kind, RawText(select.Get(), 2)};
            Log::Warning("Settings: '" + key + "' does not fit kind '" + kind + "'; the row is left in the file as it is");
        }
    }
    return rc == SQLITE_DONE;
}

// A failure of the disk or of the right to write, not of the file's contents.
bool CannotWrite(sqlite3* db) {
    if (!db) return false;
    switch (sqlite3_errcode(db) & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

// The rows of a store that cannot be written (a full disk, a read-only folder), read without
// writing anything: first as usual, then, when even a read needs to write (a write-ahead log's
// index), as the main file holds them. False when neither way reads them.
bool ReadWithoutWriting(const std::filesystem::path& file, std::map<std::string, SettingsStore::Value>& loaded,
                        std::map<std::string, SettingsStore::UnreadableRow>& unreadable) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    for (const std::string& name : {uri + "?mode=ro", uri + "?immutable=1"}) {
        sqlite3* db = nullptr;
        const bool opened = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
        std::map<std::string, SettingsStore::Value> rows;
        std::map<std::string, SettingsStore::UnreadableRow> others;
        const bool read = opened && ReadRows(db, rows, others);
        sqlite3_close_v2(db);
        if (read) {
            loaded = std::move(rows);
            unreadable = std::move(others);
            return true;
        }
    }
    return false;
}

}  // namespace

SettingsStore& SettingsStore::Of(World& world) { return world.Module<WorldSettings>().store; }

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    // The game that set the handler may be going too; a last failure still reaches the log.
    noticeHandler_ = nullptr;
    Close();
}

void SettingsStore::ReportOnce(const std::string& message) {
    if (reportedFailure_) return;
    reportedFailure_ = true;
    Log::Error(message);
    RaiseNotice(message);
}

void SettingsStore::RaiseNotice(const std::string& message) {
    if (noticeRaised_) return;
    if (!noticeHandler_) {
        if (!pendingNotice_) pendingNotice_ = message;
        return;
    }
    noticeRaised_ = true;
    pendingNotice_.reset();
    // Raised from inside Open and Save: a handler that throws must not break them.
    try {
        noticeHandler_(message);
    } catch (const std::exception& e) {
        Log::Error(std::string("Settings: the notice handler threw: ") + e.what());
    }
}

void SettingsStore::SetNoticeHandler(NoticeHandler handler) {
    noticeHandler_ = std::move(handler);
    if (pendingNotice_) {
        const std::string message = *pendingNotice_;
        RaiseNotice(message);
    }
}

bool SettingsStore::Open(const std::filesystem::path& saveFolder) {
    Close();
    reportedFailure_ = false;
    lastCommitFailed_ = false;
    file_ = saveFolder / kFileName;

    std::error_code ec;
    std::filesystem::create_directories(saveFolder, ec);
    if (ec) {
        ReportOnce("Settings: cannot create save folder '" + saveFolder.string() + "' (" + ec.message() +
                   "); settings are kept in memory only");
        return false;
    }

    // What Open makes beside the file and must not leave half made when it fails.
    const std::filesystem::path companions[] = {file_.string() + "-wal", file_.string() + "-shm", file_.string() + "-journal"};
    bool existed[3];
    for (int i = 0; i < 3; ++i) existed[i] = std::filesystem::exists(companions[i], ec);
    const bool fileExisted = std::filesystem::exists(file_, ec);
    auto removeWhatOpenMade = [&] {
        for (int i = 0; i < 3; ++i)
            if (!existed[i]) std::filesystem::remove(companions[i], ec);
        if (!fileExisted && std::filesystem::exists(file_, ec) && std::filesystem::file_size(file_, ec) == 0)
            std::filesystem::remove(file_, ec);
    };

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string error = ErrorText(db);
        const bool cannotWrite = CannotWrite(db);
        sqlite3_close_v2(db);
        const bool opened = FailKeepingWhatReads(fileExisted && cannotWrite, "cannot be opened (" + error + ")");
        removeWhatOpenMade();  // reading may have made them too
        return opened;
    }
    sqlite3_busy_timeout(db, 2000);

    bool untouched = true;
    auto fail = [&](const std::string& what) {
        // A store that exists but cannot be written (a full disk) is still the player's: its
        // values are read as they are, and only saving is lost.
        const bool cannotWrite = CannotWrite(db) || what == "cannot be written";
        sqlite3_close_v2(db);
        removeWhatOpenMade();
        const bool opened = FailKeepingWhatReads(fileExisted && cannotWrite, what + (untouched ? "; the file is left untouched" : ""));
        removeWhatOpenMade();  // reading may have made them too
        return opened;
    };

    // Check before anything writes: switching to WAL would already touch a foreign or damaged file.
    std::string check = QuickCheck(db);
    if (check != "ok") return fail("is not a usable database (" + (check.empty() ? ErrorText(db) : check) + ")");
    if (sqlite3_db_readonly(db, "main") == 1) return fail("cannot be written");

    // A settings table made by something else is refused here, while nothing has been written yet.
    bool tableExists = false;
    {
        Statement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
        if (!find.Ok()) return fail("cannot be read (" + ErrorText(db) + ")");
        tableExists = sqlite3_step(find.Get()) == SQLITE_ROW;
    }
    if (tableExists && !Statement(db, "SELECT key, kind, value FROM settings").Ok()) {
        return fail("has a settings table of another shape (" + ErrorText(db) + ")");
    }

    untouched = false;
    std::string mode = PragmaText(db, "PRAGMA journal_mode=WAL");
    if (mode.empty()) return fail("cannot be written (" + ErrorText(db) + ")");
    if (mode != "wal") Log::Warning("Settings: write-ahead log unavailable, using journal mode '" + mode + "'");
    if (!Exec(db, "PRAGMA synchronous=FULL") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind TEXT, value)")) {
        return fail("cannot be written (" + ErrorText(db) + ")");
    }

    std::map<std::string, Value> loaded;
    std::map<std::string, UnreadableRow> unreadable;
    if (!ReadRows(db, loaded, unreadable)) return fail("cannot be read (" + ErrorText(db) + ")");
    db_ = db;
    Take(std::move(loaded), std::move(unreadable));
    return true;
}

bool SettingsStore::FailKeepingWhatReads(bool readAnyway, const std::string& what) {
    std::map<std::string, Value> loaded;
    std::map<std::string, UnreadableRow> unreadable;
    if (readAnyway && ReadWithoutWriting(file_, loaded, unreadable)) {
        ReportOnce("Settings: '" + file_.string() + "' " + what + "; its settings are read, but progress will not be saved");
        Take(std::move(loaded), std::move(unreadable));
        unreadable_.clear();  // no file of ours to leave them in
        return false;
    }
    ReportOnce("Settings: '" + file_.string() + "' " + what + "; settings are kept in memory only");
    return false;
}

void SettingsStore::Take(std::map<std::string, Value> loaded, std::map<std::string, UnreadableRow> unreadable) {
    // Changes made before Open have not been saved yet, so they win over the file.
    if (clearAll_) {
        loaded.clear();
        unreadable.clear();
    }
    for (const auto& [key, present] : dirty_) {
        unreadable.erase(key);
        if (present) {
            loaded[key] = values_.at(key);
        } else {
            loaded.erase(key);
        }
    }
    values_ = std::move(loaded);
    unreadable_ = std::move(unreadable);
}

void SettingsStore::Close() {
    FinishBackgroundSaves();
    writer_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    file_.clear();
    unreadable_.clear();  // they describe the file, which is no longer ours
}

bool SettingsStore::IsPersistent() const { return db_ != nullptr; }

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    if (const int* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
    return fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    MarkDirty(key);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    MarkDirty(key);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    MarkDirty(key);
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    // Marked even when absent from memory: the file may hold a row that was skipped on load.
    MarkDirty(key);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    unreadable_.clear();
    clearAll_ = true;
}

std::optional<SettingsStore::Value> SettingsStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SettingsStore::MarkDirty(const std::string& key) {
    dirty_[key] = values_.contains(key);
    unreadable_.erase(key);  // the game chose what the key holds now
}

std::string SettingsStore::Commit(sqlite3* db, const Batch& batch) {
    auto fail = [&](const char* step) {
        std::string error = std::string(step) + " (" + ErrorText(db) + ")";
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
        return error;
    };

    if (!Exec(db, "BEGIN IMMEDIATE")) return fail("starting the transaction");
    if (batch.clearAll && !Exec(db, "DELETE FROM settings")) return fail("clearing");
    {
        Statement upsert(db,
                         "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        Statement remove(db, "DELETE FROM settings WHERE key = ?1");
        if (!upsert.Ok() || !remove.Ok()) return fail("preparing");

        static const std::string kInt = "int", kFloat = "float", kString = "string";
        for (const auto& [key, value] : batch.rows) {
            if (!value) {
                if (!remove.BindText(1, key) || !remove.Run()) return fail("deleting");
                continue;
            }
            bool bound = upsert.BindText(1, key);
            if (const int* i = std::get_if<int>(&*value)) {
                bound = bound && upsert.BindText(2, kInt) && sqlite3_bind_int64(upsert.Get(), 3, *i) == SQLITE_OK;
            } else if (const float* f = std::get_if<float>(&*value)) {
                bound = bound && upsert.BindText(2, kFloat) &&
                        sqlite3_bind_double(upsert.Get(), 3, static_cast<double>(*f)) == SQLITE_OK;
            } else {
                bound = bound && upsert.BindText(2, kString) && upsert.BindText(3, std::get<std::string>(*value));
            }
            if (!bound || !upsert.Run()) return fail("writing");
        }
    }
    if (!Exec(db, "COMMIT")) return fail("committing");
    return {};
}

SettingsStore::Batch SettingsStore::TakePendingChanges() {
    Batch batch;
    batch.clearAll = clearAll_;
    for (const auto& [key, present] : dirty_) {
        if (present) {
            batch.rows.emplace(key, values_.at(key));
        } else {
            batch.rows.emplace(key, std::nullopt);
        }
    }
    dirty_.clear();
    clearAll_ = false;
    return batch;
}

void SettingsStore::PutBack(const Batch& batch) {
    // A clear asked for since wipes whatever the batch held.
    if (clearAll_) return;
    // The file still lacks the batch's clear; every value now in memory came after it and is
    // already marked, or is one of the batch's keys.
    if (batch.clearAll) clearAll_ = true;
    for (const auto& [key, value] : batch.rows) dirty_[key] = values_.contains(key);
}

bool SettingsStore::Conclude(const Batch& batch, const std::string& error) {
    lastCommitFailed_ = !error.empty();
    if (error.empty()) {
        reportedFailure_ = false;
        return true;
    }
    PutBack(batch);
    ReportOnce("Settings: saving to '" + file_.string() + "' failed while " + error + "; changes stay in memory");
    return false;
}

bool SettingsStore::Save() {
    // Memory-only stores were reported when Open failed; there is nothing more to say.
    if (!db_) return false;
    // Saves land in order: one in hand goes first; whatever it failed to write is pending again.
    if (inFlight_.valid()) TakeBackgroundOutcome();
    backgroundWanted_ = false;  // this save takes what it was for
    if (!HasPendingChanges()) return true;
    const Batch batch = TakePendingChanges();
    return Conclude(batch, Commit(db_, batch));
}

bool SettingsStore::SaveInBackground() {
    if (!db_) return false;
    Poll();
    if (inFlight_.valid()) {
        backgroundWanted_ = backgroundWanted_ || HasPendingChanges();
    } else {
        StartBackgroundCommit();
    }
    return true;
}

void SettingsStore::StartBackgroundCommit() {
    if (!db_ || !HasPendingChanges()) return;
    auto batch = std::make_shared<const Batch>(TakePendingChanges());
    auto done = std::make_shared<std::promise<Outcome>>();
    inFlight_ = done->get_future();
    if (!writer_) writer_ = std::make_unique<WorkerThread>("settings", WorkerThread::Priority::Normal);
    // The connection is the writer's alone until the outcome is taken in.
    auto commit = [db = db_, batch, done] { done->set_value(Outcome{batch, Commit(db, *batch)}); };
    if (!writer_->Post(commit)) commit();
}

void SettingsStore::TakeBackgroundOutcome() {
    const Outcome outcome = inFlight_.get();
    Conclude(*outcome.batch, outcome.error);
}

void SettingsStore::Poll() {
    if (inFlight_.valid() && inFlight_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeBackgroundOutcome();
    if (!inFlight_.valid() && backgroundWanted_) {
        backgroundWanted_ = false;
        StartBackgroundCommit();
    }
}

bool SettingsStore::FinishBackgroundSaves() {
    while (inFlight_.valid()) {
        inFlight_.wait();
        Poll();
    }
    return db_ && !lastCommitFailed_;
}

}  // namespace engine
