#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<Listener> copy;
    bool console;
    {
        std::lock_guard lock(s.mutex);
        console = s.console;
        copy.reserve(s.listeners.size());
        for (auto& [id, l] : s.listeners) copy.push_back(l);
    }
    if (console) {
        const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
        std::fflush(out);
    }
    for (auto& l : copy) l(level, message);
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

bool Log::ConsoleEnabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.console;
}

LogCapture::LogCapture(bool muteConsole) {
    restoreConsole_ = Log::ConsoleEnabled();
    if (muteConsole) Log::SetConsoleEnabled(false);
    id_ = Log::AddListener([this](LogLevel level, std::string_view msg) { entries_.push_back({level, std::string(msg)}); });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(id_);
    Log::SetConsoleEnabled(restoreConsole_);
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    for (auto& e : entries_)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_) n += e.level == level;
    return n;
}

}  // namespace engine
