// The star-up result pop-up.
#include "heroes/ui/equipment/UIHeroStrengthenView.h"

#include <any>
#include <vector>

#include "config/ConfigHelper.h"
#include "config/tables/JCEffect.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/ui/effects/EffectReplay.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void UIHeroStrengthenView::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow item{"goPropItem", K::Registered, "UIPropItem"};
    item.values = {{"_heroEquip", eng::LayoutValue::String("goPropItem/HeroEquipItem")}};
    DialogRegistry::Register<UIHeroStrengthenView, CGameUI>(
        kResKey, true,
        {std::move(item),
         {"goPropItem/HeroEquipItem", K::Registered, "HeroEquipItem"},
         {"effectLight", K::Effect, {}},
         {"txtAttrName", K::Txt, {}},
         {"txtAttrValue", K::Txt, {}},
         {"txtNewValue", K::Txt, {}},
         {"imgMask", K::Btn, {}}});
}

void UIHeroStrengthenView::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _equipItem = link->Get<UIPropItem>("goPropItem");
    _effectLight = link->Get("effectLight");
    _attrName = link->Get<eng::Text>("txtAttrName");
    _attrValue = link->Get<eng::Text>("txtAttrValue");
    _attrNewValue = link->Get<eng::Text>("txtNewValue");
    link->AddClickEvent("imgMask", [this] { Dispose(); });
}

void UIHeroStrengthenView::OnUIEnable() {
    std::vector<int64_t> values;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* list = std::any_cast<std::vector<int64_t>>(&ctx->customContex)) {
            values = *list;
        }
    }
    _heroEquip = values.size() == 4 ? HeroEquipMgr::Instance()->GetHeroEquipData(values[0]) : nullptr;
    _attr = _heroEquip ? _heroEquip->GetExAttrData(static_cast<int32_t>(values[1])) : nullptr;
    if (!_attr) {
        // A reply naming a piece or an attribute the player does not hold has nothing to show.
        Dispose();
        return;
    }
    _attrEffect = ConfigHelper::GetEffectData(static_cast<int32_t>(values[2]));
    _changeValue = values[3];
    if (UIPropItem* cell = _equipItem.get()) {
        cell->ShowHeroEquip(HeroItemLookups::EquipModel(*_heroEquip), nullptr);
    }
    widget_show::SetShown(_effectLight.get(), true);
    effect_replay::Replay(_effectLight.get());
    if (!_attrEffect) {
        return;
    }
    const JCEffectData& effect = *_attrEffect;
    widget_show::SetText(_attrName.get(), Localization::GetText(effect.DesShort()));
    widget_show::SetText(_attrValue.get(),
                         Util::GetBuffValue(effect, static_cast<float>(_attr->value - _changeValue), true));
    widget_show::SetText(_attrNewValue.get(), Util::GetBuffValue(effect, static_cast<float>(_attr->value), true));
}

void UIHeroStrengthenView::OnUIDisable() { CEventManager::UnregEventHandler(this); }

}  // namespace wendle
