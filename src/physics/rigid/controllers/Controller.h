// Controller: the base of the field effects applied once per step to the bodies attached to them.
#pragma once

#include <cstdint>

#include "physics/rigid/controllers/ControllerEdge.h"
#include "physics/rigid/TimeStep.h"

namespace wendle::FixPhy {

class Body;
class DebugDraw;
class World;

/// A controller with its list of attached bodies. The world owns it once added.
class Controller {
    friend class World;  // links it into its list and gives it the world

public:
    Controller() = default;
    virtual ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    /// Detaches every body.
    virtual void Dispose() { Clear(); }
    /// Applies the effect to the attached bodies.
    virtual void Step(const TimeStep& step) = 0;
    /// Draws the controller; nothing by default.
    virtual void Draw(DebugDraw*) {}

    /// Attaches a body (once).
    void AddBody(Body* body);
    /// Detaches a body.
    void RemoveBody(Body* body);
    /// Detaches every body.
    void Clear();
    [[nodiscard]] Controller* GetNext() const { return _next; }
    [[nodiscard]] World* GetWorld() const { return _world; }
    [[nodiscard]] ControllerEdge* GetBodyList() const { return _bodyList; }
    [[nodiscard]] int32_t GetBodyCount() const { return _bodyCount; }

protected:
    World* _world = nullptr;              ///< owner, once added
    ControllerEdge* _bodyList = nullptr;  ///< attached bodies, newest first
    int32_t _bodyCount = 0;               ///< their number

private:
    Controller* _prev = nullptr;  ///< world's controller list
    Controller* _next = nullptr;  ///< world's controller list
};

}  // namespace wendle::FixPhy
