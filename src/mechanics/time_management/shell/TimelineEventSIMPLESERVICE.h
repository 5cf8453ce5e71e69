#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

namespace Root {
class ROOT_Timeline;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;

// "SIMPLE_SERVICE": sends a customer (usually a story customer) to a simple service, and
// optionally on to a second target once the service is done. Built and prepared as an ORDER
// that reads only the first #place entry and has no timeline id.
class TimelineEventSIMPLESERVICE : public TimelineEventORDER {
public:
    engine::Weak<TM_OrderTarget> afterServiceOrderTarget;  // none: the customer leaves

    static TimelineEventSIMPLESERVICE* CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);

    void Play() override;

private:
    // The preparation, shared with ORDER, gave the customer this row's orders already: the
    // service's own order replaces them, and they must not count as an earlier order running.
    void DropPreparedOrders(TM_Customer& who) const;
    // A balance value for one object ("name%object"); 0 when the balance has none.
    static float BalanceFor(const std::string& name, const std::string& objectName);
};

}  // namespace TimeManagement
