// The hospital dialog: its layout, links, handlers and refresh order.
#include "worldmap/ui/defense/UISlgInjured.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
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
#include "worldmap/ui/defense/UISlgInjuredFunc.h"
#include "worldmap/ui/defense/UISlgInjuredItem.h"
#include "worldmap/ui/defense/UISlgInjuredModel.h"

namespace wendle {

void UISlgInjured::RegisterClass() {
    using K = eng::WidgetKind;
    const std::string row = "goSoldierList/goContent/goSoldierItem/";
    std::vector<eng::WidgetSpec> widgets{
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
        {"goCureCancel", K::Go, {}},
    };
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
    _dismiss = link->Get("goDismiss");
    _cancelTip = link->Get("goCureCancel");
    _title.SetModel(_model.get());
    _soldierList.SetModel(_model.get());
    if (_dismiss) {
        _dismiss->SetActive(false);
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

void UISlgInjured::onClickClose_() { Dispose(); }

}  // namespace wendle
