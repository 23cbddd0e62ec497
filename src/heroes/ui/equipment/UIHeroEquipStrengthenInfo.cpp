// The strengthening dialog's piece panel.
#include "heroes/ui/equipment/UIHeroEquipStrengthenInfo.h"

#include <utility>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipAttrData.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/PanelRows.h"
#include "heroes/ui/PlainTemplateRows.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using Mode = EHeroEquipStrengthenType;

// Draws one equipment piece in the panel and sends the take-off, level-up and star-up requests for
// it. The panel's state is two fields: ShowEquipInfo stores the piece and ChangeStrengthenType the
// mode. Both then lead to InitUpInfo, which redraws from the two together, so they may be called
// in either order. The helpers below InitUpInfo dereference the piece untested and count on their
// callers for that. The click methods only send a request; they change no text themselves, so the
// panel needs another call to show the result.
constexpr eng::Color kSuitActive{0, 1, 0, 1};
constexpr eng::Color kSuitInactive{0.5f, 0.5f, 0.5f, 1};
/// A secondary attribute row's texts, bound through the row's own link.
struct AttrRow {
    eng::Ref<eng::Text> title;  ///< the attribute
    eng::Ref<eng::Text> value;  ///< its value

    // Built on the first call and shared by every row. PanelRows gets the template's widgets from
    // it and BindRow the texts of a copy, so both use the same two names.
    static const BindTable<AttrRow>& Bindings() {
        static const BindTable<AttrRow> table = {
            Bind::Text("txtTitle", &AttrRow::title),
            Bind::Text("txtDesc", &AttrRow::value),
        };
        return table;
    }
};

void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroEquipStrengthenInfo>("UIHeroEquipStrengthenInfo", {});
}

/// The first cost item, or none when the row has no entry.
const JCItemData* FirstCost(const std::vector<JCItemData>& costs) { return costs.empty() ? nullptr : &costs.front(); }

/// A cost cell shows `costs`' first item with the player's amount; nothing without one.
void ShowCost(ResItem* cell, std::vector<JCItemData> costs) {
    // Without a cost the cell is left as it is, neither cleared nor hidden; visibility is up to
    // the caller.
    if (cell && !costs.empty()) {
        cell->SetPropAndBagData(costs.front());
    }
}

}  // namespace

void UIHeroEquipStrengthenInfo::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// The panel's widgets at `path`, each named once: the piece's cell, name, level, suit, star and score, the main
// attribute's name and value, the suit's skill and progress, the hidden secondary attribute row (its own link naming
// its title and value) with the rows' parent, the take-off block with its button, the level block with its next level
// and cost, the star block with its next star and cost, and the level and star buttons.
BindTable<UIHeroEquipStrengthenInfo> UIHeroEquipStrengthenInfo::Table(const std::string& path) {
    using P = UIHeroEquipStrengthenInfo;
    const std::string attr = RowPath(path, "goAttr");
    BindTable<P> t{
        Bind::Part(RowPath(path, "goEquip"), &P::_equipItem),
        Bind::Text(RowPath(path, "txtEquipName"), &P::_txtName),
        Bind::Text(RowPath(path, "txtLevel"), &P::_txtLevel),
        Bind::Text(RowPath(path, "txtType"), &P::_txtType),
        Bind::Text(RowPath(path, "txtStar"), &P::_txtStar),
        Bind::Text(RowPath(path, "txtScore"), &P::_txtScore),
        Bind::Text(RowPath(path, "txtBaseAttrName"), &P::_txtBaseAttrName),
        Bind::Text(RowPath(path, "txtBaseAttrValue"), &P::_txtBaseAttrValue),
        Bind::Text(RowPath(path, "txtSuitAttr"), &P::_txtSuitInfo),
        Bind::Text(RowPath(path, "txtSuitProcess"), &P::_txtSuitProcess),
    };
    // The template's inner widgets are taken from AttrRow's own table, so a text added there
    // reaches the layout and SetExAttr together.
    Append(t, Bind::PartRows(PlainTemplateRows(attr, WidgetRows(AttrRow::Bindings())), attr, &P::_attrTemp));
    Append(t, {
                  Bind::Object(RowPath(path, "goExAttr"), &P::_attrContent),
                  Bind::Object(RowPath(path, "goTakeOff"), &P::_goChangeRoot),
                  Bind::OnClick(RowPath(path, "btnTakeOff"), &P::OnClickTakeOff),
                  Bind::Object(RowPath(path, "goUpLevel"), &P::_goLevelRoot),
                  Bind::Text(RowPath(path, "txtUpLevel"), &P::_txtUpLevel),
                  Bind::Part(RowPath(path, "goUpCost"), &P::_levelCost),
                  Bind::Object(RowPath(path, "goUpStar"), &P::_goStarRoot),
                  Bind::Text(RowPath(path, "txtUpStar"), &P::_txtUpStar),
                  Bind::Part(RowPath(path, "goCost"), &P::_starCost),
                  Bind::OnClick(RowPath(path, "btnLevel"), &P::OnClickLevel),
                  Bind::OnClick(RowPath(path, "btnStar"), &P::OnClickStar),
              });
    return t;
}

const BindTable<UIHeroEquipStrengthenInfo>& UIHeroEquipStrengthenInfo::Bindings() {
    // Built once and kept, unlike Widgets, which makes a new table for the path it is given.
    static const BindTable<UIHeroEquipStrengthenInfo> table = Table("");
    return table;
}

// Uses the same Table as the binding, so a widget added there is both laid out and bound.
std::vector<eng::WidgetRow> UIHeroEquipStrengthenInfo::Widgets(const std::string& path) {
    return PanelRows(path, Table(path), "UIHeroEquipStrengthenInfo");
}

// The piece is stored first because the drawing helpers read it from the field. A null piece is
// stored too: InitBaseInfo then returns at once, the earlier texts stay, and the three buttons do
// nothing.
void UIHeroEquipStrengthenInfo::ShowEquipInfo(const std::shared_ptr<HeroEquipData>& equipData) {
    _equipData = equipData;
    InitBaseInfo();
}

// Sets visibility by mode alone; for Star, _goStarRoot and _starCost are shown and the other three
// hidden. InitUpInfo must come after this, since SetLevelUp and SetStarUp may hide a block again
// for a piece at its maximum.
void UIHeroEquipStrengthenInfo::ChangeStrengthenType(EHeroEquipStrengthenType type) {
    _strengthenType = type;
    SetShown(_goChangeRoot.get(), type == Mode::Change);
    SetShown(_goLevelRoot.get(), type == Mode::Level);
    SetShown(_levelCost.get(), type == Mode::Level);
    SetShown(_goStarRoot.get(), type == Mode::Star);
    SetShown(_starCost.get(), type == Mode::Star);
    // InitUpInfo needs a piece. Without one the mode is still remembered, and the lines are drawn
    // for it once ShowEquipInfo brings a piece.
    if (_equipData) {
        InitUpInfo();
    }
}

void UIHeroEquipStrengthenInfo::InitBaseInfo() {
    HeroEquipData* piece = _equipData.get();
    if (!piece) {
        return;
    }
    if (HeroEquipItem* cell = _equipItem.get()) {
        cell->Show(_equipData);
        // These three calls follow Show so that they have the last word on the cell's star, up
        // mark and level; the panel has its own star and level lines.
        cell->SetEnableStar(false);
        cell->SetUpEnable(false);
        cell->SetLevel(0);
    }
    SetText(_txtName.get(), piece->Name());
    std::string level = std::to_string(piece->Level());
    // A piece at maximum level 20 reads "20(" plus the localized text and ")"; below the maximum
    // the number stands alone.
    if (piece->IsMaxLevel()) {
        level += "(" + Localization::GetText("hero_equip_text_64") + ")";
    }
    SetText(_txtLevel.get(), level);
    SetText(_txtType.get(), piece->SuitTypeName());
    std::string star = Localization::GetText("hero_equip_text_55", piece->Star());
    if (piece->IsMaxStar()) {
        star += "(" + Localization::GetText("hero_equip_text_65") + ")";
    }
    SetText(_txtStar.get(), star);
    SetText(_txtScore.get(), std::to_string(piece->EquipScore));
    InitUpInfo();
}

// Requires a non-null _equipData, which both callers check. A mode change reruns all five steps,
// though only SetBaseAttr, SetLevelUp and SetStarUp read the mode.
void UIHeroEquipStrengthenInfo::InitUpInfo() {
    InitSkillInfo();
    SetBaseAttr();
    SetExAttr();
    SetLevelUp();
    SetStarUp();
}

void UIHeroEquipStrengthenInfo::InitSkillInfo() {
    HeroEquipData& piece = *_equipData;
    const bool hasSkill = piece.IsHaveSuitSkill();
    // Stays null for a piece without a suit skill, and the line below then falls back to the
    // localized placeholder.
    const auto suit = hasSkill ? piece.SuitData() : nullptr;
    SetText(_txtSuitInfo.get(),
            suit ? suit->SkillName() + ":" + suit->SkillDesc() : Localization::GetText("common_tip_null"));
    if (eng::Text* line = _txtSuitInfo.get()) {
        // The colour is set on each draw, whatever the text, so that none is left over from the
        // piece shown before.
        line->SetColor(piece.SuitActive() ? kSuitActive : kSuitInactive);
    }
    if (!hasSkill) {
        // Cleared so that the previous piece's progress does not remain beside a piece without a
        // skill.
        SetText(_txtSuitProcess.get(), std::string());
        return;
    }
    // A worn piece gets the count in front: with two suit pieces worn the line starts "(2/", then
    // PartCount, ")" and the state text. An unworn piece shows the state text alone.
    SetText(_txtSuitProcess.get(), piece.IsWear() ? text::Format("({0}/{1}){2}", piece.SuitWearCount(),
                                                                 HeroEquipForgeMgr::PartCount, piece.SuitStateInfo())
                                                  : piece.SuitStateInfo());
}

void UIHeroEquipStrengthenInfo::SetBaseAttr() {
    const std::vector<HeroEquipAttrData> base = _equipData->BaseAttrText();
    if (base.empty()) {
        return;
    }
    // Only the first base attribute is shown; further entries are ignored.
    const HeroEquipAttrData& main = base.front();
    SetText(_txtBaseAttrName.get(), main.name);
    std::string value = main.valueStr;
    if (_strengthenType == Mode::Level && !_equipData->IsMaxLevel()) {
        const auto normal = JCNormal::Instance();
        // The configured value counts ten-thousandths: 500 becomes 0.05. The cast comes before the
        // division so that the fraction is kept, and a missing configuration gives 0.
        const float per = normal ? static_cast<float>(normal->normal.equipLvupValue) / 10000.0f : 0.0f;
        // The opening constant ends in two ">" signs: the first closes the colour tag, the second
        // is shown as an arrow. A value of 100 with an upgraded text of 105 reads "100>105",
        // coloured from the arrow on.
        value += kLevelPreviewOpen + main.GetUpValueStr(per) + kLevelPreviewClose;
    }
    SetText(_txtBaseAttrValue.get(), value);
}

// Row copies are kept and reused between pieces. After a piece with three attributes, one with a
// single attribute fills row 0 and hides rows 1 and 2; a later one with four reuses the three and
// makes one more.
void UIHeroEquipStrengthenInfo::SetExAttr() {
    const std::vector<HeroEquipAttrData> rows = _equipData->UpAttrText();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= _listItem.size()) {
            eng::SceneObject* copy =
                _attrTemp ? eng::Instantiate(*_attrTemp, _attrContent ? &_attrContent->transform() : nullptr) : nullptr;
            // With no copy to fill, the remaining attributes are dropped. The list is then shorter
            // than the data, so the hiding loop below does nothing.
            if (!copy) {
                break;
            }
            // An entry is added even if the copy has no UILink, which keeps _listItem[i] in step
            // with rows[i]; the test below skips such an entry.
            _listItem.emplace_back(copy->GetComponent<UILink>());
        }
        if (UILink* row = _listItem[i].get()) {
            // The row may have been hidden for an earlier piece, and a new copy comes from a
            // hidden template.
            SetShown(row, true);
            const AttrRow texts = BindRow<AttrRow>(row);
            SetText(texts.title.get(), rows[i].name);
            SetText(texts.value.get(), rows[i].valueStr);
        }
    }
    for (size_t i = rows.size(); i < _listItem.size(); ++i) {
        SetShown(_listItem[i].get(), false);
    }
}

void UIHeroEquipStrengthenInfo::SetLevelUp() {
    // Cleared before the mode test, so the number does not survive a switch to another mode.
    SetText(_txtUpLevel.get(), std::string());
    if (_strengthenType != Mode::Level) {
        return;
    }
    const bool below = !_equipData->IsMaxLevel();
    // Overrides what ChangeStrengthenType set, and shows the block again when a piece below its
    // maximum follows one at it.
    SetShown(_goLevelRoot.get(), below);
    if (!below) {
        return;
    }
    SetText(_txtUpLevel.get(), std::to_string(_equipData->Level() + 1));
    // The same argument as in OnClickLevel, so the cost shown is the one checked on the click.
    // Keep the two alike.
    ShowCost(_levelCost.get(), _equipData->GetLevelUpCost(0));
}

void UIHeroEquipStrengthenInfo::SetStarUp() {
    SetText(_txtUpStar.get(), std::string());
    if (_strengthenType != Mode::Star) {
        return;
    }
    const bool below = !_equipData->IsMaxStar();
    SetShown(_goStarRoot.get(), below);
    // The cost cell is switched separately from the star block, as in ChangeStrengthenType.
    SetShown(_starCost.get(), below);
    if (!below) {
        return;
    }
    SetText(_txtUpStar.get(), Localization::GetText("hero_equip_text_55", _equipData->Star() + 1));
    // OnClickStar asks for its cost with the same argument; a change here must be made there too.
    ShowCost(_starCost.get(), _equipData->GetStarUpCost(-1));
}

void UIHeroEquipStrengthenInfo::OnClickTakeOff() {
    if (_equipData) {
        HeroEquipMgr::Instance()->ReqTakeOffEquip(_equipData->HeroID(), _equipData->ID);
    }
}

void UIHeroEquipStrengthenInfo::OnClickLevel() {
    // The null test must stand first, as the second test dereferences the piece.
    if (!_equipData || _equipData->IsMaxLevel()) {
        return;
    }
    // Kept in a local because FirstCost returns a pointer into this vector. Just the first item is
    // checked, the same one that ShowCost displays.
    const std::vector<JCItemData> costs = _equipData->GetLevelUpCost(0);
    if (!BagMgr::Instance()->CheckResEnough(FirstCost(costs))) {
        UIPopupTips::ShowLocalized("not_enough_resource_tip");
        return;
    }
    // Only the piece's id is sent; neither the cost nor the target level goes with it.
    HeroEquipMgr::Instance()->ReqLevelUpEquip(_equipData->ID);
}

// Follows the same steps as OnClickLevel, with the star's limit, cost and request. A failed
// resource check shows the tip and sends nothing.
void UIHeroEquipStrengthenInfo::OnClickStar() {
    if (!_equipData || _equipData->IsMaxStar()) {
        return;
    }
    const std::vector<JCItemData> costs = _equipData->GetStarUpCost(-1);
    if (!BagMgr::Instance()->CheckResEnough(FirstCost(costs))) {
        UIPopupTips::ShowLocalized("not_enough_resource_tip");
        return;
    }
    HeroEquipMgr::Instance()->ReqStarUpEquip(_equipData->ID);
}

}  // namespace wendle
