// Controller: attaching and detaching bodies.
#include "physics/rigid/controllers/Controller.h"

#include "physics/rigid/Body.h"

namespace wendle::FixPhy {

// Keeps the attachments between controllers and bodies. Each one is a heap-allocated edge linked
// into two lists at once, the controller's and the body's, and both must change together.
// Destroying the controller detaches its bodies, which writes to them, so they must still exist
// then.
Controller::~Controller() { Clear(); }

void Controller::AddBody(Body* body) {
    if (body == nullptr) {
        return;
    }
    // A second edge for the same body would make the effect act on it twice per step.
    for (const ControllerEdge* e = _bodyList; e != nullptr; e = e->nextBody) {
        if (e->body == body) {
            return;
        }
    }
    auto* edge = new ControllerEdge();
    edge->body = body;
    edge->controller = this;
    // The new edge goes to the front of both lists, so its own prev pointers stay null.
    edge->nextBody = _bodyList;
    if (_bodyList != nullptr) {
        _bodyList->prevBody = edge;
    }
    _bodyList = edge;
    ++_bodyCount;
    edge->nextController = body->_controllerList;
    if (body->_controllerList != nullptr) {
        body->_controllerList->prevController = edge;
    }
    body->_controllerList = edge;
}

void Controller::RemoveBody(Body* body) {
    ControllerEdge* edge = _bodyList;
    while (edge != nullptr && edge->body != body) {
        edge = edge->nextBody;
    }
    if (edge == nullptr) {
        return;
    }
    if (edge->prevBody != nullptr) {
        edge->prevBody->nextBody = edge->nextBody;
    }
    if (edge->nextBody != nullptr) {
        edge->nextBody->prevBody = edge->prevBody;
    }
    if (_bodyList == edge) {
        _bodyList = edge->nextBody;
    }
    --_bodyCount;
    if (edge->prevController != nullptr) {
        edge->prevController->nextController = edge->nextController;
    }
    if (edge->nextController != nullptr) {
        edge->nextController->prevController = edge->prevController;
    }
    if (body->_controllerList == edge) {
        body->_controllerList = edge->nextController;
    }
    delete edge;
}

void Controller::Clear() {
    // RemoveBody frees the head edge and moves _bodyList on, so the loop ends.
    while (_bodyList != nullptr) {
        RemoveBody(_bodyList->body);
    }
}

}  // namespace wendle::FixPhy
