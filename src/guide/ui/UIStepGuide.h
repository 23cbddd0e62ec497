// The shared protocol of the four hall step-guide dialogs: one node per step under "goContainer", the step shown,
// the advance by tap or by a feature dialog's report, and the step index kept in the tutorial manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class GuideMgr;

/// What one member of the family is: its steps, its flag and index in the tutorial manager, its tap areas.
struct StepGuideMember {
    std::vector<std::string> steps;
    void (GuideMgr::*setRunning)(bool);
    void (GuideMgr::*setIndex)(int32_t);
    std::string firstTap;  ///< its tap adds `bit` to the tutorial progress
    int32_t bit;
    std::vector<std::string> otherTaps;
};

/// A step-guide dialog of the free layer. Members give their table and their node actions.
class UIStepGuide : public CGameUI {
public:
    explicit UIStepGuide(const StepGuideMember& member) : member_(member), _guideNames(member.steps) {}

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override;
    void OnDestroy() override;

    /// For taps authored in the layout: the next step.
    void ClickShowNext() { _ShowNext(); }
    /// The index of the step shown; -1 before the first.
    [[nodiscard]] int32_t GuideIdx() const { return _guideIdx; }

    /// The step a node belongs to: its name up to the first "-".
    [[nodiscard]] static std::string StepOf(const std::string& nodeName);

protected:
    eng::Routine GuideCheck();
    void _ShowNext();
    void _RefreshGuideNode(const std::string& showName);
    /// Clears the guide's index and running flag.
    virtual void _FightGuideFinish();
    /// The member's action for a node of `showName` just shown.
    virtual void NodeAction(const std::string& showName, eng::SceneObject& node) {
        (void)showName;
        (void)node;
    }
    virtual void _OnGuideInterruptEvent();
    /// The handler of the tap areas after the first.
    virtual void OnOtherTap() { _ShowNext(); }
    /// `_FightGuideFinish`, then closed for good.
    void FinishAndClose();

    eng::SceneObject* _goContainer = nullptr;
    bool _bTagInterrutp = false;

private:
    void OnFirstTap();

    const StepGuideMember& member_;
    std::vector<std::string> _guideNames;
    int32_t _guideIdx = -1;
    bool closing_ = false;    // closed by itself: nothing more is shown or written
    bool mapLocked_ = false;  // the map's input was taken while shown
};

}  // namespace wendle
