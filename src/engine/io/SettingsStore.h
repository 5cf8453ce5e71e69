#pragma once
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

// Declared at global scope so it names SQLite's own handle type, not a new engine:: one.
struct sqlite3;

namespace engine {

class World;
class WorkerThread;

// The persistent key-value settings store: int, float and string values by key.
// Reads come from memory. Save() writes every change since the last save in one SQLite
// transaction (WAL, full sync), so a crash at any moment leaves the last save whole.
// SaveInBackground() makes the same commit on the store's own thread, so the frame does not
// wait for the disk (tens of milliseconds when it is busy); saves land in the order asked for.
// File: <save folder>/settings.sqlite, table settings(key TEXT PRIMARY KEY, kind TEXT, value).
// When the folder cannot be written the problem is reported once and the values stay in memory.
// A file that is not a usable database is reported and never written to or removed.
// A row whose value does not fit its kind is not guessed at: it stays in the file untouched,
// is listed by Unreadable() and is only replaced or removed when its key is set or deleted.
//
// Each key holds one kind; setting another kind replaces it. Getting a key of another kind
// returns the fallback, except GetFloat on an int key, which returns the int as a float
// (a float is never silently truncated to an int). NaN floats are stored as NULL and read back as NaN.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    // A stored row that could not be read as its kind; text is its value as SQLite renders it
    // (a blob's bytes, "" for NULL), so the game can keep it elsewhere.
    struct UnreadableRow {
        std::string kind;
        std::string text;
    };
    using NoticeHandler = std::function<void(const std::string& problem)>;

    SettingsStore();  // memory only until Open()
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The world's store (the runner opens it in the save folder), made on first use.
    static SettingsStore& Of(World& world);

    // Opens (creating if needed) the store in the given folder and reads every value.
    // Returns false, after reporting, when the file cannot be opened; the store then works in memory.
    // A file that exists but cannot be written (a full disk) is still read: the player keeps
    // what it holds for the run, and is told that progress will not be saved.
    // Changes made before Open and not yet saved are kept on top of what the file holds.
    bool Open(const std::filesystem::path& saveFolder);
    // Lets go of the file without saving; values and unsaved changes stay in memory. Saves
    // already asked for in the background are finished first.
    void Close();
    bool IsPersistent() const;
    const std::filesystem::path& FilePath() const { return file_; }

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    // Every row goes at the next save, the unreadable ones too.
    void DeleteAll();
    std::optional<Value> Get(const std::string& key) const;
    const std::map<std::string, Value>& All() const { return values_; }
    // Rows of the open file that are not among the values (Get and HasKey do not see them).
    const std::map<std::string, UnreadableRow>& Unreadable() const { return unreadable_; }

    // Writes pending changes in one transaction. Returns false (after reporting) when it could not.
    // A background commit in hand is waited for first, so true means everything is on disk.
    bool Save();
    // Hands pending changes to the store's thread, which commits them as Save does. One commit
    // runs at a time; one asked for meanwhile follows it with every change made by the time it
    // starts. A commit that fails is reported when it is seen (by Poll or any later call here)
    // and its changes are pending again for the next save. False when the store has no file.
    bool SaveInBackground();
    // Waits for every background save asked for; true when all of them reached the file.
    bool FinishBackgroundSaves();
    // Takes in a finished background commit and starts the one asked for since. The world's
    // store is polled every frame.
    void Poll();
    // Changes not yet known to be in the file, those of a commit in hand included.
    bool HasUnsavedChanges() const { return HasPendingChanges() || inFlight_.valid(); }

    // Told once per store, the first time the file cannot be opened, read or written, so the
    // game can show it; the log hears of every failure. A failure met before a handler is set
    // (Open runs before the game starts) is handed to the handler when it is set.
    void SetNoticeHandler(NoticeHandler handler);

private:
    // What one commit writes: each key's new value, or nothing to delete it.
    struct Batch {
        bool clearAll = false;
        std::map<std::string, std::optional<Value>> rows;
    };
    // A finished commit: what it wrote, and its error, "" when it went through.
    struct Outcome {
        std::shared_ptr<const Batch> batch;
        std::string error;
    };
    // Runs on either thread and reports nothing: the failed step and SQLite's reason, or "".
    static std::string Commit(::sqlite3* db, const Batch& batch);
    bool HasPendingChanges() const { return !dirty_.empty() || clearAll_; }
    Batch TakePendingChanges();
    // A failed commit's changes are pending again, under whatever was changed since.
    void PutBack(const Batch& batch);
    bool Conclude(const Batch& batch, const std::string& error);
    void StartBackgroundCommit();
    void TakeBackgroundOutcome();

    // Reports why the file cannot be used; with readAnyway, what it holds is read without
    // writing and becomes the store's values. Always false (the store is not persistent).
    bool FailKeepingWhatReads(bool readAnyway, const std::string& what);
    // The file's values under the changes made before Open.
    void Take(std::map<std::string, Value> loaded, std::map<std::string, UnreadableRow> unreadable);
    void MarkDirty(const std::string& key);
    void ReportOnce(const std::string& message);
    void RaiseNotice(const std::string& message);

    std::map<std::string, Value> values_;
    std::map<std::string, bool> dirty_;  // key -> still present
    std::map<std::string, UnreadableRow> unreadable_;
    bool clearAll_ = false;
    std::filesystem::path file_;
    ::sqlite3* db_ = nullptr;
    bool reportedFailure_ = false;
    NoticeHandler noticeHandler_;
    std::optional<std::string> pendingNotice_;
    bool noticeRaised_ = false;
    bool lastCommitFailed_ = false;
    std::unique_ptr<WorkerThread> writer_;  // made by the first background save
    std::future<Outcome> inFlight_;
    bool backgroundWanted_ = false;      // asked for while a commit was in hand
};

}  // namespace engine
