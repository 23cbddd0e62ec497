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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/march/UIAdditionItem.h"

namespace wendle {
namespace {

// Fills a read-only dialog with march attributes grouped into titled sections. OnUIEnable takes
// the attributes out of the payload into _info and then calls Initialize, which gets the sections
// from GetAdditionDataList and gives each one a block cloned from the template. The section
// getters name only text keys and attributes; Section joins them with the values in _info, so
// _info must be set before a getter runs. The blocks stay in _infoList between showings and are
// refilled rather than made again.
constexpr const char* kContent = "goContent";  ///< the blocks' parent
constexpr const char* kItem = "goItem";        ///< the block template

}  // namespace

using A = GoOutAttributeType;

// The dialog's widgets, each named once: the title, the blocks' parent, the block template with its rows, and the
// close button.
const BindTable<UISlgTeamAddition>& UISlgTeamAddition::Bindings() {
    using K = eng::WidgetKind;
    using U = UISlgTeamAddition;
    static const BindTable<U> table{
        Bind::Text("txtTitle", &U::_txtTitle),
        Bind::Widget(eng::WidgetRow{kContent, K::Registered, "VerticalLayoutGroup"}, &U::_content),
        Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UIAdditionItem"}, &U::_goItem),
        Bind::OnClick("btnClose", &U::OnClickClose),
    };
    return table;
}

// How the widgets are laid out: the block template, saved hidden, carries its widgets as children named after them; its
// rows are two hidden templates of a label and a value. The blocks' parent stacks them without sizing them, so an open
// block keeps its height.
const LayoutHintTable& UISlgTeamAddition::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string item = kItem;
        const auto hidden = [](eng::WidgetRow row) {
            row.inactive = true;
            return row;
        };
        eng::WidgetRow content = HintFor(kContent);
        content.values = {{"childControlHeight", V::Bool(false)}, {"childForceExpandHeight", V::Bool(false)}};
        eng::WidgetRow block = hidden(HintFor(item));
        // Each name gives the block one value, keyed with a leading underscore and holding the
        // child's path: txtTitle becomes "_txtTitle" with "goItem/txtTitle". These paths have to
        // match the rows listed below.
        for (const char* field : {"txtTitle", "btnDetail", "goLayout", "goBar1", "goBar2"}) {
            block.values.emplace_back(std::string("_") + field, V::String(item + "/" + field));
        }
        return LayoutHintTable{
            std::move(content),
            std::move(block),
            eng::WidgetRow{item + "/txtTitle", K::Txt, {}},
            eng::WidgetRow{item + "/btnDetail", K::Btn, {}},
            hidden(eng::WidgetRow{item + "/btnDetail/imgVertical", K::Img, {}}),
            eng::WidgetRow{item + "/btnDetail/imgHorizontal", K::Img, {}},
            eng::WidgetRow{item + "/goLayout", K::Go, {}},
            hidden(eng::WidgetRow{item + "/goBar1", K::Go, {}}),
            eng::WidgetRow{item + "/goBar1/txtName", K::Txt, {}},
            eng::WidgetRow{item + "/goBar1/txtCnt", K::Txt, {}},
            hidden(eng::WidgetRow{item + "/goBar2", K::Go, {}}),
            eng::WidgetRow{item + "/goBar2/txtName", K::Txt, {}},
            eng::WidgetRow{item + "/goBar2/txtCnt", K::Txt, {}},
        };
    }();
    return hints;
}

void UISlgTeamAddition::RegisterClass() {
    RegisterBoundWithHints<UISlgTeamAddition, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgTeamAddition::OnUIEnable() {
    CGameUI::OnUIEnable();
    // A context without a payload ends here: Initialize does not run and the dialog stays open
    // with what it held before. Only a payload of another type closes it.
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    std::optional<UISlgGoOutModel::Attributes> info = DialogPayload<UISlgGoOutModel::Attributes>(uicontext);
    if (!info) {
        eng::Logger::Write(eng::LogType::Error, "UISlgTeamAddition: the context is not the march attributes; closed");
        // Returning after Dispose keeps Initialize from filling blocks out of an _info that this
        // showing did not supply.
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
    // Index of the next block to use. The first showing makes four blocks, one for each section;
    // later showings find _infoList long enough and only refill it.
    size_t shown = 0;
    for (TeamAdditionData& section : sections) {
        if (shown >= _infoList.size()) {
            // Without _content the copy gets no parent. Without a template, or when the copy has
            // no UIAdditionItem, the loop ends, since the remaining sections would fail in the
            // same way.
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
        // The slot counts as used even when its reference is empty, so the sections after it keep
        // their own blocks.
        ++shown;
        if (!block) {
            continue;
        }
        block->SetData(std::move(section));
        block->GameObject().SetActive(true);
    }
    // Hides blocks beyond the last section. GetAdditionDataList returns four sections at every
    // call, so this has work only once that list can be shorter than an earlier one.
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
        // An attribute that _info lacks still gets its row, with an empty value, so the rows of a
        // section do not depend on the march.
        const auto it = _info.find(type);
        data.Add(Localization::GetText(labelKey), it != _info.end() ? it->second : std::string());
    }
    return data;
}

// The section title uses the same text key as the dialog title set in Initialize, so changing that
// text changes both.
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

// Section adds rows in the order given, so this list sets their order: Soldier, Tank, then Air,
// each with Attack, Defend, Pen and Hp.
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
