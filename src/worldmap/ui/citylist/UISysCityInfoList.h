// The system-city list: every city of the season map but the king city, by level, with its holder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UISysCityInfoItem;
class UISysPkgInfo;

namespace CEvent {
struct GetAllSysCityInfo;
}  // namespace CEvent

/// Opened without context from the occupation overview, for a member of an alliance. Each showing asks for the
/// leader's position and for all cities' holders and draws the list once both replies are in.
class UISysCityInfoList : public SingleInstanceUI<UISysCityInfoList> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UISysCityInfoList";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the replies, the package taps and the close request; without alliance data closes at once.
    void OnUIEnable() override;
    /// Stops following them.
    void OnUIDisable() override;

    /// Level descending, then id ascending.
    [[nodiscard]] static bool SortConfig(const JCSlgSystemCityData* x, const JCSlgSystemCityData* y);
    /// The alliance holding city `configId` by the last all-cities reply; null when none is named.
    [[nodiscard]] const CJsonSlgUnionBaseData* FindBelongInfo(int64_t configId) const;

    [[nodiscard]] const std::vector<eng::Ref<UISysCityInfoItem>>& Rows() const { return _list; }
    [[nodiscard]] int32_t InfoCnt() const { return _infoCnt; }
    [[nodiscard]] eng::Vector2Int LeaderPosition() const { return _leaderPosition; }
    [[nodiscard]] UISysPkgInfo* PkgInfo() const { return _pkgInfo.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The list's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISysCityInfoList>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void getLeaderPosition_(const MsgRspUnionSlgCity& reply);
    void onGetAllSysCityInfo_(const CEvent::GetAllSysCityInfo& e);
    void refreshUI_();

    std::vector<eng::Ref<UISysCityInfoItem>> _list;
    eng::Vector2Int _leaderPosition{};
    int32_t _infoCnt = 0;
    std::vector<const JCSlgSystemCityData*> _configs;
    eng::OrderedMap<int64_t, int64_t> _cityBelongInfo;
    std::vector<std::shared_ptr<CJsonSlgUnionBaseData>> _unions;

    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UISysPkgInfo> _pkgInfo;
};

}  // namespace wendle
