#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "progress/PriceCurrency.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// The premium-currency counter: shown in a full or a simple form, the target of flying
// currency, and it pops and counts up as currency lands. One, the UI manager's
// currencyCanvas.
class ROOT_CurrencyCanvas : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<engine::GameObject> _fullCanvasParent;
    engine::Weak<engine::GameObject> _premiumCurrencyObject;  // the premium counter
    engine::Weak<engine::Animator> _premiumCurrencyObjectAnimator;
    engine::Weak<engine::Text> _premiumCurrencyCountText;  // found under the counter at start when not set
    engine::Weak<engine::GameObject> _simpleCanvasParent;
    engine::Weak<engine::GameObject> _simplePremiumPanel;
    engine::Weak<engine::Text> _simplePremiumCountText;
    engine::Weak<engine::GameObject> _onTopCanvas;  // above the popups
    engine::Weak<engine::Canvas> _canvas;

    static inline const std::string PREMIUM_CURRENCY_ID = "premium_currency";

    engine::GameObject* OnTopCanvas() const { return _onTopCanvas.Get(); }

    // Finds the count text and follows TimeRefreshed with RefreshFullPanel.
    void Start() override {}      // TODO(rewards)
    void OnDestroy() override {}  // TODO(rewards)
    virtual void InitCurrencies() {}
    // showAddButton has no effect here.
    virtual void Show(bool /*showAddButton*/ = true, bool /*showOnTop*/ = true) {}  // TODO(rewards)
    virtual void Hide() {}                                                          // TODO(rewards)
    virtual void Refresh() {}
    virtual void RefreshFullPanel() {}    // TODO(rewards)
    virtual void RefreshCurrencies() {}   // TODO(rewards)
    virtual void RefreshSimplePanel() {}  // TODO(rewards)
    virtual void HideAllCurrencies() {}   // TODO(rewards)
    virtual void AnimateCurrency(const std::string& /*id*/) {}  // TODO(rewards)
    // The counter's world position for "premium_currency"; the origin for any other id.
    virtual engine::Vec3 GetCurrencyPositionByID(const std::string& /*id*/) const { return {}; }  // TODO(rewards)

    void HighlightBaseCurrencies(const std::vector<PriceCurrency>& /*currencies*/) {}     // TODO(rewards)
    void ShowSpecificBaseCurrencies(const std::vector<PriceCurrency>& /*currencies*/) {}  // TODO(rewards)
    void ShowBaseSimple(const std::vector<PriceCurrency>& /*currencies*/) {}              // TODO(rewards)
    void ResetCurrencyAnimation() {}
    void OnCurrencyChange() { Refresh(); }
    engine::Vec3 GetPremiumCurrencyObjectPosition() const { return {}; }  // TODO(rewards)
    // "CounterPop", then a whole-number count grows by one.
    void AnimatePremiumCurrency() {}                                  // TODO(rewards)
    void SetPremiumCurrencyText(const std::string& /*text*/) {}        // TODO(rewards)
    void AnimateFlyingObjects(PriceCurrency /*currency*/) {}           // TODO(rewards)
    // The premium balance as the purchase manager reports it; 0 without a resources manager.
    static int PremiumBalance() { return 0; }  // TODO(rewards)
};

}  // namespace Root
