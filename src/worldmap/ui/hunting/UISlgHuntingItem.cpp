// One row of the hunting dialog's ranking head, and the hunting screens' rank styling.
#include "worldmap/ui/hunting/UISlgHuntingItem.h"

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISlgHuntingItem;
using widget_show::SetShown;
using widget_show::SetText;

// Fills one ranking row from a player record and holds the rank colours and badge that go with it.
// The list passes a record to SetFillParam, which stores it and calls Refresh only when it is a
// different one. Refresh turns the record's rank into a place counted from 1, and both style
// helpers expect that form.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISlgHuntingItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                           MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text"),
                                           MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
                                           MemberComponentRef<eng::Image, &T::_imgTop>("_imgTop", "Image")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Takes places counted from 1; anything outside 1 to 3, including 0 and negatives, is white.
eng::Color HuntingRankStyle::ColourOf(int64_t rank) {
    switch (rank) {
        case 1:
            return kFirst;
        case 2:
            return kSecond;
        case 3:
            return kThird;
        default:
            return eng::Color::White();
    }
}

void HuntingRankStyle::ShowBadge(eng::Image* badge, int64_t rank) {
    // Only places 1 to 3 have a badge, so place 2 loads "rank_2" while place 4 hides the image and
    // loads nothing.
    const bool top = rank >= 1 && rank <= 3;
    SetShown(badge, top);
    if (top) {
        ImageRefHelperExt::SetSpriteDynamic(badge, "rank_" + std::to_string(rank), kBadgeRoot, false, 1);
    }
}

void UISlgHuntingItem::SetFillParam(const AnyRef& param, int32_t index) {
    auto player = param ? param.Shared<CJsonPlayerBase>() : nullptr;
    // An unusable parameter leaves the row, its index and its player unchanged.
    if (!player) {
        return;
    }
    _index = index;
    // Compares the pointers, not the contents, so a refill with the same record skips the redraw.
    if (player != _player) {
        _player = std::move(player);
        Refresh();
    }
}

void UISlgHuntingItem::Refresh() {
    // Needs _player to be set, which SetFillParam ensures before calling.
    const CJsonPlayerBase& p = *_player;
    // Widened before adding 1 so that the sum cannot overflow; a stored 0 becomes place 1.
    const int64_t rank = static_cast<int64_t>(p.rank) + 1;  // the server counts from 0
    SetText(_txtName.get(), p.name);
    SetText(_txtPoint.get(), std::to_string(p.score));
    SetText(_txtRank.get(), std::to_string(rank));
    const eng::Color colour = HuntingRankStyle::ColourOf(rank);
    for (eng::Text* text : {_txtName.get(), _txtPoint.get(), _txtRank.get()}) {
        if (text) {
            text->SetColor(colour);
        }
    }
    HuntingRankStyle::ShowBadge(_imgTop.get(), rank);
}

}  // namespace wendle
