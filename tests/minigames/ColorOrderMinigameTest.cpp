// The colour code: picks fill a row, the fourth evaluates it against the scene's code, a wrong
// row opens the next, the tries used up clear the board, and the guessed code wins.
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameCorrectColorOrder.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/ConfirmationPopup.h"
#include "ui/InputEnums.h"

namespace minigame_test {
namespace {

using Root::ActionButtonEventType;
using Root::ElementColor;

constexpr const char* kPalette[] = {"Red", "Blue", "Green", "Yellow", "Black", "Cyan"};

engine::Sprite Mark(const char* name) {
    engine::Sprite sprite;
    sprite.texture = name;
    sprite.rect = {0, 0, 8, 8};
    return sprite;
}

class ColorOrderTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        engine::GameObject* object = world->CreateObject("Code");
        code = object->AddComponent<Root::MinigameCorrectColorOrder>();
        code->ammountOfTries = 3;
        code->distanceBetweenRows = 1;
        code->distanceToRightColumn = 4;
        code->maxRowCountPerColumn = 5;
        code->correctPointSprite = Mark("right");
        code->questionPointSprite = Mark("question");
        code->incorrectPointSprite = Mark("wrong");
        for (const char* name : kPalette) {
            engine::GameObject* b = world->CreateObject(name, object, true);
            clicks[name] = b->AddComponent<Root::ClickCallback>();
            auto* button = b->AddComponent<Root::ColorButton>();
            engine::GameObject* placeHolder = world->CreateObject("Picked", b, true);
            placeHolder->AddComponent<engine::SpriteRenderer>();
            button->placeHolder.Reset(placeHolder);
            ElementColor color;
            color.isActive = true;
            color.colorType = name;
            color.testColor = {0.5f, 0.25f, 0.75f, 0.1f};
            color.SetTransform(&b->GetTransform());
            code->elementColors.push_back(color);
            code->colorButtons.emplace_back(button);
        }
        code->row.Reset(MakeRow("Row", 5, {0, 3, 0}));
        code->correctPointsRow.Reset(MakeRow("Marks", 4, {2, 3, 0}));
        SetCode({"Red", "Blue", "Green", "Yellow"});
        object->SetActive(false);  // as the registry leaves it until its start
        reward->ConnectMinigame(*code);
    }

    engine::GameObject* MakeRow(const std::string& name, int children, engine::Vec3 at) {
        engine::GameObject* r = world->CreateObject(name, &code->GetGameObject(), true);
        r->GetTransform().SetPosition(at);
        for (int i = 0; i < children; ++i)
            world->CreateObject(name + std::to_string(i), r, true)->AddComponent<engine::SpriteRenderer>();
        return r;
    }

    void SetCode(const std::vector<std::string>& names) {
        code->correctColors.clear();
        for (const std::string& n : names) {
            ElementColor color;
            color.isActive = true;
            color.colorType = n;
            code->correctColors.push_back(color);
        }
    }

    void Run() {
        Root::MinigameParameters parameters;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        code->Init(parameters);
        code->OnStart();
    }

    void Pick(const std::string& name) {
        clicks[name]->Click(ActionButtonEventType::ButtonDown, {});
        clicks[name]->Click(ActionButtonEventType::ButtonUp, {});
    }
    void Guess(const std::vector<std::string>& names) {
        for (const std::string& n : names) Pick(n);
    }

    static std::string Shown(engine::GameObject* object) {
        if (!object || !object->ActiveSelf()) return "-";
        return object->GetComponent<engine::SpriteRenderer>()->sprite.texture;
    }
    // The marks of a feedback row, then its guess row's result mark.
    std::vector<std::string> Marks(engine::GameObject* marks, engine::GameObject* guess) const {
        std::vector<std::string> out;
        for (size_t i = 0; i < 4; ++i) out.push_back(Shown(marks->Children()[i].get()));
        out.push_back(Shown(guess->Children()[4].get()));
        return out;
    }
    size_t RowsUnder() const { return code->GetGameObject().Children().size(); }

    Root::MinigameCorrectColorOrder* code = nullptr;
    std::map<std::string, Root::ClickCallback*> clicks;
};

TEST_F(ColorOrderTest, EachPositionIsMarkedRightPresentOrAbsent) {
    struct Case {
        std::vector<std::string> guess;
        std::vector<std::string> marks;  // four marks, then the row's mark
    } cases[] = {
        {{"Red", "Green", "Blue", "Black"}, {"right", "question", "question", "wrong", "wrong"}},
        {{"Red", "Red", "Red", "Red"}, {"right", "question", "question", "question", "wrong"}},
        {{"Black", "Cyan", "Black", "Cyan"}, {"wrong", "wrong", "wrong", "wrong", "wrong"}},
        {{"Yellow", "Blue", "Green", "Red"}, {"question", "right", "right", "question", "wrong"}},
        {{"Red", "Blue", "Green", "Yellow"}, {"right", "right", "right", "right", "right"}},
    };
    for (const Case& c : cases) {
        Run();
        Guess(c.guess);
        EXPECT_EQ(Marks(code->correctPointsRow.Get(), code->row.Get()), c.marks)
            << c.guess[0] << " " << c.guess[1] << " " << c.guess[2] << " " << c.guess[3];
        code->OnMinigameFinish(true);
    }
}

TEST_F(ColorOrderTest, AWrongRowOpensTheNextBelowWithTheSlotsInThePickedColours) {
    Run();
    Guess({"Red", "Green", "Blue", "Black"});
    EXPECT_EQ(code->currentTry, 1);
    EXPECT_EQ(code->currentRowColumn, 0);
    EXPECT_TRUE(code->chosenColors.empty());
    engine::GameObject* next = code->currentRow.Get();
    ASSERT_NE(next, code->row.Get());
    EXPECT_EQ(next->GetTransform().Position(), (engine::Vec3{0, 2, 0}));
    for (const auto& child : next->Children()) EXPECT_FALSE(child->ActiveSelf());
    // The first row keeps its slots, in the picked colour made opaque.
    const auto* slot = code->row->Children()[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(slot->color, (engine::Color{0.5f, 0.25f, 0.75f, 1}));
    Pick("Blue");
    EXPECT_TRUE(next->Children()[0]->ActiveSelf());
    EXPECT_FALSE(code->finished);
}

TEST_F(ColorOrderTest, TheSixthRowOfFiveAColumnStartsASecondColumnAtTheFirstRowsHeight) {
    code->ammountOfTries = 10;
    Run();
    std::vector<engine::Vec3> rows;
    for (int r = 0; r < 7; ++r) {
        Guess({"Black", "Black", "Black", "Black"});
        rows.push_back(code->currentRow->GetTransform().Position());
    }
    const std::vector<engine::Vec3> expected = {{0, 2, 0}, {0, 1, 0}, {0, 0, 0}, {0, -1, 0}, {4, 3, 0}, {4, 2, 0}, {4, 1, 0}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(code->currentCorrectPointsRow->GetTransform().Position(), (engine::Vec3{6, 1, 0}));
}

TEST_F(ColorOrderTest, UsingUpTheTriesClearsTheBoardAndKeepsTheCode) {
    Run();
    const size_t before = RowsUnder();
    int restarts = 0;
    code->onRestart.Add([&restarts] { ++restarts; });
    Guess({"Black", "Black", "Black", "Black"});
    Guess({"Black", "Black", "Black", "Black"});
    Frames(1);
    EXPECT_EQ(RowsUnder(), before + 4);
    Guess({"Black", "Black", "Black", "Black"});
    Frames(1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(RowsUnder(), before);
    EXPECT_EQ(code->currentTry, 0);
    EXPECT_EQ(code->currentRow.Get(), code->row.Get());
    EXPECT_EQ(Marks(code->correctPointsRow.Get(), code->row.Get()), (std::vector<std::string>(5, "-")));
    EXPECT_FALSE(code->finished);
    Guess({"Red", "Blue", "Green", "Yellow"});
    EXPECT_EQ(Shown(code->row->Children()[4].get()), "right");
}

TEST_F(ColorOrderTest, TheRestartPadClearsTheBoardUnlessInputIsBlocked) {
    Run();
    Guess({"Black", "Black", "Black", "Black"});
    Pick("Red");
    Press(popup->RestartButton);
    EXPECT_EQ(code->currentTry, 0);
    EXPECT_EQ(code->currentRowColumn, 0);
    EXPECT_EQ(code->currentRow.Get(), code->row.Get());
    EXPECT_FALSE(code->row->Children()[0]->ActiveSelf());
    Pick("Red");
    code->blockInput = true;
    Press(popup->RestartButton);
    EXPECT_EQ(code->currentRowColumn, 1);
}

TEST_F(ColorOrderTest, GuessingTheCodeWinsAfterTheFinishDelayTwiceAlike) {
    Times(60, 40, 20, 10);
    reward->ConnectMinigame(*code);
    code->SetFinishDelay(1);
    for (int run = 0; run < 2; ++run) {
        Run();
        for (const auto& child : code->row->Children()) EXPECT_FALSE(child->ActiveSelf()) << run;
        Guess({"Red", "Blue", "Green", "Yellow"});
        EXPECT_EQ(Marks(code->correctPointsRow.Get(), code->row.Get()), (std::vector<std::string>(5, "right"))) << run;
        EXPECT_TRUE(code->sliderStop);
        // Picks during the delay only select.
        Pick("Black");
        EXPECT_EQ(code->chosenColors.size(), 4u);
        Frames(55);
        EXPECT_FALSE(code->finished) << run;
        Frames(10);
        EXPECT_TRUE(code->finished) << run;
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
}

TEST_F(ColorOrderTest, APickedColoursMarkerFadesInAndOutAgainAfterAWrongRow) {
    code->timeToFade = 0.5f;
    Run();
    auto* marker = world->FindByName("Picked", true)->GetComponent<engine::SpriteRenderer>();  // Red's
    EXPECT_FLOAT_EQ(marker->color.a, 0);
    Pick("Red");
    Frames(15);
    EXPECT_NEAR(marker->color.a, 0.5f, 0.05f);
    Guess({"Blue", "Green", "Black"});
    Frames(30);  // the last fade ends, then every marker fades out
    Frames(33);
    EXPECT_LT(marker->color.a, 0.05f);
    EXPECT_TRUE(code->chosenPlaceHolders.empty());
}

TEST_F(ColorOrderTest, AutoplayEntersTheCodeAndWins) {
    Times(60, 40, 20, 10);
    reward->ConnectMinigame(*code);
    code->SetFinishDelay(1);
    Run();
    Pick("Black");
    code->ShowMinigameResultAndFinish();
    EXPECT_TRUE(code->blockInput);
    EXPECT_EQ(code->currentRowColumn, 0);
    Pick("Cyan");  // the player's taps are ignored meanwhile
    Frames(60);
    EXPECT_EQ(Marks(code->correctPointsRow.Get(), code->row.Get()), (std::vector<std::string>(5, "right")));
    Frames(70);
    EXPECT_TRUE(code->finished);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(ColorOrderTest, ACodeOfFewerThanFourColoursIsReportedAndTheRunEnds) {
    Root::ConfirmationPopup* confirm = Root::ConfirmationPopup::Create();
    ui->confirmationPopup.Reset(confirm);
    SetCode({"Red", "Blue", "Green"});
    Run();
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(std::string(confirm->titleText->text), "Protopype Error");
    EXPECT_EQ(std::string(confirm->descriptionText->text), "There are no correct colors asigned, or its size is lower then 4");
    EXPECT_TRUE(code->finished);
    EXPECT_FALSE(code->Interrupted());
}

}  // namespace
}  // namespace minigame_test
