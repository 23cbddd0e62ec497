// What the newbie protection dialog and page share.
#include "activities/ui/newbie/NewbieProtectionCore.h"

#include <algorithm>
#include <limits>

#include "activities/ActivityMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {

// The core's one widget: the time left.
const BindTable<NewbieProtectionCore>& NewbieProtectionCore::Bindings() {
    static const BindTable<NewbieProtectionCore> table{Bind::Text("txtTimer", &NewbieProtectionCore::_txtTimer)};
    return table;
}

std::vector<eng::WidgetRow> NewbieProtectionCore::Widgets() { return WidgetRows(Bindings()); }

void NewbieProtectionCore::Bind(UILink* link) {
    if (link) {
        BindWidgets(Bindings(), *this, *link);
    }
}

void NewbieProtectionCore::InitConfig() {
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(kActivityType);
    _config = config ? std::optional<JCActivityData>(*config) : std::nullopt;
}

int32_t NewbieProtectionCore::SecondsLeft() const {
    if (!_config) {
        return 0;
    }
    // In 64 bits: a start and a duration from the server may sum past what an `int` holds.
    const int64_t left = _config->startTime + int64_t{60} * _config->durationTime - Utility::GetServerTime();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

void NewbieProtectionCore::OnCheckUI() {
    if (!_config) {
        eng::Logger::Write(eng::LogType::Warning, "newbie protection: no config of its activity; the time shows 0");
    }
    if (eng::Text* timer = _txtTimer.get()) {
        timer->SetText(Utility::ToDayHourMin(SecondsLeft()));
    }
}

}  // namespace wendle
