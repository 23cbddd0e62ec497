// The hero book dialog: its rows by quality, the pooled row objects and its two buttons.
#include "heroes/ui/catalogue/UIHeroBook.h"

#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/catalogue/CatalogueRows.h"
#include "heroes/ui/catalogue/UIHeroBookItem.h"
#include "heroes/ui/catalogue/UIHeroBookQualityItem.h"
#include "heroes/ui/catalogue/UIHeroBookRowItems.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The row, header and cell templates, each named after its type.
constexpr const char* kTemplates[] = {"UIHeroBookRowItems", "UIHeroBookQualityItem", "UIHeroBookItem"};

}  // namespace

// The hero book's widgets, each named once: the rows' list, its three hidden templates (a cell row, a quality header
// and a cell), and the two ways out.
const BindTable<UIHeroBook>& UIHeroBook::Bindings() {
    using U = UIHeroBook;
    // Shows the hero catalogue as a scrolling list of quality headers and hero rows. Awake binds
    // the row pool to the list once; each time the dialog is enabled, the line records are rebuilt
    // and the list is given their new count. The list then asks back by index for a line's kind,
    // template and content, all read from the same record vector. That vector must therefore be
    // complete before the count is passed on.
    static const BindTable<U> table{
        Bind::Part("svfScrollView", &U::svfScrollView), Bind::Part(kTemplates[0], &U::rowItem_),
        Bind::Part(kTemplates[1], &U::classifyItem_),   Bind::Part(kTemplates[2], &U::heroItem_),
        Bind::OnClick("btnClose", &U::OnClickClose),    Bind::OnClick("btnReturn", &U::OnClickReturn),
    };
    return table;
}

// How the widgets are laid out: the row, header and cell templates saved hidden.
const LayoutHintTable& UIHeroBook::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        // Uses the same name array as the bindings, so a renamed template changes in both places.
        for (const char* name : kTemplates) {
            eng::WidgetRow row = HiddenHint(name);
            t.push_back(std::move(row));
        }
        return t;
    }();
    return hints;
}

void UIHeroBook::RegisterClass() {
    UIHeroBookItem::RegisterClass();
    UIHeroBookQualityItem::RegisterClass();
    UIHeroBookRowItems::RegisterClass();
    RegisterBoundWithHints<UIHeroBook, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroBook::Awake() {
    CGameUI::Awake();
    // The templates serve only as sources for copies and stay hidden; the pool activates each row
    // object it hands out.
    widget_show::SetShown(rowItem_.get(), false);
    widget_show::SetShown(classifyItem_.get(), false);
    widget_show::SetShown(heroItem_.get(), false);
    if (svfScrollView) {
        // The callbacks look rows up when called instead of holding records, so this one binding
        // stays good across every rebuild.
        listPool_.Bind(
            *svfScrollView,
            [this](int32_t i) -> std::optional<int32_t> {
                // A null row becomes "no kind", for which the pool hands out no object.
                const HeroBookRowData* row = RowAt(i);
                return row ? std::optional<int32_t>(static_cast<int32_t>(row->RowType)) : std::nullopt;
            },
            [this](int32_t kind) -> eng::Component* {
                if (kind == static_cast<int32_t>(EHeroBookRowType::Data)) {
                    return rowItem_.get();
                }
                return classifyItem_.get();
            },
            [this](int32_t i, eng::RectTransform* item) { FillItem(i, item); });
    }
}

void UIHeroBook::OnUIEnable() {
    heroMgr_ = HeroMgr::Instance();
    ShowContent();
}

void UIHeroBook::OnUIDisable() {
    if (svfScrollView) {
        svfScrollView->ResetScorll();
    }
}

void UIHeroBook::ShowContent() {
    InitBagData();
    if (svfScrollView) {
        svfScrollView->UpdateData(static_cast<int32_t>(rowDatas_.size()), true);
    }
}

void UIHeroBook::InitBagData() {
    // Covers a call made before the dialog was first enabled, as this method and ShowContent are
    // public.
    if (!heroMgr_) {
        heroMgr_ = HeroMgr::Instance();
    }
    const std::vector<std::shared_ptr<HeroData>>& all = heroMgr_->GetAllCanShowHeros();
    // Records are shared, so one held elsewhere can outlive the vector; clearing it here lets go
    // of its heroes at once.
    for (const auto& row : rowDatas_) {
        row->Clear();
    }
    rowDatas_.clear();
    // With seven heroes of quality 5 and two of quality 3 this adds five lines: a header, rows of
    // five and two, then a header and a row of two. Qualities without heroes add no header.
    catalogue_rows::AppendByQuality(
        all, HeroBookRowData::kRowSize,
        [this](int32_t quality) {
            rowDatas_.push_back(std::make_shared<HeroBookRowData>(EHeroBookRowType::Classify, quality));
        },
        [this](std::vector<std::shared_ptr<HeroData>> heroes) {
            // Each rebuild makes new records. CatalogueRowCells skips a row it already holds, so a
            // record changed in place would leave its old cells showing.
            rowDatas_.push_back(std::make_shared<HeroBookRowData>(std::move(heroes)));
        });
}

const HeroBookRowData* UIHeroBook::RowAt(int32_t index) const {
    // The sign is tested before the cast, because -1 as size_t would be a huge number.
    return index >= 0 && static_cast<size_t>(index) < rowDatas_.size() ? rowDatas_[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

size_t UIHeroBook::PoolSize(EHeroBookRowType type) const { return listPool_.PoolSize(static_cast<int32_t>(type)); }

// Fills the object the pool gave for this line. The record's kind decides which component to look
// for, and an object without that component is left as it is.
void UIHeroBook::FillItem(int32_t index, eng::RectTransform* item) {
    const HeroBookRowData* row = RowAt(index);
    if (!row || !item) {
        return;
    }
    if (row->RowType == EHeroBookRowType::Classify) {
        if (auto* header = item->GameObject().GetComponent<UIHeroBookQualityItem>()) {
            header->SetShowData(row);
        }
    } else if (auto* rowItems = item->GameObject().GetComponent<UIHeroBookRowItems>()) {
        // Passes the shared pointer from the vector, not the raw row, so the row widget can share
        // ownership of the record. RowAt has already checked the index.
        rowItems->SetShowData(rowDatas_[static_cast<size_t>(index)], heroItem_.get());
    }
}

void UIHeroBook::OnClickClose() { Close(); }

void UIHeroBook::OnClickReturn() { Back(); }

}  // namespace wendle
