#pragma once
#include "ui/Checkbox.h"
#include "ui/CheckboxSkin.h"
#include "ui/SkinableWidget.h"

namespace Root {

// A checkbox that takes its look from the checkbox skin of skinType.
class SkinableCheckbox : public Skinable<Checkbox, CheckboxSkin, CheckboxSkinType, SkinableTraits{MissingSkin::EmptyRecord, false, false}> {};

}  // namespace Root
