// One plain data class per kind of home-base building, in their small inheritance tree; nothing reads them.
#pragma once

#include <cstdint>

namespace wendle::HostCity {

/// The root of the tree: a building's id and nothing else.
class BuildingBase {
public:
    virtual ~BuildingBase() = 0;

    int32_t BuildingId = 0;  ///< the building's id

protected:
    BuildingBase() = default;
    BuildingBase(const BuildingBase&) = default;
    BuildingBase& operator=(const BuildingBase&) = default;
};

inline BuildingBase::~BuildingBase() = default;

// The kinds directly under the root.
class BaseCenter : public BuildingBase {};
class BattleLab : public BuildingBase {};
class BuildingTower : public BuildingBase {};

/// A producing building; the base of the weapon factories.
class Factory : public BuildingBase {
public:
    bool IsBoost = false;  ///< production is boosted
};

class GreenMine : public BuildingBase {};
class HeroAltar : public BuildingBase {};
class HeroArenaTower : public BuildingBase {};
class Loot : public BuildingBase {};
class MineFactory : public BuildingBase {};
class PowerStation : public BuildingBase {};
class RecyclingStation : public BuildingBase {};

/// The resource producers' base, `ResourceFacory` (sic).
class ResourceFacory : public BuildingBase {};
class Satellite : public BuildingBase {};
class StoreHouse : public BuildingBase {};
class TrainingCamp : public BuildingBase {};
class Wall : public BuildingBase {};

/// The weapon centre, `WenponCenter` (sic).
class WenponCenter : public BuildingBase {};

// The defences.
class DefencePlatform : public BuildingTower {};
class HeroBase : public BuildingTower {};
class InfantryBunker : public BuildingTower {};
class MachineGun : public BuildingTower {};
class Mine : public BuildingTower {};
class Missile : public BuildingTower {};
class PrismTower : public BuildingTower {};
class RadioTower : public BuildingTower {};

// The factories that build troops.
class WeaponFactory : public Factory {};
class Airport : public WeaponFactory {};
class InfantryFactory : public WeaponFactory {};
class TankFactory : public WeaponFactory {};

// The resource producers and stores.
class MetalFactory : public ResourceFacory {};  // (sic)
class OilFactory : public ResourceFacory {};    // (sic)
class MetalStore : public StoreHouse {};
class OilStore : public StoreHouse {};
class UraniumStore : public StoreHouse {};

// The training buildings.
class DefenceLab : public TrainingCamp {};
class InfantryTrainingCamp : public TrainingCamp {};

}  // namespace wendle::HostCity
