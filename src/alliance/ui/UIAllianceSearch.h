// The search page of the start panel: the search text, the request and the result list.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "ui/shared/UIPopMenu.h"

namespace eng {
class Button;
class InputField;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UIAllianceListItem;
struct CJsonUnionBase;

/// A component of the start panel, shown on its tab 2. It starts with the list it is given and shows each search
/// result, sorted as the recommended list; a row opens the row menu as there.
class UIAllianceSearch : public eng::Component, public CEventOwner {
public:
    using UnionList = std::vector<std::shared_ptr<CJsonUnionBase>>;

    /// The result list.
    [[nodiscard]] ScrollViewFiller* ResultList() const { return _objRecommend.get(); }

    // ---- layout fields ----
    eng::Ref<eng::InputField> _inputName;            ///< the search text
    eng::Ref<eng::Button> _btnClear;                 ///< empties it
    eng::Ref<eng::Button> _btnSearch;                ///< sends it
    eng::Ref<ScrollViewFiller> _objRecommend;        ///< the result list
    eng::Ref<UIAllianceListItem> _objRecommendItem;  ///< its row template
    eng::Ref<UIPopMenu> _popMenu;                    ///< the row menu

    /// Takes the row action and shows `defaultAllianceList` as it is (none: an empty list).
    void Show(const std::shared_ptr<UnionList>& defaultAllianceList);
    /// Hides the menu, drops its subscriptions and the row action.
    void Dispose();
    /// The search button: a text that is not empty is sent as typed.
    void OnClickSearch();

    /// The list shown.
    [[nodiscard]] const std::shared_ptr<UnionList>& ShownList() const { return shown_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowList(std::shared_ptr<UnionList> list);
    void OnClickItem(const std::shared_ptr<CJsonUnionBase>& alliance, UIAllianceListItem* row);
    void OnPopMenuCallback(EPopMenuShowType type);
    void HidePopMenu();
    void OnListChanged(eng::Vector2 position);

    std::shared_ptr<CJsonUnionBase> _clickAllianceData;  ///< the alliance whose row opened the menu
    std::shared_ptr<UnionList> shown_;                   ///< the list given to the filler
};

}  // namespace wendle
