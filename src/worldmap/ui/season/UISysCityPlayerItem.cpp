// The player's own row of the system-city ranking.
#include "worldmap/ui/season/UISysCityPlayerItem.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/season/SysCityRankStyle.h"

namespace wendle {
namespace {

using T = UISysCityPlayerItem;
using widget_show::SetText;

// Fills one player row of the ranking by two routes: the list hands SetFillParam a record, and the
// ranking dialog calls RefreshContent with plain values for the own player. Both end in
// RefreshContent, which sets all five texts, the badges and the colour anew, so one row can pass
// from player to player. The record kept in _player serves to skip a repeated fill.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Built ahead of the table so that its optional mark is set before it is moved in.
    eng::UiField button = MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button");
    button.optional = true;
    table.Register<T>(
        "UISysCityPlayerItem",
        {MemberComponentRef<eng::Image, &T::imgRank1>("imgRank1", "Image"),
         MemberComponentRef<eng::Image, &T::imgRank2>("imgRank2", "Image"),
         MemberComponentRef<eng::Image, &T::imgRank3>("imgRank3", "Image"),
         MemberColourList<&T::colorsTxt>("colorsTxt"), MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
         MemberComponentRef<eng::Text, &T::txtUserLv>("txtUserLv", "Text"),
         MemberComponentRef<eng::Text, &T::txtUserName>("txtUserName", "Text"),
         MemberComponentRef<eng::Image, &T::imgUnion>("imgUnion", "Image"),
         MemberComponentRef<eng::Text, &T::txtUnionName>("txtUnionName", "Text"),
         MemberComponentRef<eng::Text, &T::txtScore>("txtScore", "Text"), std::move(button)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISysCityPlayerItem::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<CJsonPlayerBase> record = param ? param.Shared<CJsonPlayerBase>() : nullptr;
    // Sameness is judged by pointer, not by content: a new record for the same player redraws the
    // row, while an empty parameter leaves it unchanged.
    if (!record || record == _player) {
        return;
    }
    _player = std::move(record);
    const CJsonPlayerBase& p = *_player;
    // List indexes count from 0 and ranks from 1, so index 0 is drawn as rank 1. The values are
    // read through _player because record is empty after the move.
    RefreshContent(index + 1, p.score, p.lev, p.name, p.unionId, p.UnionIcon(), p.unionName);
}

void UISysCityPlayerItem::RefreshContent(int32_t rk, int64_t score, int32_t lv, const std::string& userName,
                                         int64_t unionId, const std::string& unionIcon, const std::string& unionName) {
    const eng::Color colour = SysCityRankStyle::ColourOf(colorsTxt, rk);
    SysCityRankStyle::Paint({txtRank.get(), txtScore.get(), txtUnionName.get(), txtUserLv.get(), txtUserName.get()},
                            colour);
    SysCityRankStyle::ShowBadges({imgRank1.get(), imgRank2.get(), imgRank3.get()}, rk);
    SetText(txtRank.get(), SysCityRankStyle::OwnRankText(rk));
    // An id of 0 or below means no alliance: the name is then hidden and also emptied, whatever
    // unionName holds.
    const bool inUnion = unionId > 0;
    SysCityRankStyle::ShowFlag(imgUnion.get(), unionIcon, inUnion);
    widget_show::SetShown(txtUnionName.get(), inUnion);
    SetText(txtUnionName.get(), inUnion ? unionName : std::string());
    SetText(txtUserLv.get(), std::to_string(lv));
    SetText(txtUserName.get(), userName);
    SetText(txtScore.get(), std::to_string(score));
}

}  // namespace wendle
