// The march pop-up.
#include "worldmap/ui/tiles/UISlgPath.h"

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// A missing button counts as not shown, which makes its mask appear. The object's own flag is
// read, not its parents', because Update may have hidden the main node around it.
bool ShownSelf(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

}  // namespace

// The pop-up's widgets, each named once: the mask closes it; the march's name and time, the recall, speed-up and
// information buttons with the masks over them when not offered, and the start, end and current position buttons.
const BindTable<UISlgPath>& UISlgPath::Bindings() {
    // Built once and shared by later calls. The three mask buttons are bound without a click
    // handler: they only stand in for a button that is not offered.
    static const BindTable<UISlgPath> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgPath;
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::OnClose),
            Bind::Object("goMainNode", &U::_goMainNode),
            Bind::Text("goMainNode/txtPathName", &U::_txtPathName),
            Bind::Text("goMainNode/txtTime", &U::_txtTime),
            Bind::Button("goMainNode/btnRecall", &U::_btnRecall, &U::OnBtnRecall),
            Bind::Button("goMainNode/btnRecallMask", &U::_btnRecallMask),
            Bind::Button("goMainNode/btnSpeedup", &U::_btnSpeedup, &U::OnBtnSpeedup),
            Bind::Button("goMainNode/btnSpeedupMask", &U::_btnSpeedupMask),
            Bind::Button("goMainNode/btnInfo", &U::_btnInfo, &U::OnBtnInfo),
            Bind::Button("goMainNode/btnInfoMask", &U::_btnInfoMask),
            Bind::OnClick("goMainNode/btnStartPos", &U::OnBtnStartPos),
            Bind::OnClick("goMainNode/btnEndPos", &U::OnBtnEndPos),
            Bind::OnClick("goMainNode/btnPos", &U::OnBtnPos),
        };
    }();
    return table;
}

void UISlgPath::RegisterClass() { DialogRegistry::RegisterBound<UISlgPath, CGameUI>(kResKey, true, Bindings()); }

void UISlgPath::OnUIEnable() {
    CGameUI::OnUIEnable();
    SetInfo();
}

void UISlgPath::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // A countdown must not go on for a disabled pop-up. Clearing the handle matters as well, since
    // its truth value is what tells whether a countdown is running.
    if (currentCoroutine_) {
        StopRoutine(currentCoroutine_);
        currentCoroutine_ = {};
    }
}

void UISlgPath::SetInfo() {
    if (!uicontext || uicontext->args.empty()) {
        return;
    }
    const auto& args = uicontext->args;
    const auto* path = std::any_cast<PathInfo>(&args[0]);
    if (!path) {
        eng::Logger::Write(eng::LogType::Error, "UISlgPath: the first argument is not a march; nothing shown");
        return;
    }
    _pathInfo = *path;
    // The second and third arguments are optional, and the stored type must match exactly: a
    // `double` is not accepted as a `float` and yields 0, like a missing argument. Without a
    // carriage, Update keeps the main node hidden.
    const auto* life = args.size() > 1 ? std::any_cast<float>(&args[1]) : nullptr;
    _lifetime = life ? *life : 0.0F;
    const auto* carriage = args.size() > 2 ? std::any_cast<eng::Ref<eng::SceneObject>>(&args[2]) : nullptr;
    _carriage = carriage ? *carriage : eng::Ref<eng::SceneObject>();

    // The buttons start hidden because a march on its way home skips the recall test below; a
    // button left from an earlier fill would otherwise stay.
    SetShown(_btnRecall.get(), false);
    SetShown(_btnSpeedup.get(), false);
    SetShown(_btnInfo.get(), false);
    const int64_t self = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    const size_t teams = _pathInfo.SourceTeam ? _pathInfo.SourceTeam->size() : 0;
    if (!_pathInfo.IsGoHome) {
        // Recall is offered to the march's own source player with fewer than two teams: one team
        // passes, a joint march of two does not.
        SetShown(_btnRecall.get(), _pathInfo.SourceId == self && teams < 2);
    }
    // Ownership for the speed-up is judged by OwnerId(), whereas recall compares `SourceId`.
    SetShown(_btnSpeedup.get(), OwnerId() == self);
    SetShown(_btnInfo.get(), _pathInfo.SourceTeam && teams >= 1 && _pathInfo.Style != PathType::Recon);
    // Must follow the tests above: a mask is the opposite of its button's final state, so exactly
    // one of the two is shown.
    SetShown(_btnRecallMask.get(), !ShownSelf(_btnRecall.get()));
    SetShown(_btnSpeedupMask.get(), !ShownSelf(_btnSpeedup.get()));
    SetShown(_btnInfoMask.get(), !ShownSelf(_btnInfo.get()));

    // Names come from the server: made harmless, they cannot close or open a colour of the label.
    const SlgPlayerInfo* source = _pathInfo.SourcePlayerInfo.get();
    const std::string name = source ? warroom::SafeName(source->name) : std::string();
    std::string alliance;
    if (source) {
        // A player without an alliance gets the localized placeholder, which needs no cleaning as
        // it is not a server name. Without player data both parts stay empty and the label ends in
        // "[]".
        alliance =
            source->unionName.empty() ? Localization::GetText("common_tip_null") : warroom::SafeName(source->unionName);
    }
    SetText(_txtPathName.get(),
            "<color=#E5C47E>" + name + "</color><color=#AEDBD5>" + text::Format("[{0}]", alliance) + "</color>");
    // Clears the time of an earlier march until the countdown writes its own.
    SetText(_txtTime.get(), std::string());
    _currentLifetime = static_cast<float>(SlgPathInfoManager::GetPathTime(_pathInfo));
    // Two countdowns would share `_currentLifetime` and make it fall by two each second, so the
    // earlier one is stopped first.
    if (currentCoroutine_) {
        StopRoutine(currentCoroutine_);
    }
    currentCoroutine_ = StartRoutine(Countdown());
}

eng::Routine UISlgPath::Countdown() {
    for (;;) {
        if (_currentLifetime <= 0) {
            // The handle is cleared before closing, so that if Dispose leads to OnUIDisable, it
            // does not try to stop the routine that is still executing.
            currentCoroutine_ = {};
            OnClose();
            co_return;
        }
        // The second is taken off before the text is written: a march with 90 seconds left first
        // shows 01:29. From 1 it shows 00:00, waits one more second and closes on the next pass.
        _currentLifetime -= 1;
        // Minutes run past 59: a march of 75 minutes shows 75:00.
        const auto minutes = static_cast<int32_t>(std::floor(_currentLifetime / 60.0F));
        const auto seconds = static_cast<int32_t>(std::floor(std::fmod(_currentLifetime, 60.0F)));
        SetText(_txtTime.get(), text::Format("{0:00}:{1:00}", minutes, seconds));
        co_await eng::WaitSeconds{1.0};
    }
}

void UISlgPath::Update() {
    if (_closed || !uicontext || uicontext->args.empty()) {
        return;
    }
    eng::SceneObject* node = _goMainNode.get();
    eng::SceneObject* carriage = _carriage.get();
    // Losing the carriage hides the node but does not close the pop-up; the countdown still runs
    // and closes it at its end.
    if (!carriage) {
        SetShown(node, false);
        return;
    }
    const eng::Vector3 at = carriage->transform().position();
    eng::Camera* cam = eng::Camera::main();
    if (cam) {
        // The camera moves to the carriage before the carriage is projected, so the screen point
        // matches the view of this frame and not the one before.
        cam->GameObject().transform().SetPosition({at.x, at.y, kCameraDepth});
    }
    if (node && cam) {
        // Canvases draw in screen pixels: the screen point is the node's world point on the canvas plane.
        const eng::Vector3 screen = cam->WorldToScreenPoint(at);
        const eng::Vector3 current = node->transform().position();
        const eng::Vector3 target{screen.x, screen.y, current.z};
        // The node is written only when x or y changed, which spares a transform update while the
        // carriage holds its place on the screen. Its z stays its own.
        if (target.x != current.x || target.y != current.y) {
            node->transform().SetPosition(target);
        }
    }
    // Brings the node back once a carriage is there. Without a camera it appears where it last
    // stood.
    SetShown(node, true);
}

void UISlgPath::OnClose() {
    // The mask, the end of the countdown and several buttons all lead here. The flag is set before
    // Dispose, so a second call, even one made during disposal, returns at once and the event
    // fires a single time.
    if (_closed) {
        return;
    }
    _closed = true;
    Dispose();
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
}

// Shared by speed-up and recall, which differ only in the item group. The march's id travels as a
// one-element vector inside the `any`, so the receiver has to cast to that vector type. The pop-up
// closes even when there is no UI manager to open the item dialog.
void UISlgPath::OpenPropUse(int32_t group) {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(kPropUse, std::make_shared<UIContex>(group, std::any(std::vector<int64_t>{_pathInfo.Id})), true);
    }
    OnClose();
}

void UISlgPath::OnBtnSpeedup() { OpenPropUse(kSpeedUpItems); }

void UISlgPath::OnBtnRecall() {
    if (_pathInfo.SourceTeam && _pathInfo.SourceTeam->size() > 1) {
        UIPopupMessage::Show(Localization::GetText("slg_map_text_74"), EMessageTipsStyle::IDLE);
    }
    // The confirmation may outlive the pop-up: its answer reaches it only while it still exists.
    eng::Ref<UISlgPath> self(this);
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_map_text_19"), [self] {
        // Existing is not enough: the countdown may have closed the pop-up while the question was
        // open, and a late yes must not open the item dialog for it.
        if (UISlgPath* popup = self.get(); popup && !popup->_closed) {
            popup->OpenPropUse(kRecallItems);
        }
    });
}

// Jumping to the start or the end closes the pop-up, because Update would otherwise pull the
// camera back to the carriage on its next run.
void UISlgPath::OnBtnStartPos() {
    SlgMapTileMgr::Instance()->JumpPos(_pathInfo.Start);
    OnClose();
}

void UISlgPath::OnBtnEndPos() {
    SlgMapTileMgr::Instance()->JumpPos(_pathInfo.End);
    OnClose();
}

// The pop-up stays open here, as the jump goes to the carriage that Update follows anyway.
void UISlgPath::OnBtnPos() { SlgMapTileMgr::Instance()->JumpCarriagePos(_pathInfo); }

void UISlgPath::OnBtnInfo() {
    if (CUIManager* ui = CUIManager::Current()) {
        // The team list receives `SourceTeam` itself as its only payload, and this pop-up stays
        // open beneath it. The button is shown only for a march with at least one team, so the
        // click does not test again.
        ui->OpenUI(kTeamList, std::make_shared<UIContex>(std::any(_pathInfo.SourceTeam)));
    }
}

}  // namespace wendle
