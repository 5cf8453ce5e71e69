#pragma once
#include <string>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

// "CREDITS_LINE": adds one translated line (a copy of the UI manager's credits line
// template) under the scene object tagged "CreditsParent".
class TimelineEventCREDITSLINE : public TimelineEvent {
public:
    static inline const std::string CreditsParentTag = "CreditsParent";

    // Keeps the translation of the key.
    void Init(const std::string& key);

    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

    const std::string& Text() const { return _text; }
    // The parent every credits line goes under, while it exists.
    static engine::GameObject* CreditsParent();

private:
    std::string _text;
    // Found once per world.
    static engine::Weak<engine::GameObject>& KeptCreditsParent();
};

}  // namespace Root
