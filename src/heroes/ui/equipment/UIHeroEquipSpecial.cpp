// The exclusive-equipment dialog.
#include "heroes/ui/equipment/UIHeroEquipSpecial.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/TalentData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipAttrData.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipSpecialAttrItem.h"
#include "heroes/ui/equipment/UIHeroEquipSpecialSkillItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr const char* kUnactive = "txtUnactive";  ///< the not-active mark

using widget_show::SetShown;
using widget_show::SetText;

constexpr size_t kBaseRows = 3;  ///< compare entries 0-2
constexpr size_t kExtRows = 4;   ///< entries 3-6
constexpr size_t kSlgRows = 2;   ///< entries 7-8

/// A row template at `root` whose registered component references its widgets `fields` (each row's last name is the
/// field's name), then the widgets' rows below it.
std::vector<eng::WidgetRow> ReferencingTemplate(eng::WidgetRow root, std::vector<eng::WidgetRow> fields) {
    std::vector<eng::WidgetRow> out;
    for (eng::WidgetRow& field : fields) {
        // The bare name is saved before it is replaced by the full path, since it is also the key
        // of the reference. "imgIcon" under the skill template becomes
        // "UIHeroEquipSpecialSkillItem/imgIcon", stored under the key "imgIcon".
        const std::string name = field.name;
        field.name = root.name + "/" + name;
        root.values.emplace_back(name, eng::LayoutValue::String(field.name));
    }
    // The root goes out first, ahead of its children; `LayoutHints` depends on this when it adds a
    // value through `front()`.
    out.push_back(std::move(root));
    for (eng::WidgetRow& field : fields) {
        out.push_back(std::move(field));
    }
    return out;
}

constexpr const char* kStars = "goStars";                      ///< the star row
constexpr const char* kAttr = "UIHeroEquipSpecialAttrItem";    ///< the attribute row template
constexpr const char* kSkill = "UIHeroEquipSpecialSkillItem";  ///< the skill row template
constexpr const char* kSkillContent = "goSkillContent";        ///< the skills' list
constexpr const char* kUp = "goUp";                            ///< the upgrade block

/// The upgrade block's progress label.
std::string ProgressLabel() { return std::string(kUp) + "/txtJDLabel"; }
/// Its progress bar.
std::string ProgressBar() { return std::string(kUp) + "/goProc"; }

/// "{owned}/{needed}", the owned part red when short.
std::string OwnedOfNeeded(int64_t owned, int64_t needed) {
    // 3 of 5 gives "<color=red>3</color>/5", while 5 of 5 is plain "5/5": having exactly enough is
    // not short.
    return owned < needed ? text::Format("<color=red>{0}</color>/{1}", owned, needed)
                          : text::Format("{0}/{1}", owned, needed);
}

/// The copy of `temp` at `i` of `pool`, made under `content` on first need; null when none can be made.
template <class T>
T* PooledRow(std::vector<eng::Ref<T>>& pool, size_t i, const T* temp, eng::SceneObject* content) {
    // Grows the pool up to index `i` and from then on returns the same copy. A failed copy is not
    // stored, so a later call tries again.
    while (pool.size() <= i) {
        // Without `content` the copy is made with no parent.
        T* copy = temp ? eng::Instantiate(*temp, content ? &content->transform() : nullptr) : nullptr;
        if (!copy) {
            return nullptr;
        }
        pool.emplace_back(copy);
    }
    return pool[i].get();
}

/// Fills `count` rows of `pool` from the compare entries starting at `first`.
void FillAttrRows(std::vector<eng::Ref<UIHeroEquipSpecialAttrItem>>& pool, const UIHeroEquipSpecialAttrItem* temp,
                  eng::SceneObject* content, const std::vector<HeroSpecialEquipAttrData>& entries, size_t first,
                  size_t count) {
    // Stops at `count` or at the end of the entries, whichever comes first. With 5 entries, a
    // start at 3 and a count of 4, two rows are filled and the others are not touched.
    for (size_t i = 0; i < count && first + i < entries.size(); ++i) {
        if (UIHeroEquipSpecialAttrItem* row = PooledRow(pool, i, temp, content)) {
            // The row gets its own copy of the entry, so it does not depend on the vector staying
            // alive or unchanged.
            row->SetShowData(std::make_shared<HeroSpecialEquipAttrData>(entries[first + i]));
        }
    }
}

}  // namespace

// The exclusive piece's widgets, each named once: the piece's cell, name, description and not-active mark, the stars
// with their first lamp, the hidden attribute row, the three attribute lists' parents, the hidden skill row, the
// skills' list, the activation block (item, count, button), the upgrade block (item, count, progress label and bar,
// times left, level and star buttons) and the two ways out (each destroys the dialog).
const BindTable<UIHeroEquipSpecial>& UIHeroEquipSpecial::Bindings() {
    // Built once, on first use, and shared by every instance of the dialog. The path helpers are
    // used here and in `LayoutHints`, so that both tables name the same widgets.
    static const BindTable<UIHeroEquipSpecial> table = [] {
        using U = UIHeroEquipSpecial;
        using K = eng::WidgetKind;
        const std::string slg = "goSlgAttr";
        const std::string active = "goActive";
        const std::string up = kUp;
        const std::string proc = ProgressBar();
        return BindTable<U>{
            Bind::Part("goSpecialEquip", &U::spcEquipItem),
            Bind::Text("txtEquipName", &U::txtEquipName),
            Bind::Text("txtEquipDesc", &U::txtEquipDes),
            Bind::Text(kUnactive, &U::_txtUnactive),
            Bind::Image(std::string(kStars) + "/imgStar0", &U::imgStar0),
            Bind::Part(kAttr, &U::attrItem),
            Bind::Object("goBaseContent", &U::goBaseContent),
            Bind::Object("goExtContent", &U::goExtContent),
            Bind::Object(slg, &U::_goSlgAttr),
            Bind::Object(slg + "/goSlgContent", &U::_goSlgContent),
            Bind::Part(kSkill, &U::skillItem),
            Bind::Object(kSkillContent, &U::goSkillContent),
            Bind::Object(active, &U::goActive),
            Bind::Part(active + "/goActiveItem", &U::activeItem),
            Bind::Text(active + "/txtActiveCnt", &U::txtActiveCnt),
            Bind::OnClick(active + "/btnActive", &U::OnClickActive),
            Bind::Object(up, &U::goUp),
            Bind::Part(up + "/goUpItem", &U::upItem),
            Bind::Text(up + "/txtUpCnt", &U::txtUpCnt),
            Bind::Text(ProgressLabel(), &U::txtJDLabel),
            Bind::Image(proc + "/imgProcItem", &U::imgProcItem),
            Bind::Text(up + "/txtRemainTimes", &U::txtRemainTimes),
            Bind::Button(up + "/btnLevel", &U::btnLevel, &U::OnClickLevel),
            Bind::Button(up + "/btnStar", &U::btnStar, &U::OnClickStar),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the star row, the attribute and skill rows wired to their widgets (the skill row
// greyable), the skills in a column and the upgrade block's progress bar.
const LayoutHintTable& UIHeroEquipSpecial::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        std::vector<eng::WidgetRow> skillRows = ReferencingTemplate(
            eng::WidgetRow{kSkill, K::Registered, kSkill, {"GrayGraphics"}},
            {{"imgIcon", K::Img, {}}, {"txtName", K::Txt, {}}, {"txtDes", K::Txt, {}}, {"btnSelect", K::Btn, {}}});
        // `front()` is the template's root. The value points its "gray" reference at the root's
        // own path, where the `GrayGraphics` part sits.
        skillRows.front().values.emplace_back("gray", eng::LayoutValue::String(kSkill));
        eng::WidgetRow skills = HintWithParts(kSkillContent, {"VerticalLayoutGroup"});
        LayoutHintTable out{HintFor(kUnactive), eng::WidgetRow{kStars, K::Go, {}}};
        Append(out, ReferencingTemplate(
                        eng::WidgetRow{kAttr, K::Registered, kAttr},
                        {{"txtAttrLabel", K::Txt, {}}, {"txtAttrValue", K::Txt, {}}, {"txtAttrAdd", K::Txt, {}}}));
        Append(out, std::move(skillRows));
        out.push_back(std::move(skills));
        out.push_back(HintFor(ProgressLabel()));
        out.push_back(eng::WidgetRow{ProgressBar(), K::Go, {}});
        return out;
    }();
    return hints;
}

void UIHeroEquipSpecial::RegisterClass() {
    RegisterBoundWithHints<UIHeroEquipSpecial, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroEquipSpecial::Awake() {
    // The base class wakes first. The two templates are then hidden, since they serve as sources
    // for `PooledRow` and are not rows themselves.
    CGameUI::Awake();
    SetShown(attrItem.get(), false);
    SetShown(skillItem.get(), false);
}

// Both raise buttons share the checks in `DoUpgrade`; the flag merely tells the request which kind
// of step is meant. `RefreshOther` shows one of the two at a time.
void UIHeroEquipSpecial::OnClickLevel() { DoUpgrade(false); }

void UIHeroEquipSpecial::OnClickStar() { DoUpgrade(true); }

// Listens for equipment changes and takes the piece from the context the dialog was opened with.
// Without a usable piece in the context nothing is redrawn, and a piece held from before is kept.
void UIHeroEquipSpecial::OnUIEnable() {
    // Drops an earlier registration first, so enabling the dialog twice does not make each change
    // refresh it twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroEquipChange>(
        [this](const EventSender&, const CEvent::HeroEquipChange&) { OnHeroEquipChange(); });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form of `any_cast` gives null on another type instead of throwing. The type
        // must match exactly: the opener has to store a `std::shared_ptr<HeroSpecialEquipData>`,
        // and a raw pointer or a pointer to const is ignored.
        if (const auto* data = std::any_cast<std::shared_ptr<HeroSpecialEquipData>>(&ctx->customContex);
            data && *data) {
            _showData = *data;
            RefreshContent();
        }
    }
}

void UIHeroEquipSpecial::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// The single entry to the four refresh steps. They dereference `_showData` without testing it, so
// they must not be called past this check.
void UIHeroEquipSpecial::RefreshContent() {
    if (!_showData) {
        return;
    }
    RefreshBaseInfo();
    RefreshAttr();
    RefreshSkill();
    RefreshOther();
}

void UIHeroEquipSpecial::RefreshBaseInfo() {
    HeroSpecialEquipData& piece = *_showData;
    if (HeroSpecialEquipItem* cell = spcEquipItem.get()) {
        cell->Show(_showData, false);
        // The dialog draws the stars itself, so the cell's own star display is switched off and
        // its level set to 0 once `Show` has filled it.
        cell->SetEnableStar(false);
        cell->SetLevel(0);
    }
    SetText(txtEquipName.get(), piece.Name());
    SetText(txtEquipDes.get(), piece.Des());
    // Level 0 means not yet activated, here and in the rest of the dialog.
    SetShown(_txtUnactive.get(), piece.Level() == 0);
    // The star follows the level the server sends; past the piece's highest star it would make a picture per unit.
    const size_t stars = static_cast<size_t>(std::clamp(piece.Star(), 0, std::max(piece.MaxStar(), 0)));
    if (_stars.empty() && imgStar0) {
        // The lamp from the layout is the first of the row, not a mere template, so it goes into
        // the pool itself and just the others are copied.
        _stars.emplace_back(imgStar0.get());
    }
    eng::SceneObject* holder = imgStar0 ? imgStar0->parent() : nullptr;
    while (_stars.size() < stars && imgStar0) {
        eng::SceneObject* copy = eng::Instantiate(*imgStar0, holder ? &holder->transform() : nullptr);
        if (!copy) {
            break;
        }
        _stars.emplace_back(copy);
    }
    for (size_t i = 0; i < _stars.size(); ++i) {
        // Lamps are hidden rather than removed: going from 5 stars to 3 leaves lamps 0 to 2
        // visible.
        SetShown(_stars[i].get(), i < stars);
    }
}

// Splits one flat list of compare entries over three blocks by position, so the order in which
// `GetCompareAttrData` delivers them decides where each appears. An empty list leaves the rows as
// they are.
void UIHeroEquipSpecial::RefreshAttr() {
    const std::vector<HeroSpecialEquipAttrData>& entries = _showData->GetCompareAttrData(_showData->Level());
    if (entries.empty()) {
        return;
    }
    FillAttrRows(_baseAttrs, attrItem.get(), goBaseContent.get(), entries, 0, kBaseRows);
    FillAttrRows(_extAttrs, attrItem.get(), goExtContent.get(), entries, kBaseRows, kExtRows);
    const bool slg = SlgUnitMgr::Instance()->IsSlgUnitModelOpen();
    SetShown(_goSlgAttr.get(), slg);
    if (slg) {
        // The third block starts after the first two, at entry 3 + 4 = 7. It is filled only while
        // its feature is open; otherwise the whole block is hidden.
        FillAttrRows(_slgAttrs, attrItem.get(), _goSlgContent.get(), entries, kBaseRows + kExtRows, kSlgRows);
    }
}

void UIHeroEquipSpecial::RefreshSkill() {
    const auto talents = _showData->Talents();
    if (!talents) {
        return;
    }
    const int32_t level = _showData->Level();
    // Level 0 has to be excluded explicitly, because 0 is a multiple of every step count. What
    // remains are the levels at which `RefreshOther` offers the star button.
    const bool gain = level >= 1 && level % kStepsPerStar == 0;
    const int32_t selected = _showData->SelectSkillId();
    for (size_t i = 0; i < talents->size(); ++i) {
        const std::shared_ptr<TalentData>& talent = (*talents)[i];
        if (talent) {
            // Talent levels start at 1 while stars start at 0, so star 0 shows talent level 1 and
            // star 3 level 4. It is set before the row receives the talent, and on the piece's own
            // object rather than on a copy.
            talent->SetLevel(_showData->Star() + 1);
        }
        UIHeroEquipSpecialSkillItem* row = PooledRow(_skillItems, i, skillItem.get(), goSkillContent.get());
        if (!row) {
            continue;
        }
        SetShown(row, true);
        // The selected row is found by talent id, but a tap reports the position `i`, which
        // `OnSelectSkill` compares with `SkillIdx` and sends on.
        row->SetShowData(
            talent, talent && talent->Id() == selected, [this](int32_t idx) { OnSelectSkill(idx); },
            static_cast<int32_t>(i), gain);
    }
    // Rows left from a piece with more talents are hidden and kept for later.
    for (size_t i = talents->size(); i < _skillItems.size(); ++i) {
        SetShown(_skillItems[i].get(), false);
    }
}

// Shows the block that fits the level: activation at 0, upgrade from 1 up to just below
// `MaxLevel`, and neither at the highest level.
void UIHeroEquipSpecial::RefreshOther() {
    HeroSpecialEquipData& piece = *_showData;
    const int32_t level = piece.Level();
    // The cost of leaving the current level; at level 0 that is the price of activation. It may be
    // null, in which case the owned count is taken as 0 and `showCost` changes nothing.
    const JCItemData* cost = piece.GetCost(level);
    const int64_t owned = cost ? BagMgr::Instance()->GetGoodsCount(cost->type, cost->id) : 0;
    const auto showCost = [&](UIPropItem* cell, eng::Text* count) {
        if (!cost) {
            return;
        }
        if (cell) {
            JCItemData item = *cost;
            cell->Show(item);
            cell->SetDescEnable(true);
            // The cell's own count is switched off because the label next to it shows owned and
            // needed together.
            cell->SetCountEnable(false);
        }
        SetText(count, OwnedOfNeeded(owned, cost->number));
    };
    SetShown(goActive.get(), level == 0);
    if (level == 0) {
        showCost(activeItem.get(), txtActiveCnt.get());
    }
    const bool up = level >= 1 && level < piece.MaxLevel();
    SetShown(goUp.get(), up);
    if (!up) {
        return;
    }
    if (_stages.empty() && imgProcItem) {
        // As with the stars, the bar's first mark comes from the layout and is part of the bar.
        // The rest are copied beside it up to `kStepMarks`, once, and later refreshes only
        // recolour them.
        _stages.emplace_back(imgProcItem.get());
        eng::SceneObject* holder = imgProcItem->GameObject().parent();
        while (_stages.size() < static_cast<size_t>(kStepMarks)) {
            eng::SceneObject* copy =
                eng::Instantiate(imgProcItem->GameObject(), holder ? &holder->transform() : nullptr);
            if (!copy) {
                break;
            }
            _stages.emplace_back(copy->GetComponent<eng::Image>());
        }
    }
    // Exactly one of the two buttons is visible: the star button at multiples of `kStepsPerStar`,
    // the level button at all other levels.
    const bool starStep = level % kStepsPerStar == 0;
    SetShown(btnLevel.get(), !starStep);
    SetShown(btnStar.get(), starStep);
    // Counts the steps done within the current star. Level 1 gives 0, level `kStepsPerStar` gives
    // `kStepsPerStar` - 1, and the level after that starts again at 0.
    const int32_t counter = std::max((level - 1) % kStepsPerStar, 0);
    SetText(txtJDLabel.get(), Localization::GetText("equip_activate_07", text::Format("{0}/10", counter)));
    for (size_t i = 0; i < _stages.size(); ++i) {
        if (eng::Image* mark = _stages[i].get()) {
            // A counter of 3 lights marks 0, 1 and 2.
            mark->SetColor(static_cast<int32_t>(i) < counter ? _colorOn : _colorOff);
        }
    }
    showCost(upItem.get(), txtUpCnt.get());
    const HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    const int32_t total = equips.GetSpWeekTotalTimes();
    const int32_t left = equips.GetSpWeekRemainTimes();
    // With 2 of 5 left the text holds "2/5"; at zero or below it holds a red 0 over the total, so
    // a negative number is not shown.
    SetText(txtRemainTimes.get(),
            Localization::GetText("equip_activate_15", left > 0 ? text::Format("{0}/{1}", left, total)
                                                                : text::Format("<color=red>0</color>/{0}", total)));
}

// Asks for a switch to another skill. Nothing changes on screen here; the rows are redrawn when
// the equipment change event arrives.
void UIHeroEquipSpecial::OnSelectSkill(int32_t idx) {
    if (!_showData) {
        return;
    }
    if (_showData->Level() == 0) {
        UIPopupTips::ShowLocalized("equip_activate_18");
        return;
    }
    // Tapping the skill already in use sends no request.
    if (idx == _showData->SkillIdx()) {
        return;
    }
    HeroEquipMgr::Instance()->ReqEquipSpSwitchSkill(_showData->HeroTypeId(), idx);
}

void UIHeroEquipSpecial::OnClickActive() {
    // Activation applies to level 0 alone, so a tap that comes after the piece has been activated
    // is dropped without a message.
    if (!_showData || _showData->Level() != 0) {
        return;
    }
    HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    // The hero's condition is tested before the cost, so when both fail the player sees the
    // message about the condition.
    if (!equips.CheckHeroSpActive(_showData->HeroTypeId())) {
        UIPopupTips::ShowLocalized("equip_activate_13");
        return;
    }
    if (!BagMgr::Instance()->CheckResEnough(_showData->GetCost(0))) {
        UIPopupTips::ShowLocalized("equip_activate_12");
        return;
    }
    equips.ReqActiveSpecialEquip(_showData->HeroTypeId());
}

void UIHeroEquipSpecial::DoUpgrade(bool bUp) {
    if (!_showData) {
        return;
    }
    HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    // The weekly limit comes first, so with no times left its message appears even if the material
    // is short as well.
    if (equips.GetSpWeekRemainTimes() <= 0) {
        UIPopupTips::ShowLocalized("equip_activate_17");
        return;
    }
    // Levels above `kHighestRaisable` end here silently; the level equal to it can still be
    // raised.
    if (_showData->Level() > kHighestRaisable) {
        return;
    }
    // The price is looked up by the current level, as in `RefreshOther`, so the check and the
    // displayed cost agree.
    if (!BagMgr::Instance()->CheckResEnough(_showData->GetCost(_showData->Level()))) {
        UIPopupTips::ShowLocalized("equip_activate_12");
        return;
    }
    equips.ReqEquipSpUpgradeStar(_showData->HeroTypeId(), bUp);
}

void UIHeroEquipSpecial::OnHeroEquipChange() {
    if (_showData && _showData->Level() == 0) {
        // A level-0 piece may be a stand-alone placeholder: the activated record replaces it once it exists.
        if (auto record = HeroEquipMgr::Instance()->GetHeroSpecialEquip(_showData->HeroTypeId())) {
            // Replaced only when a record was found, so `_showData` does not turn null and the
            // dialog keeps its piece.
            _showData = std::move(record);
        }
    }
    // Runs for any equipment change, whether or not the piece was replaced, because the change can
    // also affect the costs, the times left or the chosen skill.
    RefreshContent();
}

}  // namespace wendle
