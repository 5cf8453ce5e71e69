/*
 * Runs a guessing game in which the player fills a row with colours and each pick is marked
 * against a set code. HandleButtonInput places a pick in the current row; the pick that fills the
 * row has CheckIfWin mark it, after which the run ends, goes on in a cloned row, or restarts when
 * the tries run out. currentRow and currentCorrectPointsRow begin at the original rows and move to
 * each clone, while rowsToDelete remembers the clones for a restart to destroy. The methods at the
 * end build the palette, the code and the button grid.
 */
#include "minigames/MinigameCorrectColorOrder.h"

#include <algorithm>
#include <array>

#include "content/ROOT_AudioManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Null for a missing parent or an index past the end, which Show and SetSprite accept, so a row
// with fewer children just shows less. The parent keeps ownership.
engine::GameObject* Child(engine::GameObject* parent, size_t index) {
    if (!parent || index >= parent->Children().size()) return nullptr;
    return parent->Children()[index].get();
}

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

void SetSprite(engine::GameObject* object, const engine::Sprite& sprite) {
    if (engine::SpriteRenderer* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->sprite = sprite;
}

// The order matters: CreateElementColors lists the colours in it, so AddACorrectColor(3) means Red
// as long as the list is left as created.
constexpr std::array<const char*, 10> kColorTypeNames{"Black", "Blue",    "Green", "Red",  "Yellow",
                                                      "Brown", "Magenta", "Grey",  "Cyan", "Purple"};

}  // namespace

// --- Colours and buttons -------------------------------------------------------------------

engine::Color ElementColor::GetColor() {
    // Writes full alpha into testColor itself, so a stored transparency is lost.
    testColor.a = 1;
    return testColor;
}

void ColorButton::SpawnObject() { Show(placeHolder.Get(), true); }

void ColorButton::HideObject() { Show(placeHolder.Get(), false); }

// --- A run ---------------------------------------------------------------------------------

void MinigameCorrectColorOrder::OnStart() {
    ROOT_Minigame::OnStart();
    toRestart = blockInput = false;
    ToggleRestartPad(true);
    for (ElementColor& color : elementColors) {
        if (!color.isActive) continue;
        engine::Transform* tr = color.Tr.Get();
        auto* button = tr ? tr->GetGameObject().GetComponent<ColorButton>() : nullptr;
        if (button) SetAlphaInstantly(button->placeHolder.Get(), 0);
    }
    chosenPlaceHolders.clear();
    if (correctColors.size() <= 3) ThereIsNoCorrectColors();
    if (engine::GameObject* first = row.Get())
        for (const auto& child : first->Children()) child->SetActive(false);
    if (engine::GameObject* marks = correctPointsRow.Get()) {
        const size_t count = marks->Children().size();
        // Leaves the last mark as it is. Testing i + 1 against count, not i against count - 1,
        // keeps an empty row from wrapping the unsigned count to a huge number.
        for (size_t i = 0; i + 1 < count; ++i) marks->Children()[i]->SetActive(false);
    }
    currentRowColumn = currentTry = 0;
    currentRow = row;
    currentCorrectPointsRow = correctPointsRow;
}

void MinigameCorrectColorOrder::OnButtonUp(MinigameElementButton* button) {
    if (blockInput) return;
    HandleButtonInput(button);
}

// Called by OnButtonUp and also directly by the autoplay, which has to get past blockInput. A
// button tied to a palette entry picks its colour and places it within the same call.
void MinigameCorrectColorOrder::HandleButtonInput(MinigameElementButton* button) {
    if (!button) return;
    if (ElementColor* element = GetElement(&button->GetTransform())) {
        currentColorElement = *element;
        currentColorActive = true;
        InvokeClick(&button->GetGameObject());
        if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>())
            audio->PlaySound(MinigameSoundMarker::colorPick, &button->GetGameObject());
    }
    // After a win the row stays full, so further presses before the finish still sound but place
    // nothing.
    if (currentRowColumn >= ammountOfCorrectColors || !currentColorActive) return;

    engine::GameObject* slot = Child(currentRow.Get(), static_cast<size_t>(currentRowColumn));
    if (engine::SpriteRenderer* renderer = slot ? slot->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->color = currentColorElement.GetColor();
    Show(slot, true);
    chosenColors.push_back(currentColorElement);
    currentColorActive = false;
    if (auto* colorButton = dynamic_cast<ColorButton*>(button)) ShowPlaceHolder(colorButton->placeHolder.Get());
    ++currentRowColumn;
    if (currentRowColumn != ammountOfCorrectColors) return;

    // Counted before the new rows are made, since CopyRow reads it to choose the column.
    ++currentTry;
    const bool won = CheckIfWin();
    // Child 4 is the row's result mark, behind slots 0 to 3. This needs ammountOfCorrectColors to
    // be 4 at most, or a slot and the mark would be the same object.
    engine::GameObject* result = Child(currentRow.Get(), 4);
    SetSprite(result, won ? correctPointSprite : incorrectPointSprite);
    Show(result, true);
    if (won) {
        PlayMinigameSound(MinigameSoundMarker::mastermindComplete);
        StartRoutine(OnMinigameFinishWithDelay());
    } else if (currentTry < ammountOfTries) {
        CreateNewRow();
        CreateNewCorrectPointsRow();
        currentRowColumn = 0;
        chosenColors.clear();
        // The first SetAlpha to end after this calls RestartPlaceHolders, so the placeholders fade
        // out after a running fade is done and not at once.
        toRestart = true;
    } else {
        // Losing the last try starts the game over instead of finishing it: with 8 tries, the
        // eighth miss lands here.
        OnMinigameRestart();
    }
}

// The null check keeps a null transform from matching entries whose Tr is unset. The result points
// into elementColors, so do not hold it across a change to that list.
ElementColor* MinigameCorrectColorOrder::GetElement(const engine::Transform* transform) {
    for (ElementColor& color : elementColors)
        if (transform && color.Tr.Get() == transform) return &color;
    return nullptr;
}

void MinigameCorrectColorOrder::ShowPlaceHolder(engine::GameObject* placeHolder) {
    if (!placeHolder) return;
    StartRoutine(SetAlpha(engine::Weak<engine::GameObject>(placeHolder), 1, timeToFade));
    chosenPlaceHolders.emplace_back(placeHolder);
}

// For the code Red, Blue, Green, Yellow, the picks Red, Green, Black, Yellow are marked correct,
// question, incorrect, correct: 2 hits, no win. The question test asks only whether the colour is
// somewhere in the code, without counting, so a colour picked twice can get it twice.
bool MinigameCorrectColorOrder::CheckIfWin() {
    int hits = 0;
    for (size_t i = 0; i < chosenColors.size(); ++i) {
        const std::string& pick = chosenColors[i].colorType;
        const engine::Sprite* mark = &incorrectPointSprite;
        if (i < correctColors.size() && correctColors[i].colorType == pick) {
            ++hits;
            mark = &correctPointSprite;
        } else if (std::any_of(correctColors.begin(), correctColors.end(),
                               [&pick](const ElementColor& c) { return c.colorType == pick; })) {
            mark = &questionPointSprite;
        }
        engine::GameObject* markObject = Child(currentCorrectPointsRow.Get(), i);
        SetSprite(markObject, *mark);
        Show(markObject, true);
    }
    return hits == ammountOfCorrectColors;
}

// Clones the newest row, so its filled slots come along and RefreshRow has to hide them. The copy
// goes one step down, except when currentTry equals maxRowCountPerColumn: with 4, misses 1 to 3
// add rows 2 to 4, and the fourth puts row 5 to the right at the first row's height. The two are
// equal only once between restarts, so there are two columns at most.
engine::GameObject* MinigameCorrectColorOrder::CopyRow(engine::GameObject* current, engine::GameObject* first) {
    if (!current) return nullptr;
    engine::GameObject* copy = engine::SceneLoader::Clone(GetWorld(), *current, current->Parent());
    if (!copy) return nullptr;
    rowsToDelete.emplace_back(copy);
    const engine::Vec3 at = current->GetTransform().Position();
    engine::Vec3 to = at;
    if (static_cast<float>(currentTry) == maxRowCountPerColumn) {
        to.x = at.x + distanceToRightColumn;
        to.y = first ? first->GetTransform().Position().y : at.y;
    } else {
        to.y = at.y - distanceBetweenRows;
    }
    copy->GetTransform().SetPosition(to);
    RefreshRow(copy);
    return copy;
}

void MinigameCorrectColorOrder::CreateNewRow() {
    if (engine::GameObject* copy = CopyRow(currentRow.Get(), row.Get())) currentRow.Reset(copy);
}

void MinigameCorrectColorOrder::CreateNewCorrectPointsRow() {
    if (engine::GameObject* copy = CopyRow(currentCorrectPointsRow.Get(), correctPointsRow.Get()))
        currentCorrectPointsRow.Reset(copy);
}

void MinigameCorrectColorOrder::RefreshRow(engine::GameObject* rowObject) {
    if (!rowObject) return;
    for (const auto& child : rowObject->Children()) child->SetActive(false);
}

void MinigameCorrectColorOrder::OnMinigameRestart() {
    if (blockInput) return;
    RestartPlaceHolders();
    RestartResultRows();
    chosenColors.clear();
    currentRowColumn = currentTry = 0;
    ROOT_Minigame::OnMinigameRestart();
}

void MinigameCorrectColorOrder::RestartPlaceHolders() {
    // Cleared before the fade-outs start, because SetAlpha tests it when it ends and would call
    // back here.
    toRestart = false;
    for (const engine::Weak<engine::GameObject>& placeHolder : chosenPlaceHolders)
        if (placeHolder.Get()) StartRoutine(SetAlpha(placeHolder, 0, timeToFade));
    chosenPlaceHolders.clear();
}

// Only clones are destroyed. The original rows serve again, so their slots and marks are hidden,
// and the result mark separately because it lies past the slots.
void MinigameCorrectColorOrder::RestartResultRows() {
    for (const engine::Weak<engine::GameObject>& copy : rowsToDelete)
        if (engine::GameObject* o = copy.Get()) GetWorld().Destroy(o);
    rowsToDelete.clear();
    currentRow = row;
    currentCorrectPointsRow = correctPointsRow;
    for (engine::GameObject* first : {row.Get(), correctPointsRow.Get()}) {
        for (int i = 0; i < ammountOfCorrectColors; ++i) Show(Child(first, static_cast<size_t>(i)), false);
    }
    Show(Child(row.Get(), 4), false);
}

// The weak reference is taken by value because the coroutine goes on after chosenPlaceHolders is
// cleared, and it is looked up on each frame since the object may be gone by then. Alpha moves
// linearly: from 0 to 1 over 0.5 s, 0.1 s in gives 0.2. A duration of zero or less leaves the loop
// before the division.
engine::Routine MinigameCorrectColorOrder::SetAlpha(engine::Weak<engine::GameObject> object, float alpha, float seconds) {
    engine::SpriteRenderer* renderer = object.Get() ? object.Get()->GetComponent<engine::SpriteRenderer>() : nullptr;
    const float from = renderer ? renderer->color.a : alpha;
    // Real time: the fade runs through pauses and time scales alike.
    const double start = GetWorld().GetTime().RealTime();
    while (true) {
        const float elapsed = static_cast<float>(GetWorld().GetTime().RealTime() - start);
        if (elapsed >= seconds) break;
        if (engine::GameObject* o = object.Get())
            if (auto* r = o->GetComponent<engine::SpriteRenderer>()) r->color.a = from + (alpha - from) * (elapsed / seconds);
        co_await engine::NextFrame{};
    }
    if (toRestart) RestartPlaceHolders();
}

void MinigameCorrectColorOrder::SetAlphaInstantly(engine::GameObject* object, float alpha) {
    if (engine::SpriteRenderer* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->color.a = alpha;
}

MinigameElementButton* MinigameCorrectColorOrder::GetButtonByColorType(const std::string& name) {
    for (const engine::Weak<MinigameElementButton>& weak : colorButtons) {
        MinigameElementButton* button = weak.Get();
        if (!button) continue;
        const ElementColor* color = GetElement(&button->GetTransform());
        if (color && color->colorType == name) return button;
    }
    return nullptr;
}

// The run ends whether or not the popup could be opened.
void MinigameCorrectColorOrder::ThereIsNoCorrectColors() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
        if (ConfirmationPopup* confirm = ui->confirmationPopup.Get())
            confirm->Open([] {}, "Protopype Error", "There are no correct colors asigned, or its size is lower then 4", "OK",
                          engine::Sprite{}, true, true);
    OnMinigameFinish(false);
}

// The restart comes first, so clones and picks are cleared before the base class ends the run.
void MinigameCorrectColorOrder::OnMinigameFinish(bool interrupted) {
    OnMinigameRestart();
    ROOT_Minigame::OnMinigameFinish(interrupted);
}

// The restart must come before blockInput is set, as OnMinigameRestart returns at once while it is
// on; OnStart turns it off again. The code is copied because the list could change during the
// waits.
engine::Routine MinigameCorrectColorOrder::AutoPlayToFinish() {
    OnMinigameRestart();
    blockInput = true;
    co_await engine::WaitSeconds{0.2f};
    const std::vector<ElementColor> code = correctColors;
    for (const ElementColor& color : code) {
        HandleButtonInput(GetButtonByColorType(color.colorType));
        co_await engine::WaitSeconds{0.2f};
    }
}

// --- Authoring -----------------------------------------------------------------------------

void MinigameCorrectColorOrder::CreateElementColors() {
    elementColors.clear();
    for (const char* name : kColorTypeNames) {
        ElementColor color;
        color.colorType = name;
        elementColors.push_back(color);
    }
}

// indexesUsedTest pairs a palette index with its place in correctColors. Adding 6 and then 3
// stores (6, 0) and (3, 1); adding 6 again rewrites place 0 with the entry's present values
// instead of adding a second. A full code takes no new index.
void MinigameCorrectColorOrder::AddACorrectColor(int index) {
    if (index < 0 || index >= static_cast<int>(elementColors.size())) return;
    const ElementColor& color = elementColors[static_cast<size_t>(index)];
    if (!color.isActive) return;
    for (const MyDictionary& used : indexesUsedTest) {
        if (used.TKey != index) continue;
        if (used.TValue >= 0 && used.TValue < static_cast<int>(correctColors.size()))
            correctColors[static_cast<size_t>(used.TValue)] = color;
        return;
    }
    if (static_cast<int>(correctColors.size()) >= ammountOfCorrectColors) return;
    // Stored before the push, while the size is still the place the new colour will get.
    indexesUsedTest.emplace_back(index, static_cast<int>(correctColors.size()));
    correctColors.push_back(color);
}

void MinigameCorrectColorOrder::RefreshCorrectColors() const {
    for (const MyDictionary& used : indexesUsedTest)
        if (used.TValue >= 0 && used.TValue < static_cast<int>(correctColors.size()))
            ROOT_DebugManager::Log(correctColors[static_cast<size_t>(used.TValue)].colorType);
}

void MinigameCorrectColorOrder::ClearMatrixOfColors() {
    for (const engine::Weak<MinigameElementButton>& button : colorButtons)
        if (MinigameElementButton* b = button.Get()) GetWorld().Destroy(&b->GetGameObject());
    colorButtons.clear();
}

// Places four buttons to a line, one unit apart: cell 5 lands at x + 1, y - 1 from the grid. Only
// created buttons are counted, so inactive colours leave no gap. Without a grid the old buttons
// are still removed.
void MinigameCorrectColorOrder::CreateMatrixOfColors() {
    ClearMatrixOfColors();
    engine::GameObject* grid = colorGrid.Get();
    if (!grid) return;
    int cell = 0;
    for (ElementColor& color : elementColors) {
        if (!color.isActive) continue;
        engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(GetWorld(), colorButton, &GetGameObject());
        if (!object) continue;
        const engine::Vec3 origin = grid->GetTransform().Position();
        object->GetTransform().SetPosition({origin.x + static_cast<float>(cell % 4), origin.y - static_cast<float>(cell / 4), -3});
        if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->color = color.GetColor();
        color.SetTransform(&object->GetTransform());
        if (auto* button = object->GetComponent<ColorButton>()) colorButtons.emplace_back(button);
        ++cell;
    }
}

}  // namespace Root
