// The feature tab of the activity center: its layout fields, its function and its countdown.
#include "activities/ui/center/UIActItemTab.h"

#include <algorithm>
#include <limits>

#include "activities/ActivityMgr.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "guide/FunctionMgr.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIActItemTab;
    table.Register<T>("UIActItemTab", {ComponentRef<T, eng::Text>(
                                           "txtTime", "Text", [](const T& t) { return t.txtTime.get(); },
                                           [](T& t, eng::Text* x) { t.txtTime = x; }),
                                       ComponentRef<T, eng::Text>(
                                           "txtName", "Text", [](const T& t) { return t.txtName.get(); },
                                           [](T& t, eng::Text* x) { t.txtName = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The seconds an `int` formatter takes, saturated.
int32_t Saturated(int64_t seconds) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void UIActItemTab::SetFun(int32_t funId) {
    _funId = funId;
    const bool payEvent = IsPayEvent(funId);
    if (eng::Text* time = txtTime.get()) {
        time->GameObject().SetActive(payEvent);
    }
    countdown_.Stop();
    if (!payEvent) {
        return;
    }
    _actEndTime = 0;
    if (JCFunctionData* row = FunctionMgr::Instance()->GetFunctionCfg(funId)) {
        if (const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(row->ActivityID())) {
            _actEndTime = config->EndTime();
        }
    }
    // An end already past starts nothing: a config kept open by its display tail would otherwise end at its first
    // tick on every rebuild, and the tabs would rebuild once a second for as long as the tail lasts.
    if (_actEndTime != 0 && _actEndTime > Utility::GetServerTime()) {
        countdown_.Start([this] { OnTick(); });
    }
}

void UIActItemTab::OnTick() {
    const int64_t remaining = _actEndTime - Utility::GetServerTime();
    if (remaining > 0) {
        if (eng::Text* time = txtTime.get()) {
            time->SetText(Utility::ToDHM(Saturated(remaining)));
        }
        return;
    }
    countdown_.Stop();
    CEventManager::FireEvent(EventSender(this), CEvent::ActEndEvent());
}

void UIActItemTab::OnDisable() { countdown_.Stop(); }

}  // namespace wendle
