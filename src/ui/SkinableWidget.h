#pragma once
#include <memory>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/Event.h"
#include "ui/ISkinableObject.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"
#include "ui/UILocationConfig.h"

namespace Root {

// What a skinable widget keeps when the game skin has no record of its type.
enum class MissingSkin {
    Nothing,      // the kept record becomes none (stays as it was without a game skin)
    EmptyRecord,  // a new empty record of its own, not applied
};

// How a kind of skinable widget differs from the others.
struct SkinableTraits {
    MissingSkin missing = MissingSkin::Nothing;
    // RefreshUI applies only a location skin's record, never the kept game-skin one.
    bool refreshOnlyFromLocation = false;
    // Sliders: skin on UIInitialized when enabled early, and turn the kept record's fill
    // settings on after each game skinning.
    bool slider = false;
};

// The skinning life every skinable widget shares: skinned from the game skin when the UI is
// ready (once: the flag is never cleared), re-skinned from the location skin on RefreshUI.
// Without a UI manager the widget stays as authored and not even its base enables or starts.
template <class Widget, class Record, class Type, SkinableTraits Traits>
class Skinable : public Widget, public ISkinableObject {
public:
    using Widget::UISkin;

    Type skinType{};
    std::shared_ptr<Record> _skin;  // the kept game-skin record (or an empty one of its own)
    bool _skinned = false;

    bool Skinned() const { return _skinned; }
    const Record* KeptSkin() const { return _skin.get(); }

    void OnEnable() override {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        if (!ui) return;
        Widget::OnEnable();
        if (ui->Initialized()) {
            if (!_skinned) UIGameSkin();
        } else if constexpr (Traits.slider) {
            if (ROOT_EventManager* hub = Reach<ROOT_EventManager>())
                hub->UIInitialized.Add(this, [this] { UIGameSkin(); });
        }
    }

    void Start() override {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        if (!ui) return;
        Widget::Start();
        if (ui->Initialized()) {
            Refresh();
        } else if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
            hub->UIInitialized.Add(this, [this] { Refresh(); });
        }
    }

    void Refresh() override {
        if (_skinned) return;
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>())
            refreshUI_ = hub->RefreshUI.Add(this, [this] { UISkin(); });
        UIGameSkin();
    }

    void UIGameSkin() override {
        if (ROOT_UIConfig* game = GameSkin()) {
            std::shared_ptr<Record> record = Find(*game);
            if (record) {
                _skin = record;
                Widget::UISkin(record.get());
            } else if constexpr (Traits.missing == MissingSkin::EmptyRecord) {
                _skin = std::make_shared<Record>();
            } else {
                _skin.reset();
            }
        }
        if constexpr (Traits.slider) {
            if (_skin) _skin->changeSliderType = true;
        }
        _skinned = true;
    }

    void UISkin() override {
        if (!this->IsAlive()) return;
        ROOT_SkinableManager* skins = Reach<ROOT_SkinableManager>();
        if (UILocationConfig* location = skins ? skins->locationSkin.Get() : nullptr) {
            if (std::shared_ptr<Record> record = Find(*location)) {
                Widget::UISkin(record.get());
                return;
            }
        }
        if constexpr (!Traits.refreshOnlyFromLocation) {
            if (_skin) Widget::UISkin(_skin.get());
        }
    }

    void OnDestroy() override {
        if (refreshUI_)
            if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->RefreshUI.Remove(refreshUI_);
        Widget::OnDestroy();
    }

private:
    static ROOT_UIConfig* GameSkin() {
        ROOT_SkinableManager* skins = Reach<ROOT_SkinableManager>();
        return skins ? skins->gameSkin.Get() : nullptr;
    }
    std::shared_ptr<Record> Find(ROOT_UIConfig& skin) const { return skin.GetSkinOf(skinType, false); }

    engine::Subscription refreshUI_;
};

}  // namespace Root
