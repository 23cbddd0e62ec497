// The collect-symbol dialog's text block: its layout fields.
#include "activities/ui/events/collect_symbol/UICollectSymbolDescribe.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UICollectSymbolDescribe;
    table.Register<T>("UICollectSymbolDescribe", {MemberComponentRef<eng::Text, &T::_describe>("_describe", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICollectSymbolDescribe::~UICollectSymbolDescribe() = default;

}  // namespace wendle
