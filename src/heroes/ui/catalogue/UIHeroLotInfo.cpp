// The pool information dialog: its rows by quality and the items, the pooled row objects and its three buttons.
#include "heroes/ui/catalogue/UIHeroLotInfo.h"

#include <any>
#include <optional>

#include "activities/LotteryMgr.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "heroes/HeroData.h"
#include "heroes/ui/catalogue/CatalogueRows.h"
#include "heroes/ui/catalogue/UIHeroLotHeroItem.h"
#include "heroes/ui/catalogue/UIHeroLotHeroRowItems.h"
#include "heroes/ui/catalogue/UIHeroLotInfoClassItem.h"
#include "heroes/ui/catalogue/UIHeroLotPropItem.h"
#include "heroes/ui/catalogue/UIHeroLotPropRowItems.h"
#include "player/items/PropData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using Lot = LotteryMgr::ELotteryClicking;

/// The items header's quality: its colour.
constexpr int32_t kPropHeaderQuality = 2;

/// The five row and cell templates, each named after its type.
constexpr const char* kTemplates[] = {"UIHeroLotHeroRowItems", "UIHeroLotInfoClassItem", "UIHeroLotHeroItem",
                                      "UIHeroLotPropRowItems", "UIHeroLotPropItem"};

}  // namespace

// The pool information's widgets, each named once: the rows' list, its five hidden templates (a hero row, a group
// header, a hero cell, an item row and an item cell), the two ways out and the odds button.
const BindTable<UIHeroLotInfo>& UIHeroLotInfo::Bindings() {
    static const BindTable<UIHeroLotInfo> table = [] {
        using U = UIHeroLotInfo;
        // The members are tied to kTemplates by position: index 0 is the hero row, 1 the header, 2
        // the hero cell, 3 the item row and 4 the item cell. Reordering the array without these
        // lines would bind templates to the wrong members.
        return BindTable<U>{
            Bind::Part("svfScrollView", &U::svfScrollView), Bind::Part(kTemplates[0], &U::rowItem_),
            Bind::Part(kTemplates[1], &U::classifyItem_),   Bind::Part(kTemplates[2], &U::heroItem_),
            Bind::Part(kTemplates[3], &U::pRowItem_),       Bind::Part(kTemplates[4], &U::propItem_),
            Bind::OnClick("btnClose", &U::OnClickClose),    Bind::OnClick("btnReturn", &U::OnClickReturn),
            Bind::OnClick("btnGL", &U::OnClickGL),
        };
    }();
    return table;
}

// How the widgets are laid out: the five templates are saved hidden.
const LayoutHintTable& UIHeroLotInfo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out;
        // The hints take their names from the same array as the bindings, so the two cannot drift
        // apart in spelling.
        for (const char* name : kTemplates) {
            out.push_back(HiddenHint(name));
        }
        return out;
    }();
    return hints;
}

void UIHeroLotInfo::RegisterClass() {
    // The row and cell types are registered along with the dialog, ahead of it, so a caller needs
    // this one call for the whole list.
    UIHeroLotHeroItem::RegisterClass();
    UIHeroLotHeroRowItems::RegisterClass();
    UIHeroLotInfoClassItem::RegisterClass();
    UIHeroLotPropItem::RegisterClass();
    UIHeroLotPropRowItems::RegisterClass();
    RegisterBoundWithHints<UIHeroLotInfo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroLotInfo::Awake() {
    CGameUI::Awake();
    // The templates are hidden here as well as in the layout hints, so they stay out of sight even
    // when a layout has them visible.
    widget_show::SetShown(rowItem_.get(), false);
    widget_show::SetShown(classifyItem_.get(), false);
    widget_show::SetShown(heroItem_.get(), false);
    widget_show::SetShown(pRowItem_.get(), false);
    widget_show::SetShown(propItem_.get(), false);
    if (svfScrollView) {
        // The pool works through three callbacks: the kind of the row at an index, the template
        // for a kind, and the filling of an object for an index. The kind is RowType as an
        // integer, and an index outside the rows has none. They capture this and read rowDatas_
        // when called, so binding once is enough although the rows are rebuilt on each showing.
        listPool_.Bind(
            *svfScrollView,
            [this](int32_t i) -> std::optional<int32_t> {
                const HeroLotRowData* row = RowAt(i);
                return row ? std::optional<int32_t>(static_cast<int32_t>(row->RowType)) : std::nullopt;
            },
            [this](int32_t kind) { return TemplateOf(kind); },
            [this](int32_t i, eng::RectTransform* item) { FillItem(i, item); });
    }
}

eng::Component* UIHeroLotInfo::TemplateOf(int32_t kind) const {
    // FillItem switches on the same row types and looks up the component that belongs to the
    // template chosen here. A new row type has to be added to both, or its rows fall to the
    // default and are treated as hero rows.
    switch (static_cast<EHeroLotRowType>(kind)) {
        case EHeroLotRowType::Classify:
            return classifyItem_.get();
        case EHeroLotRowType::PropData:
            return pRowItem_.get();
        default:
            return rowItem_.get();
    }
}

void UIHeroLotInfo::OnUIEnable() {
    // Without a context the pool of the previous showing is kept, or the initial 3 on the first
    // one.
    if (const UIContex* ctx = uicontext.get()) {
        lotType_ = ctx->funcID;
    }
    ShowContent();
}

void UIHeroLotInfo::OnUIDisable() {
    // The dialog stays cached after closing, so the scroll state is reset on hiding and not
    // carried into the next showing.
    if (svfScrollView) {
        svfScrollView->ResetScorll();
    }
}

void UIHeroLotInfo::ShowContent() {
    // The rows must be ready before the list gets its count, because the pool's callbacks read
    // rowDatas_ for each index the list asks about.
    InitBagData();
    if (svfScrollView) {
        svfScrollView->UpdateData(static_cast<int32_t>(rowDatas_.size()), true);
    }
}

void UIHeroLotInfo::InitBagData() {
    LotteryMgr::HeroList heroes;
    LotteryMgr::PropList props;
    // Any other pool value leaves both local lists empty, and the dialog then shows no rows.
    if (lotType_ == static_cast<int32_t>(Lot::NewHonor)) {
        LotteryMgr::Instance()->GetNewHonorDropData(heroes, props);
    } else if (lotType_ == static_cast<int32_t>(Lot::NewNormal)) {
        LotteryMgr::Instance()->GetNewNormalDropData(heroes, props);
    }
    // Row widgets were given these same shared pointers and may still hold them, so each row is
    // emptied first; clearing the vector alone would only drop this dialog's references. The rows
    // built below are new objects, so a widget does not mistake one for the row it already shows.
    for (const auto& row : rowDatas_) {
        row->Clear();
    }
    rowDatas_.clear();
    // The callbacks append in the order they are called, and that order is the order on screen.
    // With five heroes to a row, seven heroes of one quality give a header, a row of five and a
    // row of two.
    catalogue_rows::AppendByQuality(
        heroes, HeroLotRowData::kHeroRowSize,
        [this](int32_t quality) {
            rowDatas_.push_back(std::make_shared<HeroLotRowData>(EHeroLotRowType::Classify, quality, false));
        },
        [this](std::vector<std::shared_ptr<HeroData>> row) {
            rowDatas_.push_back(std::make_shared<HeroLotRowData>(std::move(row)));
        });
    // Leaving here keeps an items header from standing over nothing.
    if (props.empty()) {
        return;
    }
    // The items come under one header with a fixed quality. The last argument is true here and
    // false for the hero groups, which is how a header row tells the two apart.
    rowDatas_.push_back(std::make_shared<HeroLotRowData>(EHeroLotRowType::Classify, kPropHeaderQuality, true));
    // At eight to a row, ten items make a row of eight and a row of two.
    catalogue_rows::AppendChunks(props, HeroLotRowData::kPropRowSize,
                                 [this](std::vector<std::shared_ptr<PropData>> row) {
                                     rowDatas_.push_back(std::make_shared<HeroLotRowData>(std::move(row)));
                                 });
}

const HeroLotRowData* UIHeroLotInfo::RowAt(int32_t index) const {
    // An index outside the rows gives null instead of reading past the vector: with four rows, 3
    // is the last valid index, and both 4 and -1 give null. The pointer is borrowed and lasts only
    // until the rows are rebuilt.
    return index >= 0 && static_cast<size_t>(index) < rowDatas_.size() ? rowDatas_[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

size_t UIHeroLotInfo::PoolSize(EHeroLotRowType type) const { return listPool_.PoolSize(static_cast<int32_t>(type)); }

void UIHeroLotInfo::FillItem(int32_t index, eng::RectTransform* item) {
    const HeroLotRowData* row = RowAt(index);
    if (!row || !item) {
        return;
    }
    // The row widgets take the shared pointer, while the header needs only the raw one. Indexing
    // directly is fine here because RowAt has already checked the range.
    const std::shared_ptr<HeroLotRowData>& held = rowDatas_[static_cast<size_t>(index)];
    eng::SceneObject& o = item->GameObject();
    switch (row->RowType) {
        case EHeroLotRowType::Classify:
            // An object without the expected component is left as it is, here and in the other
            // cases.
            if (auto* header = o.GetComponent<UIHeroLotInfoClassItem>()) {
                header->SetShowData(row);
            }
            break;
        case EHeroLotRowType::PropData:
            if (auto* props = o.GetComponent<UIHeroLotPropRowItems>()) {
                props->SetShowData(held, propItem_.get());
            }
            break;
        default:
            if (auto* heroes = o.GetComponent<UIHeroLotHeroRowItems>()) {
                heroes->SetShowData(held, heroItem_.get());
            }
            break;
    }
}

void UIHeroLotInfo::OnClickClose() { Close(); }

void UIHeroLotInfo::OnClickReturn() { Back(); }

void UIHeroLotInfo::OnClickGL() {
    if (CUIManager* ui = CUIManager::Current()) {
        // The title is the same for every pool. The body is chosen by testing for the new normal
        // pool alone, so pool 3 gets new_lottery_14, and the honor pool or any other value gets
        // new_lottery_21.
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(NoticeDialogTopData(
            Localization::GetText("new_lottery_13"),
            Localization::GetText(lotType_ == static_cast<int32_t>(Lot::NewNormal) ? "new_lottery_14"
                                                                                   : "new_lottery_21")))));
    }
}

}  // namespace wendle
