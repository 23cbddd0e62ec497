// One row of the campaign ranking.
#include "battle/campaign/ui/rank/UICampaignRankItem.h"

#include <array>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignRankItem;
using widget_show::SetShown;
using widget_show::SetText;

// Fills one ranking row from a listed player, or from the local player's own data when there is no
// list entry. The fields are declared to the UI type table during program start, so the layout can
// supply the references and colours by name. Show stores the player and lets RefreshContent paint
// it; ShowSelf either passes on to Show or paints the unlisted form itself. The same row can be
// painted again and again, so both paths set the medals, alliance parts, text colour and no-rank
// mark each time.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICampaignRankItem",
        {MemberComponentRef<eng::Image, &T::imgRank1>("imgRank1", "Image"),
         MemberComponentRef<eng::Image, &T::imgRank2>("imgRank2", "Image"),
         MemberComponentRef<eng::Image, &T::imgRank3>("imgRank3", "Image"),
         MemberColourList<&T::colorsTxt>("colorsTxt"), MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
         MemberComponentRef<eng::Text, &T::txtUserLv>("txtUserLv", "Text"),
         MemberComponentRef<eng::Text, &T::txtUserName>("txtUserName", "Text"),
         MemberComponentRef<eng::Image, &T::imgUnion>("imgUnion", "Image"),
         MemberComponentRef<eng::Text, &T::txtUnionName>("txtUnionName", "Text"),
         MemberComponentRef<eng::Text, &T::txtScore>("txtScore", "Text"), MemberObjectRef<&T::goNoRank>("goNoRank"),
         MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button")});
}

// Runs as a static initialiser, before the type table is needed for a layout; the value itself is
// not used.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void ShowFlag(eng::Image* img, const std::string& sprite, bool shown) {
    SetShown(img, shown);
    // The sprite is set just for a visible flag; a hidden one keeps its earlier sprite.
    if (shown && img) {
        ImageRefHelperExt::SetSpriteDynamic(img, sprite, std::string());
    }
}

}  // namespace

// Empty on purpose: a call to it makes the linker keep this object file, and with it the
// initialiser above, when linking from a static library.
void UICampaignRankItem::RegisterClass() {}

eng::Color UICampaignRankItem::BaseColour() const { return colorsTxt.empty() ? eng::Color(1, 1, 1, 1) : colorsTxt[0]; }

void UICampaignRankItem::Paint(eng::Color colour) {
    for (eng::Text* t : {txtRank.get(), txtUserLv.get(), txtUserName.get(), txtUnionName.get(), txtScore.get()}) {
        if (t) {
            t->SetColor(colour);
        }
    }
}

void UICampaignRankItem::Show(const std::shared_ptr<CJsonPlayerBase>& player) {
    SetShown(goNoRank.get(), false);
    _player = player;
    // A null player gets place 0 here, but RefreshContent returns before using it, so the earlier
    // texts stay.
    _idx = player ? player->rank : 0;
    RefreshContent();
}

void UICampaignRankItem::RefreshContent() {
    if (!_player) {
        return;
    }
    eng::Color colour = BaseColour();
    // Place 0 takes entry 1 and place 2 takes entry 3; place 3 would need entry 4 and keeps the
    // base colour. Any list size other than four gives every place the base colour.
    if (colorsTxt.size() == 4 && _idx >= 0 && _idx + 1 <= 3) {
        colour = colorsTxt[static_cast<size_t>(_idx + 1)];
    }
    SetShown(imgRank1.get(), _idx == 0);
    SetShown(imgRank2.get(), _idx == 1);
    SetShown(imgRank3.get(), _idx == 2);
    SetText(txtRank.get(), std::to_string(_idx + 1));
    SetText(txtUserLv.get(), std::to_string(_player->lev));
    SetText(txtUserName.get(), _player->name);
    const bool inUnion = _player->unionId > 0;
    ShowFlag(imgUnion.get(), _player->UnionIcon(), inUnion);
    SetShown(txtUnionName.get(), inUnion);
    SetText(txtUnionName.get(), inUnion ? _player->unionName : std::string());
    SetText(txtScore.get(), std::to_string(_player->score));
    Paint(colour);
}

void UICampaignRankItem::ShowSelf(const std::shared_ptr<CJsonPlayerBase>& player, int32_t score) {
    if (player) {
        Show(player);
        return;
    }
    // Dropping the player keeps a later RefreshContent from painting the previous one over this
    // row.
    _player = nullptr;
    SetShown(imgRank1.get(), false);
    SetShown(imgRank2.get(), false);
    SetShown(imgRank3.get(), false);
    SetText(txtRank.get(), std::string());
    SetShown(goNoRank.get(), true);
    const PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    SetText(txtUserLv.get(), std::to_string(me.UserLv()));
    SetText(txtUserName.get(), me.UserName());
    const bool inUnion = me.IsInUnion();
    ShowFlag(imgUnion.get(), me.UnionIcon(), inUnion);
    SetShown(txtUnionName.get(), inUnion);
    SetText(txtUnionName.get(), inUnion ? me.UnionName() : std::string());
    // The dialog passes -1 when it has no tab data, which is shown as 0.
    SetText(txtScore.get(), std::to_string(score < 0 ? 0 : score));
    Paint(BaseColour());
}

}  // namespace wendle
