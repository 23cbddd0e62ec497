// One alliance row of the ranking dialog.
#include "player/ui/rank/UIRankUnionItem.h"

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

using T = UIRankUnionItem;
using widget_show::SetShown;
using widget_show::SetText;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The button first: a made-up layout puts it in the row's first line, clear of the next row.
    table.Register<T>(
        "UIRankUnionItem",
        {MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button"), MemberObjectRef<&T::imgRank1>("imgRank1"),
         MemberObjectRef<&T::imgRank2>("imgRank2"), MemberObjectRef<&T::imgRank3>("imgRank3"),
         MemberColourList<&T::colorsTxt>("colorsTxt"), MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
         MemberComponentRef<eng::Image, &T::imgUnion>("imgUnion", "Image"),
         MemberComponentRef<eng::Text, &T::txtUnionName>("txtUnionName", "Text"),
         MemberComponentRef<eng::Text, &T::txtUnionLv>("txtUnionLv", "Text"),
         MemberComponentRef<eng::Text, &T::txtMCntLabel>("txtMCntLabel", "Text"),
         MemberComponentRef<eng::Text, &T::txtMcnt>("txtMcnt", "Text"),
         MemberComponentRef<eng::Text, &T::txtScore>("txtScore", "Text")});
}

// The lambda runs once, during static initialisation, and passes on the address of
// `RegisterFields`; the constant itself is not read afterwards.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The class-wide click action's home.
struct ClickSlot {
    UIRankUnionItem::Click click;
};

}  // namespace

// The slot belongs to alliance rows alone, because `ClickSlot` is local to this source file.
// Setting it does not affect the player rows' action.
UIRankUnionItem::Click& UIRankUnionItem::ClickCallback() { return eng::Global<ClickSlot>().click; }

void UIRankUnionItem::OnEnable() {
    if (eng::Button* button = btnClick.get()) {
        // Clears the listener left by an earlier activation, so that one click gives one report.
        // This also drops listeners that other code put on the button.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void UIRankUnionItem::OnClick() {
    // Takes a copy first, so the action may reset the slot from inside its own call. An empty slot
    // ends the click here.
    if (Click click = ClickCallback()) {
        click(_union, this);
    }
}

void UIRankUnionItem::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<CJsonUnionBase> record = param ? param.Shared<CJsonUnionBase>() : nullptr;
    _idx = index;
    // A null record leaves the current alliance in place. Identity is judged by pointer, so a new
    // object with equal values still causes a redraw.
    if (!record || record == _union) {
        return;
    }
    // Must come before the refresh, which takes no arguments and reads `_union` and `_idx` from
    // the row.
    _union = std::move(record);
    RefreshContent();
}

void UIRankUnionItem::RefreshContent() {
    if (!_union) {
        return;
    }
    // Colours are looked up by rank from 1 and medals by index from 0, so the top row asks for
    // colour 1 and medal 0.
    const eng::Color colour = RankRowStyle::ColourOf(colorsTxt, _idx + 1);
    RankRowStyle::ShowMedals({imgRank1.get(), imgRank2.get(), imgRank3.get()}, _idx);
    SetText(txtRank.get(), std::to_string(_idx + 1));
    const CJsonUnionBase& u = *_union;
    // Without a positive id the flag and name are hidden and the name is emptied, but level,
    // members and score are still written.
    const bool shown = u.id > 0;
    RankRowStyle::ShowFlag(imgUnion.get(), u.UnionIcon(), shown);
    SetShown(txtUnionName.get(), shown);
    SetText(txtUnionName.get(), shown ? RankRowStyle::NameText(u.name) : std::string());
    SetText(txtUnionLv.get(), "Lv." + std::to_string(u.lev));
    // Members over capacity: 12 of 50 reads "12/50". The caption `txtMCntLabel` gets no text here
    // and is only painted with the others below.
    SetText(txtMcnt.get(), std::to_string(u.memNumber) + "/" + std::to_string(u.maxMemNumber));
    SetText(txtScore.get(), std::to_string(u.score));
    RankRowStyle::Paint(
        {txtRank.get(), txtUnionLv.get(), txtMCntLabel.get(), txtMcnt.get(), txtScore.get(), txtUnionName.get()},
        colour);
}

// Anchors the pop-up menu at the alliance name, or at the row's own position when the layout has
// no name widget.
eng::Vector3 UIRankUnionItem::GetPopMenuPosition() const {
    return txtUnionName ? txtUnionName->transform().position() : transform().position();
}

}  // namespace wendle
