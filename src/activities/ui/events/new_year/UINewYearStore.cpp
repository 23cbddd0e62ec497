// The new-year store: its registration, its two store activities and its page set-up.
#include "activities/ui/events/new_year/UINewYearStore.h"

#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/new_year/NewYearHosts.h"
#include "app/ports/CommonStorePort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

std::optional<JCActivityData> FirstOf(int32_t activity) {
    const JCActivityData* c = ActivityMgr::Instance()->GetConfigFromType(activity);
    return c ? std::optional<JCActivityData>(*c) : std::nullopt;
}

}  // namespace

void UINewYearStore::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // The goods are a list of whole rows: the page's filler fills a scroll view with a list's room, one row after
    // another, from a hidden row; the page's tabs and titles take cells of their own.
    const std::string page = "UICommonStore";
    eng::WidgetRow store{page, K::Registered, "UICommonStore"};
    store.values = {{"_svfScrollView", V::String(page + "/_svfScrollView")},
                    {"_storeItem", V::String(page + "/_storeItem")},
                    {"_btnStore1", V::String(page + "/_btnStore1")},
                    {"_txtStore1", V::String(page + "/_txtStore1")},
                    {"_btnStore2", V::String(page + "/_btnStore2")},
                    {"_txtStore2", V::String(page + "/_txtStore2")},
                    {"_txtTip", V::String(page + "/_txtTip")}};
    eng::WidgetRow list{page + "/_svfScrollView", K::Registered, "ScrollViewFiller"};
    list.values = {{"ScrollView", V::String(page + "/_svfScrollView/svView")},
                   {"CellSize", V::Number(130)},
                   {"CellSpace", V::Number(10)}};
    eng::WidgetRow row{page + "/_storeItem", K::Registered, "UICommonStoreItem"};
    row.inactive = true;
    DialogRegistry::Register<UINewYearStore, CGameUI>(kResKey, true,
                                                      {std::move(store),
                                                       {page + "/_btnStore1", K::Btn, {}},
                                                       {page + "/_txtStore1", K::Txt, {}},
                                                       {page + "/_btnStore2", K::Btn, {}},
                                                       {page + "/_txtStore2", K::Txt, {}},
                                                       {page + "/_txtTip", K::Txt, {}},
                                                       std::move(list),
                                                       {page + "/_svfScrollView/svView", K::Svf, {}},
                                                       std::move(row),
                                                       {"btnClose", K::Btn, {}}});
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
