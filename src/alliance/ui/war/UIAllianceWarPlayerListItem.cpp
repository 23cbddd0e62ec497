// One roster row of the alliance war's sign-up.
#include "alliance/ui/war/UIAllianceWarPlayerListItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alliance/AllianceWarMgr.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Shows one member of the roster and turns clicks into requests to the war manager. A single
// binding table serves both Widgets, which describes the row template, and InitUIInfo, which
// connects the live widgets, so the names agree. InitUIInfo has to run before Show, as the widget
// references are unset until then and Show passes over unset ones. The click handlers work with
// the member and permission stored by the latest Show and leave the row's look unchanged.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UIAllianceWarPlayerListItem>("UIAllianceWarPlayerListItem"); });
    return true;
}();

// Accepts null, so a state group can be looked up from a widget that may not be bound.
eng::SceneObject* ParentOf(const eng::SceneObject* o) { return o ? o->parent() : nullptr; }

void Show(eng::SceneObject* o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

void Show(eng::Component* c, bool on) {
    if (c) {
        c->GameObject().SetActive(on);
    }
}

}  // namespace

// The row's widgets, each named once: the three texts and, in a group per war state, the state's buttons.
const BindTable<UIAllianceWarPlayerListItem>& UIAllianceWarPlayerListItem::Bindings() {
    static const BindTable<UIAllianceWarPlayerListItem> table = [] {
        using I = UIAllianceWarPlayerListItem;
        // The part before the slash is the state group a widget sits in; Widgets cuts the group
        // names out of these prefixes.
        const std::string join = "goJoin/";
        const std::string apply = "goApply/";
        const std::string none = "goNone/";
        // The two None buttons share one handler, which chooses the request by permission.
        return BindTable<I>{
            Bind::Text("txtUserLv", &I::_txtLv),
            Bind::Text("txtUserName", &I::_txtName),
            Bind::Text("txtScore", &I::_txtScore),
            Bind::Object(join + "btnJoin", &I::_goJoin),
            Bind::Button(join + "btnJoinCancel", &I::_btnJoinCancel, &I::OnClickJoinCancel),
            Bind::Object(apply + "btnApplyWish", &I::_btnApplyWish),
            Bind::Button(apply + "btnApplyConfirm", &I::_btnApplyConfirm, &I::OnClickApplyConfirm),
            Bind::Button(apply + "btnApplyCancel", &I::_btnApplyCancel, &I::OnClickApplyCancel),
            Bind::Button(none + "btnNoneConfirm", &I::_btnNoneConfirm, &I::OnClickNoneConfirm),
            Bind::Button(none + "btnNoneApply", &I::_btnNoneApply, &I::OnClickNoneConfirm),
        };
    }();
    return table;
}

std::vector<eng::WidgetRow> UIAllianceWarPlayerListItem::Widgets(const std::string& path) {
    const std::vector<eng::WidgetRow> own = WidgetRows(Bindings());
    std::vector<std::string> names;
    std::vector<std::string> groups;
    for (const eng::WidgetRow& row : own) {
        names.push_back(row.name);
        // Collects each group once, in order of first use: "goJoin/btnJoin" and
        // "goJoin/btnJoinCancel" together add "goJoin", while "txtScore" has no slash and adds
        // nothing.
        const size_t cut = row.name.find('/');
        if (cut != std::string::npos &&
            std::find(groups.begin(), groups.end(), row.name.substr(0, cut)) == groups.end()) {
            groups.push_back(row.name.substr(0, cut));
        }
    }
    std::vector<eng::WidgetRow> rows = {
        UILink::NestedRow(path, names, {std::string(eng::SimpleTypeName<UIAllianceWarPlayerListItem>())}, true)};
    // The groups go in ahead of the widgets, so a parent's row comes before those of its children.
    for (const std::string& group : groups) {
        rows.push_back({path + "/" + group, eng::WidgetKind::Go, {}});
    }
    // Taken by value because the name is rewritten: under the path "goRow", "goJoin/btnJoin"
    // becomes "goRow/goJoin/btnJoin". The binder's row above keeps the relative names.
    for (eng::WidgetRow row : own) {
        row.name = path + "/" + row.name;
        rows.push_back(std::move(row));
    }
    return rows;
}

void UIAllianceWarPlayerListItem::InitUIInfo() {
    _uiLink = GameObject().GetComponent<UILink>();
    // Without a binder on the object nothing is bound, and Show then only updates the stored
    // member, permission and state.
    if (_uiLink) {
        BindWidgets(Bindings(), *this, *_uiLink);
    }
}

void UIAllianceWarPlayerListItem::Show(std::shared_ptr<AllianceWarPlayerData> member, bool isHavePermission) {
    _member = std::move(member);
    _permission = isHavePermission;
    if (!_member) {
        return;
    }
    if (_txtLv) {
        _txtLv->SetText(std::to_string(_member->Lv()));
    }
    if (_txtName) {
        _txtName->SetText(_member->Name());
    }
    if (_txtScore) {
        _txtScore->SetText(std::to_string(_member->HeroScore()));
    }
    _state = _member->JoinState();
    const bool own = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(_member->PlayerID());
    // The qualification is needed: inside the class, the member function Show hides the helpers of
    // the same name.
    wendle::Show(ParentOf(_goJoin.get()), _state == EAllianceWarMemberState::Join);
    wendle::Show(ParentOf(_btnApplyWish.get()), _state == EAllianceWarMemberState::Apply);
    wendle::Show(ParentOf(_btnNoneConfirm ? &_btnNoneConfirm->GameObject() : nullptr),
                 _state == EAllianceWarMemberState::None);
    // The group follows the member's state and the button follows the viewer, so a button is seen
    // only when both allow it. On an applicant's row a manager sees the confirm button, the
    // applicant without permission sees the cancel button, and any other member sees neither.
    wendle::Show(_btnJoinCancel.get(), _permission);
    wendle::Show(_btnApplyConfirm.get(), _permission);
    wendle::Show(_btnApplyCancel.get(), !_permission && own);
    wendle::Show(_btnNoneConfirm.get(), _permission);
    wendle::Show(_btnNoneApply.get(), !_permission && own);
}

void UIAllianceWarPlayerListItem::OnClickJoinCancel() {
    if (_member) {
        AllianceWarMgr::Instance()->ReqRemoveMember(_member->PlayerID());
    }
}

void UIAllianceWarPlayerListItem::OnClickApplyConfirm() {
    if (_member) {
        AllianceWarMgr::Instance()->ReqSelectMember(_member->PlayerID());
    }
}

// The server treats a second self-join of an applicant as the withdrawal of the application.
void UIAllianceWarPlayerListItem::OnClickApplyCancel() { AllianceWarMgr::Instance()->ReqJoin(); }

void UIAllianceWarPlayerListItem::OnClickNoneConfirm() {
    if (_permission) {
        if (_member) {
            AllianceWarMgr::Instance()->ReqSelectMember(_member->PlayerID());
        }
        // Returns even when no member is set, so a manager's click never falls through to the
        // self-join below.
        return;
    }
    AllianceWarMgr::Instance()->ReqJoin();
}

}  // namespace wendle
