// The shared behaviour of the two new-player guide pages: one step object shown at a time and the skip choice.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "guide/tutorial/ETeachPhase.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class SceneObject;
}

namespace wendle {

/// What tells one page class from its twin: its first step by phase, its step list and the step that silences the
/// unit voices.
struct NewPlayerGuideTable {
    std::vector<std::pair<ETeachPhase, std::string>> starts;  ///< first step by phase
    std::vector<std::string> steps;                           ///< the class's ordered step keys
    std::string voiceStopStep;                                ///< showing it stops all unit voices
};

/// The class-wide state of one page class, shared by all its pages.
struct NewPlayerGuideStatics {
    std::map<ETeachPhase, std::string> _guideStartNames;  ///< refilled on each page's creation
    std::vector<std::string> _guideCNames;                ///< the step list, filled once
    std::vector<std::string> _useGuideNames;              ///< the list in use; `_guideCNames` at its first read
    bool useRead = false;                                 ///< `_useGuideNames` was read once
};

/// A page attached to the tutorial's main screen holding one object per step under "goContainer": it shows the one
/// the latest guide event names and, when enabled, the start step of the current phase. It also keeps the player's
/// choice between skipping the tutorial and going on with it.
class NewPlayerGuidePage : public UIAttach {
public:
    /// The prefix of the local setting of the skip choice; the user id in decimal follows.
    static constexpr const char* kGuideSkipSelectKey = "__guide_skip__";
    /// Stored choices; absent reads as 0.
    static constexpr int kSkip = 1;
    static constexpr int kGoOn = 2;

    /// The full key of the skip choice of the logged-in player.
    [[nodiscard]] static std::string GuideSkipKey();

    /// `GuideCheck()`: shows the start step of the current phase, then waits a frame.
    [[nodiscard]] eng::Routine GuideCheck();
    /// `_OnGuideEvent`: shows the step object of `key` and hides every other one.
    void _OnGuideEvent(const std::string& key);
    /// The layout's skip control: stores the skip choice and acts on it.
    void _OnClickSkip();
    /// The layout's go-on control: stores the go-on choice and acts on it.
    void _OnClickGoOn();
    /// Acts on the stored choice: go on shows the start step again, skip completes the guide with "skipGuide".
    void _CheckGuideSelect();

    /// `UseGuideNames`: the step list in use.
    [[nodiscard]] const std::vector<std::string>& UseGuideNames();
    /// The step container ("goContainer"), or none.
    [[nodiscard]] eng::SceneObject* GoContainer() const { return _goContainer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The class's table.
    [[nodiscard]] virtual const NewPlayerGuideTable& Table() const = 0;
    /// The class's shared state.
    [[nodiscard]] virtual NewPlayerGuideStatics& Statics() const = 0;

private:
    void StoreChoice(int choice);

    eng::SceneObject* _goContainer = nullptr;
};

}  // namespace wendle
