// One hero slot of the march set-up's hero column: an add button for an empty slot, the hero with its three world-map
// skills and a remove button for a filled one, or a lock marker when the march takes no heroes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class UIHeroBagItemData;
class UIHeroItem;
class UISlgSkillItem;

/// Taps of the slot only fire events: the add button and the hero cell ask for the picker on this slot, the remove
/// button asks the march model to empty it.
class UIGoOutHeroItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnAdd;       ///< the add button of an empty slot
    eng::Ref<eng::SceneObject> _goInfo;  ///< the hero group: hero cell, skills, remove button
    eng::Ref<UIHeroItem> _heroItem;      ///< the hero cell
    eng::Ref<UISlgSkillItem> _skill1;    ///< world-map skill 1
    eng::Ref<UISlgSkillItem> _skill2;    ///< world-map skill 2
    eng::Ref<UISlgSkillItem> _skill3;    ///< world-map skill 3
    eng::Ref<eng::Button> _btnDelete;    ///< the remove button
    eng::Ref<eng::SceneObject> _goSuo;   ///< the lock marker

    /// Shows `data` (or none) in slot `index`; `isSuo` locks the slot.
    void SetData(std::shared_ptr<UIHeroBagItemData> data, int32_t index, bool isSuo);
    void OnAddClick();
    /// Asks for the picker on this slot.
    void OpenSelectUI();
    /// Asks the march model to empty this slot, when it holds a hero.
    void OnDeleteClick();
    void OnHeroItemClick();

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& Data() const { return _data; }
    /// `_skillComList`: the skill cells in the order 1, 2, 3.
    [[nodiscard]] const std::array<eng::Ref<UISlgSkillItem>, 3>& SkillComList() const { return _skillComList; }

protected:
    void Awake() override;

private:
    /// `_RefreshSkillInfo`: skill cell i shown only for the hero's skill i + 1.
    void RefreshSkillInfo(const std::shared_ptr<UIHeroBagItemData>& data);

    int32_t _index = 0;                                     ///< `_index`: the slot
    std::shared_ptr<UIHeroBagItemData> _data;               ///< `_data`
    std::array<eng::Ref<UISlgSkillItem>, 3> _skillComList;  ///< `_skillComList`
};

}  // namespace wendle
