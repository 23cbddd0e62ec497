// Every capture of one system city, oldest first, with the alliance's server, name and level and the day.
#pragma once

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/syscity/UIKingCityRecord.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

namespace CEvent {
struct GetSysCityDetailInfo;
}  // namespace CEvent

class ScrollViewFiller;

/// Opened with a copy of the city's `SystemCityInfo` as its context. Each showing asks for the city's details and
/// lists the captures of the reply.
class UISysCityHistory : public SingleInstanceUI<UISysCityHistory> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UISysCityHistory";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the detail replies, reads the context and asks for the details.
    void OnUIEnable() override;
    /// Stops following the replies.
    void OnUIDisable() override;

    [[nodiscard]] const UIKingCityRecord::HistoryList& History() const { return _historyInfo; }
    [[nodiscard]] ScrollViewFiller* List() const { return _scrollViewFiller.get(); }

    /// Registers the class and its row with the dialog registry (once).
    static void RegisterClass();

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISysCityHistory>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void onGetSysCityDetailInfo_(const CEvent::GetSysCityDetailInfo& e);
    void updateList_();  ///< `_UpdateList`

    SystemCityInfo _info;
    UIKingCityRecord::HistoryList _historyInfo;

    eng::Ref<eng::SceneObject> _listItemPrefab;
    eng::Ref<ScrollViewFiller> _scrollViewFiller;
    eng::Ref<eng::SceneObject> _txtEmptyTip;
};

}  // namespace wendle
