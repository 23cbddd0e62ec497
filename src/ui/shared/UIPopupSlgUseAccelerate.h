// The world-map speed-up pop-up: shortens a unit production, research or treatment timer with
// owned speed-up items (chosen by hand or recommended) or finishes it at once for credits.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/shared/UseAccContex.h"  // (sic)

namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

struct PropData;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// One item row of the pop-up.
class UISlgAccPorpItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;     ///< the item icon
    eng::Ref<eng::SceneObject> _goSel;  ///< the selection marker

    /// Shows `pd` (refilled only when it changes), its count and the marker when `bSel`; a tap
    /// on the icon calls `callback` with the item when one is given.
    void SetData(const std::shared_ptr<PropData>& pd, bool bSel,
                 std::function<void(const std::shared_ptr<PropData>&)> callback);
    [[nodiscard]] const std::shared_ptr<PropData>& Data() const { return _data; }

private:
    std::shared_ptr<PropData> _data;
    std::function<void(const std::shared_ptr<PropData>&)> _callback;
};

class UIPopupSlgUseAccelerate final : public SingleInstanceUI<UIPopupSlgUseAccelerate> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UIPopupSlgUseAccelerate";  ///< layout
    static constexpr float kRefreshRate = 0.5f;  ///< the time refresh

    /// Opens the pop-up on a timer with `rt` of `tt` seconds left.
    static void Show(int32_t rt, int32_t tt, int64_t buildId, ESlgAccGroup accGroup);
    static void RegisterClass();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The seconds left now, never below 0.
    [[nodiscard]] int32_t RemainTime() const;
    void _RefreshContent();
    /// The recommended items for the time left: own group first, longest first.
    void _calRecommendProps();
    /// The suggested count of `pd` for `rt` seconds; updates the most pieces the timer takes.
    int32_t SuggestCount(const PropData& pd, int32_t rt);

    void OnClickDec();
    void OnClickAdd();
    void OnSliderChanged(float v);
    void OnClickRow(const std::shared_ptr<PropData>& pd);
    void OnClickUse();
    void OnClickQuickUse();
    void OnClickUseQuc();
    void OnClickQuick();
    void OnClickClose();
    /// An item use went through: the timer is read again from its owner.
    void OnSpeedUpSuccess();

    [[nodiscard]] int32_t ShowIdx() const { return _showIdx; }
    [[nodiscard]] int32_t SelCnt() const { return _selCnt; }
    [[nodiscard]] int32_t SingleMaxCnt() const { return _singleMaxCnt; }
    [[nodiscard]] const std::vector<std::shared_ptr<PropData>>& OwnProps() const { return _ownProps; }
    [[nodiscard]] const std::vector<std::shared_ptr<PropData>>& RecProps() const { return _tmpRecProps; }
    [[nodiscard]] int32_t RecTotalTime() const { return _tmpRecTotalTime; }
    /// The context taken when shown (sic).
    [[nodiscard]] const std::shared_ptr<UseAccContex>& Context() const { return _ctx; }
    /// The two use buttons look grey (no item).
    [[nodiscard]] bool UseGrey() const { return _useGrey; }

    // ---- widgets
    eng::SceneObject* goPanel = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Slider* sliderTime = nullptr;
    eng::Text* txtRTime = nullptr;
    UISlgAccPorpItem* _rowTemplate = nullptr;  ///< the item row template
    eng::Text* txtAccTime = nullptr;
    eng::Slider* sliderSel = nullptr;
    eng::Text* txtSelCnt = nullptr;
    eng::Text* txtFeeCnt = nullptr;
    eng::SceneObject* txtEmpty = nullptr;
    eng::SceneObject* btnUse = nullptr;
    eng::SceneObject* btnQuickUse = nullptr;
    eng::SceneObject* goQuickSel = nullptr;
    eng::Text* txtRTime2 = nullptr;
    UISlgAccPorpItem* _rowTemplate2 = nullptr;  ///< the recommended item row template
    eng::Text* txtPropAccTime = nullptr;

protected:
    void Awake() override;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupSlgUseAccelerate>>& Bindings();
    void RefreshItemView();
    void RefreshRecView();
    void FillRows(std::vector<eng::Ref<UISlgAccPorpItem>>& rows, UISlgAccPorpItem* tmpl,
                  const std::vector<std::shared_ptr<PropData>>& props, bool withSel);
    void RefreshCount();
    void Recount();
    void RefreshTime();
    void SetUseGrey(bool grey);
    /// Destroys the pop-up (time up, timer gone, paid).
    void End();
    [[nodiscard]] std::shared_ptr<PropData> Chosen() const;

    std::shared_ptr<UseAccContex> _ctx;  ///< the context taken when shown (sic)
    int32_t _showIdx = 0;
    std::vector<eng::Ref<UISlgAccPorpItem>> _baseProps;
    std::vector<eng::Ref<UISlgAccPorpItem>> _recProps;
    std::vector<std::shared_ptr<PropData>> _ownProps;
    int32_t _selIdx = 0;
    int32_t _selCnt = 1;
    int32_t _singleMaxCnt = 1;
    std::vector<std::shared_ptr<PropData>> _tmpRecProps;
    int32_t _tmpRecTotalTime = 0;
    std::map<int64_t, int32_t> _tmpUseDic;
    bool _useGrey = false;
};

}  // namespace wendle
