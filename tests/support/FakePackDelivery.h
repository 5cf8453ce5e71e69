#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/delivery/PackDelivery.h"

namespace testsupport {

// A delivery service the test scripts: per pack, how each of its next requests ends. A pack
// without a script completes at once, its catalogue files found in packFolder/<pack>/.
class FakePackDelivery final : public engine::PackDelivery {
public:
    struct Outcome {
        engine::PackError error = engine::PackError::NoError;
        bool waitForWifi = false;  // held in WaitingForWifi until a confirmation is accepted
        bool hold = false;         // left Downloading: the test moves it on
        std::string detail;        // why a failed pack failed, as the service tells it
    };

    explicit FakePackDelivery(std::filesystem::path packFolder) : packFolder_(std::move(packFolder)) {}

    std::map<std::string, std::deque<Outcome>> script;
    // How the cellular-data prompts end.
    engine::CellularConfirmationResult answer = engine::CellularConfirmationResult::Accepted;
    engine::PackError answerError = engine::PackError::NoError;

    // What the game asked for.
    engine::PackCatalogue catalogue;
    std::vector<std::vector<std::string>> batches;
    int confirmationsShown = 0;

    std::vector<std::string> SetCatalogue(engine::PackCatalogue c) override {
        catalogue = std::move(c);
        return {};
    }

    std::shared_ptr<engine::PackBatchRequest> RetrieveBatch(const std::vector<std::string>& packNames) override {
        batches.push_back(packNames);
        std::vector<engine::PackBatchRequest::Entry> entries;
        for (const std::string& name : packNames) {
            bool seen = false;
            for (const auto& e : entries) seen = seen || e.first == name;
            if (!seen) entries.emplace_back(name, std::make_shared<engine::PackRequest>(name));
        }
        auto batch = std::make_shared<engine::PackBatchRequest>(entries);
        for (const auto& [name, request] : entries) {
            Outcome outcome;
            if (auto it = script.find(name); it != script.end() && !it->second.empty()) {
                outcome = it->second.front();
                it->second.pop_front();
            }
            if (outcome.waitForWifi) {
                request->SetStatus(engine::PackStatus::WaitingForWifi);
                waiting_.push_back({request, batch});
            } else if (outcome.hold) {
                request->SetStatus(engine::PackStatus::Downloading);
            } else {
                Finish(*request, outcome.error, outcome.detail);
            }
        }
        batch->Refresh();
        return batch;
    }

    std::shared_ptr<engine::CellularConfirmation> ShowCellularDataConfirmation() override {
        ++confirmationsShown;
        auto confirmation = std::make_shared<engine::CellularConfirmation>();
        confirmation->Answer(answer, answerError);
        if (answer == engine::CellularConfirmationResult::Accepted && answerError == engine::PackError::NoError) {
            // Carrier data allowed: the held packs go on and complete.
            for (auto& [request, batch] : waiting_) {
                Finish(*request, engine::PackError::NoError);
                if (auto b = batch.lock()) b->Refresh();
            }
            waiting_.clear();
        }
        return confirmation;
    }

private:
    void Finish(engine::PackRequest& request, engine::PackError error, std::string detail = {}) {
        if (error != engine::PackError::NoError) {
            request.Fail(error, std::move(detail));
            return;
        }
        request.SetStatus(engine::PackStatus::Downloading);
        for (const engine::PackFile& file : catalogue[request.PackName()])
            if (std::filesystem::exists(packFolder_ / request.PackName() / file.name))
                request.SetBundleLocation(file.name, packFolder_ / request.PackName() / file.name);
        request.Complete();
    }

    std::filesystem::path packFolder_;
    struct Held {
        std::shared_ptr<engine::PackRequest> request;
        std::weak_ptr<engine::PackBatchRequest> batch;
    };
    std::vector<Held> waiting_;
};

}  // namespace testsupport
