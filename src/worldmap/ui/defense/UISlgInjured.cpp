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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/defense/UICureCancelTip.h"
#include "worldmap/ui/defense/UISlgInjuredDismiss.h"
#include "worldmap/ui/defense/UISlgInjuredFunc.h"
#include "worldmap/ui/defense/UISlgInjuredItem.h"
#include "worldmap/ui/defense/UISlgInjuredModel.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {

namespace {

// Runs the hospital dialog as a hub between one shared model and its parts: title, soldier list,
// cure panel, dismiss panel and cure-cancel tip. Bindings puts the widgets into place, and Awake
// then hands the model to the first three parts. OnUIEnable takes the hospital from the dialog's
// context, registers the event handlers and draws the dialog. From then on unit changes, building
// changes and dismiss requests come in as CEvent events, and a redraw first rebuilds the model's
// injured list and then updates the parts.
constexpr const char* kClose = "btnClose";          ///< the close button
constexpr const char* kTitle = "goTitle";           ///< the title
constexpr const char* kTip = "btnTip";              ///< the title's tip button
constexpr const char* kList = "goSoldierList";      ///< the soldiers' list
constexpr const char* kDismiss = "goDismiss";       ///< the dismiss panel
constexpr const char* kCancelTip = "goCureCancel";  ///< the cure-cancel tip

using U = UISlgInjured;
using K = eng::WidgetKind;

/// The soldiers' list's content, where its rows stand.
std::string ListContent() { return std::string(kList) + "/goContent"; }

/// The soldier row template.
std::string SoldierItem() { return ListContent() + "/goSoldierItem"; }

/// A row of the cure panel: its widget fills the panel's `field` once the panel's own row has put the panel there.
template <class Field>
BoundWidget<U> Cure(eng::WidgetRow row, Field UISlgInjuredFunc::*field) {
    using T = typename bind_detail::BoundType<Field>::type;
    // The member pointer is copied into the closure, because the row is kept in a static table and
    // runs after this call has returned.
    return widget_put::Put<U, T>(std::move(row), [field](U& u, T* widget) {
        // Without a panel the widget is silently dropped, so the row that puts the cure panel has
        // to stand before these rows in the table.
        if (UISlgInjuredFunc* f = u.Function()) {
            f->*field = widget;
        }
    });
}

/// A panel's row: the panel component on its object (added when the layout lacks it) goes to `put`.
template <class Panel, class F>
BoundWidget<U> PanelRow(const std::string& path, F put) {
    return widget_put::Put<U>(eng::WidgetRow{path, K::Go, {}}, [put](U& u, eng::SceneObject* o) {
        if (o) {
            // Takes the component from the object or adds one, so an existing node gets its panel
            // either way. Without the node, put isn't called and the dialog's link stays as it
            // was, which is why the later code tests its panels before use.
            Panel* panel = o->GetComponent<Panel>();
            put(u, panel ? panel : o->AddComponent<Panel>());
        }
    });
}

}  // namespace

// The dialog's widgets, each named once: the close button; the title with the wounded count, its tip and the tip's
// button; the list with its empty tip and its row template; the cure panel (the costs, the six buttons, the slider and
// its time, the instant cure's price and the cure's time); the dismiss panel; and the cure-cancel tip.
const BindTable<UISlgInjured>& UISlgInjured::Bindings() {
    // Built once on the first call and shared by all dialogs of this class; hence the rows take
    // the dialog as u and capture none.
    static const BindTable<UISlgInjured> table = [] {
        const std::string title = kTitle;
        const std::string list = kList;
        const std::string content = ListContent();
        const std::string item = SoldierItem();
        const std::string fn = "goFunction";
        const std::string res = fn + "/goRes";
        const std::string slider = fn + "/goSlider";
        return BindTable<U>{
            Bind::OnClick(kClose, &U::onClickClose_),
            widget_put::Put<U, eng::Text>({title + "/txtTitle", K::Txt, {}},
                                          [](U& u, eng::Text* w) { u._title._txtTitle = w; }),
            widget_put::Put<U, eng::Text>({title + "/txtInjuredCnt", K::Txt, {}},
                                          [](U& u, eng::Text* w) { u._title._txtInjuredCnt = w; }),
            widget_put::Put<U, eng::Text>({title + "/txtInjuredTip", K::Txt, {}},
                                          [](U& u, eng::Text* w) { u._title._txtInjuredTip = w; }),
            widget_put::Put<U, eng::Button>({title + "/" + kTip, K::Btn, {}},
                                            [](U& u, eng::Button* w) {
                                                u._title._btnTip = w;
                                                if (w) {
                                                    w->onClick.AddListener(
                                                        eng::Delegate<void()>([&u] { u._title.OnTipClick(); }));
                                                }
                                            }),
            widget_put::Put<U>({list + "/goEmptyTip", K::Go, {}},
                               [](U& u, eng::SceneObject* w) { u._soldierList._emptyTip = w; }),
            widget_put::Put<U>({content, K::Go, {}}, [](U& u, eng::SceneObject* w) { u._soldierList._content = w; }),
            widget_put::Put<U>({item, K::Go, {}}, [](U& u, eng::SceneObject* w) { u._soldierList._goSoldierItem = w; }),
            PanelRow<UISlgInjuredFunc>(fn, [](U& u, UISlgInjuredFunc* f) { u._function = f; }),
            Cure({res, K::Go, {}}, &UISlgInjuredFunc::_goRes),
            Cure({res + "/txtR1", K::Txt, {}}, &UISlgInjuredFunc::_txtR1),
            Cure({res + "/txtR2", K::Txt, {}}, &UISlgInjuredFunc::_txtR2),
            Cure({res + "/txtR5", K::Txt, {}}, &UISlgInjuredFunc::_txtR5),
            Cure({res + "/txtR6", K::Txt, {}}, &UISlgInjuredFunc::_txtR6),
            Cure({fn + "/btnQuickSelect", K::Btn, {}}, &UISlgInjuredFunc::_btnQuickSelect),
            Cure({fn + "/btnCancelCure", K::Btn, {}}, &UISlgInjuredFunc::_btnCancelCure),
            Cure({fn + "/btnCure", K::Btn, {}}, &UISlgInjuredFunc::_btnCure),
            Cure({fn + "/btnCureSpeed", K::Btn, {}}, &UISlgInjuredFunc::_btnCureSpeed),
            Cure({fn + "/btnCompleteCure", K::Btn, {}}, &UISlgInjuredFunc::_btnCompleteCure),
            Cure({fn + "/btnAcc", K::Btn, {}}, &UISlgInjuredFunc::_btnAcc),
            Cure({slider, K::Go, {}}, &UISlgInjuredFunc::_goSlider),
            Cure({slider + "/sliderCure", K::Slider, {}}, &UISlgInjuredFunc::_slider),
            Cure({slider + "/txtSliderTime", K::Txt, {}}, &UISlgInjuredFunc::_sliderTime),
            Cure({fn + "/txtQuickCureMoneyCnt", K::Txt, {}}, &UISlgInjuredFunc::_txtQuickCureMoneyCnt),
            Cure({fn + "/txtCureTime", K::Txt, {}}, &UISlgInjuredFunc::_txtCureTime),
            PanelRow<UISlgInjuredDismiss>(kDismiss, [](U& u, UISlgInjuredDismiss* d) { u._dismiss = d; }),
            PanelRow<UICureCancelTip>(kCancelTip, [](U& u, UICureCancelTip* tip) { u._cancelTip = tip; }),
        };
    }();
    return table;
}

// How the widgets are laid out: the title's and the list's own nodes, the soldiers' rows one below the other in a
// list that clips and scrolls them, the row template (saved hidden) with its widgets, the dismiss panel's pages and
// row, and the cure-cancel tip's buttons. The dismiss row carries the soldier row's names: each row finds them below
// its own node.
const LayoutHintTable& UISlgInjured::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string content = ListContent();
        // The same helper builds the path in Bindings, so link and layout can't drift apart; it
        // gives goSoldierList/goContent/goSoldierItem.
        const std::string item = SoldierItem();
        const std::string dismiss = kDismiss;
        const std::string choose = dismiss + "/goDismissChoose";
        const std::string dismissItem = choose + "/goDismissItem";
        const std::string confirm = dismiss + "/goDismissConfirm";
        const std::string cancel = kCancelTip;
        const std::string left = "imgLeft";
        const std::string right = "imgRight";
        const std::string icon = "imgIcon";
        const std::string type = "imgType";
        const std::string name = "txtName";
        const std::string level = "txtLevel";
        const std::string number = "txtNumber";
        const std::string sub = "btnSub";
        const std::string add = "btnAdd";
        const std::string bar = "slider";
        const std::string remove = "btnCancel";
        LayoutHintTable t{
            HintFor(kClose),
            {kTitle, K::Go, {}},
            HintFor(std::string(kTitle) + "/" + kTip),
            {kList, K::Svf, {}},
            HintWithParts(content, {"VerticalLayoutGroup"}),
            HiddenHint(item),
            {item + "/" + left, K::Img, {}},
            {item + "/" + right, K::Img, {}},
            {item + "/" + icon, K::Img, {}},
            {item + "/" + type, K::Img, {}},
            {item + "/" + name, K::Txt, {}},
            {item + "/" + level, K::Txt, {}},
            {item + "/" + number, K::Txt, {}},
            {item + "/" + sub, K::Btn, {}},
            {item + "/" + add, K::Btn, {}},
            {item + "/" + bar, K::Slider, {}},
            {item + "/" + remove, K::Btn, {}},
            HintFor(dismiss),
            {choose, K::Go, {}},
            {choose + "/btnDismiss", K::Btn, {}},
            {choose + "/btnDismissClose", K::Btn, {}},
            {dismissItem, K::Go, {}},
            {confirm, K::Go, {}},
            {confirm + "/txtConfirm", K::Txt, {}},
            {confirm + "/btnDismissCancel", K::Btn, {}},
            {confirm + "/btnDismissConfirm", K::Btn, {}},
            HintFor(cancel),
            {cancel + "/btnTipCancel", K::Btn, {}},
            {cancel + "/btnTipConfirm", K::Btn, {}},
            {cancel + "/btnTipClose", K::Btn, {}},
        };
        // Puts the soldier row's names under the dismiss row, as in
        // goDismiss/goDismissChoose/goDismissItem/txtNumber. The pointers refer to the strings
        // above and so avoid copies; those strings live until the lambda ends.
        for (const std::string* w : {&name, &number, &level}) {
            t.push_back({dismissItem + "/" + *w, K::Txt, {}});
        }
        for (const std::string* w : {&sub, &add, &remove}) {
            t.push_back({dismissItem + "/" + *w, K::Btn, {}});
        }
        for (const std::string* w : {&left, &right, &icon, &type}) {
            t.push_back({dismissItem + "/" + *w, K::Img, {}});
        }
        t.push_back({dismissItem + "/" + bar, K::Slider, {}});
        return t;
    }();
    return hints;
}

void UISlgInjured::RegisterClass() {
    RegisterBoundWithHints<UISlgInjured, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgInjured::Awake() {
    CGameUI::Awake();
    eng::SceneObject& self = GameObject();
    // Looks for a model already on the object before adding one, so the dialog and its parts work
    // on a single model.
    _model = self.GetComponent<UISlgInjuredModel>();
    if (!_model) {
        _model = self.AddComponent<UISlgInjuredModel>();
    }
    // The panels come from the binding rows, so each may be null here. The cure panel is bound and
    // then given the model; the dismiss panel gets no model and receives its data later, in
    // OnPreDismiss.
    if (UISlgInjuredFunc* f = _function.get()) {
        f->Bind();
        f->SetModel(_model.get());
    }
    if (_dismiss) {
        _dismiss->Bind();
    }
    if (_cancelTip) {
        _cancelTip->Bind();
    }
    _title.SetModel(_model.get());
    _soldierList.SetModel(_model.get());
    if (_dismiss) {
        _dismiss->GameObject().SetActive(false);
    }
}

void UISlgInjured::OnUIEnable() {
    CGameUI::OnUIEnable();
    std::shared_ptr<BuildingData> building;
    if (uicontext && uicontext->customContex.has_value()) {
        // The pointer form of any_cast gives null on another type instead of throwing. The match
        // is exact: a context that holds a plain BuildingData or a raw pointer to one counts as no
        // hospital.
        if (const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex)) {
            building = *b;
        }
    }
    // Leaves before any handler is registered, because the handlers reach Refresh, which uses
    // _model without a test.
    if (!building || !_model) {
        return;  // without the hospital's data the dialog stays empty
    }
    // Has to precede Initialize, which rebuilds the injured list, and the BuildingChange handler,
    // which compares ids with this building.
    _model->SetBuildingData(building);
    _model->RegisterEvents();
    // Clears an entry left under this dialog's key, so enabling twice without a disable in between
    // still leaves one entry. OnUIDisable removes it by the same key.
    std::erase_if(_model->cureDataChange, [this](const auto& h) { return h.first == this; });
    _model->cureDataChange.emplace_back(this, [] {});  // the dialog itself redraws nothing on a selection change
    registered_ = true;
    // The handlers are registered under this dialog's pointer, which lets OnUIDisable drop them in
    // one call; they also capture that raw pointer, so they must not outlive the dialog.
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

// Full first draw, run by OnUIEnable once the model and its hospital are known; _model is used
// without a test. The injured list is rebuilt first, so that the title and the rows are drawn
// after the model is up to date.
void UISlgInjured::Initialize() {
    _model->UpdateInjuredList();
    _title.Initialize();
    _soldierList.Initialize();
    if (_function) {
        _function->Initialize();
    }
}

// The redraw for an open dialog: it renews the count, the rows and the cure panel's content
// without running the parts' Initialize again. The list is rebuilt first here too, or the parts
// could show the state from before the event.
void UISlgInjured::Refresh() {
    _model->UpdateInjuredList();
    _title.SetInjuredCnt();
    _soldierList.RefreshList();
    if (_function) {
        _function->SetContent();
    }
}

void UISlgInjured::OnBuildingChange(const std::shared_ptr<BuildingData>& building) {
    // The conditional yields a temporary pointer, null without a model; binding it to a const
    // reference keeps it alive to the end of the function.
    const auto& own = _model ? _model->GetBuildingData() : nullptr;
    // Compares ids, not pointers, so an event that carries another object for the same building
    // counts too. With hospital 12 open, a change of building 7 is ignored.
    if (building && own && building->BuildingId() == own->BuildingId()) {
        Refresh();
    }
}

// First half of a dismissal: it opens the panel for the soldiers in data. The request itself goes
// out only when a ReqDismiss event reaches OnReqDismiss.
void UISlgInjured::OnPreDismiss(const std::shared_ptr<SlgInjuredData>& data) {
    if (_dismiss) {
        _dismiss->GameObject().SetActive(true);
        _dismiss->SetDismissData(data);
    }
}

// Second half of a dismissal: type and number are passed on as they come, in a list of one entry,
// so type 3 and number 20 go out as {{3, 20, 0}}. Without a building nothing is sent, yet the
// panel still closes. No row is changed here; that is left to Refresh, when a BuildingChange or
// SlgUnitChange event arrives.
void UISlgInjured::OnReqDismiss(int32_t type, int32_t number) {
    const auto& building = _model ? _model->GetBuildingData() : nullptr;
    if (building) {
        SlgUnitMgr::Instance()->ReqSoldierDismiss(building->BuildingId(), {{type, number, 0}});
    }
    if (_dismiss) {
        _dismiss->GameObject().SetActive(false);
    }
}

// Only shows the tip; no cure is cancelled here, and without a linked tip the event has no effect.
void UISlgInjured::OnOpenCureCancelTip() {
    if (_cancelTip) {
        _cancelTip->GameObject().SetActive(true);
    }
}

void UISlgInjured::onClickClose_() { Dispose(); }

}  // namespace wendle
