// The march bonus breakdown.
#include "worldmap/ui/march/UISlgTeamAddition.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogPayload.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/march/UIAdditionItem.h"

namespace wendle {

using A = GoOutAttributeType;

// The dialog's widgets, each named once: the title, the blocks' parent, the block template with its rows, and the
// close button.
const BindTable<UISlgTeamAddition>& UISlgTeamAddition::Bindings() {
    static const BindTable<UISlgTeamAddition> table = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        using U = UISlgTeamAddition;
        // The block template carries its widgets as children named after them; its rows are two templates of a label
        // and a value. The blocks' parent stacks them without sizing them, so an open block keeps its height.
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Widget(
                eng::WidgetRow{"goContent",
                               K::Registered,
                               "VerticalLayoutGroup",
                               {},
                               0,
                               {},
                               false,
                               {{"childControlHeight", V::Bool(false)}, {"childForceExpandHeight", V::Bool(false)}}},
                &U::_content),
            Bind::Widget(eng::WidgetRow{"goItem",
                                        K::Registered,
                                        "UIAdditionItem",
                                        {},
                                        0,
                                        {},
                                        true,
                                        {{"_txtTitle", V::String("goItem/txtTitle")},
                                         {"_btnDetail", V::String("goItem/btnDetail")},
                                         {"_goLayout", V::String("goItem/goLayout")},
                                         {"_goBar1", V::String("goItem/goBar1")},
                                         {"_goBar2", V::String("goItem/goBar2")}}},
                         &U::_goItem),
            {eng::WidgetRow{"goItem/txtTitle", K::Txt, {}}},
            {eng::WidgetRow{"goItem/btnDetail", K::Btn, {}}},
            {eng::WidgetRow{"goItem/btnDetail/imgVertical", K::Img, {}, {}, 0, {}, true}},
            {eng::WidgetRow{"goItem/btnDetail/imgHorizontal", K::Img, {}}},
            {eng::WidgetRow{"goItem/goLayout", K::Go, {}}},
            {eng::WidgetRow{"goItem/goBar1", K::Go, {}, {}, 0, {}, true}},
            {eng::WidgetRow{"goItem/goBar1/txtName", K::Txt, {}}},
            {eng::WidgetRow{"goItem/goBar1/txtCnt", K::Txt, {}}},
            {eng::WidgetRow{"goItem/goBar2", K::Go, {}, {}, 0, {}, true}},
            {eng::WidgetRow{"goItem/goBar2/txtName", K::Txt, {}}},
            {eng::WidgetRow{"goItem/goBar2/txtCnt", K::Txt, {}}},
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

void UISlgTeamAddition::RegisterClass() {
    DialogRegistry::RegisterBound<UISlgTeamAddition, CGameUI>(kResKey, true, Bindings());
}

void UISlgTeamAddition::OnUIEnable() {
    CGameUI::OnUIEnable();
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    std::optional<UISlgGoOutModel::Attributes> info = DialogPayload<UISlgGoOutModel::Attributes>(uicontext);
    if (!info) {
        eng::Logger::Write(eng::LogType::Error, "UISlgTeamAddition: the context is not the march attributes; closed");
        Dispose();
        return;
    }
    _info = std::move(*info);
    Initialize();
}

void UISlgTeamAddition::Initialize() {
    if (_txtTitle) {
        _txtTitle->SetText(Localization::GetText("slg_march_text_18"));
    }
    std::vector<TeamAdditionData> sections = GetAdditionDataList();
    size_t shown = 0;
    for (TeamAdditionData& section : sections) {
        if (shown >= _infoList.size()) {
            eng::SceneObject* made =
                _goItem ? eng::Instantiate(*_goItem, _content ? &_content->transform() : nullptr) : nullptr;
            UIAdditionItem* block = made ? made->GetComponent<UIAdditionItem>() : nullptr;
            if (!block) {
                eng::Logger::Write(eng::LogType::Error, "UISlgTeamAddition: the block template makes no block");
                break;
            }
            _infoList.emplace_back(block);
        }
        UIAdditionItem* block = _infoList[shown].get();
        ++shown;
        if (!block) {
            continue;
        }
        block->SetData(std::move(section));
        block->GameObject().SetActive(true);
    }
    for (size_t i = shown; i < _infoList.size(); ++i) {
        if (UIAdditionItem* block = _infoList[i].get()) {
            block->GameObject().SetActive(false);
        }
    }
}

std::vector<TeamAdditionData> UISlgTeamAddition::GetAdditionDataList() const {
    return {GetTotalData(), GetMassData(), GetSampleData(), GetTeamAdditionData()};
}

TeamAdditionData UISlgTeamAddition::Section(const char* titleKey,
                                            const std::vector<std::pair<const char*, GoOutAttributeType>>& rows) const {
    TeamAdditionData data;
    data.titleName = Localization::GetText(titleKey);
    for (const auto& [labelKey, type] : rows) {
        const auto it = _info.find(type);
        data.Add(Localization::GetText(labelKey), it != _info.end() ? it->second : std::string());
    }
    return data;
}

TeamAdditionData UISlgTeamAddition::GetTotalData() const {
    return Section("slg_march_text_18", {{"slg_march_text_19", A::GoOutSoldierCnt},
                                         {"slg_march_text_20", A::FightNumber},
                                         {"slg_march_text_21", A::GoOutSoldierCntLimit}});
}

TeamAdditionData UISlgTeamAddition::GetMassData() const {
    return Section("slg_march_text_22", {{"build_text_10", A::MassLimit}});
}

TeamAdditionData UISlgTeamAddition::GetSampleData() const {
    return Section("slg_march_text_23", {{"slg_effect_des_06", A::SampleYou}, {"slg_effect_des_07", A::SampleLi}});
}

TeamAdditionData UISlgTeamAddition::GetTeamAdditionData() const {
    return Section("slg_march_text_24", {{"slg_effect_des_33", A::SoldierAttack},
                                         {"slg_effect_des_41", A::SoldierDefend},
                                         {"slg_effect_des_57", A::SoldierPen},
                                         {"slg_effect_des_69", A::SoldierHp},
                                         {"slg_effect_des_32", A::TankAttack},
                                         {"slg_effect_des_44", A::TankDefend},
                                         {"slg_effect_des_56", A::TankPen},
                                         {"slg_effect_des_68", A::TankHp},
                                         {"slg_effect_des_34", A::AirAttack},
                                         {"slg_effect_des_46", A::AirDefend},
                                         {"slg_effect_des_58", A::AirPen},
                                         {"slg_effect_des_70", A::AirHp}});
}

void UISlgTeamAddition::OnClickClose() { Dispose(); }

}  // namespace wendle
