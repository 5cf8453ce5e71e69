/*
 * Turns a STOCKER row into a delayed change of a stocker's count. The stocker and the amount are
 * resolved while the row is being built and packed into a callback, which Init stores. The count
 * changes only when the event is played or skipped, both of which run that callback; NotPlay
 * finishes without it. A row that cannot be resolved is reported but still yields an event, one
 * with no callback.
 */
#include "mechanics/time_management/shell/TimelineEventSETUP.h"

#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"

namespace TimeManagement {

TimelineEventSETUP* TimelineEventSETUP::CreateStockerFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventSETUP>();
    const int line = timeline.CurrentEventIndex;
    const std::string name = row.actors.empty() ? std::string() : row.actors.front();
    engine::GameObject* holder = name.empty() ? nullptr : timeline.GetWorld().FindByName(name);
    // Rows are built before any plays, so a stock that an earlier TOGGLE row shows is still hidden.
    if (!holder && !name.empty()) holder = timeline.GetWorld().FindByName(name, true);
    TM_Stocker* stocker = holder ? holder->GetComponent<TM_Stocker>() : nullptr;
    if (!stocker) {
        TM_ScriptReport::RowError(&timeline, line, "Stocker not found", name, event);
        return event;
    }
    const std::string text = row.args.empty() ? std::string() : row.args.front();
    StockAmount amount;
    if (!TryParseStockAmount(text, amount)) {
        TM_ScriptReport::RowError(&timeline, line, "STOCKER unsupported arg", text, event);
        return event;
    }
    event->Init(StockAction(stocker, amount));
    return event;
}

// "+3" gives Add 3, "-2" gives Take 2 and "5" gives Set 5, while an empty text or a lone "+"
// fails. On failure amount is left as it was.
bool TimelineEventSETUP::TryParseStockAmount(const std::string& text, StockAmount& amount) {
    std::string_view rest = text;
    StockChange change = StockChange::Set;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        change = rest.front() == '+' ? StockChange::Add : StockChange::Take;
        rest.remove_prefix(1);
    }
    // One sign only: "+-3" is no amount.
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') return false;
    int n = 0;
    if (!Root::SheetReader::TryParseInt(rest, n)) return false;
    amount = {change, n};
    return true;
}

// The count is read when the action runs, so two "+3" rows on a count of 4 ask for 7 and then 10.
// The weak reference turns the action into nothing if the stocker is gone by then.
std::function<void()> TimelineEventSETUP::StockAction(TM_Stocker* stocker, StockAmount amount) {
    return [weak = engine::Weak<TM_Stocker>(stocker), amount] {
        if (TM_Stocker* target = weak.Get()) target->SetCounter(StockCountAfter(target->Count(), amount));
    };
}

// No limit is applied here: a count of 2 with Take 5 gives -3, which is passed to SetCounter as it
// is.
int TimelineEventSETUP::StockCountAfter(int count, StockAmount amount) {
    switch (amount.change) {
        case StockChange::Add: return count + amount.amount;
        case StockChange::Take: return count - amount.amount;
        case StockChange::Set: return amount.amount;
    }
    return count;
}

void TimelineEventSETUP::Init(std::function<void()> callback) { setupCallback = std::move(callback); }

bool TimelineEventSETUP::TryPrepareForPlay() { return true; }

void TimelineEventSETUP::Play() { Skip(); }

void TimelineEventSETUP::NotPlay() { Finish(); }

// A reported row has no callback, and calling an empty std::function would throw, hence the test.
void TimelineEventSETUP::Skip() {
    if (setupCallback) setupCallback();
    TimelineEvent::Skip();
}

}  // namespace TimeManagement
