// The collect-symbol receiving dialog: today's receipts against the limit and the four symbols' waiting gifts with
// their senders.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIGetSymbolList;

/// Opened from the collect-symbol dialog. Each showing asks the senders' profiles again (only when someone sent
/// a gift) and fills the four lists when they come; a receipt refreshes the whole dialog.
class UIGetSymbol : public SingleInstanceUI<UIGetSymbol> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/CollectSymbols/UIGetSymbol";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void UpdateUI();
    void OnSymbolMemberDataGot();
    void OnGetSymbolFinish() { UpdateUI(); }

    /// The list of symbol `i` (0 to 3).
    [[nodiscard]] UIGetSymbolList* List(int i) const { return i >= 0 && i < 4 ? _symbols[i].get() : nullptr; }
    [[nodiscard]] eng::Text* TodayGotCnt() const { return _txtTodayGotCnt.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIGetSymbol>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    eng::Ref<eng::Text> _txtTodayGotCnt;
    eng::Ref<UIGetSymbolList> _symbols[4];  ///< `_symbol1` to `_symbol4`
};

}  // namespace wendle
