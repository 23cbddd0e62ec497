// Fuzz target: the read-only document view, held against the mutable tree read from the same text.
// Both accept the same texts; every object's members come in the tree's order, read in the same
// forms with the same values, and a member found by name is the first of that name.
#include "engine/json/JsonDom.h"

#include <cstdint>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

using eng::json::JsonDomValue;
using Value = eng::json::JsonTree::Value;

// Holds one value of the view against its counterpart in the tree and recurses through object
// members. Anything else stops after the checks of kind and scalar value, so an array is compared
// as an array but its elements are not visited.
void Compare(const JsonDomValue& dom, const Value& tree, int depth) {
    fuzz::Check(dom.Exists(), "a value of the document exists");
    fuzz::Check(dom.IsObject() == tree.IsObject() && dom.IsArray() == tree.IsArray(), "forms agree");
    // The getter and the optional are read only once the tree's value is known to be a boolean;
    // the two checks below guard their reads the same way.
    fuzz::Check(dom.Bool().has_value() == tree.IsBool() && (!tree.IsBool() || *dom.Bool() == tree.GetBool()),
                "booleans agree");
    fuzz::Check(dom.Int64().has_value() == tree.IsInt64() && (!tree.IsInt64() || *dom.Int64() == tree.GetInt64()),
                "integers agree");
    // The tree's text is taken with its length, so a zero character inside it does not cut the
    // comparison short.
    fuzz::Check(dom.Text().has_value() == tree.IsString() &&
                    (!tree.IsString() || *dom.Text() == std::string_view(tree.GetString(), tree.GetStringLength())),
                "texts agree");
    if (!tree.IsObject()) {
        fuzz::Check(dom.MemberCount() == 0 && !dom.Member("").Exists(), "only objects have members");
        return;
    }
    fuzz::Check(dom.MemberCount() == tree.MemberCount(), "member counts agree");
    auto it = tree.MemberBegin();
    // The view drives the loop while the tree's iterator advances once per callback, which is what
    // ties the two orders together.
    const bool all = dom.ForEachMember([&](std::string_view name, const JsonDomValue& value) {
        fuzz::Check(it != tree.MemberEnd(), "no member beyond the tree's");
        fuzz::Check(name == std::string_view(it->name.GetString(), it->name.GetStringLength()), "names agree");
        // The root is depth 0, so values down to depth 64 are compared. There the members' names
        // and look-ups are still checked, but recursion stops, which bounds the stack.
        if (depth < 64) {
            Compare(value, it->value, depth + 1);
        }
        // For {"a":1,"a":2} the second pass has the iterator at 2, yet both look-ups by name must
        // give 1.
        const auto first = tree.FindMember(it->name);
        const JsonDomValue found = dom.Member(name);
        fuzz::Check(found.Exists() && found.IsObject() == first->value.IsObject() &&
                        found.Int64() ==
                            (first->value.IsInt64() ? std::optional<int64_t>(first->value.GetInt64()) : std::nullopt),
                    "a member found by name is the first of that name");
        ++it;
        return true;
    });
    fuzz::Check(all && it == tree.MemberEnd(), "every member is visited");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto dom = eng::json::JsonDom::Parse(text);
    auto tree = eng::json::JsonTree::Parse(text);
    // Once both verdicts agree, testing the view alone is enough to dereference the tree below.
    fuzz::Check(dom.ok() == tree.ok(), "the view and the tree accept the same texts");
    if (!dom) {
        fuzz::Check(!dom.error().empty(), "a refused text gives a reason");
        return 0;
    }
    Compare(dom->Root(), tree->Root(), 0);
    return 0;
}
