#include "content/CustomFileWebRequest.h"

namespace Root {

void CustomFileWebRequest::Load(const std::filesystem::path& path) { request_ = engine::FileRequest::Read(path); }

bool CustomFileWebRequest::IsSuccess() const {
    if (!request_ || !request_->IsDone() || !request_->Succeeded()) return false;
    const int code = request_->ResponseCode();
    return code == 0 || code == 200;
}

}  // namespace Root
