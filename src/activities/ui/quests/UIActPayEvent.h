// The pay event page of the activity center: the purchase tasks of the event its function row names, ready ones
// first, with the countdown to the event's end.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TaskGroupData;
class UIPayEventItem2;
struct JCActivityData;
struct JCFunctionData;
template <class Owner>
struct BoundWidget;

/// Attached for a function row whose page names it; the row's function id comes in the context from the first frame
/// on, so the first showing finds no row and only logs, and the first frame does the first real build.
class UIActPayEvent final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActPayEvent";
    static constexpr const char* kBannerRoot = "Assets/ArtResources/Textures/FullTextures/ActNew/";

    /// The function row and the event's config from the context; asks for the event's quest config.
    void InitConfig();
    /// Lists the event's task groups, ready ones first, and draws every shown item again.
    void InitUI();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView; }
    [[nodiscard]] const std::vector<std::shared_ptr<TaskGroupData>>& Groups() const { return groups_; }
    [[nodiscard]] eng::Text* Time1() const { return _txtTime1; }
    [[nodiscard]] eng::Text* Time2() const { return _txtTime2; }
    [[nodiscard]] bool HasConfig() const { return _config != nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIActPayEvent>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnTimer();

    UIPayEventItem2* _payEventItem = nullptr;  ///< the item template
    ScrollViewFiller* _svfScrollView = nullptr;
    eng::Image* _imgBanner = nullptr;
    eng::SceneObject* _goRecharge = nullptr;
    eng::Text* _txtTotalNumber = nullptr;
    eng::Text* _txtTodayNumber = nullptr;
    eng::Text* _txtTime1 = nullptr;
    eng::Text* _txtTitle1 = nullptr;
    eng::SceneObject* _goTimeEnd = nullptr;
    eng::Text* _txtTime2 = nullptr;
    eng::Text* _txtTitle2 = nullptr;
    std::shared_ptr<JCActivityData> _config;
    JCFunctionData* _functionCfg = nullptr;               ///< a row of the function table, which outlives the page
    std::vector<std::shared_ptr<TaskGroupData>> groups_;  ///< the list's item parameters
};

}  // namespace wendle
