// A feature guide's shown record on the device and its announcement.
#include "guide/GuideSysData.h"

#include <utility>

#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/GuideSysMgr.h"
#include "ui/common/Util.h"
#include "util/time/UtilityTime.h"

namespace wendle {

// Derives from a time stored on the device whether a guide counts as shown, and fires an event
// when its trigger changes state. The trigger calls back through a captured `this`, so the object
// must stay at its address. GuideSysMgr::PlayerID must be set before construction, because the
// stored key contains it.
GuideSysData::GuideSysData(JCGuideData row) : _cfg(std::move(row)) {
    if (_guideTypeData || IsShowed()) {
        return;
    }
    GuideDataParam data{_cfg.param, [this](bool ignore) { SendTriggerGuiderEvent(ignore); }};
    _guideTypeData = GuideSysTypeData::Create(_cfg.type, std::move(data));
    if (_guideTypeData) {
        _guideTypeData->Initialize();
    }
}

GuideSysData::~GuideSysData() = default;

std::string GuideSysData::PrefsKey() const {
    return std::to_string(GuideSysMgr::PlayerID) + "_guide_" + std::to_string(_cfg.id);
}

bool GuideSysData::IsShowed() const {
    // An unreadable record reads as 0: never shown.
    const auto stored = Util::GetLocalPrefsNumber<int64_t>(PrefsKey());
    if (stored >= 1 && _cfg.loop == 0) {
        return true;
    }
    return Utility::IsSameDay(stored, true);
}

void GuideSysData::SetShowed() { Util::SetLocalPrefsData(PrefsKey(), std::to_string(Utility::GetServerTime())); }

bool GuideSysData::CheckTrigger() { return _guideTypeData && _guideTypeData->CheckTrigger(); }

void GuideSysData::SendTriggerGuiderEvent(bool ignore) {
    const bool state = CheckTrigger();
    if (state == _sendState && !ignore) {
        return;
    }
    // Leaves _sendState alone, so a change held back here is still pending once the shown mark
    // lapses.
    if (IsShowed() && !ignore) {
        return;
    }
    // Stored before firing, so a handler that calls back in sees the new state. A fall to false is
    // announced too.
    _sendState = state;
    CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerEvent(_cfg.id, _cfg.guide_id));
}

}  // namespace wendle
