/*
 * Shows the premium currency balance in a full panel or a simple one and keeps the numbers
 * current. The full panel's counter is a single object that moves between its home parent and a
 * canvas on top, so Show and Hide first bring it home, and the highlighting calls lift it only
 * after Show has run. Both panels take their number from PremiumBalance, while
 * AnimatePremiumCurrency counts up the displayed text alone, until the next refresh overwrites it.
 */
#include "ui/ROOT_CurrencyCanvas.h"

#include <algorithm>
#include <charconv>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PurchaseManager.h"
#include "progress/ROOT_ResourcesManager.h"

namespace Root {

namespace {

bool Lists(const std::vector<PriceCurrency>& currencies, PriceCurrency currency) {
    return std::find(currencies.begin(), currencies.end(), currency) != currencies.end();
}

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ROOT_CurrencyCanvas::Start() {
    // A text already assigned is kept; otherwise the first one found under the counter is used.
    // With neither, later updates of the number do nothing.
    if (!_premiumCurrencyCountText.Get())
        if (engine::GameObject* counter = _premiumCurrencyObject.Get())
            _premiumCurrencyCountText = counter->GetComponentInChildren<engine::Text>(true);
    // Each time refresh rewrites the full panel's number; the simple panel is not part of this.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->TimeRefreshed.Add(this, [this] { RefreshFullPanel(); });
}

// The purchase manager's figure wins whenever that manager exists, even if it is 0. The resources
// manager is asked only in its absence, and with neither the balance is 0.
int ROOT_CurrencyCanvas::PremiumBalance() {
    if (ROOT_PurchaseManager* purchases = Reach<ROOT_PurchaseManager>()) return purchases->GetData();
    ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>();
    return resources ? resources->GetResourceValueByName(ROOT_ResourcesManager::PREMIUM_CURRENCY) : 0;
}

// Switching the canvas component leaves the object itself active. Only without a canvas is the
// whole object switched.
void ROOT_CurrencyCanvas::SetCanvasOn(bool on) {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(on);
    else gameObject()->SetActive(on);
}

void ROOT_CurrencyCanvas::ReturnCounterToFullPanel() {
    engine::GameObject* counter = _premiumCurrencyObject.Get();
    engine::GameObject* full = _fullCanvasParent.Get();
    // The parent is compared first, so a counter already at home is not attached again and keeps
    // its place among its siblings.
    if (counter && full && counter->Parent() != full) counter->SetParent(full, true);
}

void ROOT_CurrencyCanvas::LiftCounterOnTop() {
    engine::GameObject* counter = _premiumCurrencyObject.Get();
    engine::GameObject* top = _onTopCanvas.Get();
    if (counter && top) counter->SetParent(top, true);
}

// The first flag has no effect. The counter is switched on explicitly because
// ShowSpecificBaseCurrencies may have left it hidden. The last sibling is drawn over the others
// and the first one under them, which is how showOnTop takes effect.
void ROOT_CurrencyCanvas::Show(bool, bool showOnTop) {
    ReturnCounterToFullPanel();
    SetActive(_fullCanvasParent, true);
    SetActive(_premiumCurrencyObject, true);
    SetActive(_simpleCanvasParent, false);
    if (showOnTop) gameObject()->SetAsLastSibling();
    else gameObject()->SetAsFirstSibling();
    SetCanvasOn(true);
    Refresh();
}

void ROOT_CurrencyCanvas::Hide() {
    // Brings a lifted counter home before the canvas goes off, so it is not left behind under the
    // top canvas.
    ReturnCounterToFullPanel();
    SetCanvasOn(false);
}

void ROOT_CurrencyCanvas::HighlightBaseCurrencies(const std::vector<PriceCurrency>& currencies) {
    Show(true, false);
    // Must follow Show, which would put the counter back. The canvas itself goes behind its
    // siblings here, so the lifted counter is what stands out.
    if (Lists(currencies, PriceCurrency::Premium)) LiftCounterOnTop();
}

void ROOT_CurrencyCanvas::ShowSpecificBaseCurrencies(const std::vector<PriceCurrency>& currencies) {
    Show(true, true);
    // Show has just switched the counter on, so it is hidden again and returns only if premium is
    // listed. Otherwise the panel stays up without it.
    HideAllCurrencies();
    if (Lists(currencies, PriceCurrency::Premium)) {
        LiftCounterOnTop();
        SetActive(_premiumCurrencyObject, true);
    }
}

void ROOT_CurrencyCanvas::ShowBaseSimple(const std::vector<PriceCurrency>& currencies) {
    SetCanvasOn(true);
    SetActive(_fullCanvasParent, false);
    SetActive(_simpleCanvasParent, true);
    // Hidden first, so a list without premium does not leave the panel of an earlier call showing.
    SetActive(_simplePremiumPanel, false);
    gameObject()->SetAsLastSibling();
    if (Lists(currencies, PriceCurrency::Premium)) {
        SetActive(_simplePremiumPanel, true);
        if (engine::Text* text = _simplePremiumCountText.Get()) text->text = std::to_string(PremiumBalance());
    }
}

void ROOT_CurrencyCanvas::RefreshFullPanel() { SetPremiumCurrencyText(std::to_string(PremiumBalance())); }

void ROOT_CurrencyCanvas::RefreshCurrencies() { SetPremiumCurrencyText(std::to_string(PremiumBalance())); }

void ROOT_CurrencyCanvas::RefreshSimplePanel() {
    engine::GameObject* panel = _simplePremiumPanel.Get();
    engine::Text* text = _simplePremiumCountText.Get();
    // A hidden panel is skipped, since ShowBaseSimple writes a fresh number when it shows the
    // panel.
    if (panel && text && panel->ActiveSelf()) text->text = std::to_string(PremiumBalance());
}

void ROOT_CurrencyCanvas::HideAllCurrencies() { SetActive(_premiumCurrencyObject, false); }

engine::Vec3 ROOT_CurrencyCanvas::GetPremiumCurrencyObjectPosition() const {
    engine::GameObject* counter = _premiumCurrencyObject.Get();
    return counter ? counter->GetTransform().Position() : engine::Vec3{};
}

engine::Vec3 ROOT_CurrencyCanvas::GetCurrencyPositionByID(const std::string& id) const {
    // An unknown id gives the zero vector, as does a missing counter, so the caller can't tell
    // either from a counter at the origin.
    return id == PREMIUM_CURRENCY_ID ? GetPremiumCurrencyObjectPosition() : engine::Vec3{};
}

void ROOT_CurrencyCanvas::AnimateCurrency(const std::string& id) {
    if (id == PREMIUM_CURRENCY_ID) AnimatePremiumCurrency();
}

// The pop plays even when there is no text to count up. The stored balance is not changed.
void ROOT_CurrencyCanvas::AnimatePremiumCurrency() {
    if (engine::Animator* animator = _premiumCurrencyObjectAnimator.Get()) animator->Play("CounterPop", -1, 0);
    engine::Text* text = _premiumCurrencyCountText.Get();
    if (!text) return;
    // Only a count that reads as a whole number is counted up.
    const std::string& shown = text->text;
    long long count = 0;
    const char* end = shown.data() + shown.size();
    const auto [stop, error] = std::from_chars(shown.data(), end, count);
    // The whole text must be consumed: "41" becomes "42", while "1,200" stops at the comma and is
    // left as it is. A number too large for the type is reported as an error and is left too.
    if (shown.empty() || error != std::errc() || stop != end) return;
    text->text = std::to_string(count + 1);
}

void ROOT_CurrencyCanvas::SetPremiumCurrencyText(const std::string& value) {
    if (engine::Text* text = _premiumCurrencyCountText.Get()) text->text = value;
}

void ROOT_CurrencyCanvas::AnimateFlyingObjects(PriceCurrency currency) {
    if (currency != PriceCurrency::Premium) return;
    engine::Animator* animator = _premiumCurrencyObjectAnimator.Get();
    if (!animator) return;
    static constexpr const char* kLanding = "currecies_DiamondsCounter";
    // A landing already in state is not restarted, so several objects arriving close together do
    // not keep throwing the animation back to its start. An animator without layers skips the
    // state query.
    if (animator->LayerCount() > 0 && animator->GetCurrentStateInfo(0).IsName(kLanding)) return;
    animator->Play(kLanding, 0, 0);
}

}  // namespace Root
