// The hero book: every hero type the game lists, owned or not, by quality, owned ones first, five to a row.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/catalogue/CatalogueRowPool.h"
#include "heroes/ui/catalogue/HeroBookRowData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
}

namespace wendle {

class HeroMgr;
class ScrollViewEx;
class UIHeroBookItem;
class UIHeroBookQualityItem;
class UIHeroBookRowItems;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroBook") without a context. Closing keeps it cached; it rebuilds its rows each
/// time it is shown, so ownership gained since shows.
class UIHeroBook final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroBook";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its list's widgets with the dialog registry (once).
    static void RegisterClass();

    /// Builds the rows, then sets the list's row count at once.
    void ShowContent();
    /// The rows from the hero manager's catalogue.
    void InitBagData();

    [[nodiscard]] const std::vector<std::shared_ptr<HeroBookRowData>>& RowDatas() const { return rowDatas_; }
    /// The idle row objects pooled for `type`.
    [[nodiscard]] size_t PoolSize(EHeroBookRowType type) const;

    // ---- bound widget ----
    ScrollViewEx* svfScrollView = nullptr;

protected:
    void Awake() override;

private:
    /// The hero book's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroBook>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void FillItem(int32_t index, eng::RectTransform* item);
    [[nodiscard]] const HeroBookRowData* RowAt(int32_t index) const;
    void OnClickClose();
    void OnClickReturn();

    HeroMgr* heroMgr_ = nullptr;                              ///< `heroMgr`, taken each time the dialog is shown
    std::vector<std::shared_ptr<HeroBookRowData>> rowDatas_;  ///< `rowDatas`
    CatalogueRowPool listPool_;                               ///< `listPool`
    eng::Ref<UIHeroBookQualityItem> classifyItem_;            ///< `classifyItem`, the header template
    eng::Ref<UIHeroBookRowItems> rowItem_;                    ///< `rowItem`, the row template
    eng::Ref<UIHeroBookItem> heroItem_;                       ///< `heroItem`, the cell template
};

}  // namespace wendle
