// One member row: its texts, its badge and its two clicks.
#include "alliance/ui/UIAllianceMemberItem.h"

#include <string>
#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/Util.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceMemberItem;

// The badge's button has no entry here; `Awake` finds it on the object of `_imgIcon`. Every field
// listed is registered without being marked optional.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceMemberItem",
                      {
                          MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtHelpGive>("_txtHelpGive", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtHelpGot>("_txtHelpGot", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtResGive>("_txtResGive", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtResGot>("_txtResGot", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtContribute>("_txtContribute", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtHonor>("_txtHonor", "Text"),
                          MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button"),
                      });
}

// Hands over the registration during static initialisation; the value only gives the lambda a
// reason to run.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// One slot for the whole class. The type is local to this file, so member rows and other rows keep
// separate actions.
struct ClickSlot {
    UIAllianceMemberItem::Click click;
};

using widget_show::SetText;

}  // namespace

UIAllianceMemberItem::Click& UIAllianceMemberItem::ClickCallback() { return eng::Global<ClickSlot>().click; }

void UIAllianceMemberItem::Awake() {
    // A plain pointer to a component on the badge's own object, not owned here. It stays null
    // without an image or without a button on it, and `OnEnable` checks for that.
    btnIconClick = _imgIcon ? _imgIcon->GameObject().GetComponent<eng::Button>() : nullptr;
}

void UIAllianceMemberItem::OnEnable() {
    if (btnClick) {
        // Both buttons are emptied before they are wired, so that a row enabled again does not act
        // twice on one click.
        btnClick->onClick.RemoveAllListeners();
        btnClick->onClick.AddListener([this] { OnClick(); });
    }
    if (btnIconClick) {
        btnIconClick->onClick.RemoveAllListeners();
        btnIconClick->onClick.AddListener([this] { OnClickIcon(); });
    }
}

// The index is not needed, since a member row shows no place. The row is redrawn on every fill,
// even with the record it already shows, so values changed in place appear at the next fill. A
// null `param` keeps the old member.
void UIAllianceMemberItem::SetFillParam(const AnyRef& param, int32_t) {
    if (!param) {
        return;
    }
    _showMember = param.Shared<CJsonAllianceMember>();
    SetContent();
}

void UIAllianceMemberItem::SetContent() {
    if (!_showMember) {
        return;
    }
    // The reference stays valid through the method because `_showMember` holds the record.
    const CJsonAllianceMember& m = *_showMember;
    if (_imgIcon) {
        // The zero is a fixed part of the name, not padding: rank 4 gives "union_rank_04", while a
        // rank of 10 would give "union_rank_010". The picture is looked for under `kBadgeRoot`.
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "union_rank_0" + std::to_string(m.u_rank), kBadgeRoot);
    }
    SetText(_txtName, m.name);
    SetText(_txtLevel, std::to_string(m.lev));
    // The help counters and the level are written in full; resources, contribution and honour go
    // through `Util::NumberShort`.
    SetText(_txtHelpGive, std::to_string(m.reinforce_to));
    SetText(_txtHelpGot, std::to_string(m.reinforce_from));
    SetText(_txtResGive, Util::NumberShort(m.GetResGiveNum()));
    SetText(_txtResGot, Util::NumberShort(m.GetResGotNum()));
    SetText(_txtContribute, Util::NumberShort(m.contribution));
    // The honour column is filled from the record's `score`.
    SetText(_txtHonor, Util::NumberShort(m.score));
}

// The member is passed as it is, so a row clicked before its first fill reports a null member.
// Without an action set, the click does nothing.
void UIAllianceMemberItem::OnClick() {
    // Copied first: the action may clear itself.
    if (Click click = ClickCallback()) {
        click(_showMember, this);
    }
}

void UIAllianceMemberItem::OnClickIcon() {
    // The rank description is opened without a context, so it does not depend on the member in
    // this row.
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIAllianceURank", nullptr, false);
    }
}

eng::Vector3 UIAllianceMemberItem::GetPopMenuPosition() const {
    // Reads the position at the time of the call, so it fits the row's place after scrolling.
    return _txtName ? _txtName->transform().position() : transform().position();
}

}  // namespace wendle
