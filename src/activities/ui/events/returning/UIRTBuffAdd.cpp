// The returning player's buff page: its registration as a layout component.
#include "activities/ui/events/returning/UIRTBuffAdd.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) { table.Register<UIRTBuffAdd>("UIRTBuffAdd", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Out of line, so the class's registration comes with every program that uses it.
UIRTBuffAdd::~UIRTBuffAdd() = default;

}  // namespace wendle
