// The collect-symbol dialog's centre page: the symbol counts, the battle drops left, today's sends and receipts,
// the draw button with its checks, the receive badge and the buttons to the receiving and sending dialogs.
#pragma once

#include <cstdint>
#include <optional>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;

/// Draws what the dialog hands it; the draw itself goes through `CollectSymbolMgr`.
class UICollectSymbolCenter : public eng::Component {
public:
    /// What the page shows, read from the manager by the dialog.
    struct CenterData {
        int32_t symbol1Cnt = 0;
        int32_t symbol2Cnt = 0;
        int32_t symbol3Cnt = 0;
        int32_t symbol4Cnt = 0;
        int32_t sendCnt = 0;
        int32_t gotCnt = 0;
        int32_t sendCntLimit = 0;
        int32_t gotCntLimit = 0;
        int32_t battleGotRemainCnt = 0;
    };

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnReward;      ///< the draw button
    eng::Ref<GrayGraphics> _grayGraphics;  ///< its grey-out
    eng::Ref<eng::Text> _txtReward;        ///< its caption
    eng::Ref<eng::Button> _btnSend;
    eng::Ref<eng::Button> _btnGot;
    eng::Ref<eng::Text> _txtRemainGetCnt;
    eng::Ref<eng::Text> _txtSymbol1Cnt;
    eng::Ref<eng::Text> _txtSymbol2Cnt;
    eng::Ref<eng::Text> _txtSymbol3Cnt;
    eng::Ref<eng::Text> _txtSymbol4Cnt;
    eng::Ref<eng::Text> _txtSendCnt;
    eng::Ref<eng::Text> _txtGotCnt;
    eng::Ref<eng::Image> _imgRedDot;

    ~UICollectSymbolCenter() override;
    void UpdateUI(const CenterData& data, const JCActivityData& activity);
    /// One of each symbol is owned.
    [[nodiscard]] bool SymbolCntCheck() const;
    /// The local time of day is inside the stored activity's draw window, both ends included.
    [[nodiscard]] bool TimeCheck() const;
    void UpdateRewardButtonStatus();
    void UpdateGotRedDot();
    void OnGotClick();
    void OnRewardClick();
    void OnSendClick();

    [[nodiscard]] const CenterData& Data() const { return _data; }
    /// The count label of symbol `index` (1 to 4); null without one.
    [[nodiscard]] const eng::Text* SymbolCntText(int index) const {
        const eng::Ref<eng::Text>* counts[] = {&_txtSymbol1Cnt, &_txtSymbol2Cnt, &_txtSymbol3Cnt, &_txtSymbol4Cnt};
        return index >= 1 && index <= 4 ? counts[index - 1]->get() : nullptr;
    }
    /// The draw button; null without one.
    [[nodiscard]] const eng::Button* RewardButton() const { return _btnReward.get(); }

protected:
    void Awake() override;

private:
    int32_t _sendLimitCnt = 0;
    int32_t _gotLimitCnt = 0;
    CenterData _data;
    std::optional<JCActivityData> _activityData;
};

}  // namespace wendle
