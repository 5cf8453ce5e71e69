#pragma once
#include <simdjson.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/io/JsonFile.h"

namespace engine {

// A scene file parsed for building. Well-formed text stays in simdjson's document and objects
// are built from it directly; text that route refuses (to word its errors, or a "-0" that
// nlohmann-json reads as another kind of number) is parsed exactly into a nlohmann value.
class SceneDocument {
public:
    // Null after filling problem, worded as JsonFile words it.
    static std::unique_ptr<SceneDocument> Read(const std::filesystem::path& file, JsonProblem& problem);
    static std::unique_ptr<SceneDocument> Parse(std::string_view text, const std::string& source, JsonProblem& problem);

    // Exactly one of the two is set.
    const simdjson::dom::element* Dom() const { return fast_ ? &root_ : nullptr; }
    const nlohmann::json* Json() const { return fast_ ? nullptr : &json_; }

private:
    simdjson::dom::document dom_;
    simdjson::dom::element root_;
    bool fast_ = false;
    nlohmann::json json_;
};

}  // namespace engine
