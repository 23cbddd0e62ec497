// The bar over a building that shows its running production or research queue.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;
class BuildingData;
class UnitData;
struct SlgAcademyView;

/// The queue a production bar shows (`BuildingProduceBar::ProduceType`).
enum class BuildingProduceBar_ProduceType : int32_t {
    Unit = 0,        ///< base units
    SlgUnit = 1,     ///< world-map soldiers
    Mine = 2,        ///< mines
    Academy = 3,     ///< base research
    SlgAcademy = 4,  ///< world-map research
};

/// A building's production bar; the overlay opens it on `CEvent.OpenProduceBar` and binds it
/// with `RefreshQueue`. Once a second it shows the picture, time left and progress of the head
/// of its queue, and closes itself when the job is gone. The building's tip bubble is hidden
/// while the bar is bound.
class BuildingProduceBar : public MapSceneChildUI {
public:
    using ProduceType = BuildingProduceBar_ProduceType;

    // Out of line: the world-map research entries are complete only in the source.
    BuildingProduceBar();
    ~BuildingProduceBar() override;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgFill;  ///< the progress fill
    eng::Ref<eng::Text> _txtTime;   ///< the remaining time
    eng::Ref<eng::Image> _icon;     ///< the picture of what is produced

    ProduceType Type = ProduceType::Unit;   ///< the queue shown (`_produceType`)
    bool _startUpdate = false;              ///< refreshing
    static constexpr float UpdateTime = 1;  ///< the refresh interval, seconds
    float _curUpdateTime = 0;               ///< gathered since the last refresh; kept between bindings

    std::shared_ptr<BuildingData> _buildingData;                             ///< the holder's building
    const std::vector<std::shared_ptr<UnitData>>* _producingList = nullptr;  ///< the building's own queue
    std::vector<std::shared_ptr<BuildingData>> _mineList;                    ///< the player's mines, by id
    std::vector<std::shared_ptr<AcademyData>> _academyList;                  ///< the base research entries
    std::vector<SlgAcademyView> _slgAcademyList;                             ///< the world-map research entries

    /// The queue shown.
    [[nodiscard]] ProduceType PType() const { return Type; }
    /// Binds the bar to its holder's building and `produceType`; a holder that is no building
    /// record, or has no building, closes the bar at once.
    void RefreshQueue(ProduceType produceType);
    /// Stops refreshing, shows the holder's tip again and closes.
    void CloseUI() override;

    /// The mine of `_mineList` still owned with the least time above 0 (the lower id on a tie).
    [[nodiscard]] std::shared_ptr<BuildingData> FirstProducingMine();
    /// The first running base research, or null.
    [[nodiscard]] std::shared_ptr<AcademyData> GetUpgradingAcademy() const;
    /// The first running world-map research, or null.
    [[nodiscard]] const SlgAcademyView* GetUpgradingSlgAcademy() const;

    void RefreshFirstUnitUI();
    void RefreshSlgUnit();
    void RefreshFirstMineUI();
    void RefreshAcademyUI();
    void RefreshSlgAcademyUI();

protected:
    void Update() override;

private:
    void GetBuildingProducingList();
    void GetMineList();
    void GetAcademyList();
    void GetSlgAcademyList();
    void Show(const std::string& time, float fill, const std::string& icon, std::string_view root);
};

}  // namespace wendle
