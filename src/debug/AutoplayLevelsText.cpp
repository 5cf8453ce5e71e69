/*
 * Turns the text that names the autoplay levels into a FromCurrent, One or Range value and starts
 * the autoplay from it. Start has Parse read the text, passes the numbers on to NumberedAutoplay
 * and logs failures through ErrorLine.
 */
#include "debug/AutoplayLevelsText.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_HintManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "progress/NumberedAutoplay.h"

namespace Root {

std::optional<AutoplayLevelsText> AutoplayLevelsText::Parse(std::string_view text, std::string& error) {
    error.clear();
    if (StringExtension::IsBlank(text)) return AutoplayLevelsText{};
    // Without a dash the text is a single number: "12" gives One with first 12 and last 0. "3-7"
    // gives Range with 3 and 7, and "1-2-3" is refused before any number is read.
    const size_t dash = text.find('-');
    try {
        if (dash == std::string_view::npos) return AutoplayLevelsText{Kind::One, SheetReader::ParseInt(text), 0};
        // A second dash would leave part of the text unread; a minus sign has no place in a level number.
        const std::string_view tail = text.substr(dash + 1);
        if (tail.find('-') != std::string_view::npos) {
            error = "Range '" + std::string(text) + "' has more than one '-'.";
            return std::nullopt;
        }
        const int first = SheetReader::ParseInt(text.substr(0, dash));
        return AutoplayLevelsText{Kind::Range, first, SheetReader::ParseInt(tail)};
    } catch (const SheetRowError& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::string AutoplayLevelsText::ErrorLine(std::string_view error) {
    return "<color=orange>Autoplay: </color> <color=red>" + std::string(error) + " </color>";
}

bool AutoplayLevelsText::Start(std::string_view text) {
    std::string error;
    const std::optional<AutoplayLevelsText> levels = Parse(text, error);
    if (!levels) {
        ROOT_DebugManager::Log(ErrorLine(error));
        return false;
    }
    // Not a failure, so nothing is logged and playNextLevels stays as it was.
    if (levels->kind == Kind::FromCurrent) return false;
    ROOT_HintManager* hints = Reach<ROOT_HintManager>();
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) {
        // A text names the levels; only an empty one plays on level after level.
        debug->playNextLevels = false;
    }
    const bool started = hints && (levels->kind == Kind::One ? NumberedAutoplay::Start(*hints, levels->first)
                                                             : NumberedAutoplay::Start(*hints, levels->first, levels->last));
    // A missing hint manager ends up here too, since it leaves started false.
    if (!started) ROOT_DebugManager::Log(ErrorLine("No level to play for '" + std::string(text) + "'."));
    return started;
}

}  // namespace Root
