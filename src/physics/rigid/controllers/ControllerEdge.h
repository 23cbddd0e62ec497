// ControllerEdge: joins one body and one controller, in both their lists.
#pragma once

namespace wendle::FixPhy {

class Body;
class Controller;

/// One attachment of a body to a controller.
struct ControllerEdge {
    Controller* controller = nullptr;    ///< the controller
    Body* body = nullptr;                ///< the body
    ControllerEdge* prevBody = nullptr;  ///< neighbours in the controller's body list
    ControllerEdge* nextBody = nullptr;
    ControllerEdge* prevController = nullptr;  ///< neighbours in the body's controller list
    ControllerEdge* nextController = nullptr;
};

}  // namespace wendle::FixPhy
