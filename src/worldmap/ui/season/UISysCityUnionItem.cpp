// One alliance of the system-city ranking.
#include "worldmap/ui/season/UISysCityUnionItem.h"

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
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/season/SysCityRankStyle.h"

namespace wendle {
namespace {

using T = UISysCityUnionItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one alliance of a ranking in two ways that share the same widgets. A list row comes in
// through SetFillParam, which stores the index and the record and lets RefreshListRow derive the
// rank from the index; the own row comes in through RefreshContent, which takes plain values and
// leaves the stored record and index untouched. Both leave colours, badges and flag to
// SysCityRankStyle. A click hands the stored record to one action shared by all rows.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Takes the field by value, marks the copy and returns it, so a field can be flagged inside
    // the initialiser list below.
    const auto optional = [](eng::UiField f) {
        f.optional = true;
        return f;
    };
    table.Register<T>(
        "UISysCityUnionItem",
        {MemberComponentRef<eng::Image, &T::imgRank1>("imgRank1", "Image"),
         MemberComponentRef<eng::Image, &T::imgRank2>("imgRank2", "Image"),
         MemberComponentRef<eng::Image, &T::imgRank3>("imgRank3", "Image"),
         MemberColourList<&T::colorsTxt>("colorsTxt"), MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
         MemberComponentRef<eng::Image, &T::imgUnion>("imgUnion", "Image"),
         MemberComponentRef<eng::Text, &T::txtUnionName>("txtUnionName", "Text"),
         MemberComponentRef<eng::Text, &T::txtUnionLv>("txtUnionLv", "Text"),
         optional(MemberComponentRef<eng::Text, &T::txtMCntLabel>("txtMCntLabel", "Text")),
         optional(MemberComponentRef<eng::Text, &T::txtMcnt>("txtMcnt", "Text")),
         MemberComponentRef<eng::Text, &T::txtScore>("txtScore", "Text"),
         optional(MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button")),
         optional(MemberComponentRef<eng::Text, &T::txtServerId>("txtServerId", "Text"))});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The class-wide click action's home.
struct ClickSlot {
    // Wrapped in a struct local to this file, so the type that picks the global slot is not a bare
    // std::function that other code could also ask for.
    UISysCityUnionItem::Click click;
};

}  // namespace

// Returned by reference: assigning to the result sets the action for all rows at once, and
// assigning an empty function turns it off.
UISysCityUnionItem::Click& UISysCityUnionItem::ClickCallback() { return eng::Global<ClickSlot>().click; }

void UISysCityUnionItem::OnEnable() {
    if (eng::Button* button = btnClick.get()) {
        // OnEnable runs again each time the row is switched on, so old listeners are cleared
        // first; otherwise a row enabled three times would report one click three times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void UISysCityUnionItem::OnClick() {
    // Copied first: the action may clear itself.
    if (Click click = ClickCallback()) {
        click(_union, this);
    }
}

eng::Vector3 UISysCityUnionItem::GetPopMenuPosition() const {
    return txtUnionName ? txtUnionName->transform().position() : transform().position();
}

void UISysCityUnionItem::SetFillParam(const AnyRef& param, int32_t index) {
    // Stored before the redraw, because RefreshListRow works out the rank from it.
    _idx = index;
    std::shared_ptr<CJsonUnionBase> record = param ? param.Shared<CJsonUnionBase>() : nullptr;
    // Records are compared by pointer, not by content: a new object with equal values redraws the
    // row, the same object does not, and a null one leaves the shown alliance in place.
    if (record && record != _union) {
        _union = std::move(record);
        RefreshListRow();
    }
}

void UISysCityUnionItem::RefreshListRow() {
    if (!_union) {
        return;
    }
    const CJsonUnionBase& entry = *_union;
    // The index counts from 0 and ranks from 1, so index 0 is drawn as rank 1, and index 50 simply
    // reads "51".
    const int32_t rank = _idx + 1;
    SysCityRankStyle::Paint({txtRank.get(), txtUnionName.get(), txtScore.get()},
                            SysCityRankStyle::ColourOf(colorsTxt, rank));
    SysCityRankStyle::ShowBadges({imgRank1.get(), imgRank2.get(), imgRank3.get()}, rank);
    SetText(txtRank.get(), std::to_string(rank));
    // An entry with id 0 loses its flag and name, but its level, score and server are still
    // written.
    const bool named = entry.id > 0;
    SysCityRankStyle::ShowFlag(imgUnion.get(), entry.UnionIcon(), named);
    SetShown(txtUnionName.get(), named);
    SetText(txtUnionName.get(), named ? entry.name : std::string());
    SetText(txtUnionLv.get(), std::to_string(entry.lev));
    SetText(txtScore.get(), std::to_string(entry.score));
    SetText(txtServerId.get(), SlgMapTileMgr::GetServiceInfoName(static_cast<int32_t>(entry.serverId)));
}

void UISysCityUnionItem::RefreshContent(int32_t rk, int64_t score, int32_t lv, int32_t serverId, int64_t unionId,
                                        const std::string& unionIcon, const std::string& unionName) {
    // Unlike a list row, the own row paints the level text in the rank colour too.
    SysCityRankStyle::Paint({txtRank.get(), txtScore.get(), txtUnionName.get(), txtUnionLv.get()},
                            SysCityRankStyle::ColourOf(colorsTxt, rk));
    SysCityRankStyle::ShowBadges({imgRank1.get(), imgRank2.get(), imgRank3.get()}, rk);
    // The own rank is passed in rather than derived from a list position, so it may lie outside
    // the numbered ranks; OwnRankText decides the wording.
    SetText(txtRank.get(), SysCityRankStyle::OwnRankText(rk));
    const bool inUnion = unionId > 0;
    SysCityRankStyle::ShowFlag(imgUnion.get(), unionIcon, inUnion);
    SetText(txtUnionName.get(), inUnion ? unionName : std::string());
    // Without an alliance the level is left blank like the name, while the score and server below
    // are written either way.
    SetText(txtUnionLv.get(), inUnion ? std::to_string(lv) : std::string());
    SetText(txtScore.get(), std::to_string(score));
    SetText(txtServerId.get(), SlgMapTileMgr::GetServiceInfoName(serverId));
}

}  // namespace wendle
