// The cloud transition: five clouds slide in to cover the screen and out again, with an
// input-blocking mask while they cover it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A free dialog reached through its static routines, which callers run on the routine runner.
/// The routines never close the dialog: once open, the clouds and the mask are hidden and the
/// dialog stays active with nothing visible. Clouds move once per fixed step.
class UILoading : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Loading/UILoading";  ///< layout
    static constexpr float time_close = 0.35f;  ///< seconds for the clouds to close
    static constexpr float time_Open = 0.7f;    ///< seconds for the clouds to open (sic)

    /// The live instance, or null.
    [[nodiscard]] static UILoading* instance();
    /// Opens the dialog and waits, a frame at a time (at least one), until its instance exists (sic).
    static eng::Routine LoadingInstace();
    /// Covers the screen, then invokes `action` (sic).
    static eng::Routine CloudsCLose(std::function<void()> action = nullptr);
    /// Invokes `action`, then uncovers the screen and hides the clouds and the mask.
    static eng::Routine CloudsOpen(std::function<void()> action = nullptr);
    /// `CloudsCLose` whose last step runs `routine` and waits for it (sic).
    static eng::Routine ICloudsCLose(eng::Routine routine = {});
    /// `CloudsOpen` that runs `routine` and waits for it before the clouds move.
    static eng::Routine ICloudsOpen(eng::Routine routine = {});

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    std::array<eng::Ref<eng::SceneObject>, 5> clouds;  ///< up-left, up-centre, up-right, down-left, down-right
    std::array<eng::Vector3, 5> cloudsOrginPos{};      ///< the open positions (sic)
    eng::Ref<eng::SceneObject> goCantInputMask;        ///< the input-blocking mask

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The bound widget table: every widget name written once.
    static const std::vector<BoundWidget<UILoading>>& Bindings();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetCloudsVisible(bool visible);
    /// Places every cloud at `t` of the way from `from` (recorded when true, else the origin).
    void MoveClouds(float t, bool fromRecorded);
    static eng::Routine CloseRoutine(std::function<void()> action, eng::Routine routine);
    static eng::Routine OpenRoutine(std::function<void()> action, eng::Routine routine);
};

}  // namespace wendle
