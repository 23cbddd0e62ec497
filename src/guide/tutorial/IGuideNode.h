// The interface of a node of a tutorial lesson.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/routine/Routine.h"

namespace wendle {

/// One node of a lesson: the runner starts `Enter()`; a node that finishes reports itself once to its over
/// callbacks at the end of `Leave()`. The field table lets a stored lesson restore the kinds by class.
class IGuideNode {
public:
    /// Receives the node that finished.
    using OverHandler = std::function<void(IGuideNode& node)>;

    virtual ~IGuideNode() = default;

    /// Starts the node.
    [[nodiscard]] virtual eng::Routine Enter() = 0;
    /// The node's main part.
    [[nodiscard]] virtual eng::Routine Run() = 0;
    /// Finishes the node and reports it.
    [[nodiscard]] virtual eng::Routine Leave() = 0;
    /// Drops running state (the runner stopped).
    virtual void Clear() = 0;
    /// The node's `Key`.
    [[nodiscard]] virtual std::string GetNodeKey() const = 0;
    /// The node's must-step flag.
    [[nodiscard]] virtual bool CheckIsMustStep() const = 0;
    /// Subscribes `handler` under `owner` (one entry per owner; a new one replaces it).
    virtual void AddOverCallback(const void* owner, OverHandler handler);
    /// Unsubscribes what `owner` subscribed.
    virtual void RemoveOverCallback(const void* owner);

    /// The field table of the base (generated).
    [[nodiscard]] static const eng::json::RecordInfo& Schema();
    /// The field table of the object's own class (generated for each kind).
    [[nodiscard]] virtual const eng::json::RecordInfo& GetSchema() const;

protected:
    IGuideNode() = default;
    IGuideNode(const IGuideNode&) = default;
    IGuideNode& operator=(const IGuideNode&) = default;

    /// Calls the over callbacks with the node, in the order they were added.
    void InvokeOverCallback();

private:
    std::vector<std::pair<const void*, OverHandler>> OverCallback;  ///< in the order added
};

}  // namespace wendle
