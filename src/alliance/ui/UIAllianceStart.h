// The start panel of a player without an alliance: the recommended list, the creation page and the search page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"
#include "ui/shared/UIPopMenu.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TabButtonGroup;
class UIAllianceListItem;
class UIAllianceSearch;
struct CJsonUnionBase;

/// A component of the alliance dialog's "goStartPanel" with three tabs: recommended (0), creation (1), search (2).
/// A row of a list opens the row menu, whose alliance button shows that alliance in the alliance dialog.
class UIAllianceStart : public eng::Component, public CEventOwner {
public:
    using UnionList = std::vector<std::shared_ptr<CJsonUnionBase>>;

    /// The page of tab 2.
    [[nodiscard]] UIAllianceSearch* AllianceSearch() const { return _allianceSearch.get(); }

    // ---- layout fields ----
    eng::Ref<ScrollViewFiller> _objRecommend;           ///< the recommended list
    eng::Ref<UIAllianceListItem> _objRecommendItem;     ///< its row template
    eng::Ref<eng::Component> _allianceCreate;           ///< "UIAllianceCreate": the page of tab 1
    eng::Ref<UIAllianceSearch> _allianceSearch;         ///< the page of tab 2
    eng::Ref<TabButtonGroup> _tabBtns;                  ///< the three tabs
    eng::Ref<UIPopMenu> _popMenu;                       ///< the row menu
    std::vector<eng::Ref<eng::SceneObject>> tabComObj;  ///< the pages by tab

    /// The widgets of a start panel at `root` (its pages, list, row template, search page, tabs and menu), for the
    /// widget table of the dialog that holds it.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);

    /// Shows the page of the current tab.
    void Show();
    /// Hides the menu, drops its subscriptions and the row action, then lets the two pages go.
    void Dispose();
    /// A tab's click: another tab than the current one hides the menu and shows its page.
    void OnTabClick(int32_t index);

    /// The last recommended list, sorted; null until one arrived.
    [[nodiscard]] const std::shared_ptr<UnionList>& ShowAllianceList() const { return _showAllianceList; }
    [[nodiscard]] const std::shared_ptr<CJsonUnionBase>& ClickAllianceData() const { return _clickAllianceData; }

    /// Sorts `list` as the lists show alliances: level, then members, both descending; ties keep their order.
    static void Sort(UnionList& list);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetComShow();
    /// With a list, takes it; without, asks for one and shows the last one meanwhile.
    void RefreshRecommendList(std::shared_ptr<UnionList> allianceList);
    void OnClickItem(const std::shared_ptr<CJsonUnionBase>& alliance, UIAllianceListItem* row);
    void OnPopMenuCallback(EPopMenuShowType type);
    void HidePopMenu();
    void OnListChanged(eng::Vector2 position);

    std::shared_ptr<UnionList> _showAllianceList;        ///< see ShowAllianceList
    std::shared_ptr<CJsonUnionBase> _clickAllianceData;  ///< the alliance whose row opened the menu
};

}  // namespace wendle
