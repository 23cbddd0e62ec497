// The runner of one tutorial step's lesson, on the step's layout object.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "guide/tutorial/GuideLessons.gen.h"

namespace wendle {

/// The runner of one tutorial step: when its object becomes active it enters every node of its lesson side by
/// side; when a node ends it reports the step named by the first hyphen-separated part of its object name as
/// complete and names the step to show next by the second part. Deactivation stops the nodes and clears them.
class UIGuideNodes : public eng::Component, public CEventOwner {
public:
    std::string StepKey;                                 ///< stored with the step; the object name names it
    std::shared_ptr<::wendle::GuideLesson> GuideLesson;  ///< the lesson

    /// A node of the lesson ended.
    virtual void OnOverNode(IGuideNode& node);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopRoutines();

    std::deque<eng::RoutineHandle> routines_;  ///< the node routines this runner started
};

}  // namespace wendle
