// The world-map page of the hero details dialog.
#include "worldmap/ui/march/UIHeroDetailsSlg.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/HeroSkillSlgData.h"
#include "heroes/HeroSlgData.h"
#include "heroes/SlgBuffData.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/march/UIHeroDetailSkillSlgCom.h"

namespace wendle {
namespace {

using widget_show::ChildComponent;
using widget_show::SetShown;

// Shows a hero's world-map bonuses and skills in a fixed set of rows and blocks. Registration
// declares the page's widget tree, and OnAwake finds the rows and blocks by the same paths, so the
// two must agree. OnShow reads the arguments, picks the own or the other player's route, and both
// routes set the hero fields before SetAttr and SetSkillInfo draw from them. A hero without
// world-map data leaves those fields null, which hides every row and block.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UIHeroDetailsSlg>("UIHeroDetailsSlg", {}); }

/// The page's own widgets, from its node: the six bonus rows under "goAttribute", and under "goSkill" the three skill
/// blocks with their icon, name, level (in its holder), description, bar (the fill and the experience text inside
/// it) and the two buttons.
std::vector<eng::WidgetRow> OwnWidgets() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    std::vector<eng::WidgetRow> widgets = {{"goAttribute", K::Go, {}}};
    // Bonus rows are numbered from 0 while skill blocks are numbered from 1; OnAwake builds its
    // names with the same two offsets.
    for (size_t i = 0; i < UIHeroDetailsSlg::kAttrRows; ++i) {
        widgets.push_back({"goAttribute/UIHeroAttrItem" + std::to_string(i), K::Registered, "UIHeroAttrItem"});
    }
    widgets.push_back({"goSkill", K::Go, {}});
    for (size_t i = 1; i <= UIHeroDetailsSlg::kSkillBlocks; ++i) {
        const std::string block = "goSkill/goSkill" + std::to_string(i);
        // Gives a widget's path from the page's node, not from the block: for block 2, "btnUnlock"
        // becomes "goSkill/goSkill2/btnUnlock". It holds the block name by reference, so it is
        // valid within this pass of the loop.
        const auto at = [&block](const char* widget) { return block + "/" + widget; };
        eng::WidgetRow com{block, K::Registered, "UIHeroDetailSkillSlgCom"};
        // Each value names a widget that the parts list below must create under the same path.
        com.values = {{"_imgSkillIcon", V::String(at("imgSkillIcon"))},
                      {"_txtSkillName", V::String(at("txtSkillName"))},
                      {"_txtSkillLevel", V::String(at("goLevel/txtSkillLevel"))},
                      {"_txtSkillDesc", V::String(at("txtSkillDesc"))},
                      {"_txtSkillExp", V::String(at("goBar/txtSkillExp"))},
                      {"_sliderExp", V::String(at("goBar/sliderExp"))},
                      {"_btnSkillUp", V::String(at("btnSkillUp"))},
                      {"_btnUnlock", V::String(at("btnUnlock"))}};
        widgets.push_back(std::move(com));
        // The bar is an image holding the fill, an image whose scale is the ratio.
        const std::pair<const char*, K> parts[] = {{"imgSkillIcon", K::Img},    {"txtSkillName", K::Txt},
                                                   {"goLevel", K::Go},          {"goLevel/txtSkillLevel", K::Txt},
                                                   {"txtSkillDesc", K::Txt},    {"goBar", K::Img},
                                                   {"goBar/sliderExp", K::Img}, {"goBar/txtSkillExp", K::Txt},
                                                   {"btnSkillUp", K::Btn},      {"btnUnlock", K::Btn}};
        for (const auto& [name, kind] : parts) {
            widgets.push_back({at(name), kind, {}});
        }
    }
    return widgets;
}

/// Argument `i` as a `T`, or null when it is missing or another type.
template <class T>
std::shared_ptr<T> ArgAs(const std::vector<std::any>& args, size_t i) {
    if (i >= args.size()) {
        return nullptr;
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a HeroData argument is not found when a UIHeroBagItemData is asked for.
    const auto* p = std::any_cast<std::shared_ptr<T>>(&args[i]);
    return p ? *p : nullptr;
}

}  // namespace

void UIHeroDetailsSlg::RegisterClass() {
    // The widget rows refer to both of these types by name, so the page registers them along with
    // itself.
    UIHeroAttrItem::RegisterClass();
    UIHeroDetailSkillSlgCom::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterTypes);
    eng::DeclareOwnWidgets("UIHeroDetailsSlg", OwnWidgets());
}

void UIHeroDetailsSlg::OnAwake() {
    const eng::SceneObject& self = GameObject();
    for (size_t i = 0; i < kAttrRows; ++i) {
        _comAttrs[i] = ChildComponent<UIHeroAttrItem>(self, "goAttribute/UIHeroAttrItem" + std::to_string(i));
        // Rows start hidden, so the layout's placeholder content does not show before SetAttr
        // fills them.
        SetShown(_comAttrs[i].get(), false);
    }
    for (size_t i = 0; i < kSkillBlocks; ++i) {
        // Slot 0 holds the block named goSkill1, and SetSkillInfo applies the same shift to the
        // skill index.
        _comSkills[i] = ChildComponent<UIHeroDetailSkillSlgCom>(self, "goSkill/goSkill" + std::to_string(i + 1));
    }
}

void UIHeroDetailsSlg::OnShow() {
    // A missing second argument, or one that is not a bool, counts as an own hero.
    const bool* isOther = args.size() > 1 ? std::any_cast<bool>(&args[1]) : nullptr;
    _isOther = isOther && *isOther;
    if (_isOther) {
        ShowOther();
        return;
    }
    _openParam = ArgAs<UIHeroBagItemData>(args, 0);
    // Each step passes a null on, so a missing record or hero ends as null world-map data and an
    // empty page. All three fields are set on each show, which drops what an earlier hero left.
    _heroData = _openParam ? _openParam->GetHeroData() : nullptr;
    _heroSlgData = _heroData ? _heroData->GetHeroSlgData() : nullptr;
    SetAttr();
    SetSkillInfo();
}

void UIHeroDetailsSlg::ShowOther() {
    // Clearing the own record matters when the page showed an own hero before: the skill blocks
    // take a null record to mean that no button is offered.
    _openParam = nullptr;
    _heroData = ArgAs<HeroData>(args, 0);
    _heroSlgData = _heroData ? _heroData->GetHeroSlgData() : nullptr;
    SetAttr();
    SetSkillInfo();
}

void UIHeroDetailsSlg::SetAttr() {
    std::vector<std::shared_ptr<SlgBuffData>> buffs;
    if (_heroSlgData) {
        buffs = _heroSlgData->AllBuffData();
    }
    // Null entries go first because the sort and the loop below dereference each one. The list is
    // the page's own vector, so removing and sorting leave the hero's data alone.
    std::erase(buffs, nullptr);
    // The stable sort keeps bonuses with equal order values in the sequence the hero data gave
    // them.
    std::stable_sort(buffs.begin(), buffs.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    for (size_t i = 0; i < kAttrRows; ++i) {
        UIHeroAttrItem* row = _comAttrs[i].get();
        // With four bonuses, rows 0 to 3 show and rows 4 and 5 hide, including rows a previous
        // hero had filled. Bonuses past the sixth are not displayed.
        SetShown(row, i < buffs.size());
        if (row && i < buffs.size()) {
            row->SetShowContent(buffs[i]->Name(), buffs[i]->StrValue(false), 0);
        }
    }
}

void UIHeroDetailsSlg::SetSkillInfo() {
    for (size_t i = 0; i < kSkillBlocks; ++i) {
        UIHeroDetailSkillSlgCom* block = _comSkills[i].get();
        // Skills are keyed from 1, so blocks 0, 1 and 2 ask for skills 1, 2 and 3. Without an
        // entry the block is hidden and not filled.
        const auto* skill = _heroSlgData ? _heroSlgData->Skills().Find(static_cast<int32_t>(i + 1)) : nullptr;
        SetShown(block, skill != nullptr);
        if (block && skill) {
            block->Show(_openParam, *skill, _isOther);
        }
    }
}

}  // namespace wendle
