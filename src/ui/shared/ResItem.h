// One cost or resource line: an icon (or an item view) and an amount coloured by whether the
// player owns enough; its info button opens the item's detail view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class CItemData;
class UIPropItem;
struct JCItemData;

class ResItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;   ///< the picture
    eng::Ref<eng::Image> _imgBg;     ///< the background
    eng::Ref<eng::Text> _txtNum;     ///< the amount
    eng::Ref<eng::Button> _btnInfo;  ///< the info button
    eng::Ref<UIPropItem> _propItem;  ///< the item view

    /// The record's picture and short amount; red when negative or, with `checkEnough`, not owned.
    void SetData(const std::shared_ptr<CItemData>& data, bool checkEnough);
    void SetData(JCItemData& data, bool checkEnough);
    /// As SetData, shown through the item view.
    void SetPropData(JCItemData& data, bool checkEnough);
    /// The item view and the owned amount.
    void SetPropBagData(JCItemData& data);
    /// The item view, then "owned/needed".
    void SetPropAndBagData(JCItemData& data);
    /// The row's picture and the owned amount, in white.
    void SetBagData(JCItemData& data);
    void SetTextInfo(const std::string& text);
    void SetTextColor(const eng::Color& colour);
    void SetBGEnable(bool enable);
    void SetShowDesc(bool show) { _showDesc = show; }
    /// The info button: nothing without a description or once turned off.
    void OnClickInfo();

protected:
    void Awake() override;

private:
    void FillTexts(int32_t id, CItemData& item);
    void ColourAmount(const CItemData& item, bool checkEnough);
    void ShowProp(JCItemData& data);

    std::string _desc;
    std::string _name;
    int32_t _propID = -1;
    bool _showDesc = true;
};

}  // namespace wendle
