#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/FileRequest.h"

namespace Root {

// One pending read of a sheet file. Polled from routines; read once and disposed by its loader.
class CustomFileWebRequest {
public:
    // A request that is done at once with an empty text (a refused or unknown path).
    CustomFileWebRequest() = default;
    CustomFileWebRequest(const CustomFileWebRequest&) = delete;
    CustomFileWebRequest& operator=(const CustomFileWebRequest&) = delete;

    // A new request already reading the file (the sheet layer's reads are offline).
    static std::shared_ptr<CustomFileWebRequest> ReadFromFile(const std::filesystem::path& path);
    // Starts reading the file on a worker; returns at once.
    void Load(const std::filesystem::path& path);
    void Dispose() { request_.reset(); }

    bool IsDone() const { return !request_ || request_->IsDone(); }
    // The file's text, or "" while there is no request.
    const std::string& Data() const { return request_ ? request_->Text() : data_; }
    // Finished without error and answered 0 or 200.
    bool IsSuccess() const;
    // Why the read failed; empty on success or without a request.
    const std::string& Error() const { return request_ ? request_->Error() : data_; }

private:
    std::shared_ptr<engine::FileRequest> request_;
    std::string data_;
};

}  // namespace Root
