// The header shown while the player looks at another player's base.
#include "hall/UIVisitPlayer.h"

#include <any>
#include <string>
#include <utility>

#include "app/HallState.h"
#include "app/OnlineState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/OpenDialogRoutine.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIVisitPlayer::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

// The visited player's level and its progress, the VIP group with its level, the name, the alliance group with its
// badge and name, and the button that leaves the visit.
const BindTable<UIVisitPlayer>& UIVisitPlayer::Bindings() {
    static const BindTable<UIVisitPlayer> table = [] {
        using U = UIVisitPlayer;
        return BindTable<U>{
            Bind::Text("txtLv", &U::txtLv),
            Bind::Image("imgProcess", &U::imgProcess),
            Bind::Image("imgVipBg", &U::imgVipBg),
            Bind::Text("txtVipLv", &U::txtVipLv),
            Bind::Text("txtUserName", &U::txtUserName),
            Bind::Object("goUnion", &U::goUnion),
            Bind::Image("imgUnionIcon", &U::imgUnionIcon),
            Bind::Text("txtUnionName", &U::txtUnionName),
            Bind::OnClick("btnQuit", &U::Quit),
        };
    }();
    return table;
}

void UIVisitPlayer::RegisterClass() {
    DialogRegistry::RegisterBound<UIVisitPlayer, CGameUI>(kResKey, true, Bindings());
}

UIVisitPlayer::UIVisitPlayer() = default;
UIVisitPlayer::~UIVisitPlayer() = default;

eng::Routine UIVisitPlayer::ShowVisitPlayer(std::shared_ptr<CJsonPlayer> player) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;
    }
    RegisterClass();
    mgr->OpenUI<UIVisitPlayer>(std::make_shared<UIContex>(std::move(player)), true);
    // The wait ends with the header, or once it can no longer come: the manager stopped loading it and none exists
    // (the opening failed, or the header closed at once). Waiting on would leave the clouds closed for good.
    while (!Instance()) {
        co_await eng::NextFrame{};
        if (Instance()) {
            break;
        }
        CUIManager* now = CUIManager::Current();
        if (!now || !now->IsLoading<UIVisitPlayer>()) {
            eng::Logger::Write(eng::LogType::Error, "UIVisitPlayer: the header did not open; back to the hall");
            OnClickQuit();
            co_return;
        }
    }
    co_await eng::NextFrame{};
}

void UIVisitPlayer::Awake() {
    SingleInstanceUI<UIVisitPlayer>::Awake();
    // Another player's name and alliance name are theirs to write: no markup of theirs is read.
    for (eng::Text* t : {txtUserName, txtUnionName}) {
        if (t) {
            t->SetSupportRichText(false);
        }
    }
}

void UIVisitPlayer::OnUIEnable() {
    if (uicontext) {
        if (const auto* p = std::any_cast<std::shared_ptr<CJsonPlayer>>(&uicontext->customContex); p && *p) {
            _player = *p;
        }
    }
    RefreshContent();
}

void UIVisitPlayer::RefreshContent() {
    if (!_player) {
        return;
    }
    if (!_pInfo) {
        _pInfo = std::make_unique<PlayerInfo>();
    }
    _pInfo->PlayerData = _player;
    const PlayerInfo& p = *_pInfo;
    SetText(txtLv, std::to_string(p.UserLv()));
    if (imgProcess) {
        imgProcess->SetFillAmount(p.CurExpPec());
    }
    SetShown(imgVipBg, p.CurVipLv() > 0);
    SetText(txtVipLv, "V" + std::to_string(p.CurVipLv()));
    SetText(txtUserName, p.UserName());
    SetShown(goUnion, p.UnionId() > 0);
    if (p.UnionId() > 0) {
        SetText(txtUnionName, p.UnionName());
        if (imgUnionIcon) {
            SetSprite(imgUnionIcon, p.UnionIcon());
        }
    }
}

void UIVisitPlayer::OnClickQuit() {
    OnlineState* online = OnlineState::Instance();
    if (online && online->Fsm()) {
        online->Fsm()->EnterState(HallState::Name());
    }
}

void UIVisitPlayer::OnDestroy() { SingleInstanceUI<UIVisitPlayer>::OnDestroy(); }

}  // namespace wendle
