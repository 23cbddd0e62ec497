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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr const char* kItem = "goPropItem";  ///< the piece's cell

}  // namespace

// The star-up result's widgets, each named once: the piece's cell with its equipment cell, the light, the attribute's
// name with its old and new value, and the mask that closes it.
const BindTable<UIHeroStrengthenView>& UIHeroStrengthenView::Bindings() {
    static const BindTable<UIHeroStrengthenView> table = [] {
        using U = UIHeroStrengthenView;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part(kItem, &U::_equipItem),
            Bind::Object("effectLight", &U::_effectLight),
            Bind::Text("txtAttrName", &U::_attrName),
            Bind::Text("txtAttrValue", &U::_attrValue),
            Bind::Text("txtNewValue", &U::_attrNewValue),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the piece's cell wired to the equipment cell below it.
const LayoutHintTable& UIHeroStrengthenView::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string cell = std::string(kItem) + "/HeroEquipItem";
        eng::WidgetRow item = HintFor(kItem);
        item.values = {{"_heroEquip", eng::LayoutValue::String(cell)}};
        return LayoutHintTable{std::move(item), eng::WidgetRow{cell, eng::WidgetKind::Registered, "HeroEquipItem"}};
    }();
    return hints;
}

void UIHeroStrengthenView::RegisterClass() {
    RegisterBoundWithHints<UIHeroStrengthenView, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
