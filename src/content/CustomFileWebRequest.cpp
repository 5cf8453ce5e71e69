/*
 * Wraps one asynchronous file read so that routines can poll it and then take its text.
 */
#include "content/CustomFileWebRequest.h"

namespace Root {

std::shared_ptr<CustomFileWebRequest> CustomFileWebRequest::ReadFromFile(const std::filesystem::path& path) {
    auto request = std::make_shared<CustomFileWebRequest>();
    request->Load(path);
    return request;
}

void CustomFileWebRequest::Load(const std::filesystem::path& path) { request_ = engine::FileRequest::Read(path); }

bool CustomFileWebRequest::IsSuccess() const {
    // An unfinished read also gives false, so this means failure only once IsDone is true.
    if (!request_ || !request_->IsDone() || !request_->Succeeded()) return false;
    const int code = request_->ResponseCode();
    return code == 0 || code == 200;
}

}  // namespace Root
