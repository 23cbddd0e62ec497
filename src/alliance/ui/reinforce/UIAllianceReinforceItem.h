// One row of the reinforcement dialog: a stack of units of one kind about to be sent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class UnitData;
class UnitItem;
class UnitItemData;

/// The stack keeps its kind when it empties and hides itself, so a pooled row shown again with the same kind
/// keeps its cell as it was.
class UIAllianceReinforceItem : public eng::Component {
public:
    using DeleteAction = std::function<void(const std::shared_ptr<UnitItemData>&)>;

    // ---- layout fields ----
    eng::Ref<UnitItem> _unitData;  ///< the kind's cell
    eng::Ref<eng::Button> _btnDelete;
    eng::Ref<eng::Text> _txtReinforceCount;

    /// The widgets of a row at `root` (a template, saved inactive).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);

    /// Adds `unit` to the stack and, for a new kind, shows the kind; null for either hides the row.
    void Show(const std::shared_ptr<UnitItemData>& data, const std::shared_ptr<UnitData>& unit);
    /// Redraws the count ("X{0}"); a row without units hides itself. True while it holds units.
    bool SetCount();
    /// Whether the row shows the kind of `data`.
    [[nodiscard]] bool Compare(const std::shared_ptr<UnitItemData>& data) const;
    void SetDeleteCallback(DeleteAction action) { _deleteAction = std::move(action); }
    /// The population the stack takes.
    [[nodiscard]] int32_t GetPower() const;
    /// Adds each unit of the stack as unit id -> kind.
    void GetSendData(eng::OrderedMap<int64_t, int32_t>& send) const;
    /// Takes the first unit out of the stack; null when it is empty.
    std::shared_ptr<UnitData> GetReinforce();

    [[nodiscard]] const std::shared_ptr<UnitItemData>& ShowData() const { return _showData; }
    [[nodiscard]] int32_t ReinforceCount() const { return _reinforceCount; }

protected:
    void Awake() override;

private:
    void OnClick();

    std::shared_ptr<UnitItemData> _showData;
    std::vector<std::shared_ptr<UnitData>> _reinforceList;
    DeleteAction _deleteAction;
    int32_t _reinforceCount = 0;
};

}  // namespace wendle
