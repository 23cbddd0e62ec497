// The member value of any JSON form: a shared, unchanging tree.
#include "engine/json/JsonValue.h"

#include <utility>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"

namespace eng::json {

JsonValue::JsonValue(JsonTree tree) {
    // A null root leaves tree_ empty, so null has a single form and IsNull needs to test only the
    // pointer.
    if (!tree.Root().IsNull()) {
        tree_ = std::make_shared<const JsonTree>(std::move(tree));
    }
}

Result<JsonValue> JsonValue::Parse(std::string_view text) {
    Result<JsonTree> tree = JsonTree::Parse(text);
    if (!tree) {
        return Fail(tree.error());
    }
    return JsonValue(std::move(tree).value());
}

std::string JsonValue::ToString() const { return tree_ ? tree_->ToString() : std::string("null"); }

bool JsonValue::operator==(const JsonValue& other) const {
    if (!tree_ || !other.tree_) {
        return !tree_ && !other.tree_;
    }
    // Copies share one tree, so the pointer test settles them without writing text. Otherwise the
    // compact texts decide: {"a":1,"b":2} and {"b":2,"a":1} differ.
    return tree_ == other.tree_ || tree_->ToString() == other.tree_->ToString();
}

}  // namespace eng::json
