#pragma once

namespace Root {

// The one hint pointer of a level (a mechanic's marker at the object to use next); the
// hint manager owns it, the mechanic's hint logic implements it.
class IHintPointer {
public:
    virtual ~IHintPointer() = default;
    // Showing: its object is active.
    virtual bool IsActive() const = 0;
    // Deactivates itself and forgets its target.
    virtual void Hide() = 0;
    // Acts on its current target at once (autoplay).
    virtual void Autoplay() = 0;
};

}  // namespace Root
