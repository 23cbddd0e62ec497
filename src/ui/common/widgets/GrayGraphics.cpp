// Greys a widget tree's graphics through the grey UI material.
#include "ui/common/widgets/GrayGraphics.h"

#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UIUtils.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) { table.Register<GrayGraphics>("GrayGraphics", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void GrayGraphics::SetGray(bool isGray) {
    isGray_ = isGray;
    UIUtils::SetUIGray(&GameObject(), isGray);
}

}  // namespace wendle
