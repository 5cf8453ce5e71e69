/*
 * Checks an objective that counts successful simple services, filtered by a list of customers and
 * a list of places. The two places are created once for all cases, while each case gets its own
 * objective and a new customer per service. The lists are filled in before Init, then services are
 * reported as events and the progress and outcomes compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeNSimpleServices.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class ServeNSimpleServicesTest : public ObjectiveFixture {};

TEST_F(ServeNSimpleServicesTest, SuccessfulServicesOfListedCustomersAtListedPlacesScore) {
    OrderTargetSimple* mirror = AddOrderTarget<OrderTargetSimple>("Mirror");
    OrderTargetSimple* sink = AddOrderTarget<OrderTargetSimple>("Sink");
    struct Service {
        const char* customer;
        OrderTargetSimple* place;
        bool success;
    };
    struct Case {
        const char* name;
        std::vector<std::string> customers, places;
        int goal;
        std::vector<Service> services;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
    };
    // An empty list filters nothing, and with both lists filled a service must pass both: of the
    // three services in that case only Anna at the sink scores. Customer names match exactly here,
    // so "Anna-1" does not count for "Anna". With goal 0 even a failed service of the unlisted Rob
    // ends the objective, as a failure and without progress.
    const Case cases[] = {
        {"empty lists take any", {}, {}, 2, {{"Anna", mirror, true}, {"Rob", sink, true}}, {{1, 2}, {2, 2}}, {true}},
        {"a failed service does not score", {}, {}, 2, {{"Anna", mirror, false}}, {}, {}},
        {"only the listed customers", {"Anna"}, {}, 2, {{"Rob", mirror, true}, {"Anna", sink, true}, {"Anna-1", sink, true}}, {{1, 2}}, {}},
        {"only the listed places", {}, {"Sink"}, 2, {{"Anna", mirror, true}, {"Anna", sink, true}}, {{1, 2}}, {}},
        {"both lists", {"Anna"}, {"Sink"}, 1, {{"Anna", mirror, true}, {"Rob", sink, true}, {"Anna", sink, true}}, {{1, 1}}, {true}},
        // A goal already met ends it with the outcome of the next service, counted or not.
        {"goal 0 ends with the next service", {"Anna"}, {}, 0, {{"Rob", sink, false}}, {}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* objective = AddObjective<SideObjectiveServeNSimpleServices>(c.name, c.goal);
        objective->customers = c.customers;
        objective->places = c.places;
        objective->Init();
        for (const Service& s : c.services) events->OnSimpleServiceComplete(AddCustomer(s.customer), s.place, s.success);
        EXPECT_EQ(ProgressOf(objective), c.progress);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
        objective->Clear();
    }
}

}  // namespace
