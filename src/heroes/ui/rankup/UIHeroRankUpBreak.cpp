// The break-through rank-up dialog.
#include "heroes/ui/rankup/UIHeroRankUpBreak.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/breakthrough/UIHeroBreakItem.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Presents a rank-up paid for with other heroes instead of coins. ShowContent builds one cell per
// candidate, and each tap comes back through OnHeroItemClick, which toggles the cell and rebuilds
// _eatList from the selected cells. That list is the shared state: ShowCost prints its size
// against the star's need, OnClickRankUp compares the two, and the base SendMsg sends it through
// EatList. Cells and choice are both dropped when the dialog is disabled.
constexpr int64_t kBreakLevel = 200;  ///< where the break-through levels start
// Inclusive: star 10 is still drawn as a row of stars, and from 11 on the current star is shown by
// name.
constexpr int32_t kLastOrdinaryStar = 10;
constexpr const char* kList = "svHeroes";               ///< the heroes' scroll list
constexpr const char* kContent = "svHeroes/goContent";  ///< its cells' parent

/// The list's hidden cell template.
std::string CellPath() { return std::string(kContent) + "/UIHeroBreakItem"; }

/// "{0}/{1}" of the level and its cap; past level 200 the break level inside "breaklevel_name_01".
std::string LevelText(const HeroData& hero) {
    // Both numbers are counted from the break-through start: level 230 with a cap of 250 reads
    // "30/50", while a hero not in the break-through range keeps its plain numbers.
    if (hero.ShouldBreak()) {
        return Localization::GetText(
            "breaklevel_name_01", text::Format("{0}/{1}", hero.Level() - kBreakLevel, hero.MaxLevel() - kBreakLevel));
    }
    return text::Format("{0}/{1}", hero.Level(), hero.MaxLevel());
}

}  // namespace

// The top-star break's widgets, each named once: the shared ones, the current star's row with its template, the two
// names, the heroes' list with its hidden cell, and the cost with its tip.
const BindTable<UIHeroRankUpBreak>& UIHeroRankUpBreak::Bindings() {
    static const BindTable<UIHeroRankUpBreak> table = [] {
        using U = UIHeroRankUpBreak;
        const std::string cur = "goStarCur";
        BindTable<U> t;
        // SharedBindings yields rows typed for the base class, so each is converted into a row of
        // this class as it is moved in. The loop variable refers into the returned temporary,
        // which the range-for keeps alive until the loop ends.
        for (BoundWidget<UIHeroRankUpBase>& row : SharedBindings()) {
            t.emplace_back(std::move(row));
        }
        Append(t, {
                      Bind::Object(cur, &U::_goStarCur),
                      Bind::Image(cur + "/goCurStar", &U::_goCurStar),
                      Bind::Text("txtNameCur", &U::_txtNameCur),
                      Bind::Text("txtNameNext", &U::_txtNameNext),
                      Bind::Object(kContent, &U::_goContent),
                      Bind::Part(CellPath(), &U::_heroItem),
                      Bind::Text("txtCost", &U::_txtCost),
                      Bind::Text("txtCostTip", &U::_txtCostTip),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the shared ones', and the hero cell template saved hidden.
const LayoutHintTable& UIHeroRankUpBreak::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out = SharedLayoutHints();
        // The candidates stand in a grid in a list that clips and scrolls them, the cell template saved hidden.
        out.push_back(eng::WidgetRow{kList, eng::WidgetKind::Svf, {}});
        // The grid component is named here because the content object is the parent under which
        // ShowContent creates the cells.
        out.push_back(eng::WidgetRow{kContent, eng::WidgetKind::Go, {}, {"GridLayoutGroup"}});
        out.push_back(HiddenHint(CellPath()));
        return out;
    }();
    return hints;
}

void UIHeroRankUpBreak::RegisterClass() {
    UIHeroBreakItem::RegisterClass();
    RegisterBoundWithHints<UIHeroRankUpBreak, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroRankUpBreak::OnUIEnable() {
    // The base call comes first because it runs ShowContent, which sets the _curHeroData that
    // ShowCost reads. The choice is then emptied and the cost drawn again, so every showing starts
    // with nothing chosen.
    UIHeroRankUpBase::OnUIEnable();
    _eatList.clear();
    ShowCost();
}

void UIHeroRankUpBreak::OnUIDisable() {
    UIHeroRankUpBase::OnUIDisable();
    ClearList();
    _eatList.clear();
}

void UIHeroRankUpBreak::ClearList() {
    for (const eng::Ref<UIHeroBreakItem>& cell : _itemList) {
        // A reference tests false once its cell is gone, so only living cells are destroyed; the
        // whole game object goes, not just the component.
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    _itemList.clear();
}

void UIHeroRankUpBreak::ShowContent() {
    if (!TakeHeroes()) {
        return;
    }
    HeroData& hero = *_curHeroData;
    ShowPicture();
    // Exactly one of the star row and the name is visible, so both are switched on every call in
    // case an earlier hero used the other form.
    const bool stars = hero.Star() <= kLastOrdinaryStar;
    SetShown(_goStarCur.get(), stars);
    SetShown(_txtNameCur.get(), !stars);
    if (stars) {
        // Capping at StarMaxBreak keeps a star value beyond the hero's highest from creating
        // further star objects.
        SetStars(_goCurStar.get(), _curStars, std::min(hero.Star(), hero.StarMaxBreak()));
    } else {
        SetText(_txtNameCur.get(), hero.LastUpStarName());
    }
    SetText(_txtNameNext.get(), hero.UpStarName());
    ShowRows(LevelText(hero), LevelText(*_nextHeroData));

    // Old cells go before new ones are made, so a repeated ShowContent does not append a second
    // set of candidates.
    ClearList();
    const std::vector<HeroMgr::HeroPtr> candidates = HeroMgr::Instance()->GetHeroEatList(hero.HeroID(), hero.ID());
    // The bound limits how many candidates get a cell, so a very long list does not turn into as
    // many objects. Without the template or the content parent every candidate is skipped.
    for (const HeroMgr::HeroPtr& candidate : candidates_.First(candidates)) {
        if (!candidate || !_heroItem || !_goContent) {
            continue;
        }
        UIHeroBreakItem* cell = eng::Instantiate(*_heroItem, &_goContent->transform());
        if (!cell) {
            continue;
        }
        // The template is saved hidden, so its copy has to be shown explicitly.
        SetShown(cell, true);
        cell->SetConfig(std::make_shared<UIHeroBagItemData>(candidate->ID(), true));
        cell->SetCallback([this](int64_t id) { OnHeroItemClick(id); });
        _itemList.emplace_back(cell);
    }
    ShowCost();
    // Judged by the cells actually made, not by the candidate list, so the tip also appears when
    // every candidate was skipped.
    SetShown(_txtCostTip.get(), _itemList.empty());
}

void UIHeroRankUpBreak::ShowCost() {
    // Without a hero the need falls back to 0, which lets OnUIEnable call this even when the
    // context held no usable entry.
    const int32_t need = _curHeroData ? _curHeroData->BreakCostNumber() : 0;
    SetText(_txtCost.get(), Localization::GetText("hero_training_35", static_cast<int64_t>(_eatList.size()),
                                                  static_cast<int64_t>(need)));
}

void UIHeroRankUpBreak::OnHeroItemClick(int64_t heroID) {
    const int32_t need = _curHeroData ? _curHeroData->BreakCostNumber() : 0;
    for (const eng::Ref<UIHeroBreakItem>& cell : _itemList) {
        if (!cell || cell->ID() != heroID) {
            continue;
        }
        // A selected cell can always be released, but a new one is taken only while there is room:
        // with a need of 2 and two chosen, tapping a third does nothing, and tapping a chosen one
        // frees its place.
        if (static_cast<int64_t>(_eatList.size()) < need || cell->Select()) {
            cell->SetSelect();
        }
        break;
    }
    // Rebuilt from the cells' own selection instead of being edited in place, so the ids cannot
    // drift from what the cells show. They follow cell order, not tap order.
    _eatList.clear();
    for (const eng::Ref<UIHeroBreakItem>& cell : _itemList) {
        if (cell && cell->Select()) {
            _eatList.push_back(cell->ID());
        }
    }
    ShowCost();
}

void UIHeroRankUpBreak::OnClickRankUp() {
    if (!_curHeroData) {
        return;
    }
    // OnHeroItemClick stops adding at the need, so this rejects only a choice that is still short:
    // 2 chosen of 3 shows the tip and sends nothing.
    if (static_cast<int64_t>(_eatList.size()) < _curHeroData->BreakCostNumber()) {
        UIPopupTips::Show(Localization::GetText("error_tips_1037"), 0);
        return;
    }
    if (!_curHeroData->CheckLastStar()) {
        UIPopupTips::Show(Localization::GetText("hero_training_42"), 0);
        return;
    }
    // No purchase prompt stands in between here, so the request is confirmed at once; SendMsg
    // collects the chosen ids through EatList.
    SendMsg(true);
}

}  // namespace wendle
