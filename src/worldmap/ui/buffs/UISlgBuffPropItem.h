// One item of a city buff group: its picture, owned count and use button, or, when none is owned, its price and a
// buy-and-use button, with the season, king-area, cooldown and running-buff rules before the item request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Button;
class SceneObject;
class Text;
class UiTypeTable;
}  // namespace eng

namespace wendle {

class PropData;
class SlgCityBuffGroupData;
class UIPropItem;

/// A cell of the item panel; the panel hands it the item and its group.
class UISlgBuffPropItem : public eng::Component {
public:
    /// The widget table of a cell at `path`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path, const char* type);
    /// Declares the type's fields to layouts under `name` (the prop-use cell registers its own name).
    template <class T>
    static void RegisterLayoutType(eng::UiTypeTable& table, const char* name);

    /// Stores the group; a different item redraws the content; the state always.
    void SetData(std::shared_ptr<PropData> item, std::shared_ptr<SlgCityBuffGroupData> group);
    /// Owned count, title with the count, the use or the buy block with the price.
    void RefreshState();
    /// The use button: the rules in order, then the item request.
    void OnBtnUse();
    /// The buy button: the rules without the owned count, then buy and use.
    void OnBtnBuy();

    [[nodiscard]] int32_t PropCnt() const { return _propCnt; }
    [[nodiscard]] const std::shared_ptr<PropData>& Data() const { return _data; }

    eng::Ref<UIPropItem> _propItem;  ///< the item picture (optional)
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDes;
    eng::Ref<eng::Button> _btnUse;
    eng::Ref<eng::SceneObject> _gray;  ///< not drawn (optional)
    eng::Ref<eng::SceneObject> _goBuy;
    eng::Ref<eng::Text> _txtFee;
    eng::Ref<eng::Button> _btnBuy;

protected:
    void Awake() override;

    // ---- what the prop-use cell does differently ----
    /// Whether the cell may act at all.
    [[nodiscard]] virtual bool HasWhatItNeeds() const;
    /// Whether the king-city area stops a use.
    [[nodiscard]] virtual bool AppliesKingAreaRule() const { return true; }
    /// Whether the shield cooldown and a running buff of the group are asked about.
    [[nodiscard]] virtual bool AppliesBuffRules() const { return true; }
    /// The group tested for the city move.
    [[nodiscard]] virtual int32_t MoveGroupOf() const;
    /// The list sent with the item request, or none.
    [[nodiscard]] virtual std::shared_ptr<std::vector<int64_t>> RequestArgs() const { return nullptr; }
    /// Runs after a successful use, once the success message and the city-move event are out.
    virtual void AfterSuccess() {}

    std::shared_ptr<PropData> _data;
    std::shared_ptr<SlgCityBuffGroupData> _groupData;
    int32_t _propCnt = 0;

private:
    void RefreshContent();
    /// The rules shared by use and buy; `buy` picks buy-and-use for use, and skips the owned-count rule.
    void Flow(bool buy);
    /// The confirm dialog with `key`'s text; its second button goes on with `next`.
    void Confirm(const char* key, bool buy);
    void Use(bool buy);
    void BuyAndUse();
    /// The item request, its reply shown as the success message.
    void Send(bool buy);
    /// After a successful use while the cell exists: the city-move event, then the follow-up.
    void OnSuccess();
};

}  // namespace wendle

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {

template <class T>
void UISlgBuffPropItem::RegisterLayoutType(eng::UiTypeTable& table, const char* name) {
    using namespace eng::fields;
    using B = UISlgBuffPropItem;
    eng::UiField propItem = MemberComponentRef<UIPropItem, &B::_propItem>("_propItem", "UIPropItem");
    propItem.optional = true;
    eng::UiField gray = MemberObjectRef<&B::_gray>("_gray");
    gray.optional = true;
    table.Register<T>(
        name, {std::move(propItem), MemberComponentRef<eng::Text, &B::_txtTitle>("_txtTitle", "Text"),
               MemberComponentRef<eng::Text, &B::_txtDes>("_txtDes", "Text"),
               MemberComponentRef<eng::Button, &B::_btnUse>("_btnUse", "Button"), std::move(gray),
               MemberObjectRef<&B::_goBuy>("_goBuy"), MemberComponentRef<eng::Text, &B::_txtFee>("_txtFee", "Text"),
               MemberComponentRef<eng::Button, &B::_btnBuy>("_btnBuy", "Button")});
}

}  // namespace wendle
