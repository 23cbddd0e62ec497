// One goods card of the alliance stores: a front with price, limit and buy, a back with the description.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class CItemData;
struct JCShopData;

/// Shown with one shop row; the front buys, the back and the description button turn the card over.
class UIAllianceGoodsItem : public eng::Component {
public:
    static constexpr float kFlipHalf = 0.25f;  ///< seconds of each half of a flip
    static constexpr int32_t kArmGroup = 12;   ///< the arms store's group

    // ---- layout fields ----
    eng::Ref<eng::Button> _goPanelA;  ///< the front
    eng::Ref<eng::Button> _goPanelB;  ///< the back
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLimit;
    eng::Ref<eng::Text> _txtStock;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Text> _txtCost;
    eng::Ref<eng::Image> _imgCost;
    eng::Ref<eng::Button> _btnDesc;

    void Show(const std::shared_ptr<JCShopData>& goods);
    /// The goods' currency amount, read afresh, covers its price.
    [[nodiscard]] bool CheckPay() const;
    void OnClickBuy();
    /// Turns the card over in two eased halves, swapping the faces edge-on.
    void PlayFlip();
    /// The front while not flipped, the back while flipped.
    void ChangeContent();

    /// The goods is paid from the alliance's contribution points.
    [[nodiscard]] static bool IsContributionPaid(const JCShopData& goods);
    /// The purchase counter's alliance variable of `goods`.
    [[nodiscard]] static std::string CounterKey(const JCShopData& goods);

    [[nodiscard]] const std::shared_ptr<JCShopData>& ShowData() const { return _showData; }
    [[nodiscard]] bool IsFlipped() const { return _isFlipped; }
    [[nodiscard]] int32_t EndNum() const { return _endNum; }
    [[nodiscard]] bool IsGray() const;

protected:
    void Awake() override;

private:
    eng::Routine Flip();
    /// The item the card shows: the first reward, or for an arms goods the first reward of the local goods its
    /// first reward names; the goods' own reward when that goods is missing.
    [[nodiscard]] std::shared_ptr<CItemData> ShownItem() const;

    bool _isFlipped = false;
    std::shared_ptr<JCShopData> _showData;
    eng::Ref<GrayGraphics> _grayGraphics;
    int32_t _endNum = 0;
};

}  // namespace wendle
