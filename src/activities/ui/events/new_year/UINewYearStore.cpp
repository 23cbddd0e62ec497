// The new-year store: its registration, its two store activities and its page set-up.
#include "activities/ui/events/new_year/UINewYearStore.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/new_year/NewYearHosts.h"
#include "app/ports/CommonStorePort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/CommonStoreRows.h"

namespace wendle {
namespace {

std::optional<JCActivityData> FirstOf(int32_t activity) {
    const JCActivityData* c = ActivityMgr::Instance()->GetConfigFromType(activity);
    return c ? std::optional<JCActivityData>(*c) : std::nullopt;
}

}  // namespace

void UINewYearStore::RegisterClass() {
    // The store is the event store page, laid out as its other hosts lay it out.
    std::vector<eng::WidgetRow> rows = store_rows::CommonStorePage("UICommonStore");
    rows.push_back({"btnClose", eng::WidgetKind::Btn, {}});
    DialogRegistry::Register<UINewYearStore, CGameUI>(kResKey, true, std::move(rows));
}

void UINewYearStore::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _store = link->Get("UICommonStore");
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UINewYearStore::OnUIEnable() {
    if (InitConfig()) {
        InitUI();
    }
}

bool UINewYearStore::InitConfig() {
    _config1 = FirstOf(kStore1);
    _config2 = FirstOf(kStore2);
    if (!_config1 || !_config2) {
        Close();
        return false;
    }
    return true;
}

void UINewYearStore::InitUI() {
    if (CommonStorePage* page = new_year_hosts::PageOn<CommonStorePage>(_store.get())) {
        page->SetConfig(&*_config1, &*_config2);
    }
}

}  // namespace wendle
