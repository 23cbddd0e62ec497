// The collect-symbol dialog's ranking page: the today and all-time tabs, the own rank and the rows.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UICollectSymbolCoinItem;
struct JCActivityData;

/// Asks the ranking of its tab (50 rows) and shows the reply of that tab's type only.
class UICollectSymbolCoinList : public eng::Component, public CEventOwner {
public:
    static constexpr int32_t kToday = 41;  ///< `ERankType.RANK_TYPE_DAILY_CREDIT`
    static constexpr int32_t kAll = 40;    ///< `ERankType.RANK_TYPE_TOTAL_CREDIT`
    static constexpr int32_t kRows = 50;   ///< rows asked for

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnTodayGot;
    eng::Ref<eng::Button> _btnAllGot;
    eng::Ref<ScrollViewFiller> _scrollViewFiller;
    eng::Ref<UICollectSymbolCoinItem> _listItemPrefab;  ///< the row template
    eng::Ref<eng::Text> _txtSelfRank;
    eng::Ref<eng::Text> _txtSelfName;
    eng::Ref<eng::Text> _txtSelfCnt;
    eng::Ref<eng::Text> _txtEmptyTip;

    ~UICollectSymbolCoinList() override;
    /// Back to the today tab, asked again.
    void UpdateUI(const JCActivityData& activity);
    void OnTodayGotClick();
    void OnAllGotClick();
    /// Shows the tab's normal or selected look.
    static void ButtonSelect(eng::Button* button, bool selected);
    /// The cached rows of the tab's type.
    void UpdateRankList();
    /// A ranking reply of `rankType` arrived.
    void OnRankSuccess(int32_t rankType);

    [[nodiscard]] int32_t CurRankType() const { return _curRankType; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Ask(int32_t type);

    int32_t _curRankType = kToday;  ///< `ERankType`
};

}  // namespace wendle
