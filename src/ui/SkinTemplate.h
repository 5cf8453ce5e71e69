#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "ui/SkinTypes.h"

namespace Root {

class ROOT_UIConfig;

// A widget marked as the look of the skin types it lists. Init captures that look into the
// game skin's records (creating them) and hides the template; it stays loaded, since text
// skins point at its effects.
class SkinTemplate : public engine::Component {
public:
    // Base: hides the object. Kinds capture into the game skin.
    virtual void Init();
    // Re-captures; only the text and image templates (language fonts and sprites) do.
    virtual void Refresh() {}
    // Captures every listed type into skin's records. Init uses the game skin; a location skin
    // captures its own templates this way.
    virtual void CaptureInto(ROOT_UIConfig& skin) = 0;

protected:
    // The UI manager's game skin; null when there is none (nothing is captured then).
    static ROOT_UIConfig* GameSkin();
    // A listed number that names no skin type is reported and skipped: scene data may hold
    // a type that is gone.
    template <class E>
    bool KnownType(E type) const {
        if (!SkinTypeName(type).empty()) return true;
        ReportUnknownType(static_cast<int>(type));
        return false;
    }
    // A template without the widget it reads is reported once; it captures nothing.
    bool HasWidget(bool present, std::string_view widget) const;

private:
    void ReportUnknownType(int type) const;
    mutable bool reportedMissingWidget_ = false;
};

}  // namespace Root
