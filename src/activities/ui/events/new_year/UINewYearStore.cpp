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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/CommonStoreRows.h"

namespace wendle {
namespace {

constexpr const char* kStore = "UICommonStore";  ///< the store page

std::optional<JCActivityData> FirstOf(int32_t activity) {
    const JCActivityData* c = ActivityMgr::Instance()->GetConfigFromType(activity);
    return c ? std::optional<JCActivityData>(*c) : std::nullopt;
}

}  // namespace

// The store is the event store page and the close button.
const BindTable<UINewYearStore>& UINewYearStore::Bindings() {
    using U = UINewYearStore;
    static const BindTable<U> table{
        Bind::Widget(eng::WidgetRow{kStore, eng::WidgetKind::Registered, "UICommonStore"}, &U::_store),
        Bind::OnClick("btnClose", &U::OnClickClose),
    };
    return table;
}

// How the store page is laid out: as its other hosts lay it out.
const LayoutHintTable& UINewYearStore::LayoutHints() {
    static const LayoutHintTable hints = store_rows::CommonStorePageHints(kStore);
    return hints;
}

void UINewYearStore::RegisterClass() {
    RegisterBoundWithHints<UINewYearStore, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
