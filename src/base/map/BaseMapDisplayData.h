// The map records of the walkers that roam the base for show: miners and the tractor.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"

namespace wendle {

class BehaviourTree;
struct Item;

/// A walker. Its id comes from a counter that is never reset, so walker ids never repeat.
class BaseMapDisplayData {
public:
    /// The walker kind; also the config id of its art record and view entity.
    enum class DisplayType : int32_t {
        Miner = 300,    ///< carries resources between buildings
        Tractor = 301,  ///< works on buildings under construction
    };

    virtual ~BaseMapDisplayData() = default;

    int64_t Id = 0;                             ///< local walker id
    std::shared_ptr<Item> Config;               ///< art record of the kind
    DisplayType SelfType = DisplayType::Miner;  ///< walker kind

    /// Kind, art record and a fresh id; then the view entity is made.
    void Initialize(DisplayType displayType);
    /// Makes the view entity through the current map's entity world.
    virtual void CreateView();
    void Update();
    /// The view entity's position; (0, 0) without one.
    [[nodiscard]] eng::Vector2 Position() const;
    /// The next walker id (1, 2, 3, ... over the whole run).
    [[nodiscard]] static int64_t LocalId();
    [[nodiscard]] const std::shared_ptr<BehaviourTree>& SelfBehaviourTree() const { return _behaviourTree; }
    /// Places the walker on a random free cell.
    void SetPosition();
    virtual void Dispose();

protected:
    std::shared_ptr<BehaviourTree> _behaviourTree;  // the walker's tree, ticked by Update
};

/// A miner walker.
class MapMinerData final : public BaseMapDisplayData {
public:
    MapMinerData() { Initialize(DisplayType::Miner); }
    /// The idle animation.
    void SetDefaultViewState();
    void StopMove();
    /// The shuttle tree between the stores and the construction, enabled when `active`.
    void CreateMinerBehaviour(bool active);
};

/// The tractor walker.
class MapTractorData final : public BaseMapDisplayData {
public:
    MapTractorData() { Initialize(DisplayType::Tractor); }
    /// The tree that drives to the construction, enabled when `active`.
    void CreateConstructBehaviour(bool active);
};

}  // namespace wendle
