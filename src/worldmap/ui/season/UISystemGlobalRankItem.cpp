// One row of the season ranking.
#include "worldmap/ui/season/UISystemGlobalRankItem.h"

#include <string>
#include <utility>

#include "app/ports/RankMgrPort.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/ui/season/SysCityRankStyle.h"

namespace wendle {
namespace {

using T = UISystemGlobalRankItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one ranking row, either a player or an alliance, on a shared set of widgets. List rows
// come in through SetFillParam, which redraws for a new record or a change of kind; the pinned own
// row comes in through SetPlayer or SetUnion, which redraw at once and then call SetVisible to
// choose between the rank and the empty mark. _playerInfo tells which of the two held records is
// on show. A player's rank comes from its record, an alliance's from its place in the list. The
// field table registered here links the layout's names to the members.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    eng::UiField empty = MemberComponentRef<eng::Text, &T::_txtEmpty>("_txtEmpty", "Text");
    // Only SetVisible uses this text, for the pinned row, so a list row's layout can do without
    // it.
    empty.optional = true;
    table.Register<T>("UISystemGlobalRankItem",
                      {MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtPlayer>("_txtPlayer", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgTop>("_imgTop", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtLv>("_txtLv", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtUnion1>("_txtUnion1", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtUnion2>("_txtUnion2", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtServer>("_txtServer", "Text"), std::move(empty),
                       MemberComponentRef<eng::Image, &T::_imgFlag1>("_imgFlag1", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgFlag2>("_imgFlag2", "Image")});
}

// The initialiser runs during static initialisation and hands over the registration function; the
// value itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr eng::Color kFirst{1, 0, 0, 1};                             // #FF0000
constexpr eng::Color kSecond{1, 235.0F / 255.0F, 4.0F / 255.0F, 1};  // #FFEB04
constexpr eng::Color kThird{0, 1, 0, 1};                             // #00FF00

RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

void UISystemGlobalRankItem::SetFillParam(const AnyRef& param, int32_t index) {
    if (!param) {
        return;
    }
    if (auto player = param.Shared<CJsonPlayerBase>()) {
        _idx = index;
        // The records are compared by pointer, not by content. The kind is checked too, because a
        // row that last drew an alliance still holds its old player record and has to redraw when
        // that same record returns.
        if (player != _player || !_playerInfo) {
            _player = std::move(player);
            _playerInfo = true;
            RefreshPlayer();
        }
        _playerInfo = true;
    } else if (auto entry = param.Shared<CJsonUnionBase>()) {
        _idx = index;
        if (entry != _union || _playerInfo) {
            _union = std::move(entry);
            _playerInfo = false;
            RefreshUnion();
        }
        _playerInfo = false;
    }
}

void UISystemGlobalRankItem::SetPlayer(std::shared_ptr<CJsonPlayerBase> player) {
    _player = std::move(player);
    _playerInfo = true;
    RefreshPlayer();
    SetVisible();
}

// _idx has to be set before RefreshUnion, which derives the shown rank from it.
void UISystemGlobalRankItem::SetUnion(std::shared_ptr<CJsonUnionBase> entry, int32_t idx) {
    _union = std::move(entry);
    _idx = idx;
    _playerInfo = false;
    RefreshUnion();
    SetVisible();
}

// Takes a rank counted from 1. Rank 2 gives kSecond and the sprite rank_2; rank 4, or the 0 of an
// unranked entry, gives white and no badge.
void UISystemGlobalRankItem::StyleRank(int32_t r) {
    const bool top = r >= 1 && r <= 3;
    const eng::Color colour = r == 1 ? kFirst : r == 2 ? kSecond : r == 3 ? kThird : eng::Color::White();
    if (_txtRank) {
        _txtRank->SetColor(colour);
    }
    SetShown(_imgTop.get(), top);
    if (top) {
        ImageRefHelperExt::SetSpriteDynamic(_imgTop.get(), "rank_" + std::to_string(r), kBadgeRoot, false, 1);
    }
}

void UISystemGlobalRankItem::RefreshPlayer() {
    if (!_player) {
        return;
    }
    DebugLogger::Log("UISystemGlobalRankItem Player SetFillParam:" + std::to_string(_idx));
    const CJsonPlayerBase& p = *_player;
    // Both kinds share the row, so each refresh sets the visibility of all four texts; otherwise a
    // reused row would keep texts of the other kind.
    SetShown(_txtUnion1.get(), false);
    SetShown(_txtServer.get(), false);
    SetShown(_txtUnion2.get(), true);
    SetShown(_txtPlayer.get(), true);
    // A record with rank 0 shows 1. An unranked record with -1 gives 0, which SetVisible hides on
    // the own row.
    const int32_t r = p.rank + 1;  // the server counts from 0
    SetText(_txtRank.get(), std::to_string(r));
    SetText(_txtPoint.get(), std::to_string(p.score));
    StyleRank(r);
    SetText(_txtLv.get(), std::to_string(p.lev));
    SetText(_txtPlayer.get(), p.name);
    SetText(_txtUnion2.get(), p.unionName);
    // The last argument is true only for a player who has an alliance, that is, an id of 1 or
    // more.
    SysCityRankStyle::ShowFlag(_imgFlag2.get(), p.UnionIcon(), p.unionId >= 1);
}

void UISystemGlobalRankItem::RefreshUnion() {
    if (!_union) {
        return;
    }
    DebugLogger::Log("UISystemGlobalRankItem Union SetFillParam:" + std::to_string(_idx));
    const CJsonUnionBase& u = *_union;
    SetShown(_txtUnion1.get(), true);
    SetShown(_txtServer.get(), true);
    SetShown(_txtUnion2.get(), false);
    SetShown(_txtPlayer.get(), false);
    // The rank is the list position plus one: index 0 shows 1, and the -1 of an alliance outside
    // the list gives 0.
    const int32_t r = _idx + 1;
    SetText(_txtRank.get(), std::to_string(r));
    SetText(_txtPoint.get(), std::to_string(u.score));
    StyleRank(r);
    SetText(_txtLv.get(), std::to_string(u.lev));
    // Server 12 is shown as [S12].
    SetText(_txtServer.get(), text::Format("[S{0}]", u.serverId));
    SetText(_txtUnion1.get(), u.name);
    SysCityRankStyle::ShowFlag(_imgFlag1.get(), u.UnionIcon(), u.id >= 1);
}

// Runs after the refresh, since it overrides what that drew. Rank text and empty mark are always
// opposites.
void UISystemGlobalRankItem::SetVisible() {
    if (_playerInfo) {
        const bool ranked = _player && _player->rank >= 0;
        SetShown(_txtEmpty.get(), !ranked);
        SetShown(_txtRank.get(), ranked);
        return;
    }
    // The badge is hidden before CheckRank, which shows it again through StyleRank for positions 1
    // to 3; the other order would remove it.
    SetShown(_imgTop.get(), false);
    const bool found = CheckRank();
    SetShown(_txtEmpty.get(), !found);
    SetShown(_txtRank.get(), found);
}

// Searches the manager's current list, not the position given to SetUnion, and on a match
// overwrites the rank text and style. A match in the third entry gives 3, kThird and the sprite
// rank_3. Without a manager or an alliance record nothing is touched.
bool UISystemGlobalRankItem::CheckRank() {
    RankMgr* ranks = Ranks();
    if (!ranks || !_union) {
        return false;
    }
    int32_t count = 0;
    for (const auto& entry : ranks->WorldBattleUnionData()) {
        // Counted before the null test, so empty entries take up a position, as they do in the
        // list itself.
        ++count;
        if (entry && entry->id == _union->id) {
            SetText(_txtRank.get(), std::to_string(count));
            StyleRank(count);
            return true;
        }
    }
    return false;
}

}  // namespace wendle
