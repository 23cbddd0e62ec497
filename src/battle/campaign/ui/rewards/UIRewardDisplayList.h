// The rows of a reward list: one per reward band of a group.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout; the rows are copies of `_template`, each carrying a `UIRewardDisplayItem`.
class UIRewardDisplayList : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void UpdateList(std::span<const JCRankRewardData> rows, int64_t score);
    void ClearItem();
    /// Destroys the placeholder rows of the layout: every row under the container but the template.
    void ClearDisplayItem();
    [[nodiscard]] eng::SceneObject* GetNewItem();

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _template;  ///< the row template
    eng::Ref<eng::SceneObject> _goContent;

protected:
    void Awake() override;

private:
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
