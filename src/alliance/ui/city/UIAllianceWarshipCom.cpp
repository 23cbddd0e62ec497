// The warship grade panel: its derived values, the drawing with the cost colour and the click with the shortage.
#include "alliance/ui/city/UIAllianceWarshipCom.h"

#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceWarshipCom;

// Ties each field name to its member and component type. A renamed member needs its string here
// kept in step with the layout data that uses the name.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIAllianceWarshipCom",
        {MemberComponentRef<eng::Text, &T::_txtNum1>("_txtNum1", "Text"),
         MemberComponentRef<eng::Text, &T::_txtNum2>("_txtNum2", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
         MemberComponentRef<eng::Button, &T::_btnWarship>("_btnWarship", "Button"),
         MemberObjectRef<&T::_goRewardIcon>("_goRewardIcon"), MemberObjectRef<&T::_goLockIcon>("_goLockIcon"),
         MemberComponentRef<GrayGraphics, &T::_btnGray>("_btnGray", "GrayGraphics")});
}

// Exists for its initialiser, which hands the registration function over during static
// initialisation; nothing reads the value, hence the attribute.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

using widget_show::SetShown;

}  // namespace

// Without the centre's row every grade counts as locked. Any type other than 2 or 3 reads the free
// grade's switch.
bool UIAllianceWarshipCom::WarshipShowData::IsUnlock() const {
    if (!showCfg) {
        return false;
    }
    return showType == 3 ? showCfg->top_worship : showType == 2 ? showCfg->advanced_worship : showCfg->free_worship;
}

// Depends on InitCostCfg having run; until then, or with an empty award list, the result is 0.
int64_t UIAllianceWarshipCom::WarshipShowData::Reward() const {
    return costCfg && !costCfg->award.empty() ? costCfg->award.front().number : 0;
}

// The free grade returns early, so a cost listed in its row is ignored.
int64_t UIAllianceWarshipCom::WarshipShowData::Cost() const {
    if (showType == 1) {
        return 0;
    }
    return costCfg && !costCfg->cost.empty() ? costCfg->cost.front().number : 0;
}

// Types start at 1 and table keys at 0, so type 3 reads key 2. The resulting pointer shares
// ownership of the table, which keeps the row alive.
void UIAllianceWarshipCom::WarshipShowData::InitCostCfg() {
    costCfg = nullptr;
    if (const auto table = JCManager::Instance()->GetConfig<JCAllianceWorShip>()) {
        if (const JCAllianceWorShipData* row = table->GetCfg(showType - 1)) {
            costCfg = std::shared_ptr<const JCAllianceWorShipData>(table, row);
        }
    }
}

void UIAllianceWarshipCom::Awake() {
    if (_btnWarship) {
        // Added here rather than in Show, so repeated shows do not stack listeners. OnClick reads
        // the stored callback at click time and so runs the latest one.
        _btnWarship->onClick.AddListener([this] { OnClick(); });
    }
}

void UIAllianceWarshipCom::Show(WarshipShowData data, std::function<void()> callback) {
    _showData = std::move(data);
    _callback = std::move(callback);
    // Must come before the reward and cost are read below, as both come from this row; it also
    // replaces whatever cost row the caller passed.
    _showData.InitCostCfg();
    const bool unlocked = _showData.IsUnlock();
    SetShown(_goLockIcon, !unlocked);
    SetShown(_goRewardIcon, unlocked);
    const int64_t reward = _showData.Reward();
    if (_txtNum1) {
        _txtNum1->SetText(std::to_string(reward));
    }
    if (_txtNum2) {
        _txtNum2->SetText(Localization::GetText("loyal_award_tip", reward));
    }
    if (_txtTip) {
        if (_showData.showType == 1) {
            _txtTip->SetText(Localization::GetText("union_worship3"));
            // Set explicitly because an earlier show may have left the text red.
            _txtTip->SetColor(kWhite);
        } else {
            _txtTip->SetText(std::to_string(_showData.Cost()));
            const JCItemData* cost =
                _showData.costCfg && !_showData.costCfg->cost.empty() ? &_showData.costCfg->cost.front() : nullptr;
            // A grade without a cost entry counts as affordable and shows 0 in white.
            const bool enough =
                !cost || BagMgr::Instance()->CheckResEnough(static_cast<EType>(cost->type), cost->number, cost->id);
            _txtTip->SetColor(enough ? kWhite : kRed);
        }
    }
    if (_btnGray) {
        _btnGray->SetGray(!unlocked);
    }
}

void UIAllianceWarshipCom::OnClick() {
    // Checked again here, so a click on a locked grade does nothing, whatever the grey effect does
    // to the button.
    if (!_showData.IsUnlock()) {
        return;
    }
    if (_showData.showType != 1 && _showData.costCfg && !_showData.costCfg->cost.empty()) {
        const JCItemData& cost = _showData.costCfg->cost.front();
        // Short of the cost: the shortage pop-up first; covering the shortfall there sends the warship.
        auto callback = _callback;
        // The lambda holds its own copy of the callback, so a later answer from the pop-up does
        // not read this panel's fields. On false the click ends here and sending is left to that
        // lambda.
        if (!BagMgr::Instance()->CheckResEnough(static_cast<EType>(cost.type), cost.number, [callback](bool covered) {
                if (covered && callback) {
                    callback();
                }
            })) {
            return;
        }
    }
    // Reached by the free grade, a grade without a cost and one the player can pay. The test
    // matters because calling an empty std::function throws.
    if (_callback) {
        _callback();
    }
}

}  // namespace wendle
