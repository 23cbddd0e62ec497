// The rally time choice.
#include "worldmap/ui/warroom/UISlgJiJieTime.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/CEventManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

/// The node of time entry `i`, from 0.
std::string TimeNode(size_t i) { return "goTimeNode" + std::to_string(i + 1); }

}  // namespace

// The picker's widgets, each named once: the close and rally buttons and each entry's node.
const BindTable<UISlgJiJieTime>& UISlgJiJieTime::Bindings() {
    // Built on the first call and kept for the rest of the run, so registration and later uses
    // share one table.
    static const BindTable<UISlgJiJieTime> table = [] {
        using U = UISlgJiJieTime;
        BindTable<U> t{Bind::OnClick("btnClose", &U::OnClickClose), Bind::OnClick("btnJiJie", &U::OnClickJiJie)};
        // The layout counts entry nodes from 1 and the code from 0: i = 0 binds "goTimeNode1" to
        // slot 0. The setter captures i by value because it runs after this loop has ended.
        for (size_t i = 0; i < kEntries; ++i) {
            t.push_back(
                widget_put::Put<U>(eng::WidgetRow{TimeNode(i), eng::WidgetKind::Go, {}},
                                   [i](U& owner, eng::SceneObject* object) { owner._goTimeNodeList[i] = object; }));
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: each entry's time button, which greys out while another time is chosen.
const LayoutHintTable& UISlgJiJieTime::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        for (size_t i = 0; i < kEntries; ++i) {
            const std::string node = TimeNode(i);
            t.push_back(HintFor(node));
            // TimeGray looks for GrayGraphics on this same button object; without that part
            // OnClickTime would have nothing to switch.
            t.push_back(eng::WidgetRow{node + "/btnTime", eng::WidgetKind::Btn, {}, {"GrayGraphics"}});
        }
        return t;
    }();
    return hints;
}

void UISlgJiJieTime::RegisterClass() {
    RegisterBoundWithHints<UISlgJiJieTime, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgJiJieTime::OnUIEnable() {
    CGameUI::OnUIEnable();
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    // The pointer form of any_cast gives null on another type instead of throwing, so the payload
    // must be stored as exactly this shared_ptr type. The second test catches a pointer of the
    // right type that is empty.
    const auto* request = std::any_cast<std::shared_ptr<SlgReqMarchData>>(&uicontext->customContex);
    if (!request || !*request) {
        eng::Logger::Write(eng::LogType::Error, "UISlgJiJieTime: the context is not a march request; nothing shown");
        return;
    }
    // The record is shared, not copied: what OnClickJiJie writes is seen by everyone who holds it.
    _reqMarchData = *request;
    SetInfo();
}

void UISlgJiJieTime::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgJiJieTime::SetInfo() {
    for (size_t i = 0; i < kEntries; ++i) {
        eng::SceneObject* node = _goTimeNodeList[i].get();
        eng::SceneObject* button = node ? node->FindChild("btnTime") : nullptr;
        if (auto* b = button ? button->GetComponent<eng::Button>() : nullptr) {
            // SetInfo runs at each opening with a request, so old listeners go first; otherwise
            // one click would run OnClickTime once per past opening.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this, i] { OnClickTime(static_cast<int32_t>(i)); });
        }
    }
    // Brings the greying and _index into step, and drops a choice left from an earlier opening.
    OnClickTime(0);
}

// Gives null for an index out of range, an unbound node, a missing button or a missing part, so
// callers need a single null check.
GrayGraphics* UISlgJiJieTime::TimeGray(size_t i) const {
    eng::SceneObject* node = i < kEntries ? _goTimeNodeList[i].get() : nullptr;
    eng::SceneObject* button = node ? node->FindChild("btnTime") : nullptr;
    return button ? button->GetComponent<GrayGraphics>() : nullptr;
}

void UISlgJiJieTime::OnClickTime(int32_t index) {
    // Keeps _index within 0 to 3, which lets OnClickJiJie index _timeList without a check of its
    // own.
    if (index < 0 || static_cast<size_t>(index) >= kEntries) {
        return;
    }
    // Greyed entries only look chosen-or-not: their buttons still answer, so any entry can be picked.
    for (size_t i = 0; i < kEntries; ++i) {
        if (GrayGraphics* gray = TimeGray(i)) {
            gray->SetGray(true);
        }
    }
    if (GrayGraphics* chosen = TimeGray(static_cast<size_t>(index))) {
        chosen->SetGray(false);
    }
    _index = index;
}

void UISlgJiJieTime::OnClickJiJie() {
    // Opened without a request there is nothing to start: the dialog stays as it is and sends nothing.
    if (!_reqMarchData) {
        return;
    }
    SlgReqMarchData& req = *_reqMarchData;
    // The target type picks the kind of march; for a type not listed here, marchType stays as the
    // opener set it.
    switch (req.targetType) {
        case 1:
            req.marchType = static_cast<int32_t>(PathType::Loot);
            break;
        case 3:
            req.marchType = static_cast<int32_t>(PathType::CityBattle);
            break;
        case 4:
            req.marchType = static_cast<int32_t>(PathType::Monster);
            break;
        default:
            break;
    }
    // Minutes become seconds: entry 2 is 30 minutes, stored as 1800.
    req.marchDelayTime = _timeList[static_cast<size_t>(_index)] * 60;
    const int64_t limit = SelfPlayerInfo::Instance()->GetPlayerInfo().GetBuildingAttribute(kRallySizeAttribute);
    // The maximum is one below the attribute, so 501 gives 500.
    req.soldierMaxNum = static_cast<int32_t>(limit - 1);
    if (CUIManager* ui = CUIManager::Current()) {
        // The march set-up gets the same shared record, already filled in, wrapped in std::any as
        // this dialog received it.
        ui->OpenUI(kGoOutTo, std::make_shared<UIContex>(std::any(_reqMarchData)), true);
    }
    Dispose();
}

void UISlgJiJieTime::OnClickClose() { Dispose(); }

}  // namespace wendle
