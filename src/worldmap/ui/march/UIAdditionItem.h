// One collapsible section block of the march bonus breakdown: a title, an expand button and its rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/ui/march/TeamAdditionData.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Collapsed on creation. Opening shows the rows and makes the block 47 units taller per row; the block's parent is
/// laid out again at once, so the blocks below move with it. Rows are cloned from two alternating templates and reused.
class UIAdditionItem : public eng::Component {
public:
    static constexpr float kRowHeight = 47;  ///< the height one row adds to an open block

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle;         ///< the section's title
    eng::Ref<eng::Button> _btnDetail;      ///< expand/collapse, with the images "imgVertical" and "imgHorizontal"
    eng::Ref<eng::SceneObject> _goLayout;  ///< the rows container
    eng::Ref<eng::SceneObject> _goBar1;    ///< the template of rows 0, 2, 4, ...
    eng::Ref<eng::SceneObject> _goBar2;    ///< the template of rows 1, 3, 5, ...

    /// Shows section `data`, rows hidden; the open state is kept.
    void SetData(TeamAdditionData data);
    /// Opens a collapsed block or collapses an open one.
    void OnDetailClick();
    /// "imgVertical" shown when open, "imgHorizontal" when closed.
    void SetBtnDetailState(bool open);

    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] const TeamAdditionData& Data() const { return _data; }
    /// `_listItem`: the rows made so far, in order.
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& ListItem() const { return _listItem; }

protected:
    void Awake() override;

private:
    /// `_InitItem`: the row `obj` shows `name` and `value`.
    static void InitItem(eng::SceneObject& obj, const std::string& name, const std::string& value);

    TeamAdditionData _data;                             ///< `_data`
    std::vector<eng::Ref<eng::SceneObject>> _listItem;  ///< `_listItem`
    bool _open = false;                                 ///< `_open`
};

}  // namespace wendle
