// The hospital's list of wounded soldier kinds: rows cloned from a template and reused by position.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class UISlgInjuredItem;
class UISlgInjuredModel;

/// A plain part of the hospital dialog; its widgets come from the dialog's link.
class UISlgInjuredList {
public:
    void SetModel(UISlgInjuredModel* model) { _model = model; }
    /// The rows, then one quick-select when no cure runs: opening selects every wounded soldier.
    void Initialize();
    /// One shown row per row of the model; the pool rows past the end hidden.
    void RefreshList();

    [[nodiscard]] const std::vector<eng::Ref<UISlgInjuredItem>>& Items() const { return _soldierList; }

    eng::Ref<eng::SceneObject> _goSoldierItem;  ///< the row template
    eng::Ref<eng::SceneObject> _content;        ///< the rows' parent
    eng::Ref<eng::SceneObject> _emptyTip;       ///< shown without rows and without a cure

private:
    std::vector<eng::Ref<UISlgInjuredItem>> _soldierList;
    ServerListBound kinds_{"UISlgInjuredList", "injured unit kinds",
                           ServerListBound::kScrolledRows};  ///< the rows the list makes
    UISlgInjuredModel* _model = nullptr;
};

}  // namespace wendle
