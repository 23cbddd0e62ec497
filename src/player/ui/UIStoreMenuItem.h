// One category button of the base store's menu, with its count badge.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "playerui/EStoreItemType.gen.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// A component on a button of the menu; its category is a layout value.
class UIStoreMenuItem : public eng::Component {
public:
    using Callback = std::function<void(EStoreItemType)>;

    // ---- layout fields ----
    EStoreItemType _storeType = EStoreItemType::EResource;
    eng::Ref<eng::SceneObject> _goTip;
    eng::Ref<eng::Text> _tipNum;

    [[nodiscard]] EStoreItemType StoreType() const { return _storeType; }
    /// `SetClickCalback` (sic): the handler the button's click calls with the category.
    void SetClickCalback(Callback callback) { _callback = std::move(callback); }
    /// The badge of a building category: the buildings still buildable in its group; 0 for any other.
    void RefreshTipNum();
    /// Below 1 hides the badge, else shows the number.
    void SetTipNum(int32_t num);

protected:
    void Awake() override;

private:
    void OnClick();

    Callback _callback;
};

}  // namespace wendle
