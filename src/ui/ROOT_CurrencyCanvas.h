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
// currencyCanvas. The game's own counters derive from it: Refresh and InitCurrencies are
// theirs to fill.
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
    engine::Weak<engine::Canvas> _canvas;           // switched on and off; without one, the object

    static inline const std::string PREMIUM_CURRENCY_ID = "premium_currency";

    engine::GameObject* OnTopCanvas() const { return _onTopCanvas.Get(); }

    // Finds the count text and follows TimeRefreshed with RefreshFullPanel.
    void Start() override;
    virtual void InitCurrencies() {}
    // showAddButton has no effect here.
    virtual void Show(bool showAddButton = true, bool showOnTop = true);
    virtual void Hide();
    virtual void Refresh() {}
    virtual void RefreshFullPanel();
    virtual void RefreshCurrencies();
    virtual void RefreshSimplePanel();
    virtual void HideAllCurrencies();
    virtual void AnimateCurrency(const std::string& id);
    // The counter's world position for "premium_currency"; the origin for any other id.
    virtual engine::Vec3 GetCurrencyPositionByID(const std::string& id) const;

    // Show with the canvas first; a Premium entry lifts the counter above the popups.
    void HighlightBaseCurrencies(const std::vector<PriceCurrency>& currencies);
    // Show with the canvas last and only the listed counters, above the popups.
    void ShowSpecificBaseCurrencies(const std::vector<PriceCurrency>& currencies);
    // The simple panel, with the premium balance for a Premium entry.
    void ShowBaseSimple(const std::vector<PriceCurrency>& currencies);
    void ResetCurrencyAnimation() {}
    void OnCurrencyChange() { Refresh(); }
    // The origin without a counter.
    engine::Vec3 GetPremiumCurrencyObjectPosition() const;
    // "CounterPop", then a whole-number count grows by one.
    void AnimatePremiumCurrency();
    void SetPremiumCurrencyText(const std::string& text);
    // Premium: the counter's landing state from its start, unless it already plays.
    void AnimateFlyingObjects(PriceCurrency currency);
    // The premium balance as the purchase manager reports it; 0 without a resources manager.
    static int PremiumBalance();

private:
    void SetCanvasOn(bool on);
    // Back under the full panel, keeping its place on screen.
    void ReturnCounterToFullPanel();
    void LiftCounterOnTop();
};

}  // namespace Root
