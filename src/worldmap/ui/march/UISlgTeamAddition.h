// The march bonus breakdown: what the march being prepared amounts to and which bonuses apply to it, in four
// collapsible sections.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/march/TeamAdditionData.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIAdditionItem;

/// Read-only. Opened with the march model's attribute texts (`UISlgGoOutModel::Attributes`, or a shared pointer to
/// them) as payload; any other payload disposes the dialog at once. It only groups and labels the texts.
class UISlgTeamAddition final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgTeamAddition";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The title and one block per section, blocks reused in order.
    void Initialize();
    /// Totals, rally, gathering and class bonuses, in this order.
    [[nodiscard]] std::vector<TeamAdditionData> GetAdditionDataList() const;
    [[nodiscard]] TeamAdditionData GetTotalData() const;
    [[nodiscard]] TeamAdditionData GetMassData() const;
    [[nodiscard]] TeamAdditionData GetSampleData() const;
    [[nodiscard]] TeamAdditionData GetTeamAdditionData() const;

    [[nodiscard]] const UISlgGoOutModel::Attributes& Info() const { return _info; }
    /// `_infoList`: the blocks made so far, in order.
    [[nodiscard]] const std::vector<eng::Ref<UIAdditionItem>>& InfoList() const { return _infoList; }

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgTeamAddition>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void OnClickClose();  ///< `_OnClickClose`
    /// A section titled with the text of `titleKey`, a row per (label key, attribute).
    [[nodiscard]] TeamAdditionData Section(const char* titleKey,
                                           const std::vector<std::pair<const char*, GoOutAttributeType>>& rows) const;

    eng::Ref<eng::Text> _txtTitle;                    ///< "txtTitle"
    eng::Ref<eng::SceneObject> _content;              ///< "goContent": the blocks' parent
    eng::Ref<eng::SceneObject> _goItem;               ///< "goItem": the block template
    std::vector<eng::Ref<UIAdditionItem>> _infoList;  ///< `_infoList`
    UISlgGoOutModel::Attributes _info;                ///< `_info`
};

}  // namespace wendle
