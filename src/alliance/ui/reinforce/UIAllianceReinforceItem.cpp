// One reinforcement row: the stack, its count and space, the units it sends and the delete button.
#include "alliance/ui/reinforce/UIAllianceReinforceItem.h"

#include <string>
#include <utility>

#include "alliance/ui/reinforce/UnitItem.h"
#include "base/units/UnitData.h"
#include "base/units/UnitItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

using T = UIAllianceReinforceItem;

// The field names here have to match the keys that Widgets fills in, since both refer to the same
// members.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceReinforceItem",
                      {MemberComponentRef<UnitItem, &T::_unitData>("_unitData", "UnitItem"),
                       MemberComponentRef<eng::Button, &T::_btnDelete>("_btnDelete", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtReinforceCount>("_txtReinforceCount", "Text")});
}

// The initialiser runs during static initialisation and hands the registration over without a call
// from elsewhere. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

std::vector<eng::WidgetRow> UIAllianceReinforceItem::Widgets(const std::string& root) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow row{root, K::Registered, "UIAllianceReinforceItem"};
    // Only the root is saved inactive. The cell below it is asked for as active, so switching on a
    // copied row is enough to show both.
    row.inactive = true;
    row.values = {{"_unitData", V::String(root + "/goUnit")},
                  {"_btnDelete", V::String(root + "/btnDelete")},
                  {"_txtReinforceCount", V::String(root + "/txtCount")}};
    std::vector<eng::WidgetRow> out = {row, {root + "/btnDelete", K::Btn, {}}, {root + "/txtCount", K::Txt, {}}};
    for (eng::WidgetRow& w : UnitItem::Widgets(root + "/goUnit", false)) {
        out.push_back(std::move(w));
    }
    return out;
}

void UIAllianceReinforceItem::Awake() {
    if (_btnDelete) {
        // Clearing the listeners first keeps one click to one OnClick, and so to one unit given
        // back.
        _btnDelete->onClick.RemoveAllListeners();
        _btnDelete->onClick.AddListener([this] { OnClick(); });
    }
}

void UIAllianceReinforceItem::Show(const std::shared_ptr<UnitItemData>& data, const std::shared_ptr<UnitData>& unit) {
    if (!data || !unit) {
        GameObject().SetActive(false);
        return;
    }
    // The unit joins the stack before the kind is compared, so a further unit of the same kind
    // only raises the count and the cell is not redrawn.
    _reinforceList.push_back(unit);
    SetCount();
    if (Compare(data)) {
        return;
    }
    _showData = data;
    if (_unitData) {
        _unitData->Show(data, nullptr);
        // The cell has just drawn the record's count and badge. Both are blanked with -1, after
        // Show, because the row has a count text of its own.
        _unitData->SetCount(-1);
        _unitData->SetUnitInfoEnable(false);
        _unitData->SetUnitType(-1);
    }
}

bool UIAllianceReinforceItem::SetCount() {
    _reinforceCount = static_cast<int32_t>(_reinforceList.size());
    if (_txtReinforceCount) {
        _txtReinforceCount->SetText("X" + std::to_string(_reinforceCount));
    }
    if (_reinforceCount == 0) {
        // This ends in the null branch of Show, which hides the row and returns, so the two
        // methods do not call each other endlessly. _showData stays set.
        Show(nullptr, nullptr);
    }
    return _reinforceCount > 0;
}

bool UIAllianceReinforceItem::Compare(const std::shared_ptr<UnitItemData>& data) const {
    // A new row has no kind yet and matches nothing, which is what makes its first Show draw the
    // cell.
    if (!_showData || !_showData->unitData || !data || !data->unitData) {
        return false;
    }
    return data->unitData->TypeID() == _showData->unitData->TypeID();
}

int32_t UIAllianceReinforceItem::GetPower() const {
    if (!_unitData || !_showData || !_showData->unitData) {
        return 0;
    }
    // Three units at 20 each give 60. The count is the one from the last SetCount, so a change to
    // the list needs that call before the power is read.
    return _showData->unitData->OnceStorage() * _reinforceCount;
}

void UIAllianceReinforceItem::GetSendData(eng::OrderedMap<int64_t, int32_t>& send) const {
    for (const auto& unit : _reinforceList) {
        // The map is keyed by unit id, so an id met twice keeps a single entry.
        send.InsertOrAssign(unit->UnitID(), unit->TypeID());
    }
}

std::shared_ptr<UnitData> UIAllianceReinforceItem::GetReinforce() {
    if (_reinforceList.empty()) {
        return nullptr;
    }
    // Units leave in the order they came. The count and its text stay unchanged until the caller
    // runs SetCount.
    std::shared_ptr<UnitData> first = std::move(_reinforceList.front());
    _reinforceList.erase(_reinforceList.begin());
    return first;
}

void UIAllianceReinforceItem::OnClick() {
    if (_deleteAction) {
        // Hands over the row's own record, through which the dialog finds this row again and
        // returns the unit.
        _deleteAction(_showData);
    }
}

}  // namespace wendle
