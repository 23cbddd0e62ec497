// One roster row of the alliance war's sign-up.
#include "alliance/ui/war/UIAllianceWarPlayerListItem.h"

#include <string>
#include <utility>

#include "alliance/AllianceWarMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UIAllianceWarPlayerListItem>("UIAllianceWarPlayerListItem"); });
    return true;
}();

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

void UIAllianceWarPlayerListItem::InitUIInfo() {
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _txtLv = _uiLink->Get<eng::Text>("txtUserLv");
    _txtName = _uiLink->Get<eng::Text>("txtUserName");
    _txtScore = _uiLink->Get<eng::Text>("txtScore");
    _goJoin = _uiLink->Get("btnJoin");
    _btnJoinCancel = _uiLink->Get<eng::Button>("btnJoinCancel");
    _btnApplyWish = _uiLink->Get("btnApplyWish");
    _btnApplyConfirm = _uiLink->Get<eng::Button>("btnApplyConfirm");
    _btnApplyCancel = _uiLink->Get<eng::Button>("btnApplyCancel");
    _btnNoneConfirm = _uiLink->Get<eng::Button>("btnNoneConfirm");
    _btnNoneApply = _uiLink->Get<eng::Button>("btnNoneApply");
    _uiLink->AddClickEvent("btnJoinCancel", UILink::ClickHandler([this] { OnClickJoinCancel(); }));
    _uiLink->AddClickEvent("btnApplyConfirm", UILink::ClickHandler([this] { OnClickApplyConfirm(); }));
    _uiLink->AddClickEvent("btnApplyCancel", UILink::ClickHandler([this] { OnClickApplyCancel(); }));
    _uiLink->AddClickEvent("btnNoneConfirm", UILink::ClickHandler([this] { OnClickNoneConfirm(); }));
    _uiLink->AddClickEvent("btnNoneApply", UILink::ClickHandler([this] { OnClickNoneConfirm(); }));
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
    wendle::Show(ParentOf(_goJoin.get()), _state == EAllianceWarMemberState::Join);
    wendle::Show(ParentOf(_btnApplyWish.get()), _state == EAllianceWarMemberState::Apply);
    wendle::Show(ParentOf(_btnNoneConfirm ? &_btnNoneConfirm->GameObject() : nullptr),
                 _state == EAllianceWarMemberState::None);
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
        return;
    }
    AllianceWarMgr::Instance()->ReqJoin();
}

}  // namespace wendle
