// The hero column of the march set-up: the march's three hero slots, and the hand-over of a slot tap to the picker.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace wendle {

class UIGoOutHeroItem;
class UISlgGoOutModel;

/// Shows what the march model holds. While shown it turns a slot tap into `CEvent.OpenSlgHeroSelectUI` with the
/// model's heroes, which the dialog answers by opening the picker.
class UIGoOutHeroList : public eng::Component, public CEventOwner {
public:
    // ---- layout fields ----
    eng::Ref<UIGoOutHeroItem> _item1;  ///< slot 0
    eng::Ref<UIGoOutHeroItem> _item2;  ///< slot 1
    eng::Ref<UIGoOutHeroItem> _item3;  ///< slot 2

    /// Keeps `model` and shows its heroes.
    void Initialize(UISlgGoOutModel* model);
    /// Shows the march model's heroes in the three slots.
    void UpdateUI();
    /// A slot tap: the picker on `clickIndex` with the model's heroes.
    void OnSlgClickGoOutHeroItem(int32_t clickIndex);

    [[nodiscard]] UISlgGoOutModel* Model() const { return _model.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Ref<UISlgGoOutModel> _model;  ///< `_model`
};

}  // namespace wendle
