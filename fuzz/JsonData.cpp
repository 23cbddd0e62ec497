// Fuzz target: JSON text into a value tree. A text the reader takes never raises, and gives a
// tree of the root's kind with at most as many children as the root; one it refuses raises the
// conversion's error and nothing else.
#include <cstdint>
#include <memory>
#include <string>

#include "config/legacy/JsonDataExtensionMethods.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto parsed = eng::json::JsonTree::Parse(text);
    std::unique_ptr<Data> tree;
    try {
        tree = JsonDataExtensionMethods::ToData(text);
    } catch (const JsonDataError&) {
        fuzz::Check(!parsed, "only a refused text raises");
        return 0;
    }
    fuzz::Check(parsed.ok(), "a refused text raises");
    const auto& root = parsed->Root();
    if (root.IsObject()) {
        fuzz::Check(tree && tree->getType() == DATA_TYPE::Type_Dictionary, "an object gives a dictionary");
        fuzz::Check(tree->count() <= static_cast<int32_t>(root.MemberCount()), "no more keys than members");
    } else if (root.IsArray()) {
        fuzz::Check(tree && tree->isArray(), "an array gives an array");
        fuzz::Check(tree->count() <= static_cast<int32_t>(root.Size()), "no more elements than the array");
    } else {
        fuzz::Check(tree == nullptr, "a bare value gives null");
    }
    if (tree) {
        (void)tree->toString();
        fuzz::Check(tree->equals(tree->clone().get()), "a tree equals its copy");
    }
    return 0;
}
