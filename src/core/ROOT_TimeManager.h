#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Root {

// The game's clock: the engine's time scale under the pause flags, and today's date taken
// once from the time service and carried forward by the unscaled clock.
class ROOT_TimeManager : public engine::Component {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    using TimeSpan = std::chrono::milliseconds;

    struct DateTimeApi {
        std::string currentDateTime;
    };

    // 23:59:59.
    static constexpr TimeSpan EndOfDay = std::chrono::hours(23) + std::chrono::minutes(59) + std::chrono::seconds(59);
    // Year 1, 00:00: a date not received yet.
    static DateTime MinDate();
    // The largest date (9999-12-31 23:59:59.999): stands for a missing date.
    static DateTime NoConnectionDate();

    // Connectivity probe and time service, http or https only (anything else is refused). The
    // service answers a GET with {"currentDateTime": "..."} in at most 64 KiB. Blank means
    // none: the date is then missing.
    std::string url;
    std::string urlDate;

    virtual void Init();
    virtual void OnConnectionRestoredAfterOfflinePopup() {}
    virtual void OnApplicationFocus(bool /*isFocused*/) {}

    engine::Routine SetDateTimeOnStart(std::function<void()> onCheckDate);
    engine::Routine CheckInternetConnection(std::function<void()> onCheckDate);
    // Stores the date read from the service's answer (none: no answer), runs the callback
    // (when given) and then raises TimeRefreshed, so its subscribers see what the callback did.
    void ReceiveDate(const std::optional<std::string>& answer, const std::function<void()>& onCheckDate = nullptr);

    DateTime CurrentDateTime() const;
    TimeSpan GetTimeToNewDay() const;
    // The date and time by which days played are counted: the game clock's when it has a date,
    // else the device's local time (a game without a time service still knows the day).
    DateTime DayClockNow() const;
    static DateTime DeviceLocalNow();
    // When not blank, the date reported instead of the real one.
    void TestDateNow(const std::string& date) { _testDateNow = date; }

    void TimeScaleTutorial(bool on);
    void TimeScalePopup(bool on);
    void TimeScaleGameplayPause(bool on);
    void TimeScaleDebugSet(float value);
    void TimeScaleDebugMultiply(float factor);
    // Clears the three pause flags and sets the debug speed to 1; applies nothing.
    void ClearTimeFlags();

    bool IsPaused = false;
    float DebugTimeScale() const { return _debugTimeScale; }
    DateTime DateTimeOnAwake() const { return dateTimeOnAwake; }

    // "yyyy-MM-dd", then optionally "T" or a blank and "HH:mm", ":ss", ".fff", and "Z" or an
    // offset "+hh:mm" (turned into UTC); "MM/dd/yyyy" with the same time part. None otherwise.
    static std::optional<DateTime> ParseDateTime(std::string_view text);

private:
    void TimeScaleUpdate();
    double UnscaledNow() const;

    std::string _testDateNow;
    DateTime dateTimeOnAwake = MinDate();
    double unscaledTimeOnAwake = 0;
    bool _tutorialTime = false;
    bool _popupTime = false;
    float _debugTimeScale = 1;
};

}  // namespace Root
