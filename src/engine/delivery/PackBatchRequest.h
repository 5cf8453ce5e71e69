#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/delivery/PackRequest.h"

namespace engine {

// The packs asked for in one RetrieveBatch call, in the order asked (each name once).
// Done when every pack request has finished; Progress() is their mean progress.
class PackBatchRequest : public AsyncOperation {
public:
    using Entry = std::pair<std::string, std::shared_ptr<PackRequest>>;
    explicit PackBatchRequest(std::vector<Entry> requests);

    const std::vector<Entry>& Requests() const { return requests_; }
    std::shared_ptr<PackRequest> Request(const std::string& packName) const;  // null when not in the batch
    void Cancel();

    // Re-reads the pack requests: finishes the batch once all have finished. Implementations
    // call it whenever a pack request changes; IsDone() alone never polls.
    void Refresh();

private:
    const std::vector<Entry> requests_;
};

}  // namespace engine
