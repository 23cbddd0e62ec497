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
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupCost.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/UtilityText.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using F = EBuildingFunType;

constexpr const char* kAllianceAtlas = "Assets/ArtResources/Textures/Atlas/Alliance/";
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr int32_t kRequirementError = 5;  ///< the upgrade check's "a building requirement is not met"

using widget_show::SetText;

eng::SceneObject* RowOf(const eng::Ref<eng::Text>& t) { return t ? t->GameObject().parent() : nullptr; }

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

void UIAllianceBuildInfo::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetSpec> w = eng::WidgetTable(
        {"txtTitle", "imgBuild", "txtBuildDesc", "goUpgrade", "goUpgrade/txtNeedTime", "goUpgrade/goR1",
         "goUpgrade/goR1/txtR1Cnt", "goUpgrade/goR1/imgConsumeIcon2", "goUpgrade/goR2", "goUpgrade/goR2/txtR2Cnt",
         "goUpgrade/goR5", "goUpgrade/goR5/txtR5Cnt", "goUpgrade/goQuickFee", "goUpgrade/goQuickFee/txtQuickFeeCnt",
         "goUpgrade/btnInstant", "goUpgrade/btnUpgrade", "txtTips", "btnClose", "btnDesc"});
    for (size_t i = 1; i <= kAttrRows; ++i) {
        w.push_back({"goProgressBar" + std::to_string(i), K::Registered, "UIBuildingAttrItem"});
    }
    DialogRegistry::Register<UIAllianceBuildInfo, CGameUI>(kResKey, true, std::move(w));
}

void UIAllianceBuildInfo::Awake() {
    SingleInstanceUI::Awake();
    _link = GameObject().GetComponent<UILink>();
    if (!_link) {
        return;
    }
    _txtTitle = _link->Get<eng::Text>("txtTitle");
    _imgBuildIcon = _link->Get<eng::Image>("imgBuild");
    for (size_t i = 0; i < kAttrRows; ++i) {
        _attrItems[i] = _link->Get<UIBuildingAttrItem>("goProgressBar" + std::to_string(i + 1));
    }
    _txtDes = _link->Get<eng::Text>("txtBuildDesc");
    _goUpgrade = _link->Get("goUpgrade");
    _txtQuickFeeCnt = _link->Get<eng::Text>("txtQuickFeeCnt");
    _txtUpgradeTime = _link->Get<eng::Text>("txtNeedTime");
    _txtUpgradeR1 = _link->Get<eng::Text>("txtR1Cnt");
    _txtUpgradeR2 = _link->Get<eng::Text>("txtR2Cnt");
    _txtUpgradeR5 = _link->Get<eng::Text>("txtR5Cnt");
    _txtTips = _link->Get<eng::Text>("txtTips");
    SetText(_txtTips, "");
    _link->AddClickEvent("btnUpgrade", UILink::ClickHandler([this] { OnClickUpgrade(); }));
    _link->AddClickEvent("btnClose", UILink::ClickHandler([this] { OnClickClose(); }));
    _link->AddClickEvent("btnDesc", UILink::ClickHandler([this] { OnClickDesc(); }));
    _link->SetVisible("btnInstant", false);
    _link->SetVisible("btnDesc", true);
    // One cost row stays: the contribution points.
    SetShown(RowOf(_txtUpgradeR2), false);
    SetShown(RowOf(_txtUpgradeR5), false);
    SetShown(RowOf(_txtQuickFeeCnt), false);
    if (eng::SceneObject* row = RowOf(_txtUpgradeR1)) {
        if (eng::SceneObject* icon = row->FindChild("imgConsumeIcon2")) {
            _imgResIcon = icon->GetComponent<eng::Image>();
            ImageRefHelperExt::SetSpriteDynamic(_imgResIcon.get(), "contribution", kAllianceAtlas);
        }
    }
}

void UIAllianceBuildInfo::OnUIEnable() {
    RegEventHandler<CEvent::AllianceCityBuilding>(
        [this](const EventSender&, const CEvent::AllianceCityBuilding& e) { OnUpgrade(static_cast<int32_t>(e.type)); });
    const auto* payload =
        uicontext ? std::any_cast<std::shared_ptr<AllianceBuildingData>>(&uicontext->customContex) : nullptr;
    if (!payload || !*payload) {
        return;
    }
    if (*payload == _data) {
        RefreshState();
        return;
    }
    _data = *payload;
    RefreshContent();
}

void UIAllianceBuildInfo::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceBuildInfo::RefreshContent() {
    if (!_data) {
        return;
    }
    RefreshState();
    ImageRefHelperExt::SetSpriteDynamic(_imgBuildIcon.get(), _data->Icon(), std::string(BuildingData::RootPath));
    if (_link) {
        _link->SetVisible("btnDesc", _data->GetBuildingBuffData() != nullptr);
    }
}

void UIAllianceBuildInfo::RefreshState() {
    if (!_data) {
        return;
    }
    const F view = _data->LastFunType();
    const bool upgradeView = view != F::Common_Info;
    SetText(_txtTitle, upgradeView ? Localization::GetText("upgrade_tip", _data->Name(), _data->Level() + 1)
                                   : _data->GetSelfNameLv());
    _attrDatas = _data->GetAttrDatas();
    for (size_t i = 0; i < kAttrRows; ++i) {
        UIBuildingAttrItem* row = _attrItems[i].get();
        if (!row) {
            continue;
        }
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
            _txtUpgradeR1->SetColor(AllianceMgr::Instance()->CheckResEnough(cost->r14) ? kWhite : kRed);
        }
    }
    _data->UpgradeCheck(_data->Level());
    SetText(_txtTips, "");
    const Data* result = _data->UpgradeResult();
    if (ErrorOf(result) == kRequirementError && _txtTips) {
        _txtTips->SetText(ErrorMsgOf(result));
        _txtTips->SetColor(kRed);
    }
}

void UIAllianceBuildInfo::OnClickUpgrade() {
    if (!_data) {
        return;
    }
    AllianceMgr* mgr = AllianceMgr::Instance();
    if (mgr->GetBuildingQueue() <= 0) {
        if (const std::shared_ptr<AllianceBuildingData> busy = mgr->GetUpgradeBuilding()) {
            const std::optional<int32_t> fee = AllianceBuildingFee(*busy);
            if (!fee) {
                return;  // the upgrading building has no cost row to price
            }
            const int64_t id = busy->BuildingId();
            UIPopupCost::Show(Localization::GetText("instant_mine_label"),
                              Localization::GetText("finish_building_build_or_upgrade", busy->Name(),
                                                    Utility::ToDayHourMin(busy->GetUpgradeRemainTime())),
                              *fee, [id](bool confirm) {
                                  if (confirm) {
                                      AllianceMgr::Instance()->ReqBuildingAcc(id);
                                  }
                              });
            return;
        }
    }
    const std::shared_ptr<JCBuildingCost> cost = _data->GetUpgradeCost();
    if (!mgr->CheckResEnough(cost ? cost->r14 : 0)) {
        UIPopupTips::ShowLocalized("not_enough_resource_tip");
        return;
    }
    if (const Data* result = _data->UpgradeResult(); result && ErrorOf(result) > 0) {
        UIPopupTips::Show(ErrorMsgOf(result));
        return;
    }
    mgr->ReqBuildingUpgrade(_data->BuildingId());
}

void UIAllianceBuildInfo::OnClickClose() { Dispose(); }

void UIAllianceBuildInfo::OnClickDesc() {
    DialogContext context;
    context.customContex = _data;
    DialogsPort::Current()->OpenUI("UIAllianceBuildingDesc", &context, true);
}

void UIAllianceBuildInfo::OnUpgrade(int32_t type) {
    if (type == static_cast<int32_t>(CEvent::AllianceCityBuilding::eType::Upgrade)) {
        Dispose();
    }
}

}  // namespace wendle
