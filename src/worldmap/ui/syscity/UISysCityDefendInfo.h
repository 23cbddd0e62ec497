// The teams that defend one system city, with their owners, soldiers and attack, and the march to the city during
// the battle phase for a city the alliance holds.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/syscity/SysCityDefendInfo.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

namespace CEvent {
struct GetSysCityDetailInfo;
}  // namespace CEvent

class ScrollViewFiller;
struct SlgPlayerInfo;
struct ZoneUnitData;

/// Opened with a copy of the city's `SystemCityInfo` as its context. Each showing asks for the city's details and
/// the alliance's cities: the list fills on the first, the go-to button follows the second.
class UISysCityDefendInfo : public SingleInstanceUI<UISysCityDefendInfo> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UISlgDefendInfo";
    using DefendList = std::vector<std::shared_ptr<SysCityDefendInfo>>;
    using PlayerList = std::vector<std::shared_ptr<SlgPlayerInfo>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the detail replies, reads the context and sends both requests.
    void OnUIEnable() override;
    /// Stops following the replies.
    void OnUIDisable() override;

    /// `_GetDefendInfo`: one record per team of `unit`, in the city's order, named after its owner among `players`.
    [[nodiscard]] static DefendList GetDefendInfo(const PlayerList* players, const ZoneUnitData* unit);
    /// `_AssembleMarchData`: a city-battle march to this city, heroes and soldiers left to the set-up.
    [[nodiscard]] std::shared_ptr<SlgReqMarchData> AssembleMarchData() const;

    [[nodiscard]] const DefendList& Defenders() const { return _defendList; }
    [[nodiscard]] ScrollViewFiller* List() const { return _defendView.get(); }

    /// Registers the class and its row with the dialog registry (once).
    static void RegisterClass();

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISysCityDefendInfo>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void refreshUI_(const std::shared_ptr<MsgRspUnionSlgCity>& rsp);  ///< `_RefreshUI`
    void onGetSysCityDetailInfo_(const CEvent::GetSysCityDetailInfo& e);
    void refreshAll_();   ///< `_RefreshAll`
    void onGoToClick_();  ///< `_OnGoToClick`

    SystemCityInfo _info;
    DefendList _defendList;

    eng::Ref<eng::Text> _txtDefendCnt;
    eng::Ref<eng::SceneObject> _btnGoTo;
    eng::Ref<ScrollViewFiller> _defendView;
    eng::Ref<eng::SceneObject> _goItem;
};

}  // namespace wendle
