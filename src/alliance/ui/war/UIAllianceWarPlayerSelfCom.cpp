// The own player's row of the alliance war's sign-up roster.
#include "alliance/ui/war/UIAllianceWarPlayerSelfCom.h"

#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceWarMgr.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceWarPlayerSelfCom;

// Runs the viewer's own sign-up row, which has three texts and one button in each of three state
// groups. Widgets describes the layout and stores each widget's path under the field names
// registered here, so the two lists have to match. Awake connects the clicks once; the handlers
// read the member and permission at the time of the click, so Show can be called again without
// rebinding.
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

// Removes earlier listeners first, so binding a button twice still sends one request per click.
template <class F>
void Bind(const eng::Ref<eng::Button>& b, F call) {
    if (b) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(call);
    }
}

// Switches the button's parent, which is the state group, so everything in the group appears or
// disappears with it.
void ShowGroup(const eng::Ref<eng::Button>& b, bool on) {
    if (b && b->GameObject().parent()) {
        b->GameObject().parent()->SetActive(on);
    }
}

using widget_show::SetText;

}  // namespace

std::vector<eng::WidgetRow> UIAllianceWarPlayerSelfCom::Widgets(const std::string& path) {
    using V = eng::LayoutValue;
    // Builds full paths: with the path "goSelf", "goJoin/btnJoin" becomes "goSelf/goJoin/btnJoin".
    const auto at = [&path](const std::string& name) { return path + "/" + name; };
    const std::string lv = "txtUserLv";
    const std::string name = "txtUserName";
    const std::string score = "txtScore";
    const std::string join = "goJoin";
    const std::string apply = "goApply";
    const std::string none = "goNone";
    const std::string joinButton = join + "/btnJoin";
    const std::string applyButton = apply + "/btnApply";
    const std::string noneButton = none + "/btnNone";
    eng::WidgetRow self{path, eng::WidgetKind::Registered,
                        std::string(eng::SimpleTypeName<UIAllianceWarPlayerSelfCom>())};
    // These paths must equal the names of the rows added below; both are built from the same
    // constants, so a rename reaches both.
    self.values = {{"_txtLv", V::String(at(lv))},
                   {"_txtName", V::String(at(name))},
                   {"_txtScore", V::String(at(score))},
                   {"_btnJoin", V::String(at(joinButton))},
                   {"_btnApply", V::String(at(applyButton))},
                   {"_btnNone", V::String(at(noneButton))}};
    std::vector<eng::WidgetRow> rows = {std::move(self)};
    // The kind is worked out from the bare name, not the full path. The groups are added here,
    // ahead of the buttons inside them.
    for (const std::string& widget : {lv, name, score, join, apply, none}) {
        rows.push_back({at(widget), eng::WidgetKindOf(widget), {}});
    }
    for (const std::string& button : {joinButton, applyButton, noneButton}) {
        rows.push_back({at(button), eng::WidgetKind::Btn, {}});
    }
    return rows;
}

void UIAllianceWarPlayerSelfCom::Awake() {
    // This button is shown while the player is among the fighters, so pressing it takes the player
    // off the list.
    Bind(_btnJoin, [this] {
        if (_member) {
            AllianceWarMgr::Instance()->ReqRemoveMember(_member->PlayerID());
        }
    });
    // Shown while an application is pending: the server takes a second self-join as its
    // withdrawal, so the request is the same as for applying.
    Bind(_btnApply, [] { AllianceWarMgr::Instance()->ReqJoin(); });
    Bind(_btnNone, [this] {
        // A manager is selected directly, while anyone else applies. The second branch tests the
        // permission again so that a manager without a member sends nothing instead of applying.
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
    // The member is stored even when null, because the click handlers test it before using its id.
    if (!_member) {
        return;
    }
    SetText(_txtLv, std::to_string(_member->Lv()));
    SetText(_txtName, _member->Name());
    SetText(_txtScore, std::to_string(_member->HeroScore()));
    const EAllianceWarMemberState state = _member->JoinState();
    // A member has one state at a time, so at most one group is visible; a state other than these
    // three would hide them all.
    ShowGroup(_btnJoin, state == EAllianceWarMemberState::Join);
    ShowGroup(_btnApply, state == EAllianceWarMemberState::Apply);
    ShowGroup(_btnNone, state == EAllianceWarMemberState::None);
}

}  // namespace wendle
