// A feature guide's shown record on the device and its announcement.
#include "guide/GuideSysData.h"

#include <charconv>
#include <utility>

#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/GuideSysMgr.h"
#include "ui/common/Util.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The whole text as a decimal int64; 0 when it is not one, so an unreadable record counts as never shown.
int64_t ParseStored(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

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
    const int64_t stored = ParseStored(Util::GetLocalPrefsData(PrefsKey()));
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
    if (IsShowed() && !ignore) {
        return;
    }
    _sendState = state;
    CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerEvent(_cfg.id, _cfg.guide_id));
}

}  // namespace wendle
