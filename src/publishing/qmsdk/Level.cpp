/*
 * Builds a level's text from unpadded decimal numbers and the type's lower-case name.
 */
#include "publishing/qmsdk/Level.h"

namespace qmsdk {

std::string Level::ToString() const {
    return std::to_string(chapter) + "_" + std::to_string(number) + "_" + Types::toString(type);
}

}  // namespace qmsdk
