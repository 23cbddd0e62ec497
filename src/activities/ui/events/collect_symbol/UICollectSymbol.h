// The collect-symbol dialog: invisible until the activity configurations arrive, then its time, counts and
// ranking pages, refreshed whenever the symbol counts change.
#pragma once

#include <vector>

#include "activities/ui/events/collect_symbol/UICollectSymbolCenter.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class CanvasGroup;
}  // namespace eng

namespace wendle {

class UICollectSymbolBase;
class UICollectSymbolCoinList;
class UICollectSymbolDescribe;
struct JCActivityData;
template <class Owner>
struct BoundWidget;

/// Opened by the activity jump of type 20301. It asks for fresh activity configurations on every showing and
/// stays at alpha 0 until they come: then it shows itself, or disposes of itself when the event is missing, over
/// or in its display tail.
class UICollectSymbol : public SingleInstanceUI<UICollectSymbol> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/CollectSymbols/UICollectSymbol";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Refreshes the time page, the ranking page, the centre page and the text block, in this order.
    void UpdateUI(const JCActivityData& activity);
    /// The centre page's counts, read from `CollectSymbolMgr` (a symbol the constants do not list counts 0).
    [[nodiscard]] static UICollectSymbolCenter::CenterData GetCenterData();
    /// The configurations arrived.
    void OnActiveCenter();
    /// The symbol counts changed.
    void OnSymbolCntChangeFinish();

    [[nodiscard]] UICollectSymbolBase* Base() const { return _base.get(); }
    [[nodiscard]] UICollectSymbolCenter* Center() const { return _center.get(); }
    [[nodiscard]] UICollectSymbolCoinList* CoinList() const { return _coinGotList.get(); }
    [[nodiscard]] UICollectSymbolDescribe* Describe() const { return _describe.get(); }
    /// The root's alpha.
    [[nodiscard]] float Alpha() const;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICollectSymbol>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void SetAlpha(float alpha);
    void OnClickClose() { Dispose(); }

    eng::Ref<UICollectSymbolBase> _base;
    eng::Ref<UICollectSymbolCoinList> _coinGotList;
    eng::Ref<UICollectSymbolCenter> _center;
    eng::Ref<UICollectSymbolDescribe> _describe;
    eng::Ref<eng::CanvasGroup> _canvasGroup;
};

}  // namespace wendle
