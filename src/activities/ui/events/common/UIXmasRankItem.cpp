// One event rank row: its layout fields and the fill from a ranked player.
#include "activities/ui/events/common/UIXmasRankItem.h"

#include <string>
#include <utility>

#include "activities/ui/pvp/UISSPVPItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIXmasRankItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIXmasRankItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                         MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UIXmasRankItem::~UIXmasRankItem() = default;

void UIXmasRankItem::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<CJsonPlayerBase> player = param.Shared<CJsonPlayerBase>();
    if (!player) {
        return;
    }
    _index = index;
    if (player != _config) {
        _config = std::move(player);
        Refresh();
    }
}

void UIXmasRankItem::Refresh() {
    // Player names are the players' own text: shown as written, never as markup.
    widget_show::SetText(_txtName.get(), UISSPVPItem::EscapeMarkup(_config->name));
    widget_show::SetText(_txtPoint.get(), std::to_string(_config->score));
}

}  // namespace wendle
