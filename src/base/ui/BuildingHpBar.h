// The bar over a building that shows how far its repair has come.
#pragma once

#include <cstdint>
#include <string>

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class BaseMapBuildData;

/// A building's repair bar; the overlay opens it on `CEvent.OpenHPBar`. Every frame it reads the
/// repair time left, shows one of 20 bar pictures (changing it only when the index changes) and
/// closes itself once the repair is more than 99 % done.
class BuildingHpBar : public MapSceneChildUI {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBar;  ///< the bar picture
    eng::Ref<eng::Text> _txtTime;  ///< the repair time left

    std::string _rootPath = "Assets/ArtResources/Textures/Atlas/Map/";  ///< folder of the bar pictures
    std::string _iconName = "healthbarlarge_";                          ///< their common name start
    int32_t _imgIndex = -1;                                             ///< index of the picture set
    int32_t _maxValue = 0;                                              ///< the whole repair, seconds
    int32_t _curValue = 0;                                              ///< what is left of it, seconds
    float _percent = 0;                                                 ///< repair progress 0..1
    bool _startUpdate = false;                                          ///< counting
    eng::Ref<BaseMapBuildData> _buildData;                              ///< the holder when it is a building

    /// The base placement, and the holder kept as `_buildData` when it is a building.
    void Initialize(IMapUICtrl* holder, eng::Transform* parent = nullptr) override;
    void CloseUI() override;
    /// Starts counting `curValue` of `maxValue` seconds; `guideMode` is ignored.
    void SetData(int32_t maxValue, int32_t curValue, bool guideMode);
    /// One refresh: time, text, picture; closes the bar above 0.99 progress.
    void UpdateUI();
    /// Sets the picture of progress `p`, only when its index changed.
    void SetPercent(float p);
    /// floor((1 - p) x 19), clamped to 0..19: 19 when the repair starts, 0 when it is done.
    [[nodiscard]] static int32_t GetIndexByPercent(float p);
    /// `_iconName` with the index in three digits ("healthbarlarge_009").
    [[nodiscard]] std::string GetSpriteName(int32_t index) const;

protected:
    void Update() override;

private:
    int32_t shownTime_ = -1;  // the seconds the text was last formatted for
};

}  // namespace wendle
