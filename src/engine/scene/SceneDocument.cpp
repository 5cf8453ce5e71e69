#include "engine/scene/SceneDocument.h"

#include "engine/io/JsonFileDefinitions.h"

namespace engine {

std::unique_ptr<SceneDocument> SceneDocument::Read(const std::filesystem::path& file, JsonProblem& problem) {
    std::optional<std::string> text = JsonFile::ReadText(file, problem);
    if (!text) return nullptr;
    return Parse(*text, file.string(), problem);
}

std::unique_ptr<SceneDocument> SceneDocument::Parse(std::string_view text, const std::string& source, JsonProblem& problem) {
    // The parser keeps its buffers between files; the document is the scene's own. Its depth
    // limit sits one level inside the exact route's, so what it takes that route takes too.
    thread_local simdjson::dom::parser parser = [] {
        simdjson::dom::parser p;
        const simdjson::error_code sized = p.allocate(4096, JsonFile::MaxDepth - 1);
        (void)sized;
        return p;
    }();
    auto doc = std::make_unique<SceneDocument>();
    problem = JsonProblem{source, {}};
    if (parser.parse_into_document(doc->dom_, reinterpret_cast<const uint8_t*>(text.data()), text.size()).get(doc->root_) ==
            simdjson::SUCCESS &&
        !json_file_detail::HasNegativeIntegerZero(text)) {
        doc->fast_ = true;
        return doc;
    }
    std::optional<nlohmann::json> exact = JsonFile::Parse(text, source, problem);
    if (!exact) return nullptr;
    doc->json_ = std::move(*exact);
    return doc;
}

}  // namespace engine
