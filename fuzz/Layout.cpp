// Fuzz target: layouts as data. A document either is refused or gives a tree within the limits;
// the tree written out reads back to a tree that is written out the same.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Result.h"
#include "engine/ui/LayoutData.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

int Depth(const eng::LayoutNode& node) {
    int deepest = 0;
    for (const eng::LayoutNode& child : node.children) {
        deepest = std::max(deepest, Depth(child));
    }
    return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::LayoutLimits limits;
    auto layout = eng::ParseLayout(fuzz::AsText(data, size), limits);
    if (!layout) {
        fuzz::Check(!layout.error().empty(), "a refused layout gives a reason");
        return 0;
    }
    fuzz::Check(eng::CountNodes(*layout) <= limits.maxNodes, "a layout has at most its nodes");
    fuzz::Check(Depth(*layout) <= limits.maxDepth + 1, "a layout nests at most its depth");
    const std::string first = eng::LayoutToJson(*layout);
    auto again = eng::ParseLayout(first, limits);
    fuzz::Check(again.ok(), "a written layout reads");
    fuzz::Check(eng::LayoutToJson(*again) == first, "a written layout reads to the same tree");
    return 0;
}
