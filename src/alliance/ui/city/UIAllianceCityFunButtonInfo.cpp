// The alliance city's function bar: its buttons, its content and every function's action.
#include "alliance/ui/city/UIAllianceCityFunButtonInfo.h"

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/AllianceBuildingFee.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/dialogs/UIMainFunButtonItem.h"
#include "base/map/BaseMapBuildData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiInterfaces.h"
#include "engine/ui/UiTypeTable.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupCost.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UIAllianceCityFunButtonInfo;
using F = EBuildingFunType;

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceCityFunButtonInfo",
                      {MemberComponentRef<UIMainFunButtonItem, &T::btnItem>("btnItem", "UIMainFunButtonItem"),
                       MemberComponentRef<eng::RectTransform, &T::goBtnContainer>("goBtnContainer", "RectTransform"),
                       MemberComponentRef<eng::RectTransform, &T::goContainer>("goContainer", "RectTransform"),
                       MemberComponentRef<eng::Text, &T::txtTitle>("txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::txtContent>("txtContent", "Text")});
}

// Both registrations run during static initialisation, the type's fields first and then the layout
// of the button row; the bool is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    // The buttons' row lays the copies of the button out side by side, across the screen's whole width, apart from
    // the bar's title and texts.
    eng::DeclareOwnWidgets("UIAllianceCityFunButtonInfo", {cell_rows::ButtonBar("goBtnContainer")});
    return true;
}();

constexpr float kButtonGap = 10;  ///< space between two buttons of a container without a layout group

std::string Text(std::string_view key) { return Localization::GetText(key); }

// Opens a dialog with a payload. std::any does no conversion, so the caller must pass exactly the
// type the dialog casts to: a shared_ptr for a building, the plain enum value for a function or a
// store group.
void Open(const char* name, std::any payload, bool needwait) {
    DialogContext context;
    context.customContex = std::move(payload);
    DialogsPort::Current()->OpenUI(name, &context, needwait);
}

}  // namespace

void UIAllianceCityFunButtonInfo::Awake() {
    // The template is only the pattern the buttons are cloned from.
    if (btnItem) {
        btnItem->GameObject().SetActive(false);
    }
}

// Takes the building from its map record. A record of the building already held, by id, keeps the
// held object and only redraws; a null record changes nothing but the inside flag.
void UIAllianceCityFunButtonInfo::SetData(const std::shared_ptr<BaseMapBuildData>& buildingData, bool isInBuilding) {
    _isInBuilding = isInBuilding;
    if (!buildingData) {
        return;
    }
    if (!_data || _data->BuildingId() != buildingData->Id) {
        // Gives null when the record holds another kind of building. The bar is then not redrawn,
        // and clicks do nothing because OnClickItem checks _data.
        _data = std::dynamic_pointer_cast<AllianceBuildingData>(buildingData->buildingData);
    }
    if (_data) {
        RefreshContent();
    }
}

// Unlike SetData this replaces the building without comparing ids. Null drops it, which leaves the
// drawn bar as it is but makes its buttons inert.
void UIAllianceCityFunButtonInfo::RefreshData(const std::shared_ptr<AllianceBuildingData>& data) {
    _data = data;
    if (_data) {
        RefreshContent();
    }
}

void UIAllianceCityFunButtonInfo::Place(UIMainFunButtonItem& item, size_t slot) const {
    // A container with a layout group arranges the buttons itself; without one they would all sit on the
    // template's place, so each takes its own slot in a row from there.
    eng::RectTransform* container = goBtnContainer.get();
    UIMainFunButtonItem* templ = btnItem.get();
    if (!container || !templ || container->GameObject().GetComponent<eng::ILayoutGroup>()) {
        return;
    }
    // transform() hands out the general type, while position and size are needed from the
    // RectTransform, so both ends are cast and checked.
    const auto* from = dynamic_cast<const eng::RectTransform*>(&templ->GameObject().transform());
    auto* to = dynamic_cast<eng::RectTransform*>(&item.GameObject().transform());
    if (from && to) {
        const eng::Vector2 at = from->AnchoredPosition();
        // Each slot moves right by the template's width plus the gap. With the template at x = 100
        // and a width of 80, slots 0, 1 and 2 land at 100, 190 and 280, all at the template's
        // height.
        to->SetAnchoredPosition({at.x + static_cast<float>(slot) * (from->sizeDelta().x + kButtonGap), at.y});
    }
}

// Draws one button per function of the building, in list order, then title and description.
// Widgets are kept in _funItems and reused by position, so the same widget may stand for another
// function after the next refresh.
void UIAllianceCityFunButtonInfo::RefreshContent() {
    if (!_data) {
        return;
    }
    // A copy: a click handler may ask the building for its list again while this loop runs.
    const BuildingData::FunList types = _data->GetBuildingFunTypes(_isInBuilding);
    size_t shown = 0;
    for (const F type : types) {
        UIMainFunButtonItem* item = shown < _funItems.size() ? _funItems[shown] : nullptr;
        if (!item) {
            eng::SceneObject* copy =
                btnItem ? eng::Instantiate(btnItem->GameObject(), goBtnContainer ? goBtnContainer.get() : nullptr)
                        : nullptr;
            item = copy ? copy->GetComponent<UIMainFunButtonItem>() : nullptr;
            if (!item) {
                DebugLogger::LogError("UIAllianceCityFunButtonInfo: no button template to clone");
                // Leaves only the loop, not the method: surplus buttons are still hidden and the
                // texts still set.
                break;
            }
            _funItems.push_back(item);
        }
        item->GameObject().SetActive(true);
        Place(*item, shown);
        // Named after the function, so a road or a test finds a button the way a player reads it.
        item->GameObject().SetName(std::string(UIMainFunButtonItem::FunName(type)));
        // Set anew on every refresh, because a reused widget still carries the function and
        // building it had before. The click comes back through OnClickItem with the function's
        // type.
        item->SetShowData(type, _data, [this](F ft) { OnClickItem(ft); });
        ++shown;
    }
    // After a building with 5 functions, one with 3 leaves shown at 3, and the widgets 3 and 4 are
    // hidden here but kept for later.
    for (size_t i = shown; i < _funItems.size(); ++i) {
        _funItems[i]->GameObject().SetActive(false);
    }
    if (txtTitle) {
        txtTitle->SetText(_data->GetTitleContent());
    }
    if (txtContent) {
        std::string content = _data->GetDesContent();
        // The emptiness test has to come before the move in the next statement, which gives the
        // string away.
        txtContent->GameObject().SetActive(!content.empty());
        txtContent->SetText(std::move(content));
    }
}

// Carries out a pressed function: most open a dialog, cancel and speed-up have their own steps
// below, and a type without a case is only recorded.
void UIAllianceCityFunButtonInfo::OnClickItem(EBuildingFunType type) {
    if (!_data) {
        return;
    }
    // Must come before the dialog opens: information and upgrade open the same dialog with the
    // same payload, and it picks its view from this last function.
    _data->SetLastFunType(type);
    switch (type) {
        case F::Common_Info:
        case F::Common_Upgrade:
            Open("UIAllianceBuildInfo", std::any(_data), true);
            break;
        case F::Common_CancelUpgrade:
        case F::Common_CancleBuild:
            // A construction is cancelled the way an upgrade is: the same confirmation and request.
            OnCancelUpgrade();
            break;
        case F::Common_Alliance_Acc:
            OnAccelerate();
            break;
        case F::Alliance_Warship:
        case F::Alliance_PK:
        case F::Alliance_Supply:
            // These three share one dialog, so the payload is the function itself, which tells it
            // what was pressed.
            Open("UIAllianceDoAction", std::any(type), true);
            break;
        case F::Alliance_Donate:
            DialogsPort::Current()->OpenUI("UIAllianceContribute", nullptr, false);
            break;
        case F::Alliance_Store:
            Open("UIAllianceStore", std::any(EStoreGroupType::AllianceShop), false);
            break;
        case F::Alliance_Arms:
            Open("UIAllianceStore", std::any(EStoreGroupType::AllianceArm), false);
            break;
        case F::Alliance_Training:
            // The training function opens no dialog, only a short localised tip.
            UIPopupTips::ShowLocalized("casino_comming");
            break;
        case F::Alliance_Help:
            DialogsPort::Current()->OpenUI("UIAllianceHelp", nullptr, true);
            break;
        default:
            break;
    }
}

void UIAllianceCityFunButtonInfo::OnCancelUpgrade() const {
    // The id is copied into the answer's handler, which does not touch this bar. The request thus
    // goes to the building that was asked about, even if the bar shows another one by the time the
    // player answers.
    const int64_t id = _data->BuildingId();
    UIPopupDialog::Open1(Text("confirm_title"), Text("confirm_for_sure_to_cancel_upgrade"), Text("btn_cancel_upgrade"),
                         [id](EButtonType answer) {
                             // None stands for no choice and sends nothing; any other answer sends
                             // the cancel request.
                             if (answer != EButtonType::None) {
                                 AllianceMgr::Instance()->ReqBuildingCancel(id);
                             }
                         });
}

// Offers to finish the running job for credits. A construction and an upgrade differ in how the
// fee is found and in the words shown, but both send the same request through finish once
// confirmed.
void UIAllianceCityFunButtonInfo::OnAccelerate() {
    if (!_data) {
        return;
    }
    const int32_t remaining = _data->GetUpgradeRemainTime();
    if (remaining <= 0) {
        return;  // nothing runs: no speed-up
    }
    const int64_t id = _data->BuildingId();
    // Captures only the id by value, so it stays valid after this method has returned and the
    // popup is still open.
    auto finish = [id](bool confirm) {
        if (confirm) {
            AllianceMgr::Instance()->ReqBuildingAcc(id);
        }
    };
    // Level 0 means the building is still under construction. Its fee comes straight from the
    // remaining time, and the popup names the job as construction instead of upgrade.
    if (_data->Level() == 0) {
        const std::string job = Text("str_construction");
        UIPopupCost::Show(
            Localization::GetText("speed_up_processing_title", job),
            Localization::GetText("finish_building_build_or_upgrade", job, Utility::ToDayHourMin(remaining)),
            Global::TimeToCredits(remaining), finish);
        return;
    }
    // An upgrade's fee may be absent; then no popup opens, since there is no price to confirm.
    const std::optional<int32_t> fee = AllianceBuildingFee(*_data);
    if (!fee) {
        return;
    }
    // The price is shown for confirmation only when the credits cover it; otherwise control falls
    // through to the offer to buy credits.
    if (BagMgrPort::Current()->CheckResEnough(EType::TYPE_CREDIT, *fee, 0)) {
        UIPopupCost::Show(Text("instant_mine_label"),
                          Localization::GetText("finish_building_build_or_upgrade", Text("popup_upgrade_btn"),
                                                Utility::ToDayHourMin(remaining)),
                          *fee, finish);
        return;
    }
    // Accepting this leads to the payment page only. The speed-up is not requested here, so the
    // player has to press the function again afterwards.
    UIPopupDialog::ShowBuyCredits(
        [](EButtonType answer) {
            if (answer != EButtonType::None) {
                Global::ShowPay(false, false);
            }
        },
        nullptr);
}

}  // namespace wendle
