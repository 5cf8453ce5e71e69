#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/CONSTANTS.h"
#include "boot/ROOT_MainManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/MechanicsConnector.h"

namespace mechanics_test {

using Rows = std::vector<std::vector<std::string>>;

// A sheet export of these rows.
inline std::string SheetJson(const Rows& rows) {
    nlohmann::json j;
    j["values"] = rows;
    return j.dump();
}

// A main manager that only holds the main spreadsheet: the real one would run the whole start-up.
class SheetsOnlyMainManager : public Root::ROOT_MainManager {
public:
    void Start() override {}
};

// A scratch data folder with a main spreadsheet "main", a world whose main manager loads it,
// and the time-management model cleared around each test.
class MechanicSheetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::Init();
        world = std::make_unique<engine::World>();
        data = std::make_unique<content_test::ScratchData>(
            *world, std::string("mech_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Root::Reach<Root::Switches>().DebugMode(true);
        main = world->CreateObject("base")->AddComponent<SheetsOnlyMainManager>();
    }
    void TearDown() override {
        world.reset();
        data.reset();
    }
    static Mechanics::MechanicsModel& TmModel() {
        return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }

    void WriteSheet(const std::string& document, const std::string& sheet, const Rows& rows) {
        data->Write(document + "/" + sheet + ".json", SheetJson(rows));
    }
    // The main spreadsheet's document list and master values.
    void WriteMain(const Rows& documents, const Rows& masterValues = {}) {
        Rows list = {{"#id", "#value"}};
        list.insert(list.end(), documents.begin(), documents.end());
        WriteSheet("main", "Spreadsheets", list);
        Rows values = {{"#id", "#value"}};
        values.insert(values.end(), masterValues.begin(), masterValues.end());
        WriteSheet("main", "MasterValues", values);
    }
    // A whole configuration document; an empty table leaves that sheet's file out.
    void WriteConfig(const std::string& document, const Rows& masterValues, const Rows& locations) {
        Rows values = {{"#id", "#value"}};
        values.insert(values.end(), masterValues.begin(), masterValues.end());
        WriteSheet(document, "MasterValues", values);
        WriteSheet(document, "Balance", {{"#parameter", "#easy", "#medium", "#hard"}, {"Speed", "1", "2", "3"}});
        if (!locations.empty()) {
            Rows table = {{"#scene", "#gameplayDocument", "#storyDocument"}};
            table.insert(table.end(), locations.begin(), locations.end());
            WriteSheet(document, "Locations", table);
        }
    }
    void WriteLevels(const std::string& document, const std::vector<std::string>& levels) {
        Rows rows = {{"#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG"}};
        for (auto& l : levels) rows.push_back({l, "1", "", "10", "", "0", "0", "0"});
        WriteSheet(document, "Levels", rows);
    }

    // Starts loading the main spreadsheet, as the application start does.
    void LoadMainSpreadSheet() {
        main->mainSpreadSheet = std::make_unique<Root::ROOT_MainSpreadSheet>("main");
        main->StartRoutine(main->mainSpreadSheet->Load());
    }
    // Frames stepped until the condition held; -1 when it did not within maxFrames.
    int StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return frame;
            // File reads finish on worker threads; give them a moment between frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            world->Step(1.0f / 60.0f);
        }
        return condition() ? maxFrames : -1;
    }
    static bool Contains(const std::vector<std::string>& lines, const std::string& fragment) {
        for (auto& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    content_test::Reports reports;
    std::unique_ptr<content_test::ScratchData> data;
    std::unique_ptr<engine::World> world;
    SheetsOnlyMainManager* main = nullptr;
};

}  // namespace mechanics_test
