/*
 * Gathers which ids each row names and reports references that cannot hold. Unique reports a
 * repeated value at once, while Link only stores, because a target may stand on a later row;
 * ReportCircles and ReportUnknown therefore belong after the last Link. Link fills links_ and
 * order_ together, so an id from order_ is looked up in links_ without a test.
 */
#include "content/SheetReferences.h"

#include <set>

#include "core/ROOT_DebugManager.h"

namespace Root {

void SheetReferences::Report(const std::string& sheetName, int row, std::string_view column, const std::string& text) {
    ROOT_DebugManager::LogSheetError(sheetName, "Row " + std::to_string(row) + ", column " + std::string(column) + ": " + text, "");
}

void SheetReferences::Link(std::string_view id, int row, std::string_view column, const std::vector<std::string>& targets) {
    if (targets.empty()) return;
    auto [it, added] = links_.try_emplace(std::string(id));
    // Only a new id is added, so order_ keeps first-seen order without repeats even when a later
    // row replaces the links.
    if (added) order_.push_back(it->first);
    // A later row of the same id takes the earlier one's place, as the sheets read them.
    it->second = Links{row, std::string(column), targets};
}

void SheetReferences::Unique(std::string_view column, std::string_view value, int row) {
    if (value.empty()) return;
    auto& seen = unique_[std::string(column)];
    // The first row stays stored: a value on rows 2, 5 and 9 is reported for 5 and 9, both times
    // against row 2.
    auto [it, added] = seen.try_emplace(std::string(value), row);
    if (!added)
        Report(sheetName_, row, column, "\"" + std::string(value) + "\" is already the value of row " + std::to_string(it->second));
}

void SheetReferences::ReportCircles() const {
    // Each id is walked once: white (unseen), grey (on the walk), black (done).
    enum class Mark { Grey, Black };
    // Keys and path are views, so walk must be given ids that outlive it: strings held in order_
    // or links_, never a temporary.
    std::map<std::string_view, Mark> marks;
    std::vector<std::string_view> path;
    std::set<std::string> reported;

    std::function<void(std::string_view)> walk = [&](std::string_view id) {
        marks[id] = Mark::Grey;
        path.push_back(id);
        const auto links = links_.find(id);
        if (links != links_.end()) {
            for (const std::string& target : links->second.targets) {
                if (target == id) {
                    Report(sheetName_, links->second.row, links->second.column, "\"" + target + "\" names its own row");
                    continue;
                }
                const auto mark = marks.find(target);
                if (mark == marks.end()) {
                    // An id without links of its own cannot be part of a circle, so it is not
                    // walked.
                    if (links_.contains(target)) walk(links_.find(target)->first);
                    continue;
                }
                // Only an id still on the path closes a circle; for a black one everything
                // reachable has been walked already.
                if (mark->second != Mark::Grey) continue;
                // A circle: from the target's place on the path back to here.
                std::vector<std::string_view> circle;
                for (auto at = path.begin(); at != path.end(); ++at)
                    if (*at == target) {
                        circle.assign(at, path.end());
                        break;
                    }
                // The key lists the members sorted, so the same ids give one report wherever the
                // circle is entered, or when a row names a target twice.
                std::string key;
                std::set<std::string_view> members(circle.begin(), circle.end());
                for (std::string_view member : members) key += std::string(member) + " ";
                if (!reported.insert(key).second) continue;
                std::string text;
                const Links* first = nullptr;
                for (std::string_view member : circle) {
                    text += std::string(member) + " -> ";
                    const Links& l = links_.find(member)->second;
                    // The report goes to the member with the lowest row number. With path a, b, c
                    // and c naming b, the text is "b -> c -> b".
                    if (!first || l.row < first->row) first = &l;
                }
                text += target;
                Report(sheetName_, first->row, first->column, text + " is a circle");
            }
        }
        path.pop_back();
        marks[id] = Mark::Black;
    };
    // Starting from each id not yet marked also reaches circles that no earlier id leads to.
    for (const std::string& id : order_)
        if (!marks.contains(id)) walk(id);
}

void SheetReferences::ReportUnknown(const std::function<bool(std::string_view)>& known, std::string_view what) const {
    for (const std::string& id : order_) {
        const Links& l = links_.find(id)->second;
        for (const std::string& target : l.targets)
            if (!known(target)) Report(sheetName_, l.row, l.column, "\"" + target + "\" is no " + std::string(what));
    }
}

}  // namespace Root
