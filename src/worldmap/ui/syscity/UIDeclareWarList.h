// The alliances that declared war on one system city, the player's own in green.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct CJsonSlgUnionBaseData;
class UIDeclareWarListItem;

/// Opened with a copy of the city's `SystemCityInfo` as its context, read when first shown. Each showing asks for the
/// list; every declaration-list event (this dialog's answer or another's) refills the rows, which are reused in order.
class UIDeclareWarList : public SingleInstanceUI<UIDeclareWarList> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UIDeclareWarList";
    using UnionList = std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the list's event and asks for it.
    void OnUIEnable() override;
    /// Stops following the event.
    void OnUIDisable() override;

    /// The alliances the list shows, the first ones in the server's order: a longer list is cut.
    static constexpr size_t kShownAlliances = ServerListBound::kScrolledRows;

    /// The row widgets made so far, shown or not.
    [[nodiscard]] const std::vector<eng::Ref<UIDeclareWarListItem>>& Rows() const { return _list; }

    /// Registers the class and its row with the dialog registry (once).
    static void RegisterClass();

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UIDeclareWarList>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void reqDeclareWarListInfo_();           ///< `_ReqDeclareWarListInfo`
    void refreshUI_(const UnionList* list);  ///< `_RefreshUI`

    SystemCityInfo _info;
    bool read_ = false;  ///< the context was read
    std::vector<eng::Ref<UIDeclareWarListItem>> _list;
    ServerListBound alliances_{"UIDeclareWarList", "alliances", kShownAlliances};

    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _txtEmpty;
};

}  // namespace wendle
