#pragma once
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A caption and a list of options opened by clicking. The template (an inactive child) is
// copied above the canvas when shown; its object named "Item" is repeated for each option,
// its "Item Label" text showing the option. Choosing one sets value; clicking elsewhere closes.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    std::vector<std::string> options;
    int value = 0;
    Weak<Text> captionText;
    Weak<RectTransform> templateRect;
    Event<int> onValueChanged;

    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return list_.IsAlive(); }
    // The shown option objects (while expanded), in order.
    std::vector<GameObject*> Items() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void Start() override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    Weak<GameObject> list_, blocker_;
    std::vector<Weak<GameObject>> items_;
};

}  // namespace engine
