#pragma once
#include <string>

namespace Root {

// Whether the device could open an address in another app. Without the publisher no such
// query is made, so no address counts as openable.
class IOSCanOpenURL {
public:
    static bool CheckUrl(const std::string& url) {
        (void)url;
        return false;
    }
};

}  // namespace Root
