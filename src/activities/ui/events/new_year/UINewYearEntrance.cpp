// The new-year hub: its widgets, its tiles, its timer and its overlay.
#include "activities/ui/events/new_year/UINewYearEntrance.h"

#include <algorithm>
#include <string>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/new_year/UINewYearEntranceItem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr int kTiles = 8;  // tiles of the built-in layout

}  // namespace

std::vector<eng::WidgetRow> UINewYearEntrance::Widgets() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    std::vector<eng::WidgetRow> w = {{"btnClose", K::Btn, {}}, {"goLayout", K::Go, {}}};
    for (int i = 0; i < kTiles; ++i) {
        const std::string tile = "goLayout/Tile" + std::to_string(i);
        eng::WidgetRow row{tile, K::Registered, "UINewYearEntranceItem"};
        row.values = {{"_txtName", V::String(tile + "/txtTileName")},
                      {"_txtState", V::String(tile + "/txtState")},
                      {"_imgLock", V::String(tile + "/imgLock")},
                      {"_btnItem", V::String(tile + "/btnItem")},
                      {"_btnReward", V::String(tile + "/btnReward")}};
        w.push_back(std::move(row));
        w.push_back({tile + "/btnItem", K::Btn, {}});
        w.push_back({tile + "/txtTileName", K::Txt, {}});
        w.push_back({tile + "/txtState", K::Txt, {}});
        w.push_back({tile + "/imgLock", K::Img, {}});
        w.push_back({tile + "/btnReward", K::Btn, {}});
        w.push_back({tile + "/RedDot", K::Registered, "RedDotCom"});
    }
    for (const eng::WidgetRow& part : std::vector<eng::WidgetRow>{
             {"btnTrans", K::Btn, {}},
             {"btnTrans/rectContent", K::Go, {}},
             {"btnTrans/rectContent/imgIcon", K::Img, {}},
             {"btnTrans/rectContent/txtName", K::Txt, {}},
             {"btnTrans/rectContent/txtData", K::Txt, {}},
             {"btnTrans/rectContent/txtDesc", K::Txt, {}},
             {"btnTrans/rectContent/btnGo", K::Btn, {}},
         }) {
        w.push_back(part);
    }
    return w;
}

void UINewYearEntrance::RegisterClass() {
    DialogRegistry::Register<UINewYearEntrance, CGameUI>(kResKey, true, Widgets());
}

void UINewYearEntrance::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goLayout = link->Get("goLayout");
    _btnTrans = link->Get("btnTrans");
    _rectContent = link->Get("rectContent");
    _btnGo = link->Get<eng::Button>("btnGo");
    _imgIcon = link->Get<eng::Image>("imgIcon");
    _txtName = link->Get<eng::Text>("txtName");
    _txtDesc = link->Get<eng::Text>("txtDesc");
    _txtData = link->Get<eng::Text>("txtData");
    if (eng::SceneObject* trans = _btnTrans.get()) {
        trans->SetActive(false);  // the overlay waits for a tap on a tile
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnGo", UILink::ClickHandler(this, &UINewYearEntrance::OnClickGo));
    link->AddClickEvent("btnTrans", UILink::ClickHandler(this, &UINewYearEntrance::OnClickTrans));
}

void UINewYearEntrance::OnUIEnable() {
    if (!subscribed_) {
        subscribed_ = true;
        CEventManager::RegEventHandler<CEvent::BoxRewardsSuccess>(
            this, [this](const EventSender&, const CEvent::BoxRewardsSuccess&) { OnBoxRewardsSuccess(); });
    }
    InitConfig();
    if (_configs.empty()) {
        return;
    }
    InitUI();
    EventTimer::Start(*this, &UINewYearEntrance::OnTimer);
}

void UINewYearEntrance::OnUIDisable() { EventTimer::Stop(*this, &UINewYearEntrance::OnTimer); }

void UINewYearEntrance::Dispose(bool disposing) {
    CEventManager::UnregEventHandler(this);
    CGameUI::Dispose(disposing);
}

void UINewYearEntrance::InitConfig() {
    _configs.clear();
    for (const JCActivityData* c : ActivityMgr::Instance()->GetConfigsFromType(kSeasonActivity)) {
        if (c) {
            _configs.push_back(*c);
        }
    }
    if (_configs.empty()) {
        Close();
        return;
    }
    std::stable_sort(_configs.begin(), _configs.end(),
                     [](const JCActivityData& a, const JCActivityData& b) { return a.Oder() < b.Oder(); });
}

void UINewYearEntrance::InitUI() {
    eng::SceneObject* layout = _goLayout.get();
    if (!layout) {
        return;
    }
    for (size_t i = 0; i < layout->transform().ChildCount(); ++i) {
        eng::SceneObject& child = layout->transform().GetChild(i)->GameObject();
        auto* tile = child.GetComponent<UINewYearEntranceItem>();
        if (!tile) {
            continue;
        }
        if (i < _configs.size()) {
            child.SetActive(true);
            tile->SetConfig(&_configs[i]);
            tile->SetCallback([this](const JCActivityData& c) { ShowTrans(c); });
        } else {
            child.SetActive(false);
        }
    }
}

void UINewYearEntrance::OnTimer() {
    eng::SceneObject* layout = _goLayout.get();
    if (!layout) {
        return;
    }
    for (size_t i = 0; i < layout->transform().ChildCount() && i < _configs.size(); ++i) {
        if (auto* tile = layout->transform().GetChild(i)->GameObject().GetComponent<UINewYearEntranceItem>()) {
            tile->CheckOpen();
        }
    }
}

void UINewYearEntrance::ShowTrans(const JCActivityData& config) {
    _clickingConfig = config;
    if (eng::SceneObject* trans = _btnTrans.get()) {
        trans->SetActive(true);
    }
    UINewYearEntranceItem::LoadArt(_imgIcon.get(), config.ActivityType());
    if (eng::Text* t = _txtName.get()) {
        t->SetText(config.ActName());
    }
    const DateTime start = Utility::UtcToDateTime(config.startTime, true);
    if (eng::Text* t = _txtData.get()) {
        t->SetText(Localization::GetText("spring_activity_time01", start.Year(), start.Month(), start.Day()));
    }
    if (eng::Text* t = _txtDesc.get()) {
        t->SetText(Localization::GetText("newyear_text_" + std::to_string(config.ActivityType())));
    }
    if (eng::Button* go = _btnGo.get()) {
        go->SetInteractable(!ActivityMgr::Instance()->IsPreShowTime(config.id));
    }
    if (eng::SceneObject* content = _rectContent.get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content->GetComponent<eng::RectTransform>());
    }
    if (eng::Button* go = _btnGo.get()) {
        go->GameObject().SetActive(config.Index() == 0);
    }
}

void UINewYearEntrance::OnClickGo() {
    OnClickTrans();
    if (_clickingConfig) {
        ActivityEventManager::Instance()->Dispatch(_clickingConfig->ActivityType());
    }
}

void UINewYearEntrance::OnClickTrans() {
    if (eng::SceneObject* trans = _btnTrans.get()) {
        trans->SetActive(false);
    }
}

}  // namespace wendle
