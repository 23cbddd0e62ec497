// One alliance in the recommended list and in the search results.
#include "alliance/ui/UIAllianceListItem.h"

#include <string>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using T = UIAllianceListItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // Built apart from the list so that it can be marked optional: a row layout without a button
    // is accepted, and `OnEnable` then attaches nothing.
    eng::UiField button = MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button");
    button.optional = true;
    table.Register<T>("UIAllianceListItem", {
                                                MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                                MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
                                                MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                                MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                                                MemberComponentRef<eng::Text, &T::_txtNum>("_txtNum", "Text"),
                                                MemberComponentRef<eng::Text, &T::_txtCoin>("_txtCoin", "Text"),
                                                button,
                                            });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The class-wide click action's home.
struct ClickSlot {
    // The struct is local to this file, so the global state made for it cannot be mixed up with
    // that of another row class.
    UIAllianceListItem::Click click;
};

using widget_show::SetText;

}  // namespace

// Returns a reference to the one shared slot, so an assignment through it changes the action of
// every row at once.
UIAllianceListItem::Click& UIAllianceListItem::ClickCallback() { return eng::Global<ClickSlot>().click; }

void UIAllianceListItem::OnEnable() {
    if (btnClick) {
        // `OnEnable` can run many times for a recycled row. Without the removal, a row enabled
        // twice would report each click twice. It also drops listeners that others have added to
        // this button.
        btnClick->onClick.RemoveAllListeners();
        btnClick->onClick.AddListener([this] { OnClick(); });
    }
}

// A null `param` leaves the row as it was, index included. Records are compared by pointer, so a
// record changed in place is not redrawn when it is handed over again; that takes a call to
// `RefreshContent`.
void UIAllianceListItem::SetFillParam(const AnyRef& param, int32_t index) {
    if (!param) {
        return;
    }
    // Taken before `_idx` is overwritten, or the move could not be noticed.
    const bool moved = index != _idx;
    _idx = index;
    std::shared_ptr<CJsonUnionBase> record = param.Shared<CJsonUnionBase>();
    if (record != _union) {
        _union = std::move(record);
        RefreshContent();
    } else if (moved && _union && IsAlive()) {
        // A re-sorted list hands a row the record it shows at another place: the place follows.
        SetText(_txtRank, std::to_string(_idx + 1));
    }
}

void UIAllianceListItem::RefreshContent() {
    if (!_union || !IsAlive()) {
        return;
    }
    // The index counts from 0 and the shown place from 1, so index 0 reads "1".
    SetText(_txtRank, std::to_string(_idx + 1));
    // A record without a positive id hides the flag and the name, while the place, level, members
    // and score are still drawn. Both are switched on every refresh, as a recycled row may have
    // hidden them for its previous record.
    const bool named = _union->id > 0;
    SetShown(_imgIcon.get(), named);
    SetShown(_txtName.get(), named);
    if (named) {
        if (_imgIcon) {
            // The record's flag picture, which takes the flag text only as a number.
            ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), _union->UnionIcon());
        }
        SetText(_txtName, _union->name);
    }
    SetText(_txtLevel, "Lv." + std::to_string(_union->lev));
    // Current and highest number of members, as in "23/50".
    SetText(_txtNum, std::to_string(_union->memNumber) + "/" + std::to_string(_union->maxMemNumber));
    SetText(_txtCoin, std::to_string(_union->score));
}

// Looks the action up at the time of the click, so rows filled earlier follow a newly set action,
// and a cleared one makes the click do nothing.
void UIAllianceListItem::OnClick() {
    // Copied first: the action may clear itself.
    if (Click click = ClickCallback()) {
        click(_union, this);
    }
}

eng::Vector3 UIAllianceListItem::GetPopMenuPosition() const {
    return _txtName ? _txtName->transform().position() : transform().position();
}

}  // namespace wendle
