// The unit answers of the item look-ups: a unit template seen as an item model.
#include "heroes/HeroItemLookups.h"

#include <string>
#include <utility>

#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/tables/JCUnit.gen.h"

namespace wendle {

namespace {

/// A unit template as the item pop-ups and reward lists read it.
class UnitItemModel final : public ItemModel {
public:
    explicit UnitItemModel(std::shared_ptr<UnitData> unit) : unit_(std::move(unit)) {}
    std::string Name() const override { return unit_->Name(); }
    std::string Des() const override { return unit_->Des(); }
    std::string Icon() const override { return unit_->Icon(); }
    std::string IconRoot() const override { return std::string(UnitData::IconRoot); }

private:
    // The model caches its texts on first read, so the const answers go through a shared handle.
    std::shared_ptr<UnitData> unit_;
};

}  // namespace

void HeroItemLookups::Install() { ItemLookups::Install(std::make_shared<HeroItemLookups>()); }

std::shared_ptr<ItemModel> HeroItemLookups::GetOnceUnitData(int32_t typeId) {
    auto unit = UnitMgr::Instance()->GetOnceUnitData(typeId);
    return unit ? std::make_shared<UnitItemModel>(std::move(unit)) : nullptr;
}

std::optional<int32_t> HeroItemLookups::GetUnitConfigId(int32_t typeId) {
    auto row = UnitMgr::Instance()->GetUnitConfig(typeId);
    return row ? std::optional<int32_t>(row->id) : std::nullopt;
}

}  // namespace wendle
