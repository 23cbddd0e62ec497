// The flag choice: the price and its colour, the cells across fixed steps, the choice and the change request.
#include "alliance/ui/dialogs/UIAllianceFlag.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/dialogs/UIAllianceFlagItem.h"
#include "base/BagMgr.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Lets a player pick an alliance flag by number and asks for it to be set. Showing the dialog
// reads the current flag and the price, then starts a routine that makes the cells over successive
// fixed steps. A cell whose toggle turns on reports itself through its callback, which sets the
// selection that the change button reads later. Sending the request leaves the dialog open; the
// AllianceFlag event closes it. Hiding stops the routine and destroys the listed cells, so the
// next showing builds them anew.
constexpr const char* kView = "svFlags";                   ///< the flags' scroll view
constexpr const char* kContent = "svFlags/goFlagContent";  ///< where the cells go
constexpr const char* kItem = "goFlagItem";                ///< the cell template

}  // namespace

// The dialog's widgets, each named once: the cells' content with the hidden cell template and its flag and toggle,
// the price, the change button and the two ways out.
const BindTable<UIAllianceFlag>& UIAllianceFlag::Bindings() {
    static const BindTable<UIAllianceFlag> table = [] {
        using U = UIAllianceFlag;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{kContent, K::Go, {}}, &U::_flagContent),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UIAllianceFlagItem"}, &U::_flagItem),
            Bind::Text("txtCost", &U::_txtCost),
            Bind::OnClick("btnChange", &U::OnClickConfirm),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the flags stand in a grid under a scroll view, each where a player sees and picks it;
// the cell template is saved hidden with its flag and toggle.
const LayoutHintTable& UIAllianceFlag::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string item = kItem;
        const std::string flag = item + "/imgFlag";
        const std::string toggle = item + "/toggle";
        eng::WidgetRow cell = HiddenHint(item);
        // The keys are the field names registered in UIAllianceFlagItem.cpp and the values are the
        // paths of the widgets they refer to, so a renamed field or widget has to change in both
        // places.
        cell.values = {{"_imgFlag", V::String(flag)}, {"_toggle", V::String(toggle)}};
        return LayoutHintTable{
            eng::WidgetRow{kView, K::Registered, "ScrollRect"},
            HintWithParts(kContent, {"GridLayoutGroup"}),
            std::move(cell),
            eng::WidgetRow{flag, K::Img, {}},
            eng::WidgetRow{toggle, K::Toggle, {}},
        };
    }();
    return hints;
}

void UIAllianceFlag::RegisterClass() {
    RegisterBoundWithHints<UIAllianceFlag, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

int64_t UIAllianceFlag::_changeCost() {
    const auto config = JCManager::Instance()->GetConfig<JCAllianceConfig>();
    // A fee type of 0 counts as no fee set, so the price is then kDefaultCost, just as it is
    // without a config.
    if (!config || config->union_config.UNION_CHANGE_BADGE_FEE.type == 0) {
        return kDefaultCost;
    }
    const auto item = config->FlagChangeCost();
    return item ? item->Number : kDefaultCost;
}

void UIAllianceFlag::OnClickClose() { Close(); }

void UIAllianceFlag::OnUIEnable() {
    // Drops the handlers left from an earlier showing, so the event does not run the close twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceFlag>([this](const EventSender&, const CEvent::AllianceFlag&) { Close(); });
    const auto base = AllianceMgr::Instance()->GetAllianceBaseInfo();
    // Without base information the index is 0, which matches no cell because cells are numbered
    // from 1, so nothing is preselected.
    _selfFlagIndex = base ? base->flag : 0;
    const int64_t cost = _changeCost();
    // This only decides the colour of the price below; OnClickConfirm makes its own check when the
    // button is pressed.
    _isCanChange = SelfPlayerInfo::Instance()->GetPlayerInfo().TotalCredits() >= cost;
    // The old cells have to go before the routine starts, because BuildFlags empties the list
    // without destroying the objects in it.
    ClearFlags();
    building_ = StartRoutine(BuildFlags());
    if (_txtCost) {
        _txtCost->SetText(std::to_string(cost));
        _txtCost->SetColor(_isCanChange ? eng::Color{1, 1, 1, 1} : eng::Color{1, 0, 0, 1});
    }
}

void UIAllianceFlag::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // Stopped before the cells are cleared, or the routine could resume and add more cells to the
    // emptied list.
    StopRoutine(building_);
    ClearFlags();
}

void UIAllianceFlag::ClearFlags() {
    for (UIAllianceFlagItem* item : _flagList) {
        // The callback holds a pointer to this dialog, so it is taken away before the cell is
        // destroyed.
        item->SetCallback(nullptr);
        eng::Destroy(&item->GameObject());
    }
    _flagList.clear();
    // The selection points into the cells just destroyed, so it must be reset with them;
    // OnClickConfirm then sees no choice.
    _selectItem = nullptr;
}

// Adds the cells in flag order, so the cell at list position 0 shows flag 1 and position 104 shows
// flag 105. Each cell costs one wait, which spreads the work instead of doing it all in one step.
eng::Routine UIAllianceFlag::BuildFlags() {
    _flagList.clear();
    for (int32_t i = 1; i <= _maxFlagCount; ++i) {
        if (!_flagItem || !_flagContent) {
            co_return;
        }
        eng::SceneObject* copy = eng::Instantiate(*_flagItem, &_flagContent->transform());
        auto* item = copy ? copy->GetComponent<UIAllianceFlagItem>() : nullptr;
        if (!item) {
            co_return;
        }
        co_await eng::WaitForFixedUpdate{};
        copy->SetActive(true);
        _flagList.push_back(item);
        // The callback must be in place before the select state is set: turning the toggle on
        // calls it, and that is how the current flag's cell becomes _selectItem. With flag 7, the
        // seventh cell reports itself here. Its index is still -1 at that moment, as SetImage
        // comes after, so OnClickFlagItem must not rely on GetFlagIndex.
        item->SetCallback([this](UIAllianceFlagItem* chosen) { OnClickFlagItem(chosen); });
        item->SetSelectState(i == _selfFlagIndex);
        item->SetImage(i);
    }
}

void UIAllianceFlag::OnClickFlagItem(UIAllianceFlagItem* item) {
    UIAllianceFlagItem* previous = _selectItem;
    _selectItem = item;
    // A cell switched off and on again arrives as both previous and item, and without the
    // comparison it would be turned off at once. Turning the previous cell off runs no callback,
    // so this does not call itself again.
    if (previous && previous != item) {
        previous->SetSelectState(false);
    }
}

void UIAllianceFlag::OnClickConfirm() {
    if (!_selectItem) {
        return;
    }
    const int32_t index = _selectItem->GetFlagIndex();
    // Choosing the flag already in use sends no request and so reaches no credit check.
    if (index == _selfFlagIndex) {
        Close();
        return;
    }
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, _changeCost(), [](bool) {})) {
        AllianceMgr::Instance()->ReqChangeFlag(index);
    }
}

}  // namespace wendle
