// The own player's row of the alliance war's sign-up roster.
#include "alliance/ui/war/UIAllianceWarPlayerSelfCom.h"

#include <string>
#include <utility>

#include "alliance/AllianceWarMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceWarPlayerSelfCom;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarPlayerSelfCom",
                      {
                          MemberComponentRef<eng::Text, &T::_txtLv>("_txtLv", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
                          MemberComponentRef<eng::Button, &T::_btnJoin>("_btnJoin", "Button"),
                          MemberComponentRef<eng::Button, &T::_btnApply>("_btnApply", "Button"),
                          MemberComponentRef<eng::Button, &T::_btnNone>("_btnNone", "Button"),
                      });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

template <class F>
void Bind(const eng::Ref<eng::Button>& b, F call) {
    if (b) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(call);
    }
}

void ShowGroup(const eng::Ref<eng::Button>& b, bool on) {
    if (b && b->GameObject().parent()) {
        b->GameObject().parent()->SetActive(on);
    }
}

using widget_show::SetText;

}  // namespace

void UIAllianceWarPlayerSelfCom::Awake() {
    Bind(_btnJoin, [this] {
        if (_member) {
            AllianceWarMgr::Instance()->ReqRemoveMember(_member->PlayerID());
        }
    });
    Bind(_btnApply, [] { AllianceWarMgr::Instance()->ReqJoin(); });
    Bind(_btnNone, [this] {
        if (_isHavePermission && _member) {
            AllianceWarMgr::Instance()->ReqSelectMember(_member->PlayerID());
        } else if (!_isHavePermission) {
            AllianceWarMgr::Instance()->ReqJoin();
        }
    });
}

void UIAllianceWarPlayerSelfCom::Show(std::shared_ptr<AllianceWarPlayerData> member, bool isHavePermission) {
    _member = std::move(member);
    _isHavePermission = isHavePermission;
    if (!_member) {
        return;
    }
    SetText(_txtLv, std::to_string(_member->Lv()));
    SetText(_txtName, _member->Name());
    SetText(_txtScore, std::to_string(_member->HeroScore()));
    const EAllianceWarMemberState state = _member->JoinState();
    ShowGroup(_btnJoin, state == EAllianceWarMemberState::Join);
    ShowGroup(_btnApply, state == EAllianceWarMemberState::Apply);
    ShowGroup(_btnNone, state == EAllianceWarMemberState::None);
}

}  // namespace wendle
