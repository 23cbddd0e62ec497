// One ranked player of the hunting ranking.
#include "worldmap/ui/hunting/UISlgHuntingRankItem.h"

#include <limits>
#include <string>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankRewardMgr.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/hunting/HuntingRewardCells.h"
#include "worldmap/ui/hunting/UISlgHuntingItem.h"
#include "worldmap/ui/season/SysCityRankStyle.h"

namespace wendle {
namespace {

using T = UISlgHuntingRankItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one ranked player with name, union, points, rank and reward cells, both for list rows and
// for the dialog's own row. List rows arrive through SetFillParam, which redraws only for a
// different record. The own row is driven by SetPlayer or SetVisible, which switch between the
// player's details and the empty text. Both filling paths store the record first and then call
// Refresh, which reads nothing but the stored one.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISlgHuntingRankItem",
        {MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
         MemberComponentRef<eng::Text, &T::_txtPlayer>("_txtPlayer", "Text"),
         MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text"),
         MemberComponentRef<eng::Image, &T::_imgTop>("_imgTop", "Image"),
         MemberComponentRef<eng::Text, &T::_txtUnion>("_txtUnion", "Text"),
         MemberComponentRef<eng::Image, &T::_imgFlag>("_imgFlag", "Image"),
         MemberObjectRef<&T::_goContent>("_goContent"),
         MemberComponentRef<UIPropItem, &T::_rewardItem>("_rewardItem", "UIPropItem"),
         MemberComponentRef<eng::Text, &T::_txtEmpty>("_txtEmpty", "Text"), MemberObjectRef<&T::_goInfo>("_goInfo")});
}

// Runs the registration hand-over during static initialization; the flag has no reader.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISlgHuntingRankItem::SetFillParam(const AnyRef& param, int32_t index) {
    auto player = param ? param.Shared<CJsonPlayerBase>() : nullptr;
    if (!player) {
        return;
    }
    // Stored before the comparison, because the same player may come back at another position.
    _idx = index;
    // Compares the pointers, not the contents: a record changed in place counts as already drawn.
    if (player != _player) {
        _player = std::move(player);
        Refresh();
    }
}

void UISlgHuntingRankItem::SetPlayer(std::shared_ptr<CJsonPlayerBase> player) {
    _player = std::move(player);
    // The own row shows its entry again after an earlier showing found none.
    SetShown(_txtEmpty.get(), false);
    SetShown(_goInfo.get(), true);
    Refresh();
}

// Switches the own row to its empty text. The stored player stays, hidden with the details, until
// SetPlayer replaces it.
void UISlgHuntingRankItem::SetVisible() {
    SetShown(_txtEmpty.get(), true);
    SetShown(_goInfo.get(), false);
}

void UISlgHuntingRankItem::Refresh() {
    if (!_player) {
        return;
    }
    const CJsonPlayerBase& p = *_player;
    // Widened before adding, so the largest 32-bit rank cannot overflow. A stored 0 becomes 1,
    // which gives the red colour and the badge "rank_1".
    const int64_t rank = static_cast<int64_t>(p.rank) + 1;  // the server counts from 0
    SetText(_txtRank.get(), std::to_string(rank));
    SetText(_txtPoint.get(), std::to_string(p.score));
    if (_txtRank) {
        _txtRank->SetColor(HuntingRankStyle::ColourOf(rank));
    }
    HuntingRankStyle::ShowBadge(_imgTop.get(), rank);
    SetText(_txtPlayer.get(), p.name);
    SetText(_txtUnion.get(), p.unionName);
    // Only a union id of 1 or more counts as belonging to a union.
    SysCityRankStyle::ShowFlag(_imgFlag.get(), p.UnionIcon(), p.unionId >= 1);
    // Cleared before the lookup, so a rank without a reward row does not keep the cells of the
    // player drawn before.
    HuntingRewardCells::Clear(_rewardsList);
    const JCRankRewardData* row =
        rank <= std::numeric_limits<int32_t>::max()
            ? RankRewardMgr::Instance()->GetGroupConfig(kRewardGroup, static_cast<int32_t>(rank))
            : nullptr;
    if (row) {
        HuntingRewardCells::Fill(_rewardsList, _rewardItem.get(), _goContent.get(), row->rewards);
    }
}

}  // namespace wendle
