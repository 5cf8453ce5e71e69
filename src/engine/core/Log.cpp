/*
 * Turns each message into printable text, writes it to the console and passes it to the listeners.
 * Info, Warning and Error all go through Write, which cleans the text, copies the shared state
 * under its mutex and then prints and calls out with the mutex released. LogCapture is itself a
 * listener that stores copies of what it receives, and it puts the console setting back when it
 * ends.
 */
#include "engine/core/Log.h"
#include "engine/core/LogText.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// The mutex guards the other fields. Ids count up from 1 and are not reused after removal.
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool console = true;
};

// Built on first use, so logging also works from the initialisers of other statics.
LogState& State() {
    static LogState state;
    return state;
}

// Length of the valid UTF-8 sequence starting text[i], or 0 when it is not one (overlong
// forms, surrogates and code points past U+10FFFF are not).
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    std::size_t length = 0;
    // Range allowed for the second byte, narrowed below for four lead bytes. ED A0 80 would encode
    // the surrogate U+D800 and fails because A0 is above 9F.
    unsigned char low = 0x80, high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) length = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        // Lone continuation bytes, C0 and C1 (overlong only) and F5 upwards cannot start a
        // sequence.
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the reads below in
    // bounds.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

bool PlainByte(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\n' || c == '\t'; }

}  // namespace

bool IsPrintableLogText(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) return false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (PlainByte(c)) {
            ++i;
            continue;
        }
        // An ASCII byte that is not plain is a control character, DEL and carriage return
        // included.
        if (c < 0x80) return false;
        const std::size_t length = Utf8SequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string PrintableLogText(std::string_view text, std::size_t maxBytes) {
    if (IsPrintableLogText(text, maxBytes)) return std::string(text);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 32);
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Zero marks a byte to be escaped, which takes the four characters of "\x1B", for example.
        std::size_t length = PlainByte(c) ? 1 : c >= 0x80 ? Utf8SequenceAt(text, i) : 0;
        const std::size_t written = length ? length : 4;
        // Tested before writing, so neither a character nor an escape is split.
        if (out.size() + written > maxBytes) break;
        if (length) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
        }
    }
    // The note comes on top of maxBytes and counts source bytes: "abcdef" with a limit of 4 gives
    // "abcd ... (2 more bytes)".
    if (i < text.size()) out += " ... (" + std::to_string(text.size() - i) + " more bytes)";
    return out;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string printable;
    if (!IsPrintableLogText(message)) {
        printable = PrintableLogText(message);
        // The view now points into the local string, which outlives the listener calls below; a
        // listener that keeps the text must copy it.
        message = printable;
    }
    auto& s = State();
    std::vector<Listener> copy;
    bool console;
    {
        std::lock_guard lock(s.mutex);
        console = s.console;
        copy.reserve(s.listeners.size());
        // Calling copies after the lock is released lets a listener log, or add and remove
        // listeners, without deadlocking on this mutex.
        for (auto& [id, l] : s.listeners) copy.push_back(l);
    }
    if (console) {
        const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        // A string_view need not end in NUL, hence the explicit length, which the cleaning above
        // keeps small enough for int.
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
    // Read before muting, so that the destructor can restore it. Nested captures must end in
    // reverse order, or the inner one's saved "muted" state is applied last.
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

// An empty fragment matches as soon as there is one entry.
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
