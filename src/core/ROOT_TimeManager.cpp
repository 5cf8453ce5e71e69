/*
 * Keeps the game's date from a web service and controls the world's time scale. A coroutine
 * fetches the date, ReceiveDate stores it together with the reading of the real-time clock, and
 * CurrentDateTime adds the time that has passed since. When no date could be had, a far-future
 * marker is stored instead, and DayClockNow then falls back to the device's clock. Pause flags and
 * a debug factor are kept apart and combined in TimeScaleUpdate.
 */
#include "core/ROOT_TimeManager.h"

#include <cctype>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/io/FileRequest.h"
#include "engine/io/JsonFile.h"
#include "engine/core/World.h"

namespace Root {

namespace {

using namespace std::chrono;

// The service's answer is one small JSON object; a bigger one is refused unread.
constexpr size_t kMaxAnswerBytes = 64 * 1024;
constexpr double kRequestTimeoutSeconds = 10;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Only web addresses are asked, on a worker: the addresses come from data, and a local path
// or another scheme must never be read through the clock.
std::shared_ptr<engine::WebRequest> StartRequest(const std::string& address, std::string& error) {
    // Catches an empty address as well as one made of blanks. Blanks in front of a real address
    // are not trimmed, so that one fails the scheme test below.
    if (address.find_first_not_of(" \t") == std::string::npos) {
        error = "no address set";
        return nullptr;
    }
    if (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://")) {
        error = "not an http or https address";
        return nullptr;
    }
    return engine::WebRequest::Get(address, kRequestTimeoutSeconds, kMaxAnswerBytes);
}

// Reads exactly the given number of digits. Both s and out change only on success: two digits from
// "07/05" give 7 and leave "/05".
bool ReadNumber(std::string_view& s, size_t digits, int& out) {
    if (s.size() < digits) return false;
    int v = 0;
    for (size_t i = 0; i < digits; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    s.remove_prefix(digits);
    out = v;
    return true;
}

// Removes the character only when it matches, so alternatives can be tried one after another on
// the same text.
bool Eat(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

}  // namespace

ROOT_TimeManager::DateTime ROOT_TimeManager::MinDate() { return DateTime(sys_days(year(1) / January / 1)); }

// Marks "no date known". It is recognised by exact equality, milliseconds included, so it must be
// passed on unchanged.
ROOT_TimeManager::DateTime ROOT_TimeManager::NoConnectionDate() {
    return DateTime(sys_days(year(9999) / December / 31)) + hours(23) + minutes(59) + seconds(59) + milliseconds(999);
}

void ROOT_TimeManager::Init() { StartRoutine(SetDateTimeOnStart(nullptr)); }

double ROOT_TimeManager::UnscaledNow() const { return GetWorld().GetTime().RealTime(); }

engine::Routine ROOT_TimeManager::SetDateTimeOnStart(std::function<void()> onCheckDate) {
    std::string error;
    std::shared_ptr<engine::WebRequest> request = StartRequest(urlDate, error);
    std::optional<std::string> answer;
    if (request) {
        while (!request->IsDone()) co_await engine::NextFrame{};
        if (request->Succeeded()) answer = request->Text();
        else error = request->Error();
    }
    request.reset();
    if (!answer) ROOT_DebugManager::Log("Error: " + error);
    // Reached on success and failure alike, so the callback and the refresh event follow every
    // attempt that runs to its end.
    ReceiveDate(answer, onCheckDate);
}

void ROOT_TimeManager::ReceiveDate(const std::optional<std::string>& answer, const std::function<void()>& onCheckDate) {
    std::optional<DateTimeApi> record;
    if (answer) {
        engine::JsonProblem problem;
        const std::optional<nlohmann::json> doc = engine::JsonFile::Parse(*answer, "The date answer", problem);
        if (!doc) {
            ROOT_DebugManager::Log("Error: " + problem.Message());
        } else if (!doc->is_object()) {
            ROOT_DebugManager::Log("Error: The date answer is not an object");
        } else {
            record.emplace();
            if (auto it = doc->find("currentDateTime"); it != doc->end()) {
                // The answer's content stays out of the log: only its shape is reported.
                if (it->is_string()) record->currentDateTime = it->get<std::string>();
                else ROOT_DebugManager::Log("Error: The date answer at /currentDateTime expects a text");
            }
        }
    }
    std::optional<DateTime> parsed = record ? ParseDateTime(record->currentDateTime) : std::nullopt;
    // What the service sent stays out of the log: whether it held a date is enough.
    if (answer) ROOT_DebugManager::Log(parsed ? "Date received" : "The time service's answer holds no date");
    // The date and the clock reading belong together, since CurrentDateTime measures from this
    // pair. Both are set before the callback and the event, whose receivers may ask for the time.
    dateTimeOnAwake = parsed ? *parsed : NoConnectionDate();
    unscaledTimeOnAwake = UnscaledNow();
    if (onCheckDate) onCheckDate();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnTimeRefreshed();
}

engine::Routine ROOT_TimeManager::CheckInternetConnection(std::function<void()> onCheckDate) {
    std::string error;
    std::shared_ptr<engine::WebRequest> request = StartRequest(url, error);
    bool answered = false;
    if (request) {
        while (!request->IsDone()) co_await engine::NextFrame{};
        // A successful request with an empty body does not count as a connection.
        answered = request->Succeeded() && !request->Text().empty();
    }
    request.reset();
    if (!answered) {
        ROOT_DebugManager::Log("Not connected");
        // Leaves the stored date as it was, and onCheckDate is not called.
        co_return;
    }
    ROOT_DebugManager::Log("Connected");
    // Runs as a routine of its own, so this check can finish before the date has arrived;
    // onCheckDate marks that moment.
    StartRoutine(SetDateTimeOnStart(std::move(onCheckDate)));
}

ROOT_TimeManager::DateTime ROOT_TimeManager::CurrentDateTime() const {
    // A readable test date wins over the service's date. One that cannot be read is reported and
    // then ignored.
    if (!_testDateNow.empty()) {
        if (std::optional<DateTime> test = ParseDateTime(_testDateNow)) {
            // Exactly midnight counts as having no time of day, even if it was written out.
            // "2024-03-05" asked for at 14:07:09.250 local time gives 2024-03-05 14:07:09.250.
            if (*test == floor<days>(*test)) {
                // A day without a time of day takes the device's local time of day.
                const auto now = system_clock::now();
                const std::time_t t = system_clock::to_time_t(now);
                std::tm local{};
                localtime_r(&t, &local);
                const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
                return *test + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) + ms;
            }
            return *test;
        }
        ROOT_DebugManager::LogWarning("Test date is not a date: " + _testDateNow);
    }
    // Adding the elapsed time would move the marker, and comparisons with NoConnectionDate() would
    // no longer recognise it.
    if (dateTimeOnAwake == NoConnectionDate()) return NoConnectionDate();
    // A date of 10:00:00 received at clock reading 5.0 gives 10:01:00.250 at reading 65.25.
    const auto elapsed = duration_cast<milliseconds>(duration<double>(UnscaledNow() - unscaledTimeOnAwake));
    return dateTimeOnAwake + elapsed;
}

ROOT_TimeManager::DateTime ROOT_TimeManager::DayClockNow() const {
    const DateTime now = CurrentDateTime();
    if (now == NoConnectionDate() || now <= MinDate()) return DeviceLocalNow();
    return now;
}

ROOT_TimeManager::DateTime ROOT_TimeManager::DeviceLocalNow() {
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024. The result holds
    // the local wall-clock fields, not a UTC instant.
    const year_month_day day{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                             std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return sys_days(day) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

ROOT_TimeManager::TimeSpan ROOT_TimeManager::GetTimeToNewDay() const {
    const DateTime now = CurrentDateTime();
    // Time since midnight with the fraction dropped: 14:07:09.250 counts as 14:07:09.
    const auto timeOfDay = floor<seconds>(now - floor<days>(now));
    return EndOfDay - timeOfDay;
}

void ROOT_TimeManager::TimeScaleTutorial(bool on) {
    _tutorialTime = on;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScalePopup(bool on) {
    _popupTime = on;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScaleGameplayPause(bool on) {
    IsPaused = on;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScaleDebugSet(float value) {
    _debugTimeScale = value;
    TimeScaleUpdate();
}

void ROOT_TimeManager::TimeScaleDebugMultiply(float factor) {
    // Factors build up: 2 and then 2 again give 4. After a factor of 0, multiplying cannot bring
    // the scale back; TimeScaleDebugSet can.
    _debugTimeScale *= factor;
    TimeScaleUpdate();
}

void ROOT_TimeManager::ClearTimeFlags() {
    _tutorialTime = false;
    _popupTime = false;
    IsPaused = false;
    _debugTimeScale = 1;
}

void ROOT_TimeManager::TimeScaleUpdate() {
    // One flag is enough to stop time, so closing a popup during a tutorial keeps the game still.
    // The debug scale is kept meanwhile and applies again once the last flag is off.
    const bool paused = _tutorialTime || _popupTime || IsPaused;
    GetWorld().GetTime().SetTimeScale(paused ? 0 : _debugTimeScale);
}

// Accepts year-first dates with dashes and month-first dates with slashes, each with an optional
// time, fraction and zone. Text left over at the end makes the whole input invalid.
std::optional<ROOT_TimeManager::DateTime> ROOT_TimeManager::ParseDateTime(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    int y = 0, mo = 0, d = 0;
    // A dash in fifth place tells the forms apart: "2024-03-05" has one there, "03/05/2024" does
    // not. Both mean 5 March.
    if (s.size() >= 5 && s[4] == '-') {
        if (!ReadNumber(s, 4, y) || !Eat(s, '-') || !ReadNumber(s, 2, mo) || !Eat(s, '-') || !ReadNumber(s, 2, d))
            return std::nullopt;
    } else {
        if (!ReadNumber(s, 2, mo) || !Eat(s, '/') || !ReadNumber(s, 2, d) || !Eat(s, '/') || !ReadNumber(s, 4, y))
            return std::nullopt;
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses days the calendar lacks, such as 30 February.
    if (!date.ok() || y < 1) return std::nullopt;
    DateTime result{sys_days(date)};
    if (s.empty()) return result;
    if (!Eat(s, 'T') && !Eat(s, ' ')) return std::nullopt;
    int h = 0, mi = 0, sec = 0, ms = 0;
    if (!ReadNumber(s, 2, h) || !Eat(s, ':') || !ReadNumber(s, 2, mi) || h > 23 || mi > 59) return std::nullopt;
    if (Eat(s, ':') && (!ReadNumber(s, 2, sec) || sec > 59)) return std::nullopt;
    if (Eat(s, '.')) {
        size_t digits = 0;
        int scale = 100;
        while (!s.empty() && std::isdigit(static_cast<unsigned char>(s.front()))) {
            // The first three digits become milliseconds, the rest are dropped without rounding:
            // ".25" gives 200 + 50 = 250, ".1239" gives 123.
            if (digits++ < 3) ms += (s.front() - '0') * scale, scale /= 10;
            s.remove_prefix(1);
        }
        if (digits == 0) return std::nullopt;
    }
    result += hours(h) + minutes(mi) + seconds(sec) + milliseconds(ms);
    // A time without a zone is taken as it stands, the same as one marked "Z".
    if (s.empty() || s == "Z") return result;
    // The sign has to be noted before Eat removes it.
    const bool negative = s.front() == '-';
    int oh = 0, om = 0;
    if ((!Eat(s, '+') && !Eat(s, '-')) || !ReadNumber(s, 2, oh) || !Eat(s, ':') || !ReadNumber(s, 2, om) || !s.empty())
        return std::nullopt;
    const auto offset = hours(oh) + minutes(om);
    // The offset says how far the written time is ahead of UTC, so a positive one is subtracted:
    // 14:07+02:00 becomes 12:07, and 14:07-05:30 becomes 19:37.
    return negative ? result + offset : result - offset;
}

}  // namespace Root
