// The gift dialog: the level block, the list from the gift reply, the events' refetches, clearing all and closing.
#include "alliance/ui/gifts/UIAllianceGift.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/gifts/AllianceGiftData.h"
#include "alliance/ui/gifts/UIAllianceGiftItem.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws the dialog from the gift events and sends the requests that lead to them. OnUIEnable
// subscribes, asks AllianceMgr for the gifts and meanwhile fills the level block from the base
// info the manager already holds. A List event redraws the level block and the rows; Get, Clear
// and AllClear only send a new request, so the rows change through the next List. Bindings and
// LayoutHints describe the widgets for RegisterClass, and the field names in the hints have to
// agree with those UIAllianceGiftItem registers.
constexpr const char* kItem = "goGiftItem";  ///< the gift row template

}  // namespace

// The dialog's widgets, each named once: the gift list with its hidden row template and the row's children, the
// level block, the empty-list tip and the buttons.
const BindTable<UIAllianceGift>& UIAllianceGift::Bindings() {
    static const BindTable<UIAllianceGift> table = [] {
        using U = UIAllianceGift;
        using K = eng::WidgetKind;
        // The mask is bound for its click alone: the typed null member pointer says that no field
        // keeps the widget.
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnCloseClick),
            Bind::Part("goGiftList", &U::_objGiftList),
            Bind::Part(kItem, &U::_objGiftItem),
            Bind::Image("imgSlider", &U::_imgSliderProcess),
            Bind::Text("txtGiftLevel", &U::_txtGiftLevel),
            Bind::Text("txtGiftProcess", &U::_txtProcess),
            Bind::Text("txtListTip", &U::_txtListTip),
            Bind::OnClick("btnDesc", &U::OnClickDesc),
            Bind::OnClick("btnClearAll", &U::OnClickClearAll),
            Bind::OnClick("btnClose", &U::OnCloseClick),
        };
    }();
    return table;
}

// How the widgets are laid out: the gift row saved hidden, wired to its children below it.
const LayoutHintTable& UIAllianceGift::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string item = kItem;
        struct Child {
            const char* field;  ///< the row's member the child fills
            const char* name;
            K kind;
        };
        const Child children[] = {{"_imgIcon", "imgIcon", K::Img},
                                  {"_txtTitle", "txtTitle", K::Txt},
                                  {"_txtDesc", "txtDesc", K::Txt},
                                  {"_btnClear", "btnClear", K::Btn},
                                  {"_btnGet", "btnGet", K::Btn}};
        eng::WidgetRow row = HiddenHint(item);
        for (const Child& c : children) {
            // Each field is given its child's path below the row, so `_btnGet` gets
            // "goGiftItem/btnGet". The same path is built again for the child's own row below, and
            // the two must stay equal.
            row.values.emplace_back(c.field, V::String(item + "/" + c.name));
        }
        LayoutHintTable t{std::move(row)};
        for (const Child& c : children) {
            t.push_back(eng::WidgetRow{item + "/" + c.name, c.kind, {}});
        }
        return t;
    }();
    return hints;
}

void UIAllianceGift::RegisterClass() {
    RegisterBoundWithHints<UIAllianceGift, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceGift::Awake() {
    CGameUI::Awake();
    // The list makes its rows from this template, so it has to be set before ShowGiftList first
    // passes it items.
    if (_objGiftList && _objGiftItem) {
        _objGiftList->SetTemplate(&_objGiftItem->GameObject());
    }
}

void UIAllianceGift::OnClickDesc() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIAllianceGiftPreview", nullptr, false);
    }
}

// The order matters: the config is fetched before ShowBaseInfo reads it, and the handler is in
// place before the request whose reply it handles. Dropping earlier handlers first keeps a
// repeated enable from handling one event twice.
void UIAllianceGift::OnUIEnable() {
    _openParam = uicontext ? uicontext->tabIndex : 0;
    _giftCfg = JCManager::Instance()->GetConfig<JCAllianceGift>();
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceGift>([this](const EventSender&, const CEvent::AllianceGift& e) {
        using Kind = CEvent::AllianceGift::eType;
        switch (e.type) {
            case Kind::List:
                ShowBaseInfo(e.Exp, e.Level);
                // A reply without a gift list is shown as an empty one.
                ShowGiftList(e.allianceGifts ? *e.allianceGifts : std::vector<std::shared_ptr<CJsonAllianceGift>>{});
                break;
            case Kind::Get:
                FireEvent(CEvent::ResetSelectBuild());
                AllianceMgr::Instance()->ReqGiftInfo();
                break;
            case Kind::Clear:
            case Kind::AllClear:
                AllianceMgr::Instance()->ReqGiftInfo();
                break;
        }
    });
    AllianceMgr::Instance()->ReqGiftInfo();
    const auto base = AllianceMgr::Instance()->GetAllianceBaseInfo();
    ShowBaseInfo(base ? base->gift_exp : 0, base ? base->gift_level : 0);
}

void UIAllianceGift::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// A need of -1, from the config or because there is no config, means there is no next level: full
// bar and the "fully trained" text. Otherwise the text shows the raw exp while the bar is capped:
// 150 of 200 fills 0.75, and 250 of 200 reads "250/200" with the bar at 1.
void UIAllianceGift::ShowBaseInfo(int32_t exp, int32_t level) {
    if (_txtGiftLevel) {
        _txtGiftLevel->SetText(Localization::GetText("union_gift_level", level));
    }
    const int32_t need = _giftCfg ? _giftCfg->GetUpExp(level) : -1;
    float fill = 1;
    std::string progress;
    if (need == -1) {
        progress = Localization::GetText("fully_trained_tip");
    } else {
        progress = std::to_string(exp) + "/" + std::to_string(need);
        const int32_t reached = std::min(exp, need);
        // Testing for less than 1 also covers a need of 0, so the division is never by zero.
        fill = reached < 1 ? 0.0f : static_cast<float>(reached) / static_cast<float>(need);
    }
    if (_txtProcess) {
        _txtProcess->SetText(progress);
    }
    if (_imgSliderProcess) {
        _imgSliderProcess->SetFillAmount(fill);
    }
}

void UIAllianceGift::ShowGiftList(const std::vector<std::shared_ptr<CJsonAllianceGift>>& gifts) {
    auto list = std::make_shared<GiftList>();
    for (const auto& gift : gifts) {
        if (!gift) {
            continue;
        }
        auto row = std::make_shared<AllianceGiftData>();
        row->data = gift;
        // A level with no config row leaves `cfg` at its defaults; the gift still gets its row.
        if (const JCAllianceGiftData* cfg = _giftCfg ? _giftCfg->GetGiftCfg(gift->gift_level) : nullptr) {
            row->cfg = *cfg;
        }
        list->push_back(std::move(row));
    }
    // The member is replaced by a finished list and never set to null, which Gifts and
    // OnClickClearAll rely on when they dereference it.
    _showGiftList = std::move(list);
    const bool empty = _showGiftList->empty();
    widget_show::SetShown(_txtListTip, empty);
    if (_objGiftList) {
        _objGiftList->GameObject().SetActive(!empty);
        if (!empty) {
            _objGiftList->SetItemsParams(ScrollItemList(_showGiftList));
            _objGiftList->RefreshItems(true);
        }
    }
}

// With nothing to clear, the success tip is shown at once and no request is sent. Otherwise the
// rows stay until the AllClear event has led to a new List.
void UIAllianceGift::OnClickClearAll() {
    if (_showGiftList->empty()) {
        UIPopupTips::ShowLocalized("union_gift_clear_success");
        return;
    }
    AllianceMgr::Instance()->ReqClearAllGift();
}

void UIAllianceGift::OnCloseClick() {
    Close();
    if (_openParam > 0) {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI("UIAlliance", nullptr, true);
        }
    }
}

}  // namespace wendle
