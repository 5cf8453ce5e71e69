#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Console output. The game installs listeners (its logging facade); tests use them to
// see what was reported. Every message also goes to the console unless muted.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
};

// Records every message while alive; used by tests and tools.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    explicit LogCapture(bool muteConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(std::string_view fragment, LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    int id_ = 0;
    bool restoreConsole_ = true;
};

}  // namespace engine
