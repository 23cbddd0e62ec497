// The launcher screen: logo, version and one line of progress, and the driver of the update
// stages that ends in the hand-over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "launcher/ResManager.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// On the root of the layout "Assets/ArtResources/Prefabs/UI/BaseBoot/UILaunch".
class UILaunch : public eng::Component {
public:
    static constexpr const char* LayoutPath = "Assets/ArtResources/Prefabs/UI/BaseBoot/UILaunch";
    /// Seconds before a stage that reported `Disconnect` or `CheckTimeOut` starts again.
    static constexpr double RetryDelay = 2.0;

    /// Loads and shows the screen once; "startLoadFinish" is reported when it is made.
    static void Show();
    /// The screen, when it exists.
    [[nodiscard]] static UILaunch* Instance();

    /// The tip text of a stage's state in the launcher's language; none when the state has no text.
    /// `apk`: the application-update stage, else the resource-update stage.
    [[nodiscard]] static const char* TipText(bool apk, eResUpdateState state, bool chinese);
    /// The progress text: the prefix, current x 100 / total (rounded down), "%)"; empty for a total of 0.
    [[nodiscard]] static std::string ProgressText(bool apk, uint64_t total, uint64_t current, bool chinese);

    eng::Text* txtVersion = nullptr;
    eng::Text* txtTips = nullptr;
    eng::SceneObject* goCN = nullptr;
    eng::SceneObject* goOV = nullptr;
    bool _bTagApkFinish = false;
    bool _bTagResFinish = false;

    void _ShowTips(const std::string& msg);
    void DoApkResUpdate();
    void DoApkUpdate();
    void DoResUpdate();
    /// The receivers of the two stages.
    void OnApkUpdate(eResUpdateState state, uint64_t total, uint64_t current);
    void OnResUpdate(eResUpdateState state, uint64_t total, uint64_t current);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The screen's widgets and what it binds to them.
    static const std::vector<BoundWidget<UILaunch>>& Bindings();
    eng::Routine FirstFrame();
    eng::Routine RetryAfter(bool apk);
    void OnState(bool apk, eResUpdateState state, uint64_t total, uint64_t current);
};

}  // namespace wendle
