// The medal upgrade dialog.
#include "heroes/ui/medals/UIMedalUp.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/TalentData.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/effects/EffectReplay.h"
#include "heroes/ui/medals/MedalLineFiller.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UICommonStar.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr eng::Vector2 kHeroAttrSize{460, 40};
constexpr eng::Vector2 kOtherAttrSize{460, 170};

void Rebuild(eng::SceneObject* parent) {
    if (auto* rt = parent ? parent->GetComponent<eng::RectTransform>() : nullptr) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace

void UIMedalUp::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIMedalUp, CGameUI>(kResKey, true,
                                                 {{"UIMedalItem", K::Registered, "UIMedalItem"},
                                                  {"txtName", K::Txt, {}},
                                                  {"txtLevel", K::Txt, {}},
                                                  {"txtDesc", K::Txt, {}},
                                                  {"goStars", K::Registered, "UICommonStar"},
                                                  {"goTypeFrame", K::Go, {}},
                                                  {"goTypeFrame/imgType", K::Img, {}},
                                                  {"goTypeFrame/txtTypeName", K::Txt, {}},
                                                  {"goMedalAttr", K::Go, {}},
                                                  {"goMedalAttr/goLevelContent", K::Go, {}},
                                                  {"goMedalAttr/goStarContent", K::Go, {}},
                                                  UILink::NestedRow("goAttrItem", {"txtTitle", "txtAttr"}, {}, true),
                                                  {"goAttrItem/txtTitle", K::Txt, {}},
                                                  {"goAttrItem/txtAttr", K::Txt, {}},
                                                  {"txtTitleSkill", K::Txt, {}},
                                                  {"txtTitleStar", K::Txt, {}},
                                                  {"goSkillDesc", K::Txt, {}},
                                                  {"goLevelUp", K::Go, {}},
                                                  {"goLevelUp/goLevelCostContent", K::Go, {}},
                                                  {"goLevelUp/btnLevelUp", K::Btn, {}},
                                                  {"goRankUp", K::Go, {}},
                                                  {"goRankUp/goRankCostContent", K::Go, {}},
                                                  {"goRankUp/btnStarUp", K::Btn, {}},
                                                  {"goResCost", K::Registered, "ResItem"},
                                                  {"txtMaxLevel", K::Txt, {}},
                                                  {"txtMaxUp", K::Txt, {}},
                                                  {"effectLight", K::Effect, {}},
                                                  {"btnClose", K::Btn, {}},
                                                  {"imgMask", K::Btn, {}}});
}

void UIMedalUp::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _medalItem = link->Get<UIMedalItem>("UIMedalItem");
    _txtName = link->Get<eng::Text>("txtName");
    _txtLevel = link->Get<eng::Text>("txtLevel");
    _txtDesc = link->Get<eng::Text>("txtDesc");
    _comStar = link->Get<UICommonStar>("goStars");
    _imgType = link->Get<eng::Image>("imgType");
    _txtTypeName = link->Get<eng::Text>("txtTypeName");
    if (eng::SceneObject* attr = link->Get("goMedalAttr")) {
        _goMedalAttr = attr->GetComponent<eng::RectTransform>();
    }
    _goLevelContent = link->Get("goLevelContent");
    _goStarContent = link->Get("goStarContent");
    _attrItem = link->Get("goAttrItem");
    _goLevelCostContent = link->Get("goLevelCostContent");
    _goStarCostContent = link->Get("goRankCostContent");
    _costItem = link->Get("goResCost");
    _goLevelUp = link->Get("goLevelUp");
    _goRankUp = link->Get("goRankUp");
    _goMaxLevel = link->Get("txtMaxLevel");
    _goMaxRank = link->Get("txtMaxUp");
    _goTitleSkill = link->Get("txtTitleSkill");
    _goTitleStar = link->Get("txtTitleStar");
    _goSkillDesc = link->Get<eng::Text>("goSkillDesc");
    _effectLight = link->Get("effectLight");
    widget_show::SetShown(_effectLight.get(), true);
    widget_show::SetShown(_attrItem.get(), false);
    widget_show::SetShown(_costItem.get(), false);
    link->AddClickEvent("btnLevelUp", [this] { OnClickLevelUp(); });
    link->AddClickEvent("btnStarUp", [this] { OnClickStarUp(); });
    for (const char* close : {"btnClose", "imgMask"}) {
        link->AddClickEvent(close, [this] { Dispose(); });
    }
}

void UIMedalUp::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::MedalChange>([this](const EventSender&, const CEvent::MedalChange&) { OnMedalChange(); });
    _activeData = nullptr;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* medal = std::any_cast<std::shared_ptr<MedalData>>(&ctx->customContex)) {
            _activeData = *medal;
        }
    }
    ShowContent();
}

void UIMedalUp::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIMedalUp::ShowContent() {
    const std::shared_ptr<MedalData>& medal = _activeData;
    if (!medal) {
        return;
    }
    using widget_show::SetShown;
    using widget_show::SetText;
    if (UIMedalItem* header = _medalItem.get()) {
        header->Show(medal);
        header->SetUpEnable(false);
        header->SetEnableStar(false);
        header->SetTypeEnable(false);
        header->SetName(std::string());
        header->SetLevel(std::string());
    }
    SetText(_txtDesc.get(), medal->Des());
    SetText(_txtName.get(), medal->Name());
    SetText(_txtLevel.get(), "Lv." + std::to_string(medal->Level()));
    if (_comStar) {
        _comStar->SetMaxStar(medal->MaxStar());
        _comStar->SetStar(medal->Star());
    }

    const bool heroMedal = medal->IsHeroMedal();
    const bool badge = heroMedal && medal->HeroID() < UIMedalItem::kNoBadgeHeroId;
    SetShown(_imgType.get(), badge);
    if (_txtTypeName) {
        SetShown(_txtTypeName->GameObject().parent(), badge);
    }
    if (badge) {
        const std::shared_ptr<JCHeroData> hero = HeroMgr::Instance()->GetHeroConfig(medal->HeroID());
        SetText(_txtTypeName.get(), hero ? hero->Name() : std::string());
        if (_imgType) {
            ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), medal->TypeIcon(), MedalData::TypeIconRoot, false,
                                                0.5f);
        }
    }

    MedalLineFiller::HideAll(_listDescItem);
    if (_goMedalAttr) {
        _goMedalAttr->SetSizeDelta(heroMedal ? kHeroAttrSize : kOtherAttrSize);
    }
    const size_t levelRows = MedalLineFiller::FillAttr(_listDescItem, 0, medal->LevelAttr(medal->Level(), true),
                                                       _attrItem.get(), _goLevelContent.get());
    MedalLineFiller::FillAttr(_listDescItem, levelRows, medal->StarAttr(medal->Star(), true), _attrItem.get(),
                              _goStarContent.get());
    Rebuild(_goLevelContent.get());
    Rebuild(_goStarContent.get());
    SetText(_goSkillDesc.get(), std::string());
    SetShown(_goTitleSkill.get(), heroMedal);
    SetShown(_goTitleStar.get(), !heroMedal);
    if (heroMedal) {
        const std::shared_ptr<TalentData> talent = medal->GetTalentSkill();
        SetText(_goSkillDesc.get(), "<color=#00A8D7>" + (talent ? talent->Name() : std::string()) + "：</color>" +
                                        (talent ? talent->Desc() : std::string()));
    }

    MedalLineFiller::HideAll(_listItem);
    std::vector<JCItemData> levelCost;
    if (const auto cost = medal->GetLevelUpCost()) {
        levelCost = *cost;
    }
    std::vector<JCItemData> starCost;
    if (const auto cost = medal->GetRankUpCost()) {
        starCost = *cost;
    }
    const size_t levelLines =
        MedalLineFiller::FillCost(_listItem, 0, levelCost, _costItem.get(), _goLevelCostContent.get(), true, false);
    MedalLineFiller::FillCost(_listItem, levelLines, starCost, _costItem.get(), _goStarCostContent.get(), true, false);
    Rebuild(_goLevelCostContent.get());
    Rebuild(_goStarCostContent.get());

    SetShown(_goLevelUp.get(), !medal->IsMaxLevel());
    SetShown(_goMaxLevel.get(), medal->IsMaxLevel());
    SetShown(_goRankUp.get(), !medal->IsMaxStar());
    SetShown(_goMaxRank.get(), medal->IsMaxStar());
}

void UIMedalUp::OnClickLevelUp() {
    if (!_activeData) {
        return;
    }
    if (_activeData->IsLevelUpLimit()) {
        UIPopupTips::Show(Localization::GetText(
            "achievement_desc1",
            BuildingMgr::Instance()->LogLv2ShowLv(kBaseCentreType, _activeData->NextLimitLevel())));
        return;
    }
    const auto cost = _activeData->GetLevelUpCost();
    if (!BagMgr::Instance()->CheckResEnough(cost.get(), nullptr)) {
        UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        return;
    }
    MedalMgr::Instance()->ReqMedalUpgrade(_activeData->TypeID(), MedalUpgradeType::Level);
}

void UIMedalUp::OnClickStarUp() {
    if (!_activeData) {
        return;
    }
    const auto cost = _activeData->GetRankUpCost();
    if (!BagMgr::Instance()->CheckResEnough(cost.get(), nullptr)) {
        UIPopupTips::Show(Localization::GetText("not_enough_resource_tip"));
        return;
    }
    MedalMgr::Instance()->ReqMedalUpgrade(_activeData->TypeID(), MedalUpgradeType::Rank);
}

void UIMedalUp::OnMedalChange() {
    effect_replay::Replay(_effectLight.get());
    ShowContent();
}

}  // namespace wendle
