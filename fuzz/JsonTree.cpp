// Fuzz target: the mutable JSON tree. A text that parses is written out; that text parses again
// and is written out to the very same text, and a copy of the tree writes the same.
#include "engine/json/JsonTree.h"

#include <cstdint>
#include <string>

#include "engine/core/Result.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto tree = eng::json::JsonTree::Parse(fuzz::AsText(data, size));
    if (!tree) {
        fuzz::Check(!tree.error().empty(), "a refused text gives a reason");
        return 0;
    }
    std::string first;
    fuzz::Check(eng::json::JsonTree::TryWrite(tree->Root(), first), "a parsed tree can be written");
    auto again = eng::json::JsonTree::Parse(first);
    fuzz::Check(again.ok(), "a written tree parses");
    fuzz::Check(again->ToString() == first, "a written tree parses to the same tree");
    const eng::json::JsonTree copy = *tree;
    fuzz::Check(copy.ToString() == first, "a copy writes as its original");
    return 0;
}
