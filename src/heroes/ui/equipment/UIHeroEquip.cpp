// The hero equipment dialog.
#include "heroes/ui/equipment/UIHeroEquip.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

const std::vector<std::string> kAttrTexts = {"txtAttrTitle", "txtAttrValue"};

}  // namespace

void UIHeroEquip::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{{"txtTitle", K::Txt, {}},
                                        {"imgIcon", K::Img, {}},
                                        UILink::NestedRow("goAttr", kAttrTexts, {}, true),
                                        {"goAttrContent", K::Go, {}},
                                        {"goSpEquip", K::Go, {}, {"GrayGraphics"}},
                                        {"goSpEquip/goSpecialEquip", K::Registered, "HeroSpecialEquipItem"},
                                        {"goSpEquip/goSpStars", K::Go, {}},
                                        {"goSpEquip/goSpStars/imgSpStar", K::Img, {}},
                                        {"goRed", K::Registered, "RedDotCom"},
                                        {"goBaseEquip", K::Go, {}},
                                        {"btnClose", K::Btn, {}},
                                        {"imgMask", K::Btn, {}},
                                        {"btnUnload", K::Btn, {}},
                                        {"btnWear", K::Btn, {}},
                                        {"btnPlay", K::Btn, {}},
                                        {"btnDesc", K::Btn, {}}};
    for (const std::string& text : kAttrTexts) {
        widgets.push_back({"goAttr/" + text, K::Txt, {}});
    }
    for (int32_t n = 1; n <= HeroEquipSlots::kParts; ++n) {
        const std::string slot = "goBaseEquip/goEquip" + std::to_string(n);
        widgets.push_back({slot, K::Btn, {}});
        widgets.push_back({slot + "/HeroEquipItem", K::Registered, "HeroEquipItem"});
        widgets.push_back({slot + "/RedDotCom", K::Registered, "RedDotCom"});
    }
    DialogRegistry::Register<UIHeroEquip, CGameUI>(kResKey, true, std::move(widgets));
}

void UIHeroEquip::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    UILink* link = _uiLink.get();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _imgHeroIcon = link->Get<eng::Image>("imgIcon");
    _attrTemp = link->Get("goAttr");
    _attrContent = link->Get("goAttrContent");
    _specialEquip = link->Get<HeroSpecialEquipItem>("goSpecialEquip");
    _goSpEquip = link->Get("goSpEquip");
    _spEquipGray = link->Get<GrayGraphics>("goSpEquip");
    _goSpStars = link->Get("goSpStars");
    _imgSpStar = link->Get<eng::Image>("imgSpStar");
    _goRed = link->Get<RedDotCom>("goRed");
    _equipPart = HeroEquipSlots::Bind(link->Get("goBaseEquip"), this);
    for (const char* close : {"btnClose", "imgMask"}) {
        link->AddClickEvent(close, [this] { CGameUI::Dispose(); });
    }
    link->AddClickEvent("btnUnload", [this] { OnClickUnload(); });
    link->AddClickEvent("btnWear", [this] { OnClickWear(); });
    link->AddClickEvent("btnPlay", [this] { OnClickMake(); });
    link->AddClickEvent("btnDesc", [this] { OnClickDesc(); });
}

void UIHeroEquip::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroEquipWear>(
        [this](const EventSender&, const CEvent::HeroEquipWear&) { OnEquipChange(); });
    if (UIContex* ctx = uicontext.get(); ctx && !ctx->args.empty()) {
        const auto* hero = std::any_cast<std::shared_ptr<HeroData>>(&ctx->args.front());
        _heroData = hero ? *hero : nullptr;
    }
    if (!_heroData) {
        return;
    }
    if (eng::Image* icon = _imgHeroIcon.get()) {
        ImageRefHelperExt::SetSpriteDynamic(icon, _heroData->Icon(), _heroData->BigIconPath());
        icon->GameObject().transform().SetLocalScale(eng::Vector3{1, 1, 1});
    }
    ShowContent();
}

void UIHeroEquip::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroEquip::ShowContent() {
    InitWearEquip();
    InitSpecialEquip();
    SetEquipAttr();
    InitAttr();
    if (RedDotCom* red = _goRed.get(); red && _heroData) {
        red->SetInfo(kFuncEquip, std::to_string(_heroData->ID()));
    }
}

void UIHeroEquip::OnEquipChange() { ShowContent(); }

void UIHeroEquip::InitWearEquip() {
    if (_heroData) {
        HeroEquipSlots::ShowWorn(_equipPart, _heroData->ID());
    }
}

void UIHeroEquip::InitSpecialEquip() {
    const bool has = _heroData && _heroData->IsHaveSpecialEquip();
    SetShown(_goSpEquip.get(), has);
    if (!has) {
        return;
    }
    HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    const auto data = equips.GetHeroSpecialEquip(_heroData->HeroID());
    SetShown(_specialEquip.get(), data != nullptr);
    if (!data) {
        SetShown(_goSpStars.get(), false);
        return;
    }
    if (HeroSpecialEquipItem* cell = _specialEquip.get()) {
        cell->Show(data, true);
        cell->SetShowQuality(false);
        cell->SetEnableStar(false);
        cell->SetCallback([this](const std::shared_ptr<HeroSpecialEquipData>& d) { OnClickSpecial(d); });
        cell->SetShowRed(data->IsCanActive() || data->IsCanUpgrade());
    }
    if (GrayGraphics* gray = _spEquipGray.get()) {
        gray->SetGray(data->Level() == 0 && !equips.CheckHeroSpActive(_heroData->HeroID()));
    }
    SetShown(_goSpStars.get(), data->Level() > 0);
    if (data->Level() > 0) {
        HeroEquipSlots::ShowLamps(_spStars, _imgSpStar.get(), data->Star(), *this);
    }
}

void UIHeroEquip::SetEquipAttr() {
    _attrInfo.clear();
    for (const auto& [part, slot] : _equipPart) {
        if (!slot->equipData) {
            continue;
        }
        for (const auto& [effect, attr] : slot->equipData->GetAllAttr()) {
            if (HeroEquipAttrData* kept = _attrInfo.Find(effect)) {
                kept->value += attr.value;
            } else {
                _attrInfo.InsertOrAssign(effect, attr);
            }
        }
    }
}

void UIHeroEquip::InitAttr() {
    for (const eng::Ref<UILink>& row : _listDescItem) {
        SetShown(row.get(), false);
    }
    std::vector<const HeroEquipAttrData*> sorted;
    for (const auto& [effect, attr] : _attrInfo) {
        sorted.push_back(&attr);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const HeroEquipAttrData* a, const HeroEquipAttrData* b) { return a->order < b->order; });
    for (size_t n = 0; n < sorted.size(); ++n) {
        if (n >= _listDescItem.size()) {
            eng::SceneObject* copy =
                _attrTemp ? eng::Instantiate(*_attrTemp, _attrContent ? &_attrContent->transform() : nullptr) : nullptr;
            if (!copy) {
                break;
            }
            _listDescItem.emplace_back(copy->GetComponent<UILink>());
        }
        UILink* row = _listDescItem[n].get();
        if (!row) {
            continue;
        }
        SetShown(row, true);
        SetText(row->Get<eng::Text>("txtAttrTitle"), sorted[n]->name);
        SetText(row->Get<eng::Text>("txtAttrValue"), sorted[n]->abilityValueStr());
    }
}

void UIHeroEquip::OnClickRoot(int32_t part) {
    UIHeroEquipPartData* slot = HeroEquipSlots::Find(_equipPart, part);
    if (slot && slot->equipData && slot->equipItem) {
        slot->equipItem->ShowDesc(false);
        return;
    }
    OnClickMake(part);
}

void UIHeroEquip::OnClickMake(int32_t part) { HeroEquipSlots::OpenStrengthen(_heroData, part); }

void UIHeroEquip::OnClickUnload() {
    if (!_heroData) {
        return;
    }
    bool sent = false;
    for (const auto& [part, slot] : _equipPart) {
        if (slot->equipData) {
            HeroEquipMgr::Instance()->ReqTakeOffEquip(_heroData->ID(), slot->equipData->ID);
            sent = true;
        }
    }
    if (sent) {
        UIPopupMessage::Show(Localization::GetText("hero_equip_text_60"), EMessageTipsStyle::IDLE);
    }
}

void UIHeroEquip::OnClickWear() {
    if (_heroData && HeroEquipMgr::Instance()->FastWear(_heroData->ID())) {
        UIPopupMessage::Show(Localization::GetText("hero_equip_text_57"), EMessageTipsStyle::IDLE);
    }
}

void UIHeroEquip::OnClickSpecial(const std::shared_ptr<HeroSpecialEquipData>& data) {
    HeroEquipSlots::OpenSpecial(data);
}

void UIHeroEquip::OnClickDesc() {
    DialogContext ctx;
    ctx.customContex =
        CommonTextDialogData(Localization::GetText("hero_equip_text_87"), Localization::GetText("hero_equip_text_88"));
    DialogsPort::Current()->OpenUI("UICommonTextDialog", &ctx, true);
}

}  // namespace wendle
