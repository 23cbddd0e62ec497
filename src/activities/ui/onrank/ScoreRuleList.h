// The common part of the two score-rule dialogs (the staged ranking's and the world-map ranking's): the stage header
// texts, the rule rows copied from a hidden template and the detail bubble of a rule's explanation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activities/ui/onrank/ScoreDetailBubble.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// `Self` is the concrete dialog, which registers under its own name with the table here; `Row` is its rule row, whose
/// `InitUI` takes one rule record of the dialog's table. While shown, the dialog forwards `CEvent::ShowScoreItemDetail`
/// to the bubble; its close button disposes it. The members are defined in "activities/ui/onrank/ScoreRuleListImpl.h",
/// which each concrete class's own file includes and instantiates.
template <class Self, class Row>
class ScoreRuleList : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Follows the rows' detail requests.
    void OnUIEnable() override;
    /// Drops the dialog's event handlers.
    void OnUIDisable() override;

    /// Opens (with the texts, the pointer at `position`'s height) or closes the detail bubble.
    void OnShowScoreListItemDetail(bool open, const std::string& title, const std::string& content,
                                   const eng::Vector3& position);

    [[nodiscard]] const std::vector<eng::Ref<Row>>& Rows() const { return _scoreList; }
    [[nodiscard]] const ScoreDetailBubble& Bubble() const { return bubble_; }
    /// The rule group shown.
    [[nodiscard]] int32_t TaskGroupId() const { return _taskGroupId; }

protected:
    /// The dialog's widgets and what it binds to them; each concrete class registers with it.
    static const std::vector<BoundWidget<Self>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h"); each concrete class registers
    /// with it.
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Binds the bubble; the rest binds from the table.
    void Awake() override;

    void SetTaskGroupId(int32_t group) { _taskGroupId = group; }
    /// Destroys the rows of the previous fill and shows one copy of the row template per rule, sorted by id.
    template <class Rule>
    void FillRows(std::vector<const Rule*> rules);
    /// Destroys every row under the content but the template: those a layout left there as well as the last fill's.
    void DropLeftoverRows();

    [[nodiscard]] eng::Text* StageName() const { return _txtStagName.get(); }
    [[nodiscard]] eng::Text* TimeType() const { return _txtTimeType.get(); }
    [[nodiscard]] eng::Text* Time() const { return _txtTime.get(); }

private:
    static constexpr const char* kRowTemplate = "goItem";  ///< the rule row template

    void OnClickClose() { Dispose(); }

    eng::Ref<eng::Text> _txtStagName;
    eng::Ref<eng::Text> _txtTimeType;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _goContent;  ///< where the rows go
    eng::Ref<Row> _goItem;                  ///< the row template
    std::vector<eng::Ref<Row>> _scoreList;
    int32_t _taskGroupId = 0;  ///< `TaskGroupId`
    ScoreDetailBubble bubble_;
};

}  // namespace wendle
