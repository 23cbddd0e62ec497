// The alliance building's information and upgrade dialog: its widgets, both views and the upgrade's four steps.
#include "alliance/ui/city/UIAllianceBuildInfo.h"

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/AllianceBuildingFee.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/buildings/BuildingAttrData.h"
#include "base/dialogs/UIBuildingAttrItem.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopupCost.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/UtilityText.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Shows one alliance building either as information or as an upgrade offer, and sends the upgrade
// request. OnUIEnable takes the building from the dialog's context, RefreshContent sets what
// depends on the building alone, and RefreshState sets what changes with its level and view.
// RefreshState also runs the upgrade check whose result OnClickUpgrade reads later. The request
// does not close the dialog; the alliance city's Upgrade event does. The binding and hint tables
// share the path constants, so both name the same widgets.
constexpr const char* kUpgrade = "goUpgrade";  ///< the upgrade block
constexpr const char* kR1 = "goR1";            ///< its costs
constexpr const char* kR2 = "goR2";
constexpr const char* kR5 = "goR5";
constexpr const char* kFee = "goQuickFee";
constexpr const char* kNeedTime = "txtNeedTime";  ///< the widgets each cost's node stands after
constexpr const char* kR1Icon = "imgConsumeIcon2";
constexpr const char* kR2Cnt = "txtR2Cnt";
constexpr const char* kR5Cnt = "txtR5Cnt";

/// The upgrade block's widget `name`, or its cost `cost`'s widget `name`.
std::string Cost(const char* name) { return std::string(kUpgrade) + "/" + name; }
// Cost("goR1", "txtR1Cnt") gives "goUpgrade/goR1/txtR1Cnt".
std::string Cost(const char* cost, const char* name) { return Cost(cost) + "/" + name; }

using widget_show::SetShown;
using F = EBuildingFunType;

constexpr const char* kAllianceAtlas = "Assets/ArtResources/Textures/Atlas/Alliance/";
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr int32_t kRequirementError = 5;  ///< the upgrade check's "a building requirement is not met"

using widget_show::SetText;

// The object that holds the text together with its icon, so hiding it hides the whole cost row;
// null when the text is not bound.
eng::SceneObject* RowOf(const eng::Ref<eng::Text>& t) { return t ? t->GameObject().parent() : nullptr; }

// A missing result or a result without "error" reads as 0, which the click handler takes as no
// objection.
int32_t ErrorOf(const Data* result) {
    const Data* e = result ? result->getItem("error") : nullptr;
    return e ? e->getInteger() : 0;
}
std::string ErrorMsgOf(const Data* result) {
    const Data* e = result ? result->getItem("errorMsg") : nullptr;
    return e ? e->getString() : std::string();
}

}  // namespace

UIAllianceBuildInfo::UIAllianceBuildInfo() = default;
UIAllianceBuildInfo::~UIAllianceBuildInfo() = default;

// The dialog's widgets, each named once: the building's title, picture and description, its attribute rows, the
// upgrade block with its time and cost rows (the contribution row's icon among them) and the buttons.
const BindTable<UIAllianceBuildInfo>& UIAllianceBuildInfo::Bindings() {
    // Built on the first call and then shared by all instances, so the entries hold member
    // pointers and functions that take the dialog, not a particular dialog.
    static const BindTable<UIAllianceBuildInfo> table = [] {
        using D = UIAllianceBuildInfo;
        using K = eng::WidgetKind;
        const std::string upgrade = kUpgrade;
        BindTable<D> t = {
            Bind::Text("txtTitle", &D::_txtTitle),
            Bind::Image("imgBuild", &D::_imgBuildIcon),
            Bind::Text("txtBuildDesc", &D::_txtDes),
            Bind::Object(upgrade, &D::_goUpgrade),
            Bind::Text(Cost(kNeedTime), &D::_txtUpgradeTime),
            Bind::Text(Cost(kR1, "txtR1Cnt"), &D::_txtUpgradeR1),
            Bind::Image(Cost(kR1, kR1Icon), &D::_imgResIcon),
            Bind::Text(Cost(kR2, kR2Cnt), &D::_txtUpgradeR2),
            Bind::Text(Cost(kR5, kR5Cnt), &D::_txtUpgradeR5),
            Bind::Text(Cost(kFee, "txtQuickFeeCnt"), &D::_txtQuickFeeCnt),
            Bind::Button(upgrade + "/btnInstant", &D::_btnInstant),
            Bind::OnClick(upgrade + "/btnUpgrade", &D::OnClickUpgrade),
            Bind::Text("txtTips", &D::_txtTips),
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::Button("btnDesc", &D::_btnDesc, &D::OnClickDesc),
        };
        // The layout counts from 1 and the array from 0: _attrItems[0] is bound to
        // "goProgressBar1".
        for (size_t i = 0; i < kAttrRows; ++i) {
            const std::string name = "goProgressBar" + std::to_string(i + 1);
            // The index and name are captured by value because the function is kept in the table
            // after the loop's variables are gone.
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UIBuildingAttrItem"},
                           [i, name](D& d, UILink& link) { d._attrItems[i] = link.Get<UIBuildingAttrItem>(name); });
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: each cost's own node in the upgrade block, before its widgets.
const LayoutHintTable& UIAllianceBuildInfo::LayoutHints() {
    // The order matters here: each cost's node follows the hint of the widget it stands after, so
    // goR1 comes after the needed time and goR2 after the contribution icon.
    static const LayoutHintTable hints = [] {
        const auto node = [](const char* name) { return eng::WidgetRow{Cost(name), eng::WidgetKind::Go, {}}; };
        return LayoutHintTable{
            HintFor(Cost(kNeedTime)),   node(kR1), HintFor(Cost(kR1, kR1Icon)), node(kR2),
            HintFor(Cost(kR2, kR2Cnt)), node(kR5), HintFor(Cost(kR5, kR5Cnt)),  node(kFee),
        };
    }();
    return hints;
}

void UIAllianceBuildInfo::RegisterClass() {
    RegisterBoundWithHints<UIAllianceBuildInfo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceBuildInfo::Awake() {
    SingleInstanceUI::Awake();
    SetText(_txtTips, "");
    SetShown(_btnInstant, false);
    SetShown(_btnDesc, true);
    // One cost row stays: the contribution points.
    SetShown(RowOf(_txtUpgradeR2), false);
    // RefreshState does not touch the rows hidden here, so they stay hidden when another building
    // is shown.
    SetShown(RowOf(_txtUpgradeR5), false);
    SetShown(RowOf(_txtQuickFeeCnt), false);
    ImageRefHelperExt::SetSpriteDynamic(_imgResIcon.get(), "contribution", kAllianceAtlas);
}

// The handler is registered before the context is looked at, so the dialog listens even when no
// building was handed over.
void UIAllianceBuildInfo::OnUIEnable() {
    RegEventHandler<CEvent::AllianceCityBuilding>(
        [this](const EventSender&, const CEvent::AllianceCityBuilding& e) { OnUpgrade(static_cast<int32_t>(e.type)); });
    // The pointer form of any_cast gives null instead of throwing when the type differs. The
    // opener must store exactly a shared_ptr to AllianceBuildingData; a pointer to its base class
    // would not match.
    const auto* payload =
        uicontext ? std::any_cast<std::shared_ptr<AllianceBuildingData>>(&uicontext->customContex) : nullptr;
    if (!payload || !*payload) {
        return;
    }
    // This compares object identity. Reopening on the same building keeps the picture and the
    // description button and renews only the level, costs and tips.
    if (*payload == _data) {
        RefreshState();
        return;
    }
    _data = *payload;
    RefreshContent();
}

// The registered handler captures this, so it must be taken out when the dialog is disabled.
void UIAllianceBuildInfo::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceBuildInfo::RefreshContent() {
    if (!_data) {
        return;
    }
    RefreshState();
    ImageRefHelperExt::SetSpriteDynamic(_imgBuildIcon.get(), _data->Icon(), std::string(BuildingData::RootPath));
    // The description button is offered only for a building that has buff data.
    SetShown(_btnDesc, _data->GetBuildingBuffData() != nullptr);
}

void UIAllianceBuildInfo::RefreshState() {
    if (!_data) {
        return;
    }
    // Every function type other than Common_Info gets the upgrade view, but the attribute rows get
    // their upgrade flag only for Common_Upgrade.
    const F view = _data->LastFunType();
    const bool upgradeView = view != F::Common_Info;
    // The upgrade title names the level to be reached: a building at level 4 is announced with 5.
    SetText(_txtTitle, upgradeView ? Localization::GetText("upgrade_tip", _data->Name(), _data->Level() + 1)
                                   : _data->GetSelfNameLv());
    // The rows are given addresses inside this vector, so it is a member and not a local. Code
    // that changes it must hand the rows new addresses, as the loop below does.
    _attrDatas = _data->GetAttrDatas();
    for (size_t i = 0; i < kAttrRows; ++i) {
        UIBuildingAttrItem* row = _attrItems[i].get();
        if (!row) {
            continue;
        }
        // With two attributes the first two rows show and the rest are hidden; attributes beyond
        // kAttrRows get no row.
        const bool has = i < _attrDatas.size();
        row->GameObject().SetActive(has);
        if (has) {
            row->SetShowData(&_attrDatas[i], view == F::Common_Upgrade);
        }
    }
    SetText(_txtDes, upgradeView ? std::string() : "\n\n" + _data->Des());
    SetShown(_goUpgrade.get(), upgradeView);
    if (!upgradeView) {
        return;
    }
    if (const std::shared_ptr<JCBuildingCost> cost = _data->GetUpgradeCost()) {
        SetText(_txtUpgradeTime, Utility::ToSampleDayHourMin(cost->time));
        SetText(_txtUpgradeR1, Utility::ToFormatNumber(cost->r14, false));
        if (_txtUpgradeR1) {
            // The colour uses the same check as the click, so a red cost is one the click refuses.
            _txtUpgradeR1->SetColor(AllianceMgr::Instance()->CheckResEnough(cost->r14) ? kWhite : kRed);
        }
    }
    // The check has to run before its result is read. OnClickUpgrade does not repeat it and relies
    // on the result from the last refresh.
    _data->UpgradeCheck(_data->Level());
    // Emptied first so that a requirement met since the last refresh does not leave its message
    // behind.
    SetText(_txtTips, "");
    const Data* result = _data->UpgradeResult();
    // Only an unmet building requirement is written into the dialog; other errors appear as a
    // popup tip when upgrade is clicked.
    if (ErrorOf(result) == kRequirementError && _txtTips) {
        _txtTips->SetText(ErrorMsgOf(result));
        _txtTips->SetColor(kRed);
    }
}

// The steps run in order: a full queue, the contribution points, the check's result, then the
// request. Each earlier step that applies ends the click.
void UIAllianceBuildInfo::OnClickUpgrade() {
    if (!_data) {
        return;
    }
    AllianceMgr* mgr = AllianceMgr::Instance();
    // With no free queue the click offers to finish the running upgrade for credits instead. If no
    // building is found upgrading, the normal checks go on.
    if (mgr->GetBuildingQueue() <= 0) {
        if (const std::shared_ptr<AllianceBuildingData> busy = mgr->GetUpgradeBuilding()) {
            const std::optional<int32_t> fee = AllianceBuildingFee(*busy);
            if (!fee) {
                return;  // the upgrading building has no cost row to price
            }
            // The callback keeps only the id and fetches the manager again, so the answer needs
            // neither this dialog nor the building object.
            const int64_t id = busy->BuildingId();
            UIPopupCost::Show(Localization::GetText("instant_mine_label"),
                              Localization::GetText("finish_building_build_or_upgrade", busy->Name(),
                                                    Utility::ToDayHourMin(busy->GetUpgradeRemainTime())),
                              *fee, [id](bool confirm) {
                                  if (confirm) {
                                      AllianceMgr::Instance()->ReqBuildingAcc(id);
                                  }
                              });
            // Confirming only speeds up the other building; the shown one needs another click to
            // be upgraded.
            return;
        }
    }
    const std::shared_ptr<JCBuildingCost> cost = _data->GetUpgradeCost();
    // A building without a cost row is checked against 0 points.
    if (!mgr->CheckResEnough(cost ? cost->r14 : 0)) {
        UIPopupTips::ShowLocalized("not_enough_resource_tip");
        return;
    }
    if (const Data* result = _data->UpgradeResult(); result && ErrorOf(result) > 0) {
        UIPopupTips::Show(ErrorMsgOf(result));
        return;
    }
    // Nothing changes on screen yet; the dialog stays open until OnUpgrade hears the event.
    mgr->ReqBuildingUpgrade(_data->BuildingId());
}

void UIAllianceBuildInfo::OnClickClose() { Dispose(); }

void UIAllianceBuildInfo::OnClickDesc() {
    DialogContext context;
    context.customContex = _data;
    DialogsPort::Current()->OpenUI("UIAllianceBuildingDesc", &context, true);
}

// Other event types leave the dialog open.
void UIAllianceBuildInfo::OnUpgrade(int32_t type) {
    if (type == static_cast<int32_t>(CEvent::AllianceCityBuilding::eType::Upgrade)) {
        Dispose();
    }
}

}  // namespace wendle
