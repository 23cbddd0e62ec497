// A conversion way of the conversion panel, random or targeted, with its cost.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UIPropItem;

/// A component on each of the panel's two way nodes. Greyed means not chosen; a node without an action (its cost
/// cannot be paid) only tells so when clicked. Hiding the node drops its action and greys it.
class TCChooseNodeInfo : public eng::Component {
public:
    using Action = std::function<void(int32_t)>;

    static constexpr int32_t kRandom = 1;
    static constexpr int32_t kTargeted = 2;

    /// The node's widgets below `path`, its own object's row first.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// The cost, the way and the action (none: the cost cannot be paid).
    void SetInfo(const JCItemData& data, int32_t type, Action action);
    /// Chooses the way, unless it is chosen already or cannot be paid.
    void OnClickChoose();
    void SetGray();
    [[nodiscard]] bool GetIsGray() const;
    [[nodiscard]] bool HasAction() const { return static_cast<bool>(_action); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FindParts();

    eng::Ref<eng::Text> _txtNum;
    eng::Ref<eng::Text> _txtDes;
    eng::Ref<eng::Button> _btnChoose;
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<GrayGraphics> _grayGraphics;
    Action _action;
    int32_t _type = 0;
    JCItemData _data;
    bool found_ = false;
};

}  // namespace wendle
