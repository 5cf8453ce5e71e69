#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/Sheet.h"
#include "engine/core/Math.h"

namespace Root {

// Which of the game's own cutscenes a timeline sheet is.
enum class CutsceneType { None = 0, Intro = 1, Outro = 2, Credits = 3 };

// The "#arg" cell's items, taken from the front by event builders. A vector with a read
// position: a script row holds a few items, and tables of many rows are copied per run.
class TimelineArgs {
public:
    bool empty() const { return head_ == items_.size(); }
    size_t size() const { return items_.size() - head_; }
    const std::string& front() const { return items_[head_]; }
    const std::string& back() const { return items_.back(); }
    void pop_front() { ++head_; }
    void push_back(std::string item) { items_.push_back(std::move(item)); }
    std::vector<std::string>::const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    std::vector<std::string>::const_iterator end() const { return items_.end(); }
    bool operator==(const TimelineArgs& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::vector<std::string> items_;
    size_t head_ = 0;
};

// One row of a story script: one timeline event. Event builders consume args and may rewrite
// ev and actors of a working copy, never of the table a level keeps.
class TimelineSheetRow {
public:
    std::string ev;
    float delay = 0;
    float duration = -1;  // -1: not given
    std::vector<std::string> actors;
    std::vector<std::string> places;
    TimelineArgs args;
    std::string text;
    std::string textModifier;
    std::vector<std::string> conditions;

    // ev without blanks and full stops at either end ("ACT..." -> "ACT").
    std::string EventName() const;
};

// A story script as a table: one row per event, with the place grammar and the small number
// readers its cells use.
class TimelineSheet : public Sheet {
public:
    using Row = TimelineSheetRow;

    // The story grid's top-left corner: 26 cells of 1.2 by 1.2.
    static constexpr float CELL_SIZE = 1.2f;
    static constexpr int GRID_SIZE = 26;
    static constexpr float MINX = -0.5f * CELL_SIZE * GRID_SIZE;
    static constexpr float MAXY = 0.75f * CELL_SIZE * GRID_SIZE;

    // An empty table, filled later by the sheet reader.
    explicit TimelineSheet(std::string sheetName);
    // Reads the export text; a table left without rows is warned about as empty.
    TimelineSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { data.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override;

    // A working copy for one run: same name and rows; column indexes and cutscene marks at
    // their defaults.
    std::unique_ptr<TimelineSheet> Clone() const;

    // The place grammar: "" is the grid's corner; "C7" a cell centre; "C7+(x:y)" or
    // "C7+(x:y:z)" adds hundredths of a unit (y down) and a depth.
    static bool TryParseLocation(std::string_view place, engine::Vec3& location);
    // One position per place; the result is that of the last place (true for none).
    static bool TryParseLocation(const std::vector<std::string>& places, std::vector<engine::Vec3>& positions);
    static bool TryParseAddress(std::string_view address, engine::Vec3& location);
    static bool TryParseCoords(std::string_view coords, engine::Vec3& location);

    // Numbers as the sheets write them: "." is the only decimal point; white space around, a
    // sign and an exponent are allowed.
    static bool TryParseNumber(std::string_view text, float& value);
    static float ParseDelay(std::string_view text);     // 0 when unreadable
    static float ParseDuration(std::string_view text);  // -1 when unreadable
    // The longest delay or duration a row may ask; a longer one is reported and waits this long.
    static constexpr float LONGEST_ROW_SECONDS = 600.0f;

    // "#cond" is read but not evaluated: every row plays.
    static bool AnyEventConditionMet(const std::vector<std::string>& conditions);
    // "type(v1,v2)" -> "type", {"v1","v2"}; false without both parentheses in that order.
    static bool TryParseCondition(std::string_view condition, std::string& type, std::vector<std::string>& wantedValues);

    // What a content's preparation loads for this script, in row order: the words of the
    // "#actor" cell of the SCENE rows, of the THEME rows, and of the SPAWN rows each cut at its
    // first "_" (an actor instance cook_2 is the template cook).
    std::vector<std::string> GetAllScenes() const;
    std::vector<std::string> GetAllThemes() const;
    std::vector<std::string> GetAllActors() const;

    std::vector<Row> data;
    bool IsGameCutscene = false;
    CutsceneType cutsceneType = CutsceneType::None;

private:
    float BoundSeconds(float seconds, std::string_view cell, const char* column) const;

    int _eventIx = -1, _delayIx = -1, _durationIx = -1, _actorIx = -1, _placeIx = -1, _argIx = -1, _textIx = -1,
        _textModifierIx = -1, _condIx = -1;
};

}  // namespace Root
