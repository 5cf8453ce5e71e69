/*
 * Reads a text script of input steps, one step a line, into a list of actions and a list of error
 * messages. Load checks the file and passes its text to Parse, which takes the verb off each line
 * and lets that verb's branch consume the rest with the word helpers. The helpers return views
 * into the text and shorten the line they are given, so the order of calls decides which argument
 * is which. A bad line adds an error instead of an action and parsing goes on, so callers need to
 * look at errors to know whether the actions are complete.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

// A script is a few hundred lines at most; anything this big is not one.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

// Counting '\r' as blank lets files with Windows line ends parse alike, as Trim takes it off the
// end of each line.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off the first word; the rest is trimmed.
std::string_view FirstWord(std::string_view& s) {
    // Expects s to be trimmed at the front: a leading blank would give an empty word. An empty s
    // gives an empty word too, which is how callers notice a missing argument.
    size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    std::string_view word = s.substr(0, end);
    s = Trim(s.substr(end));
    return word;
}

// Splits off the last word; the rest is trimmed.
std::string_view LastWord(std::string_view& s) {
    // "Main Menu 5" gives "5" and leaves "Main Menu". A single word is taken whole and leaves s
    // empty.
    size_t start = s.size();
    while (start > 0 && !IsBlank(s[start - 1])) --start;
    std::string_view word = s.substr(start);
    s = Trim(s.substr(0, start));
    return word;
}

// Splits off the first name: a word, or a text in double quotes that may hold blanks.
// Nullopt when a quote is not closed or holds nothing.
std::optional<std::string_view> FirstName(std::string_view& s) {
    // Without a leading quote the name ends at the first blank, and an empty s gives an empty name
    // rather than nullopt, so the caller has to test for both.
    if (s.empty() || s.front() != '"') return FirstWord(s);
    const size_t close = s.find('"', 1);
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    const std::string_view name = s.substr(1, close - 1);
    s = s.substr(close + 1);
    // The closing quote ends a word too: "a"b is not two names.
    if (!s.empty() && !IsBlank(s.front())) return std::nullopt;
    s = Trim(s);
    return name;
}

// The whole text must be a number, so "2s" fails because last stops before the end. On failure out
// keeps its value.
bool ReadNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    // from_chars takes no leading "+"; people write one.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan", hence the test for finite values. The bound of 1e9 is
    // itself allowed.
    if (error != std::errc() || last != end || !std::isfinite(value) || std::fabs(value) > 1e9) return false;
    out = static_cast<float>(value);
    return true;
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF), as the
// platform's text input hands it over.
bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        // min is the smallest code point that needs this many bytes; a smaller result means an
        // overlong form.
        unsigned min = 0, cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its bytes are read: a lone
        // C3 as the last byte has i + 1 equal to the size.
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits. E2 82 AC goes from 0x2 to 0x82 to 0x20AC, which
            // is above the three-byte minimum of 0x800 and passes below.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int lineNo = 0;
    // start may equal the size, so text after the last newline is handled even when it is empty.
    // The last line sets start to size + 1, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        ++lineNo;
        const size_t newline = text.find('\n', start);
        std::string_view line = text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        // The cut comes before any verb or quote is looked at, so '#' starts a comment inside a
        // quoted name or a typed text as well: "type a#b" types "a".
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        // Only records the message. Each use is followed by continue, which keeps the unfinished
        // action from reaching push_back at the end of the loop.
        auto fail = [&](const std::string& why) { script.errors.push_back("line " + std::to_string(lineNo) + ": " + why); };
        InputScriptAction action;
        action.line = lineNo;
        const std::string verb(FirstWord(line));
        if (verb == "click" || verb == "key" || verb == "pad") {
            action.kind = verb == "click" ? InputScriptAction::Kind::Click
                          : verb == "key" ? InputScriptAction::Kind::Key
                                          : InputScriptAction::Kind::Pad;
            if (line.empty()) {
                fail("\"" + verb + "\" needs a name");
                continue;
            }
            // The rest of the line is one name, so blanks need no quotes here: "click New Game"
            // names "New Game". Whether such a name exists is not checked while parsing.
            action.name = std::string(line);
        } else if (verb == "type") {
            action.kind = InputScriptAction::Kind::Type;
            if (line.empty()) {
                fail("\"type\" needs a text");
                continue;
            }
            if (!IsUtf8(line)) {
                fail("\"type\" needs UTF-8 text");
                continue;
            }
            action.name = std::string(line);
        } else if (verb == "screenshot") {
            action.kind = InputScriptAction::Kind::Screenshot;
            if (line.empty()) {
                fail("\"screenshot\" needs a file");
                continue;
            }
            action.name = std::string(line);
        } else if (verb == "layout") {
            action.kind = InputScriptAction::Kind::Layout;
            if (line.empty()) {
                fail("\"layout\" needs a file");
                continue;
            }
            action.name = std::string(line);
        } else if (verb == "click-if" || verb == "wait-for") {
            action.kind = verb == "click-if" ? InputScriptAction::Kind::ClickIf : InputScriptAction::Kind::WaitFor;
            // Taken from the end because the name before it may hold blanks. In "wait-for Menu"
            // the word Menu is taken as the seconds, the line is left empty, and the error below
            // reports it.
            const std::string_view seconds = LastWord(line);
            if (line.empty()) {
                fail("\"" + verb + "\" needs a name and seconds");
                continue;
            }
            if (!ReadNumber(seconds, action.seconds) || action.seconds < 0) {
                fail("\"" + verb + "\" needs seconds of 0 or more, not \"" + std::string(seconds) + "\"");
                continue;
            }
            action.name = std::string(line);
        } else if (verb == "drag") {
            action.kind = InputScriptAction::Kind::Drag;
            const std::optional<std::string_view> from = FirstName(line);
            const std::optional<std::string_view> to = from ? FirstName(line) : std::nullopt;
            // Leftover text is refused, which catches a name with blanks written without quotes:
            // "drag New Game Slot" reads New and Game and leaves Slot.
            if (!from || !to || from->empty() || to->empty() || !line.empty()) {
                fail("\"drag\" needs two names FROM TO (a name with blanks in double quotes)");
                continue;
            }
            action.name = std::string(*from);
            action.target = std::string(*to);
        } else if (verb == "wait") {
            action.kind = InputScriptAction::Kind::Wait;
            if (!ReadNumber(line, action.seconds) || action.seconds < 0) {
                fail("\"wait\" needs seconds of 0 or more, not \"" + std::string(line) + "\"");
                continue;
            }
        } else if (verb == "tap") {
            action.kind = InputScriptAction::Kind::Tap;
            const std::string_view x = FirstWord(line);
            const std::string_view y = FirstWord(line);
            // Missing words arrive empty and fail in ReadNumber; extra ones leave the line
            // non-empty.
            if (!line.empty() || !ReadNumber(x, action.x) || !ReadNumber(y, action.y)) {
                fail("\"tap\" needs two numbers X Y");
                continue;
            }
        } else if (verb == "stick") {
            action.kind = InputScriptAction::Kind::Stick;
            const std::string_view x = FirstWord(line);
            const std::string_view y = FirstWord(line);
            const std::string_view seconds = FirstWord(line);
            if (!line.empty() || !ReadNumber(x, action.x) || !ReadNumber(y, action.y) || !ReadNumber(seconds, action.seconds)) {
                fail("\"stick\" needs three numbers X Y SECONDS");
                continue;
            }
            // Checked apart from the number format so that the message can name the range. Exactly
            // -1, 1 and 0 seconds are accepted.
            if (std::fabs(action.x) > 1 || std::fabs(action.y) > 1 || action.seconds < 0) {
                fail("\"stick\" needs X and Y from -1 to 1 and seconds of 0 or more");
                continue;
            }
        } else {
            fail("unknown action \"" + verb + "\"");
            continue;
        }
        script.actions.push_back(std::move(action));
    }
    return script;
}

// Nullopt and problem stand for trouble with the file only. Faults in the script's lines come back
// in the errors of a returned script, with problem untouched.
std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& problem) {
    std::error_code ec;
    // The error_code form does not throw. A missing file, a directory and a path whose status
    // cannot be read all give false here.
    if (!std::filesystem::is_regular_file(file, ec)) {
        problem = "Input script " + file.string() + " not found";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // When file_size fails it returns the largest possible value, which would also look too big,
    // so the message asks ec first. A file of exactly 1048576 bytes is still accepted.
    if (ec || size > kMaxScriptBytes) {
        problem = "Input script " + file.string() + (ec ? " cannot be read" : " is too big (over 1 MiB)");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "Input script " + file.string() + " cannot be read";
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text);
}

}  // namespace engine
