#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "minigames/MinigameElementButton.h"
#include "minigames/MyDictionary.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace Root {

// Two names share 8: scenes written with either read alike.
enum class ColorType : int { Black = 0, Blue = 1, Green = 2, Red = 3, Yellow = 4, Brown = 5, Magenta = 6, Grey = 7, Cyan = 8, Purple = 8 };

// One colour of the palette or of the code; guesses compare the names, never the colours.
struct ElementColor {
    bool isActive = false;
    std::string colorType;
    engine::Color testColor;
    engine::Weak<engine::Transform> Tr;  // the palette button showing it

    // The colour, made fully opaque (and kept so).
    engine::Color GetColor();
    void SetColor(engine::Color color) { testColor = {color.r, color.g, color.b, 1}; }
    void SetTransform(engine::Transform* transform) { Tr.Reset(transform); }
};

// A palette button with a marker that fades in when its colour is picked.
class ColorButton : public MinigameElementButton {
public:
    engine::Weak<engine::GameObject> placeHolder;
    void SpawnObject();
    void HideObject();
};

// Code breaking: guesses of four colours, one row per try, each position marked right, present
// elsewhere or absent; the code guessed ends the run, the tries used up clear the board.
class MinigameCorrectColorOrder : public ROOT_Minigame {
public:
    std::vector<ElementColor> elementColors;  // the palette
    std::vector<ElementColor> correctColors;  // the code, in order
    int ammountOfCorrectColors = 4;
    int ammountOfTries = 0;
    std::vector<engine::Weak<MinigameElementButton>> colorButtons;
    std::string colorButton;  // the ColorButton template
    engine::Weak<engine::GameObject> colorGrid;
    engine::Weak<engine::GameObject> row;               // slots 0..3, result mark 4
    engine::Weak<engine::GameObject> correctPointsRow;  // marks 0..3
    float maxRowCountPerColumn = 0;
    float distanceToRightColumn = 0;
    float distanceBetweenRows = 0;
    engine::Sprite correctPointSprite, questionPointSprite, incorrectPointSprite;
    float timeToFade = 0.7f;
    std::vector<MyDictionary> indexesUsedTest;  // palette index, code position

    engine::Weak<engine::GameObject> currentRow, currentCorrectPointsRow;
    std::vector<ElementColor> chosenColors;
    ElementColor currentColorElement;
    bool currentColorActive = false;
    int currentRowColumn = 0;
    int currentTry = 0;
    std::vector<engine::Weak<engine::GameObject>> rowsToDelete;
    std::vector<engine::Weak<engine::GameObject>> chosenPlaceHolders;
    bool toRestart = false;
    bool blockInput = false;

    void OnMinigameFinish(bool interrupted) override;
    void OnStart() override;
    engine::Routine AutoPlayToFinish() override;
    void OnMinigameRestart() override;
    void OnButtonUp(MinigameElementButton* button) override;

    void HandleButtonInput(MinigameElementButton* button);
    ElementColor* GetElement(const engine::Transform* transform);
    void ShowPlaceHolder(engine::GameObject* placeHolder);
    bool CheckIfWin();
    void CreateNewRow();
    void CreateNewCorrectPointsRow();
    static void RefreshRow(engine::GameObject* rowObject);
    void RestartPlaceHolders();
    void RestartResultRows();
    engine::Routine SetAlpha(engine::Weak<engine::GameObject> object, float alpha, float seconds);
    static void SetAlphaInstantly(engine::GameObject* object, float alpha);
    MinigameElementButton* GetButtonByColorType(const std::string& name);
    void ThereIsNoCorrectColors();

    // Authoring: they prepare the scene's configuration and have no part in play.
    void CreateElementColors();
    void AddACorrectColor(int index);
    void RefreshCorrectColors() const;
    void CreateMatrixOfColors();
    void ClearMatrixOfColors();

private:
    engine::GameObject* CopyRow(engine::GameObject* current, engine::GameObject* first);
};

}  // namespace Root
