// The base store's menu page: its category buttons and their badges.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "playerui/EStoreItemType.gen.h"

namespace wendle {

class UIStoreMenuItem;

/// A component on the menu page; its buttons are a layout list.
class UIStoreMenuList : public eng::Component {
public:
    using Callback = std::function<void(EStoreItemType)>;

    // ---- layout fields ----
    std::vector<eng::Ref<UIStoreMenuItem>> _menuItems;

    /// Takes the dialog's handler of a category click.
    void Initialize(Callback callback) { _callback = std::move(callback); }
    /// Every item's badge, in list order.
    void RefreshTips();
    /// The badge of the first item of `type`.
    void SetItemTip(EStoreItemType type, int32_t tipNum);

protected:
    void Awake() override;

private:
    Callback _callback;
};

}  // namespace wendle
