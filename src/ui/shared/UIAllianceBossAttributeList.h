// The list of a boss's traits: one row per trait, made from the list's row template.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout; the rows are copies of `_itemPrefab` under `_content`, each carrying a
/// `UIAllianceBossAttributeItem`. Used by the alliance boss's card and the campaign's boss play.
class UIAllianceBossAttributeList : public eng::Component {
public:
    /// One trait of a boss.
    struct BossAttributeInfo {
        std::string icon;  ///< sprite in the skill atlas
        std::string desc;  ///< text key of the description
        std::string name;  ///< text key of the name
    };

    /// One row per trait, in order, after destroying the rows made before; a trait for which no row can be made is
    /// logged and skipped.
    void UpdateList(const std::vector<BossAttributeInfo>& infos);
    /// Destroys at once the rows this list made.
    void ClearItem();
    /// Destroys at once the trait rows the layout placed under the container (the template stays).
    void ClearDisplayItem();
    /// A new copy of the template under the container, kept among the rows made; null without a template or a
    /// container.
    [[nodiscard]] eng::SceneObject* GetNewItem();
    /// Fills the row's trait widget from `info` and shows the row; nothing when the copy carries none.
    void InitItemInfo(eng::SceneObject* row, const BossAttributeInfo& info);

    /// The rows made, in order.
    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _itemPrefab;  ///< the row template
    eng::Ref<eng::SceneObject> _content;     ///< where the rows go

protected:
    void Awake() override;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
