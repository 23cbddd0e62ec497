// One player row of the ranking dialog.
#include "player/ui/rank/UIRankBaseItem.h"

#include <string>
#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "player/ui/rank/RankRowStyle.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

using T = UIRankBaseItem;

void RegisterFields(eng::UiTypeTable& table) { table.Register<T>("UIRankBaseItem", T::LayoutFields()); }

// Nothing reads this constant; its initialiser exists to run `Ship` during static initialisation.
// Only the function's address is handed over, so the field list is built when that function is
// called.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The class-wide click action's home.
struct ClickSlot {
    UIRankBaseItem::Click click;
};

}  // namespace

// Returns a reference, so the owner sets and clears the action through this same call. `ClickSlot`
// sits in an unnamed namespace, which makes it a distinct type in each row's source file and gives
// each row class its own slot.
UIRankBaseItem::Click& UIRankBaseItem::ClickCallback() { return eng::Global<ClickSlot>().click; }

std::vector<eng::UiField> UIRankBaseItem::LayoutFields() {
    using namespace eng::fields;
    // The button first: a made-up layout puts it in the row's first line, clear of the next row.
    return {MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button"),
            MemberObjectRef<&T::imgRank1>("imgRank1"),
            MemberObjectRef<&T::imgRank2>("imgRank2"),
            MemberObjectRef<&T::imgRank3>("imgRank3"),
            MemberColourList<&T::colorsTxt>("colorsTxt"),
            MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
            MemberComponentRef<eng::Text, &T::txtUserLv>("txtUserLv", "Text"),
            MemberComponentRef<eng::Text, &T::txtUserName>("txtUserName", "Text"),
            MemberComponentRef<eng::Image, &T::imgUnion>("imgUnion", "Image"),
            MemberComponentRef<eng::Text, &T::txtUnionName>("txtUnionName", "Text"),
            MemberComponentRef<eng::Text, &T::txtScore>("txtScore", "Text")};
}

void UIRankBaseItem::OnEnable() {
    if (eng::Button* button = btnClick.get()) {
        // Enabling can happen many times in a row's life. Without this removal a second activation
        // would add a second listener, and one click would be reported twice.
        button->onClick.RemoveAllListeners();
        // `OnClick` is virtual, so a derived row that reuses this binding answers with its own
        // override.
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void UIRankBaseItem::OnClick() {
    // Calls a copy of the action, so a handler that clears or replaces the class-wide slot does
    // not destroy the callable while it is running. With an empty slot the click does nothing.
    if (Click click = ClickCallback()) {
        click(_player, this);
    }
}

void UIRankBaseItem::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<CJsonPlayerBase> record = param ? param.Shared<CJsonPlayerBase>() : nullptr;
    _idx = index;
    // The comparison is by pointer, not by content: a new record object for the same player is
    // drawn again.
    if (!record || record == _player) {
        return;
    }
    _player = std::move(record);
    RefreshContent();
}

eng::Color UIRankBaseItem::RowColour() const { return RankRowStyle::ColourOf(colorsTxt, _idx + 1); }

void UIRankBaseItem::RefreshContent() {
    if (!_player) {
        return;
    }
    const eng::Color colour = RowColour();
    // The medals take the index from 0, while the text and the colour take the rank from 1: index
    // 2 passes 2 here, prints "3" and uses the colour of rank 3.
    RankRowStyle::ShowMedals({imgRank1.get(), imgRank2.get(), imgRank3.get()}, _idx);
    SetText(txtRank.get(), std::to_string(_idx + 1));
    const CJsonPlayerBase& p = *_player;
    SetText(txtUserLv.get(), std::to_string(p.lev));
    SetText(txtUserName.get(), RankRowStyle::NameText(p.name));
    // An id of 0 or less means no alliance. The name is then both hidden and emptied, so a reused
    // row keeps no text from its previous player.
    const bool inUnion = p.unionId > 0;
    RankRowStyle::ShowFlag(imgUnion.get(), p.UnionIcon(), inUnion);
    SetShown(txtUnionName.get(), inUnion);
    SetText(txtUnionName.get(), inUnion ? RankRowStyle::NameText(p.unionName) : std::string());
    SetText(txtScore.get(), std::to_string(p.score));
    RankRowStyle::Paint({txtRank.get(), txtUserLv.get(), txtUserName.get(), txtUnionName.get(), txtScore.get()},
                        colour);
}

eng::Vector3 UIRankBaseItem::GetPopMenuPosition() const {
    return txtUserName ? txtUserName->transform().position() : transform().position();
}

}  // namespace wendle
