// One bonus line: its name and both sides' values.
#include "worldmap/ui/reports/UISLGBattleLogBuffItem.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/SlgBuffData.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace wendle {
namespace {

// Writes one bonus line into three texts, which the type table ties to the component's fields by
// name, so the strings here must match the names used by the layout.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using B = UISLGBattleLogBuffItem;
    table.Register<B>("UISLGBattleLogBuffItem",
                      {MemberComponentRef<eng::Text, &B::_txtBuffName>("_txtBuffName", "Text"),
                       MemberComponentRef<eng::Text, &B::_txtSelfValue>("_txtSelfValue", "Text"),
                       MemberComponentRef<eng::Text, &B::_txtTargetValue>("_txtTargetValue", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// Each side is tested for null on its own, and a missing side gets an empty string instead of
// being skipped. Cells are reused between fills, so skipping the write would leave the previous
// report's value on screen.
void UISLGBattleLogBuffItem::Show(const ReportBuffItemData& data) {
    widget_show::SetText(_txtBuffName.get(), data.selfBuff ? data.selfBuff->Name() : std::string());
    widget_show::SetText(_txtSelfValue.get(), data.selfBuff ? data.selfBuff->StrValue(false) : std::string());
    widget_show::SetText(_txtTargetValue.get(), data.targetBuff ? data.targetBuff->StrValue(false) : std::string());
}

}  // namespace wendle
