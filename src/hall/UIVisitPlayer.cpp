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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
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

void UIVisitPlayer::RegisterClass() {
    DialogRegistry::Register<UIVisitPlayer, CGameUI>(
        kResKey, true,
        eng::WidgetTable({"txtLv", "imgProcess", "imgVipBg", "txtVipLv", "txtUserName", "goUnion", "imgUnionIcon",
                          "txtUnionName", "btnQuit"}));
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
    if (auto* link = GameObject().GetComponent<UILink>()) {
        txtLv = link->Get<eng::Text>("txtLv");
        imgProcess = link->Get<eng::Image>("imgProcess");
        imgVipBg = link->Get("imgVipBg");
        txtVipLv = link->Get<eng::Text>("txtVipLv");
        txtUserName = link->Get<eng::Text>("txtUserName");
        goUnion = link->Get("goUnion");
        imgUnionIcon = link->Get<eng::Image>("imgUnionIcon");
        txtUnionName = link->Get<eng::Text>("txtUnionName");
        link->AddClickEvent("btnQuit", [] { OnClickQuit(); });
    }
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
