#pragma once
#include <functional>
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace Root {
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

class TM_Stocker;

// A set-up step run once, whether its row plays or is skipped; "STOCKER" makes one that
// changes a stocker's count.
class TimelineEventSETUP : public Root::TimelineEvent {
public:
    // How a STOCKER amount changes the count: "+n", "-n" or "n".
    enum class StockChange { Add = 0, Take = 1, Set = 2 };
    struct StockAmount {
        StockChange change = StockChange::Set;
        int amount = 0;
    };

    std::function<void()> setupCallback;

    // "STOCKER": the stocker of the scene object named by the first #actor entry, the amount
    // the first #arg entry; without either the event has no action (reported).
    static TimelineEventSETUP* CreateStockerFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    // False for anything but an optional sign and a whole number.
    static bool TryParseStockAmount(const std::string& text, StockAmount& amount);
    // The count asked for; the stocker keeps it between 0 and its maximum.
    static int StockCountAfter(int count, StockAmount amount);
    // The action that applies the amount to the stocker when run.
    static std::function<void()> StockAction(TM_Stocker* stocker, StockAmount amount);
    void Init(std::function<void()> callback);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void Skip() override;
};

}  // namespace TimeManagement
