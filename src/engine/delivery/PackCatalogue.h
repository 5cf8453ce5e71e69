#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One file of a delivery pack as the shipped game knows it (never as a server says it).
struct PackFile {
    std::string name;       // file name inside the pack folder; a bundle file is named after its bundle
    uint64_t sizeInBytes = 0;
    std::string sha256;     // lower-case hex
};

// Pack name -> its files. Given by the game before the first request.
using PackCatalogue = std::map<std::string, std::vector<PackFile>>;

}  // namespace engine
