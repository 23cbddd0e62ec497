// One cell of the world-map buff item list: the item's name and a button that uses one owned item.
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
class Text;
}  // namespace eng

namespace wendle {

struct JCPropData;

class UISlgBuffItem : public eng::Component {
public:
    /// The widget table of a cell at `path`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Shows item `id`; without an item row the cell is left as it was.
    void SetConfig(int64_t id);
    /// Uses one owned item (bought through its automatic shop row).
    void OnBtnPay();

    [[nodiscard]] int64_t PropID() const { return _propID; }

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Button> _btnPay;

protected:
    void Awake() override;

private:
    int64_t _propID = 0;
    std::shared_ptr<const JCPropData> _propData;
};

}  // namespace wendle
