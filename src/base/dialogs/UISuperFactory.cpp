// The super-weapon factory's dialog.
#include "base/dialogs/UISuperFactory.h"

#include <any>
#include <string>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/dialogs/UISuperFactoryCreate.h"
#include "base/dialogs/UISuperFactoryEquip.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr eng::Color kTabSelected{0.80784315f, 1, 0.9843137f, 1};              // #CEFFFB
constexpr eng::Color kTabUnselected{0.09019608f, 0.3764706f, 0.67058825f, 1};  // #1760AB

[[maybe_unused]] const bool kRegistered = [] {
    UISuperFactory::RegisterClass();
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UISuperFactory::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = eng::WidgetTable(
        {"txtTitle",          "txtStoreCnt", "txtEquipCnt",        "txtMetalCnt",          "txtOilCnt",
         "txtUCnt",           "txtR6Cnt",    "btnCreate",          "btnCreate/imgSelect",  "btnCreate/imgUnSelect",
         "btnCreate/txtName", "btnEquip",    "btnEquip/imgSelect", "btnEquip/imgUnSelect", "btnEquip/txtName",
         "btnClose",          "btnCharge",   "btnCharge1",         "btnCharge2",           "btnCharge3"});
    w.push_back({"goCreate", K::Registered, "UISuperFactoryCreate"});
    w.push_back({"goEquip", K::Registered, "UISuperFactoryEquip"});
    DialogRegistry::Register<UISuperFactory, CGameUI>(kResKey, true, std::move(w));
}

void UISuperFactory::Awake() {
    CGameUI::Awake();
    selectTabIndex_ = 0;
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle = link->Get<eng::Text>("txtTitle");
    txtStoreCnt = link->Get<eng::Text>("txtStoreCnt");
    txtEquipCnt = link->Get<eng::Text>("txtEquipCnt");
    txtMetalCnt = link->Get<eng::Text>("txtMetalCnt");
    txtOilCnt = link->Get<eng::Text>("txtOilCnt");
    txtUCnt = link->Get<eng::Text>("txtUCnt");
    txtR6Cnt = link->Get<eng::Text>("txtR6Cnt");
    btnCreate = link->Get("btnCreate");
    btnEquip = link->Get("btnEquip");
    goCreate = link->Get<UISuperFactoryCreate>("goCreate");
    goEquip = link->Get<UISuperFactoryEquip>("goEquip");
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnCreate", [this] { OnClickTab(0); });
    link->AddClickEvent("btnEquip", [this] { OnClickTab(1); });
    for (const char* charge : {"btnCharge", "btnCharge1", "btnCharge2", "btnCharge3"}) {
        link->AddClickEvent(charge, [this] { OnClickCharge(); });
    }
    if (goCreate) {
        goCreate->SetParent(this);
    }
}

void UISuperFactory::OnUIEnable() {
    RefreshContent();
    CEventManager::UnregEventHandler(this);  // an open request reaching the shown dialog runs this again
    RegEventHandler<CEvent::SynEquipSuperWeaponCnt>(
        [this](const EventSender&, const CEvent::SynEquipSuperWeaponCnt&) { RefreshUICommon(); });
    RegEventHandler<CEvent::PlayerResUpdate>(
        [this](const EventSender&, const CEvent::PlayerResUpdate&) { RefreshUICommon(); });
}

void UISuperFactory::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISuperFactory::RefreshContent() {
    if (uicontext && uicontext->customContex.has_value()) {
        if (const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex); b && *b) {
            buildingData_ = *b;
            uicontext.reset();
        }
    }
    if (!buildingData_) {
        return;
    }
    RefreshUICommon();
    RefreshSelectUI();
}

void UISuperFactory::RefreshUICommon() {
    if (!buildingData_) {
        return;
    }
    if (txtTitle) {
        txtTitle->SetText(buildingData_->Name());
    }
    const SuperWeaponMgr& supers = *SuperWeaponMgr::Instance();
    if (txtStoreCnt) {
        txtStoreCnt->SetText(text::Format(kUsageFormat, Localization::GetText("sp_tips1"),
                                          supers.GetCurProduceCapacity(), buildingData_->GetSuperWeaponCapacity()));
    }
    if (txtEquipCnt) {
        txtEquipCnt->SetText(text::Format(kUsageFormat, Localization::GetText("sp_tips2"), supers.GetCurCarryCapacity(),
                                          buildingData_->GetSuperWeaponCarryCnt()));
    }
    BagMgr& bag = *BagMgr::Instance();
    const struct {
        eng::Text* text;
        EType kind;
    } counters[] = {{txtMetalCnt, EType::TYPE_R1},
                    {txtOilCnt, EType::TYPE_R2},
                    {txtUCnt, EType::TYPE_R5},
                    {txtR6Cnt, EType::TYPE_R6}};
    for (const auto& c : counters) {
        if (c.text) {
            c.text->SetText(Util::NumberShort(bag.GetGoodsCount(c.kind, 0)));
        }
    }
}

void UISuperFactory::RefreshSelectUI() {
    if (selectTabIndex_ == 1) {
        SetShown(goCreate ? &goCreate->GameObject() : nullptr, false);
        SetShown(goEquip ? &goEquip->GameObject() : nullptr, true);
        if (goEquip) {
            goEquip->RefreshContent(buildingData_);
        }
    } else if (selectTabIndex_ == 0) {
        SetShown(goCreate ? &goCreate->GameObject() : nullptr, true);
        SetShown(goEquip ? &goEquip->GameObject() : nullptr, false);
        if (goCreate) {
            goCreate->RefreshContent(buildingData_);
        }
    }
}

void UISuperFactory::RefreshTabUI(eng::SceneObject* btn, bool select) {
    if (!btn) {
        return;
    }
    SetShown(btn->FindChild("imgSelect"), select);
    SetShown(btn->FindChild("imgUnSelect"), !select);
    if (eng::SceneObject* name = btn->FindChild("txtName")) {
        if (auto* t = name->GetComponent<eng::Text>()) {
            t->SetColor(select ? kTabSelected : kTabUnselected);
        }
    }
}

void UISuperFactory::OnClickTab(int32_t index) {
    RefreshTabUI(btnCreate, index == 0);
    RefreshTabUI(btnEquip, index == 1);
    selectTabIndex_ = index;
    RefreshSelectUI();
}

void UISuperFactory::OnClickCharge() {
    DialogContext context;
    context.tabIndex = 1;
    DialogsPort::Current()->OpenUI("UIStore", &context, true);
}

}  // namespace wendle
