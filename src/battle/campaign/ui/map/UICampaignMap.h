// The campaign screen's map panel: the current stage's items loaded one at a time from the campaign's map file,
// the stage root and progress bands that match the player's progress, and the intelligence markers while a
// mission runs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/campaign/ui/screen/UICampaignComBase.h"
#include "campaignui/MapItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"

namespace eng {
class RectTransform;
class SceneObject;
class Tween;
}  // namespace eng

namespace wendle {

class UICampaignIntelligenceMapItem;
class UICampaignStageRoot;
class UIPopMenu;

/// Node "goMap" of the campaign screen; its references are set in the layout. The moving layer is the parent of
/// `_mapItemContent`, whose `UICampaignStageRoot`s (with their bands) hold the items.
///
/// One loading routine runs at a time: a refresh while the stage's file is being read waits for it, so no item is
/// counted twice; an item whose layout does not load counts as done. Map folders and item layouts are asset keys:
/// a key that could leave the asset root ("..", absolute, a scheme) is refused with a log line.
class UICampaignMap : public UICampaignComBase, public CEventOwner {
public:
    /// Keeps the panel's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    static constexpr float kFocusSeconds = 0.5f;
    static constexpr const char* kBgm = "campaign_bgm";
    static constexpr int32_t kIntelligencePlay = 5;  ///< the campaign function of intelligence

    /// The pop-up menu every map item takes on its creation.
    [[nodiscard]] static UIPopMenu* PopMenu();
    /// Items finished for the current loading; the war loading screen shows it as its progress.
    [[nodiscard]] static int32_t& MapLoadedNum();

    void OnUIEnable() override;
    void OnUIDisable() override;
    void ShowContent() override;
    void MoveFocus();
    void InitRoot();
    eng::Routine InitMap();
    eng::Routine InitMapItem(MapItemData mapItemData);
    void ShowInfo();
    void SetMapShow(int32_t stage, int32_t process);
    void SetIntelligence();
    void InitIntelligence();

    /// True while a loading routine runs.
    [[nodiscard]] bool Loading() const;
    /// The made items by layout key, in the order made.
    [[nodiscard]] const std::vector<std::pair<std::string, eng::Ref<eng::SceneObject>>>& MapItems() const {
        return _listMapItem;
    }
    /// The entries of `stage` in the map file once its loading read them (0 before).
    [[nodiscard]] int32_t StageItemCount(int32_t stage) const {
        const auto it = _mapLoaded.find(stage);
        return it == _mapLoaded.end() ? 0 : it->second;
    }
    [[nodiscard]] const std::vector<eng::Ref<UICampaignIntelligenceMapItem>>& Markers() const { return _listItem; }
    [[nodiscard]] UICampaignStageRoot* StageRoot(int32_t stage) const;
    /// The moving layer (the parent of `_mapItemContent`), or null.
    [[nodiscard]] eng::RectTransform* MovingLayer() const;
    [[nodiscard]] bool Focusing() const;

    // ---- layout fields ----
    eng::Ref<eng::RectTransform> _mapIntelligenceContent;
    eng::Ref<eng::RectTransform> _mapIntelligenceItem;
    eng::Ref<eng::RectTransform> _mapItemContent;
    eng::Ref<UIPopMenu> _popMenu;

protected:
    void Awake() override;

private:
    /// The made item of `key`, or null.
    [[nodiscard]] eng::SceneObject* MadeItem(const std::string& key) const;
    void StopLoading();

    std::map<int32_t, eng::Ref<UICampaignStageRoot>> _stageObjs;
    eng::Ref<eng::Tween> _tweener;
    std::vector<eng::Ref<UICampaignIntelligenceMapItem>> _listItem;
    std::vector<std::pair<std::string, eng::Ref<eng::SceneObject>>> _listMapItem;
    std::map<int32_t, int32_t> _mapLoaded;
    eng::RoutineHandle loading_;  ///< the one loading routine, while it runs
    int32_t loadingStage_ = -1;   ///< the stage it loads
};

}  // namespace wendle
