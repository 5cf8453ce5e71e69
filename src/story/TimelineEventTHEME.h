#pragma once
#include <string>

#include "core/TimelineEvent.h"

namespace Root {

// "THEME": makes a music theme current with the row's duration as its fade; skipping one
// without a name brings back the content's own theme.
class TimelineEventTHEME : public TimelineEvent {
public:
    void Init(const std::string& name, float duration);

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override;
    void Skip() override;

    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }

private:
    std::string _name;
    float _duration = 0;
};

}  // namespace Root
