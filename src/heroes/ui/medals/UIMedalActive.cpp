// The medal activation dialog.
#include "heroes/ui/medals/UIMedalActive.h"

#include <any>
#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/TalentData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/medals/MedalLineFiller.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void UIMedalActive::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIMedalActive, CGameUI>(
        kResKey, true,
        {{"UIMedalItem", K::Registered, "UIMedalItem"},
         {"txtDesc", K::Txt, {}},
         {"goAttr", K::Go, {}},
         {"goAttr/txtHeroSkill", K::Txt, {}},
         {"goAttr/goLevelContent", K::Go, {}},
         {"goAttr/goStarContent", K::Go, {}},
         UILink::NestedRow("goAttrItem", {"txtTitle", "txtAttr"}, {}, true),
         {"goAttrItem/txtTitle", K::Txt, {}},
         {"goAttrItem/txtAttr", K::Txt, {}},
         {"goActiveResContent", K::Go, {}},
         {"goActiveRes", K::Registered, "ResItem"},
         {"txtNotOpen", K::Txt, {}},
         {"btnMedalActive", K::Btn, {}},
         {"btnClose", K::Btn, {}},
         {"imgMask", K::Btn, {}}});
}

void UIMedalActive::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _medalItem = link->Get<UIMedalItem>("UIMedalItem");
    _txtDesc = link->Get<eng::Text>("txtDesc");
    _txtSkillDesc = link->Get<eng::Text>("txtHeroSkill");
    _goLevelContent = link->Get("goLevelContent");
    _goStarContent = link->Get("goStarContent");
    _goActiveResContent = link->Get("goActiveResContent");
    _attrItem = link->Get("goAttrItem");
    _activeResItem = link->Get("goActiveRes");
    _goAttr = link->Get("goAttr");
    _txtNotOpen = link->Get("txtNotOpen");
    _btnMedalActive = link->Get("btnMedalActive");
    widget_show::SetShown(_attrItem.get(), false);
    widget_show::SetShown(_activeResItem.get(), false);
    link->AddClickEvent("btnMedalActive", [this] { OnClickActive(); });
    for (const char* close : {"btnClose", "imgMask"}) {
        link->AddClickEvent(close, [this] { Dispose(); });
    }
}

void UIMedalActive::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::MedalActive>([this](const EventSender&, const CEvent::MedalActive&) { OnMedalActive(); });
    _activeData = nullptr;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* medal = std::any_cast<std::shared_ptr<MedalData>>(&ctx->customContex)) {
            _activeData = *medal;
        }
    }
    ShowContent();
}

void UIMedalActive::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIMedalActive::ShowContent() {
    const std::shared_ptr<MedalData>& medal = _activeData;
    if (!medal) {
        return;
    }
    if (UIMedalItem* header = _medalItem.get()) {
        header->Show(medal);
        header->SetGray(false);
        header->SetLockState(false);
        header->SetUnlockRedEnable(false);
        header->SetLevel(std::string());
        header->SetTypeEnable(false);
    }
    const bool open = !medal->IsNotOpen();
    const bool heroSkill = open && medal->IsHeroMedal();
    widget_show::SetText(_txtDesc.get(), medal->Des());
    widget_show::SetText(_txtSkillDesc.get(), std::string());
    if (heroSkill) {
        const std::shared_ptr<TalentData> talent = medal->GetTalentSkill();
        widget_show::SetText(_txtSkillDesc.get(), "<color=#FFFF90>" + Localization::GetText("medal_text_40") +
                                                      "</color>：" + (talent ? talent->Desc() : std::string()));
    }

    MedalLineFiller::HideAll(_listDescItem);
    const size_t levelRows =
        MedalLineFiller::FillAttr(_listDescItem, 0, medal->LevelAttr(1, false), _attrItem.get(), _goLevelContent.get());
    MedalLineFiller::FillAttr(_listDescItem, levelRows, medal->StarAttr(1, false), _attrItem.get(),
                              _goStarContent.get());

    MedalLineFiller::HideAll(_listItem);
    if (open) {
        std::vector<JCItemData> costs = medal->GetUnlockCost();
        MedalLineFiller::FillCost(_listItem, 0, costs, _activeResItem.get(), _goActiveResContent.get(), false, true);
    }

    widget_show::SetShown(_btnMedalActive.get(), open);
    widget_show::SetShown(_goAttr.get(), open);
    widget_show::SetShown(_txtNotOpen.get(), !open);
    widget_show::SetShown(_txtSkillDesc.get(), heroSkill);
}

void UIMedalActive::OnClickActive() {
    if (!_activeData) {
        return;
    }
    std::vector<JCItemData> costs = _activeData->GetUnlockCost();
    if (!BagMgr::Instance()->CheckResEnough(&costs, nullptr)) {
        UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        return;
    }
    MedalMgr::Instance()->ReqMedalActive(_activeData->TypeID());
}

void UIMedalActive::OnMedalActive() {
    if (_activeData && _activeData->IsActive()) {
        Dispose();
    }
}

}  // namespace wendle
