// What both rows of the limited store share: the row's state, its fill and its buy flow.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
class Text;
class Image;
class UiTypeTable;
struct UiField;
}  // namespace eng

namespace wendle {

class GrayGraphics;
struct CJsonVar;
struct JCShopData;

/// The base of `UILimitPurchaseItem` and `UILimitPurchaseItem2`. A row is bound to one shop row of the store
/// manager's list and is filled again only when the host asks (a new list, a purchase success); its countdown does
/// not tick.
class LimitPurchaseRow : public eng::Component {
public:
    /// The row states `CheckBuy` gives.
    enum State : int32_t { Buyable = 0, SoldOut = 1, BoughtUp = 2, NotStarted = 3, Ended = 4 };

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnEmptyBuy;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _goClock;
    eng::Ref<eng::Text> _txtOver;
    eng::Ref<eng::Text> _txtBefore;
    eng::Ref<eng::Text> _txtAfter;
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Image> _imgHot;

    /// Binds the row and fills it; a null row only logs.
    void SetConfig(std::shared_ptr<JCShopData> data);
    /// Fills the widgets from the bound row.
    void OnUpdateUI();
    /// The state of the bound row now; with `showTip` the tip of a blocking state shows.
    int32_t CheckBuy(bool showTip);
    /// The purchase variable "spc_{id}" of the bound row, or null.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetShopVar() const;
    /// Seconds to the end of the current quota period by the row's quota type; 0 for other types.
    [[nodiscard]] int32_t GetNextDt() const;
    /// The buy flow: the state's tip, the credits check, then the confirmation that sends the purchase.
    void OnBtnBuy();

    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }
    [[nodiscard]] GrayGraphics* Gray() const { return _gray.get(); }
    /// The quota's label ("Bought 0/1"); null without one.
    [[nodiscard]] const eng::Text* CountText() const { return _txtCount.get(); }
    /// The label over the price ("Sold out"); null without one.
    [[nodiscard]] const eng::Text* OverText() const { return _txtOver.get(); }

    /// The state of `row` at `now` with the purchase variable `var` (may be null); every time difference is taken
    /// in 64 bits, so an end far in the future stays in the future.
    [[nodiscard]] static int32_t StateOf(const JCShopData& row, const CJsonVar* var, int64_t now);
    /// Seconds to the end of the current period of quota type `quotaType`; 0 for types without one.
    [[nodiscard]] static int32_t PeriodLeft(int32_t quotaType);
    /// The fields both rows have, for a derived row's registration.
    static void AddCommonFields(std::vector<eng::UiField>& fields);

protected:
    /// Binds the buy button, which lives and goes with the row.
    void Awake() override;

    /// The row's own widgets: the full price and what it alone shows.
    virtual void FillOwn(int32_t state) = 0;

    std::shared_ptr<JCShopData> _config;  ///< the bound row
    eng::Ref<GrayGraphics> _gray;         ///< the grey-out effect on the row's own object

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the confirmation's callback
};

}  // namespace wendle
