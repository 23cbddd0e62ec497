// The hospital dialog: its layout, links, handlers and refresh order.
#include "worldmap/ui/defense/UISlgInjured.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/HomeBaseEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/ui/defense/UICureCancelTip.h"
#include "worldmap/ui/defense/UISlgInjuredDismiss.h"
#include "worldmap/ui/defense/UISlgInjuredFunc.h"
#include "worldmap/ui/defense/UISlgInjuredItem.h"
#include "worldmap/ui/defense/UISlgInjuredModel.h"

namespace wendle {

void UISlgInjured::RegisterClass() {
    using K = eng::WidgetKind;
    const std::string row = "goSoldierList/goContent/goSoldierItem/";
    const std::string dismissRow = "goDismiss/goDismissChoose/goDismissItem/";
    std::vector<eng::WidgetRow> widgets{
        {"btnClose", K::Btn, {}},
        {"goTitle", K::Go, {}},
        {"goTitle/txtTitle", K::Txt, {}},
        {"goTitle/txtInjuredCnt", K::Txt, {}},
        {"goTitle/txtInjuredTip", K::Txt, {}},
        {"goTitle/btnTip", K::Btn, {}},
        {"goSoldierList", K::Go, {}},
        {"goSoldierList/goEmptyTip", K::Go, {}},
        {"goSoldierList/goContent", K::Go, {}},
        {.name = "goSoldierList/goContent/goSoldierItem", .kind = K::Go, .type = {}, .inactive = true},
        {row + "imgLeft", K::Img, {}},
        {row + "imgRight", K::Img, {}},
        {row + "imgIcon", K::Img, {}},
        {row + "imgType", K::Img, {}},
        {row + "txtName", K::Txt, {}},
        {row + "txtLevel", K::Txt, {}},
        {row + "txtNumber", K::Txt, {}},
        {row + "btnSub", K::Btn, {}},
        {row + "btnAdd", K::Btn, {}},
        {row + "slider", K::Slider, {}},
        {row + "btnCancel", K::Btn, {}},
        {"goFunction", K::Go, {}},
        {"goFunction/goRes", K::Go, {}},
        {"goFunction/goRes/txtR1", K::Txt, {}},
        {"goFunction/goRes/txtR2", K::Txt, {}},
        {"goFunction/goRes/txtR5", K::Txt, {}},
        {"goFunction/goRes/txtR6", K::Txt, {}},
        {"goFunction/btnQuickSelect", K::Btn, {}},
        {"goFunction/btnCancelCure", K::Btn, {}},
        {"goFunction/btnCure", K::Btn, {}},
        {"goFunction/btnCureSpeed", K::Btn, {}},
        {"goFunction/btnCompleteCure", K::Btn, {}},
        {"goFunction/btnAcc", K::Btn, {}},
        {"goFunction/goSlider", K::Go, {}},
        {"goFunction/goSlider/sliderCure", K::Slider, {}},
        {"goFunction/goSlider/txtSliderTime", K::Txt, {}},
        {"goFunction/txtQuickCureMoneyCnt", K::Txt, {}},
        {"goFunction/txtCureTime", K::Txt, {}},
        {"goDismiss", K::Go, {}},
        {"goDismiss/goDismissChoose", K::Go, {}},
        {"goDismiss/goDismissChoose/btnDismiss", K::Btn, {}},
        {"goDismiss/goDismissChoose/btnDismissClose", K::Btn, {}},
        {"goDismiss/goDismissChoose/goDismissItem", K::Go, {}},
        {"goDismiss/goDismissConfirm", K::Go, {}},
        {"goDismiss/goDismissConfirm/txtConfirm", K::Txt, {}},
        {"goDismiss/goDismissConfirm/btnDismissCancel", K::Btn, {}},
        {"goDismiss/goDismissConfirm/btnDismissConfirm", K::Btn, {}},
        {"goCureCancel", K::Go, {}},
        {"goCureCancel/btnTipCancel", K::Btn, {}},
        {"goCureCancel/btnTipConfirm", K::Btn, {}},
        {"goCureCancel/btnTipClose", K::Btn, {}},
    };
    // The dismiss row's widgets carry the hospital row's names: each row finds them below its own node.
    for (const char* name : {"txtName", "txtNumber", "txtLevel"}) {
        widgets.push_back({dismissRow + name, K::Txt, {}});
    }
    for (const char* name : {"btnSub", "btnAdd", "btnCancel"}) {
        widgets.push_back({dismissRow + name, K::Btn, {}});
    }
    for (const char* name : {"imgLeft", "imgRight", "imgIcon", "imgType"}) {
        widgets.push_back({dismissRow + name, K::Img, {}});
    }
    widgets.push_back({dismissRow + "slider", K::Slider, {}});
    DialogRegistry::Register<UISlgInjured, CGameUI>(kResKey, true, std::move(widgets));
}

void UISlgInjured::Awake() {
    CGameUI::Awake();
    eng::SceneObject& self = GameObject();
    _model = self.GetComponent<UISlgInjuredModel>();
    if (!_model) {
        _model = self.AddComponent<UISlgInjuredModel>();
    }
    auto* link = self.GetComponent<UILink>();
    if (!link) {
        return;
    }
    _title._txtTitle = link->Get<eng::Text>("txtTitle");
    _title._txtInjuredCnt = link->Get<eng::Text>("txtInjuredCnt");
    _title._txtInjuredTip = link->Get<eng::Text>("txtInjuredTip");
    _title._btnTip = link->Get<eng::Button>("btnTip");
    _soldierList._goSoldierItem = link->Get("goSoldierItem");
    _soldierList._content = link->Get("goContent");
    _soldierList._emptyTip = link->Get("goEmptyTip");
    if (eng::SceneObject* fn = link->Get("goFunction")) {
        UISlgInjuredFunc* f = fn->GetComponent<UISlgInjuredFunc>();
        _function = f ? f : fn->AddComponent<UISlgInjuredFunc>();
        f = _function.get();
        f->_goRes = link->Get("goRes");
        f->_txtR1 = link->Get<eng::Text>("txtR1");
        f->_txtR2 = link->Get<eng::Text>("txtR2");
        f->_txtR5 = link->Get<eng::Text>("txtR5");
        f->_txtR6 = link->Get<eng::Text>("txtR6");
        f->_btnQuickSelect = link->Get<eng::Button>("btnQuickSelect");
        f->_btnCancelCure = link->Get<eng::Button>("btnCancelCure");
        f->_btnCure = link->Get<eng::Button>("btnCure");
        f->_btnCureSpeed = link->Get<eng::Button>("btnCureSpeed");
        f->_btnCompleteCure = link->Get<eng::Button>("btnCompleteCure");
        f->_btnAcc = link->Get<eng::Button>("btnAcc");
        f->_goSlider = link->Get("goSlider");
        f->_slider = link->Get<eng::Slider>("sliderCure");
        f->_sliderTime = link->Get<eng::Text>("txtSliderTime");
        f->_txtQuickCureMoneyCnt = link->Get<eng::Text>("txtQuickCureMoneyCnt");
        f->_txtCureTime = link->Get<eng::Text>("txtCureTime");
        f->Bind();
        f->SetModel(_model.get());
    }
    if (eng::SceneObject* panel = link->Get("goDismiss")) {
        UISlgInjuredDismiss* d = panel->GetComponent<UISlgInjuredDismiss>();
        _dismiss = d ? d : panel->AddComponent<UISlgInjuredDismiss>();
        _dismiss->Bind();
    }
    if (eng::SceneObject* tip = link->Get("goCureCancel")) {
        UICureCancelTip* t = tip->GetComponent<UICureCancelTip>();
        _cancelTip = t ? t : tip->AddComponent<UICureCancelTip>();
        _cancelTip->Bind();
    }
    _title.SetModel(_model.get());
    _soldierList.SetModel(_model.get());
    if (_dismiss) {
        _dismiss->GameObject().SetActive(false);
    }
    if (_title._btnTip) {
        _title._btnTip->onClick.AddListener(eng::Delegate<void()>([this] { _title.OnTipClick(); }));
    }
    link->AddClickEvent("btnClose", [this] { onClickClose_(); });
}

void UISlgInjured::OnUIEnable() {
    CGameUI::OnUIEnable();
    std::shared_ptr<BuildingData> building;
    if (uicontext && uicontext->customContex.has_value()) {
        if (const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex)) {
            building = *b;
        }
    }
    if (!building || !_model) {
        return;  // without the hospital's data the dialog stays empty
    }
    _model->SetBuildingData(building);
    _model->RegisterEvents();
    std::erase_if(_model->cureDataChange, [this](const auto& h) { return h.first == this; });
    _model->cureDataChange.emplace_back(this, [] {});  // the dialog itself redraws nothing on a selection change
    registered_ = true;
    CEventManager::RegEventHandler<CEvent::BuildingChange>(
        this, [this](const EventSender&, const CEvent::BuildingChange& e) { OnBuildingChange(e.data); });
    CEventManager::RegEventHandler<CEvent::SlgUnitChange>(
        this, [this](const EventSender&, const CEvent::SlgUnitChange&) { Refresh(); });
    CEventManager::RegEventHandler<CEvent::PreDismiss>(
        this, [this](const EventSender&, const CEvent::PreDismiss& e) { OnPreDismiss(e.InjuredData); });
    CEventManager::RegEventHandler<CEvent::ReqDismiss>(
        this, [this](const EventSender&, const CEvent::ReqDismiss& e) { OnReqDismiss(e.type, e.number); });
    CEventManager::RegEventHandler<CEvent::OpenCureCancelTip>(
        this, [this](const EventSender&, const CEvent::OpenCureCancelTip&) { OnOpenCureCancelTip(); });
    Initialize();
}

void UISlgInjured::OnUIDisable() {
    if (_model) {
        std::erase_if(_model->cureDataChange, [this](const auto& h) { return h.first == this; });
    }
    CEventManager::UnregEventHandler(this);
    registered_ = false;
}

void UISlgInjured::Initialize() {
    _model->UpdateInjuredList();
    _title.Initialize();
    _soldierList.Initialize();
    if (_function) {
        _function->Initialize();
    }
}

void UISlgInjured::Refresh() {
    _model->UpdateInjuredList();
    _title.SetInjuredCnt();
    _soldierList.RefreshList();
    if (_function) {
        _function->SetContent();
    }
}

void UISlgInjured::OnBuildingChange(const std::shared_ptr<BuildingData>& building) {
    const auto& own = _model ? _model->GetBuildingData() : nullptr;
    if (building && own && building->BuildingId() == own->BuildingId()) {
        Refresh();
    }
}

void UISlgInjured::OnPreDismiss(const std::shared_ptr<SlgInjuredData>& data) {
    if (_dismiss) {
        _dismiss->GameObject().SetActive(true);
        _dismiss->SetDismissData(data);
    }
}

void UISlgInjured::OnReqDismiss(int32_t type, int32_t number) {
    const auto& building = _model ? _model->GetBuildingData() : nullptr;
    if (building) {
        SlgUnitMgr::Instance()->ReqSoldierDismiss(building->BuildingId(), {{type, number, 0}});
    }
    if (_dismiss) {
        _dismiss->GameObject().SetActive(false);
    }
}

void UISlgInjured::OnOpenCureCancelTip() {
    if (_cancelTip) {
        _cancelTip->GameObject().SetActive(true);
    }
}

void UISlgInjured::onClickClose_() { Dispose(); }

}  // namespace wendle
