// The scouting confirmation.
#include "worldmap/ui/warroom/UISlgDetective.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {

// The dialog's widgets, each named once: the close, scout and report buttons, the target's position and name, the
// cost with its icon, the march time, the war zone and the last scouting time.
const BindTable<UISlgDetective>& UISlgDetective::Bindings() {
    // Asks the player to confirm a scouting march and offers the latest report on the same target.
    // Opening runs SetInfo, which takes the target and the send action from the dialog context,
    // fills the texts and looks up the last scout. That lookup leaves its report index in a field,
    // which the report button later uses for its jump. Both buttons do their work first and
    // dispose the dialog last.
    static const BindTable<UISlgDetective> table = [] {
        using U = UISlgDetective;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClose),
            Bind::Button("btnDetective", &U::_btnDetective, &U::OnBtnDetective),
            Bind::Button("btnBaoGao", &U::_btnBaoGao, &U::OnBtnBaoGao),
            Bind::Text("txtPos", &U::_txtPos),
            Bind::Image("imgCostIcon", &U::_imgCostIcon),
            Bind::Text("txtName", &U::_txtName),
            Bind::Text("txtCostNum", &U::_txtCostNum),
            Bind::Text("txtTime", &U::_txtTime),
            Bind::Text("txtZhanQu", &U::_txtZhanQu),
            Bind::Text("txtLastTime", &U::_txtLastTime),
        };
    }();
    return table;
}

void UISlgDetective::RegisterClass() {
    DialogRegistry::RegisterBound<UISlgDetective, CGameUI>(kResKey, true, Bindings());
}

void UISlgDetective::OnUIEnable() {
    CGameUI::OnUIEnable();
    SetInfo();
}

void UISlgDetective::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgDetective::SetInfo() {
    hasInfo_ = false;
    // Forgets the action of an earlier opening, so that the scout button cannot send a march to
    // the previous target.
    _action = nullptr;
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    // The target is accepted by value or through a shared pointer. A null pointer is treated like
    // a wrong type: it is logged and nothing is filled.
    if (const auto* info = std::any_cast<DetectiveInfo>(&uicontext->customContex)) {
        _detectiveInfo = *info;
    } else if (const auto* shared = std::any_cast<std::shared_ptr<DetectiveInfo>>(&uicontext->customContex);
               shared && *shared) {
        _detectiveInfo = **shared;
    } else {
        eng::Logger::Write(eng::LogType::Error, "UISlgDetective: the context is not a scouting target; nothing shown");
        return;
    }
    hasInfo_ = true;
    if (!uicontext->args.empty()) {
        if (const auto* action = std::any_cast<std::function<void()>>(&uicontext->args[0])) {
            _action = *action;
        }
    }
    // A target without an end position falls back to a default vector, which is then used for both
    // the position text and the distance.
    const eng::Vector2Int end =
        _detectiveInfo.endPos ? eng::Vector2Int{_detectiveInfo.endPos->x, _detectiveInfo.endPos->y} : eng::Vector2Int{};
    if (_txtPos) {
        _txtPos->SetText(text::Format("({0},{1})", end.x, end.y));
    }
    if (_txtName) {
        // Both names come from the server: made unable to open a tag before they go between the colour tags.
        _txtName->SetText("<color=#d0fcff>" + warroom::SafeName(_detectiveInfo.uionName) + "</color><color=#e7e373>" +
                          warroom::SafeName(_detectiveInfo.name) + "</color>");
    }
    if (_txtTime) {
        // The travel time follows from the distance to the target, which the buff manager turns
        // into a march time for scouts.
        const float distance = SlgMapTileMgr::Instance()->GetTargetDistance(end);
        _txtTime->SetText(Utility::GetTimeString(SlgBuffMgr::Instance()->ActualMarchDetecTime(distance)));
    }
    // Reset before the lookup, because -1 is the value by which the report button recognises that
    // there is no report.
    _baoGaoIndex = -1;
    const int64_t last = SlgBattleLogMgr::Instance()->GetLastScoutTime(_detectiveInfo.id, _baoGaoIndex);
    const int64_t ago = Utility::GetServerTime() - last;
    // A last time of 0 means no known scout. With the last scout at 10000, server time 10125 gives
    // 125 seconds and counts as recent, while 10601 gives 601 and falls outside the window. An age
    // below 1 does not count either.
    const bool recent = last > 0 && ago >= 1 && ago <= kLastScoutWindow;
    if (recent && _txtLastTime) {
        _txtLastTime->SetText(Localization::GetText("slg_map_text_79") + ":" +
                              Utility::GetTimeString(static_cast<int32_t>(ago)));
    }
    warroom::SetShown(_btnBaoGao.get(), recent);
}

void UISlgDetective::OnBtnDetective() {
    // The opener may have passed no action; calling an empty std::function would throw, so the
    // dialog then just closes.
    if (_action) {
        _action();
    }
    Dispose();
}

void UISlgDetective::OnBtnBaoGao() {
    if (_baoGaoIndex == -1) {
        return;
    }
    // The index travels as the jump's argument, so the report list can open at that report. The
    // event names this dialog as its sender, which is why disposing comes last.
    FunctionMgr::Instance()->JumpFunc(kReportFunc, std::vector<std::any>{std::any(_baoGaoIndex)});
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
    Dispose();
}

void UISlgDetective::OnClose() { Dispose(); }

}  // namespace wendle
