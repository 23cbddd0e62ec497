// The hero training hub.
#include "heroes/ui/drill/UIHeroDrillDialog.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroItemPreview.h"
#include "heroes/ui/drill/UIHeroDrillSmallItem.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/text/UtilityText.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// These child names are the roots that the path helpers below build on, so renaming a block in the
// layout means changing one constant here. Slot(), for example, yields
// "goDrill/goContent/UIHeroDrillSmallItem".
constexpr const char* kDrill = "goDrill";  ///< the training block
constexpr const char* kHero = "goHero";    ///< the hero block

/// The hero's preview in it.
std::string Preview() { return std::string(kHero) + "/UIHeroItemPreview"; }

constexpr const char* kReset = "goReset";  ///< the reset tab's block

/// The trainable heroes' scroll list on the reset tab.
std::string ResetList() { return std::string(kReset) + "/svReset"; }
/// Its cells' parent.
std::string ResetContent() { return ResetList() + "/goResetContent"; }

/// The training slots' parent.
std::string Content() { return std::string(kDrill) + "/goContent"; }
/// The training slot template in it.
std::string Slot() { return Content() + "/UIHeroDrillSmallItem"; }

// Subtracted from the stored level for display: a break level of 200 reads "Lv.0" and 205 reads
// "Lv.5".
constexpr int64_t kBreakBase = 200;       ///< the training level before any break step
constexpr size_t kTopHeroes = 5;          ///< positions 0 to 4 of the top-hero variable
constexpr int64_t kGreenPosition = 4;     ///< the fifth top hero is written in the training green
constexpr int32_t kTrainingItem = 32219;  ///< the second resource cell
constexpr int32_t kBreakItem = 10000;     ///< the third resource cell

const eng::Color kOwnedColor{1, 1, 1, 1};
const eng::Color kMissingColor{1, 0, 0, 1};

/// The next break step's cost list, or null without a next step.
const std::vector<JCItemData>* NextBreakCost() {
    // Null means there is no further step, while a step with an empty cost list still gives a
    // non-null pointer; callers have to tell the two apart.
    const auto next = HeroMgr::Instance()->GetNextDrillBreakConfig();
    return next ? &next->cost1 : nullptr;
}

/// One break cost cell: shown with the item's picture and its shortened number, white when owned and red when not.
void ShowCost(eng::SceneObject* cell, eng::Image* picture, eng::Text* number, const JCItemData* item) {
    // A null item hides the whole cell, so the picture and number of an earlier step can stay in
    // it unseen.
    SetShown(cell, item != nullptr);
    if (!item) {
        return;
    }
    if (picture) {
        ImageRefHelperExt::SetSpriteFromReward(picture, *item);
    }
    SetText(number, Utility::ToFormatNumber(item->number, true));
    if (number) {
        number->SetColor(BagMgr::Instance()->CheckResEnough(item) ? kOwnedColor : kMissingColor);
    }
}

}  // namespace

// The hub's widgets, each named once: the top heroes' strip with its hidden cell, the training tab with its slot
// template, the two break costs, the break step and its button, the reset tab, the three resource cells and the
// buttons.
const BindTable<UIHeroDrillDialog>& UIHeroDrillDialog::Bindings() {
    // Built on the first call and kept for the life of the program; later calls return a reference
    // to the same table.
    static const BindTable<UIHeroDrillDialog> table = [] {
        using U = UIHeroDrillDialog;
        // Child paths are composed from their parent's, so cost1 is "goDrill/goCost1" and its
        // picture "goDrill/goCost1/imgCost1".
        const std::string hero = kHero;
        const std::string drill = kDrill;
        const std::string content = Content();
        const std::string cost1 = drill + "/goCost1";
        const std::string cost2 = drill + "/goCost2";
        const std::string breakButton = drill + "/btnBreak";
        return BindTable<U>{
            Bind::Object(hero, &U::_goHero),
            Bind::Part(Preview(), &U::_heroItemPreview),
            Bind::Object(drill, &U::_goDrill),
            Bind::Object(content, &U::_goContent),
            Bind::Part(Slot(), &U::_drillItem),
            Bind::Object(cost1, &U::_goCost1),
            Bind::Image(cost1 + "/imgCost1", &U::_imgCost1),
            Bind::Text(cost1 + "/txtCost1", &U::_txtCost1),
            Bind::OnClick(cost1 + "/btnCost1", &U::OnClickCost1),
            Bind::Object(cost2, &U::_goCost2),
            Bind::Image(cost2 + "/imgCost2", &U::_imgCost2),
            Bind::Text(cost2 + "/txtCost2", &U::_txtCost2),
            Bind::OnClick(cost2 + "/btnCost2", &U::OnClickCost2),
            Bind::Text(drill + "/txtBreakLv", &U::_txtBreakLv),
            Bind::OnClick(breakButton, &U::OnClickBreak),
            Bind::Image(breakButton + "/imgBtnBreakDot", &U::_imgBtnBreakDot),
            Bind::Object(kReset, &U::_goReset),
            Bind::Object(ResetContent(), &U::_goResetContent),
            Bind::Part("UIResItem1", &U::_goRes1),
            Bind::Part("UIResItem2", &U::_goRes2),
            Bind::Part("UIResItem3", &U::_goRes3),
            Bind::Button("btnDrill", &U::_btnDrill, &U::OnClickDrill),
            Bind::Button("btnReset", &U::_btnReset, &U::OnClickReset),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the hero's preview and the training slot, templates saved hidden.
const LayoutHintTable& UIHeroDrillDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // Both templates start hidden, which is why ShowTopHeroes and ShowSlots have to show each
        // copy they make.
        eng::WidgetRow preview = HiddenHint(Preview());
        eng::WidgetRow slot = HiddenHint(Slot());
        // The reset tab's cells stand in a grid in a list that clips and scrolls them.
        return LayoutHintTable{
            std::move(preview),
            std::move(slot),
            eng::WidgetRow{ResetList(), eng::WidgetKind::Svf, {}},
            eng::WidgetRow{ResetContent(), eng::WidgetKind::Go, {}, {"GridLayoutGroup"}},
        };
    }();
    return hints;
}

// Both cell classes appear as bound parts in the hub's table, so they are registered ahead of the
// hub itself.
void UIHeroDrillDialog::RegisterClass() {
    UIHeroDrillSmallItem::RegisterClass();
    UIHeroItemPreview::RegisterClass();
    RegisterBoundWithHints<UIHeroDrillDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Runs on each showing of the cached dialog: it subscribes to the three hero events, redraws
// everything and then applies the tab that was last selected.
void UIHeroDrillDialog::OnUIEnable() {
    // Drops handlers left from an earlier enable; otherwise a second enable without a disable
    // between would run InitUI twice per event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroTrainingSuccess>(
        [this](const EventSender&, const CEvent::HeroTrainingSuccess&) { InitUI(); });
    RegEventHandler<CEvent::HeroesShareLevelChange>(
        [this](const EventSender&, const CEvent::HeroesShareLevelChange&) { InitUI(); });
    // Only this event also shows a message; the request itself is sent by OnClickBreak, which
    // leaves the redraw to this handler.
    RegEventHandler<CEvent::HeroBreakSuccess>([this](const EventSender&, const CEvent::HeroBreakSuccess&) {
        UIPopupTips::ShowLocalized("medal_text_24");
        InitUI();
    });
    InitConfig();
    InitUI();
    UpdateTab();
}

// The handlers capture this, so they are removed while the dialog is hidden. Changes missed in
// that time are picked up by the full redraw in OnUIEnable.
void UIHeroDrillDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroDrillDialog::ClearList() {
    for (const eng::Ref<UIHeroItemPreview>& cell : _itemList) {
        if (cell) {
            // Destroys the cell's whole object, not just the component the list refers to.
            eng::Destroy(&cell->GameObject());
        }
    }
    _itemList.clear();
}

// Serves both the opening and the event handlers, so it must be repeatable: top-hero cells are
// destroyed and rebuilt, whereas slots and reset rows are reused and only refilled.
void UIHeroDrillDialog::InitUI() {
    ShowTopHeroes();
    ShowSlots();
    ShowResetList();
    ShowBreak();
    SetText(_txtBreakLv.get(), text::Format("Lv.{0}", HeroMgr::Instance()->GetDrillBreakLevel() - kBreakBase));
    if (_goRes1) {
        _goRes1->SetConfig(static_cast<int32_t>(EType::TYPE_HERO_HONOR), 0, false);
    }
    if (_goRes2) {
        _goRes2->SetConfig(static_cast<int32_t>(EType::TYPE_ITEM), kTrainingItem, false);
    }
    if (_goRes3) {
        _goRes3->SetConfig(static_cast<int32_t>(EType::TYPE_ITEM), kBreakItem, false);
    }
}

void UIHeroDrillDialog::ShowTopHeroes() {
    // Cleared before the data is checked, so missing top-hero data leaves an empty strip rather
    // than the previous heroes.
    ClearList();
    const auto top = HeroMgr::Instance()->GetHeroTop();
    if (!top || !top->I64MapValues || !_heroItemPreview) {
        return;
    }
    eng::Transform* parent = _goHero ? &_goHero->transform() : nullptr;
    for (int64_t position = 0; position < static_cast<int64_t>(kTopHeroes); ++position) {
        // A position missing from the map is skipped without a placeholder: with entries at 0, 1
        // and 4, three cells are made and the third is the green one.
        const int64_t* heroID = top->I64MapValues->Find(position);
        if (!heroID) {
            continue;
        }
        UIHeroItemPreview* cell = eng::Instantiate(*_heroItemPreview, parent);
        if (!cell) {
            continue;
        }
        SetShown(cell, true);
        cell->SetShowData(std::make_shared<UIHeroBagItemData>(*heroID, true));
        // Tests the map position, not the number of cells made, so gaps before it don't move the
        // green level to another hero.
        if (position == kGreenPosition) {
            cell->SetGreenLv(true);
        }
        // Kept so that ClearList can destroy the cell on the next refresh.
        _itemList.emplace_back(cell);
    }
}

// Keeps one widget per training row, keyed by row ID, and on each refresh only gives it its
// current state. A row with a record shows hero, free or cooling; a row without one shows the
// lock.
void UIHeroDrillDialog::ShowSlots() {
    HeroMgr& heroes = *HeroMgr::Instance();
    auto rows = heroes.GetTrainingSetData();
    // Sorts a local copy of the list by ascending ID, which fixes the order in which new slot
    // widgets are created under the parent.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    if (!_drillItem) {
        return;
    }
    eng::Transform* parent = _goContent ? &_goContent->transform() : nullptr;
    for (const auto& row : rows) {
        // Indexing the map inserts an empty reference for an unseen ID. If the instantiation below
        // fails, that entry stays empty and the next refresh tries again.
        eng::Ref<UIHeroDrillSmallItem>& cell = _drillList[row->ID];
        if (!cell) {
            cell = eng::Instantiate(*_drillItem, parent);
            if (!cell) {
                continue;
            }
            SetShown(cell.get(), true);
        }
        if (auto record = heroes.GetDrillFromSlot(row->ID)) {
            cell->SetConfig(std::move(record));
        } else {
            cell->SetLock(row->ID);
        }
        // Has to follow SetConfig or SetLock, because it reads the state they set. It also ends by
        // calling CheckUI, which switches the view for a locked slot whose SetLock returned early.
        cell->CheckDot();
    }
}

// Fills a pool of rows by position: row i shows the i-th hero from the highest level down, and may
// show a different hero after the next refresh.
void UIHeroDrillDialog::ShowResetList() {
    auto heroes = HeroMgr::Instance()->GetHeroCanReset();
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const HeroMgr::HeroPtr& a, const HeroMgr::HeroPtr& b) { return a->Level() > b->Level(); });
    if (!_drillItem) {
        return;
    }
    eng::Transform* parent = _goResetContent ? &_goResetContent->transform() : nullptr;
    for (size_t i = 0; i < heroes.size(); ++i) {
        // The pool grows only when there are more heroes than rows so far; existing rows are
        // refilled in place.
        if (i >= _resetList.size()) {
            UIHeroDrillSmallItem* row = eng::Instantiate(*_drillItem, parent);
            if (!row) {
                break;
            }
            row->transform().SetLocalScale({1, 1, 1});
            _resetList.emplace_back(row);
        }
        UIHeroDrillSmallItem* row = _resetList[i].get();
        if (!row) {
            continue;
        }
        // This overload puts the row in show-only mode, so a click goes to the callback below
        // instead of opening one of the slot dialogs.
        row->SetConfig(std::make_shared<UIHeroBagItemData>(heroes[i]->ID(), true));
        SetShown(row, true);
        // The row passes its own hero's ID at the moment of the click, so a reused row reports the
        // hero it shows now. The callback holds this and relies on the hub outliving its rows.
        row->SetCallback([this](int64_t heroID) { OpenReset(heroID); });
    }
    // Surplus rows are hidden, not destroyed, and are shown again when the list grows. With five
    // rows and three heroes, rows 3 and 4 are hidden.
    for (size_t i = heroes.size(); i < _resetList.size(); ++i) {
        SetShown(_resetList[i].get(), false);
    }
}

// Draws the first two cost items of the next step. A single-item cost hides the second cell, and
// without a next step both cells and the red dot are hidden.
void UIHeroDrillDialog::ShowBreak() {
    const std::vector<JCItemData>* cost = NextBreakCost();
    const JCItemData* first = cost && !cost->empty() ? &(*cost)[0] : nullptr;
    const JCItemData* second = cost && cost->size() > 1 ? &(*cost)[1] : nullptr;
    ShowCost(_goCost1.get(), _imgCost1.get(), _txtCost1.get(), first);
    ShowCost(_goCost2.get(), _imgCost2.get(), _txtCost2.get(), second);
    // The null test comes first, so the resource check is never made without a cost list.
    SetShown(_imgBtnBreakDot.get(), cost && BagMgr::Instance()->CheckResEnough(cost, BagMgr::ShowPopAction()));
}

// Derives both blocks and both buttons from _tabIndex. The current tab's button is made
// non-interactable, so it can't be chosen again.
void UIHeroDrillDialog::UpdateTab() {
    SetShown(_goDrill.get(), _tabIndex == kTabDrill);
    SetShown(_goReset.get(), _tabIndex == kTabReset);
    if (_btnDrill) {
        _btnDrill->SetInteractable(_tabIndex != kTabDrill);
    }
    if (_btnReset) {
        _btnReset->SetInteractable(_tabIndex != kTabReset);
    }
}

void UIHeroDrillDialog::OnClickDrill() {
    _tabIndex = kTabDrill;
    UpdateTab();
}

void UIHeroDrillDialog::OnClickReset() {
    _tabIndex = kTabReset;
    UpdateTab();
}

// Reads the cost and the player's resources afresh at the click instead of relying on what
// ShowBreak drew. The two refusals have separate messages: no next step, and too few resources.
void UIHeroDrillDialog::OnClickBreak() {
    const std::vector<JCItemData>* cost = NextBreakCost();
    if (!cost) {
        UIPopupTips::ShowLocalized("hero_training_25");
        return;
    }
    if (!BagMgr::Instance()->CheckResEnough(cost, BagMgr::ShowPopAction())) {
        UIPopupTips::ShowLocalized("error_tips_1037");
        return;
    }
    // No single hero: the break raises the shared training level.
    HeroMgr::Instance()->ReqHeroBreak(0);
}

// Looks the cost up again at the click, so the tip describes the step that is next now. An index
// past the list, such as 1 for a single-item cost, opens nothing.
void UIHeroDrillDialog::ShowCostTip(size_t index, const eng::Image* anchor) {
    const std::vector<JCItemData>* cost = NextBreakCost();
    if (!cost || index >= cost->size()) {
        return;
    }
    if (const std::shared_ptr<CItemData> item = CItemData::Create((*cost)[index])) {
        // Without a picture to anchor to, the tip appears at the dialog's own position.
        const eng::Vector3 at = anchor ? anchor->transform().position() : transform().position();
        UIPopItem::Show(at, item->Name() + "\n" + item->Des());
    }
}

void UIHeroDrillDialog::OnClickCost1() { ShowCostTip(0, _imgCost1.get()); }

void UIHeroDrillDialog::OnClickCost2() { ShowCostTip(1, _imgCost2.get()); }

void UIHeroDrillDialog::OnClickInfo() {
    if (CUIManager* ui = CUIManager::Current()) {
        // The title and text travel inside a std::any, so the receiver has to cast to exactly
        // NoticeDialogTopData; changing the type here means changing it there.
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText("wc_help_t"), Localization::GetText("hero_training_09")))));
    }
}

void UIHeroDrillDialog::OpenReset(int64_t heroID) {
    // Set before opening, because the dialog gets a null payload and the hero's ID is handed over
    // through HeroMgr alone.
    HeroMgr::Instance()->SetClickingReset(heroID);
    DialogsPort::Current()->OpenUI(kResetDialog, nullptr, true);
}

void UIHeroDrillDialog::OnClickClose() { Close(); }

}  // namespace wendle
