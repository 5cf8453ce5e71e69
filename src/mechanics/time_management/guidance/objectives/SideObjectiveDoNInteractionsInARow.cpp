/*
 * Scores from the series length that the bus reports, keeping no count of its own.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveDoNInteractionsInARow.h"

namespace TimeManagement {

void SideObjectiveDoNInteractionsInARow::Init() {
    events.Listen(&TM_EventManager::InteractionSeries, *this,
                  [this](InteractionType type, int seriesLength) { OnInteractionSeries(type, seriesLength); });
    TM_SideObjective::Init();
}

void SideObjectiveDoNInteractionsInARow::OnInteractionSeries(InteractionType type, int seriesLength) {
    // With a minimum of 3, reported lengths of 1 to 5 score at 3, 4 and 5.
    if (type == interactionType && seriesLength >= minimumSeriesLength) ScoreAndCheck();
}

}  // namespace TimeManagement
