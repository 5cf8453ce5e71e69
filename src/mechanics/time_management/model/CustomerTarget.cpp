#include "mechanics/time_management/model/CustomerTarget.h"

#include "mechanics/time_management/model/TM_Customer.h"
#include "story/BubbleSpeaker.h"

namespace TimeManagement {

bool CustomerTarget::IsReserved() const { return customer.IsAlive() || virtualCustomer.IsAlive(); }

void CustomerTarget::Reserve(TM_Customer* who) {
    customer.Reset(who);
    Root::BubbleSpeaker* spotSpeaker = GetComponent<Root::BubbleSpeaker>();
    if (!who || !spotSpeaker) return;
    if (!spotSpeaker->Initialized()) spotSpeaker->Init();
    who->SetBubblePoint(spotSpeaker->bubblePointTransform.Get());
}

}  // namespace TimeManagement
