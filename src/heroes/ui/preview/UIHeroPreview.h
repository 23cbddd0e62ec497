// The hero preview pop-up: a process-wide queue of heroes presented one at a time (picture, name, type, skill and
// attributes), the next one on each tap of the backdrop, and the trigger-gift event when the last one goes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class UIHeroAttrCom;
template <class Owner>
struct BoundWidget;

/// Reached through its static `Show` forms; one loaded pop-up, hidden (not destroyed) when the queue runs out.
class UIHeroPreview final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroPreview";  ///< layout

    /// Queues `hero`; starts presenting when nothing waited.
    static void Show(const std::shared_ptr<HeroData>& hero);
    /// Queues the list from its last entry to its first; starts presenting when nothing waited.
    static void Show(const std::vector<std::shared_ptr<HeroData>>& listHero);
    /// The owned heroes of these instance ids, in list order (ids not owned are left out).
    static void Show(const std::vector<int64_t>& listHeroID);
    /// A display hero of type `heroCfgID` that nobody owns, at its top star and level with `isMaxLevel`.
    static void Show(int32_t heroCfgID, bool isMaxLevel);
    static void InsertQueue(const std::vector<std::shared_ptr<HeroData>>& listHero);
    /// A hero waits, or the pop-up is on screen.
    [[nodiscard]] static bool IsShowing();
    /// The loaded pop-up, or null once it has been destroyed.
    [[nodiscard]] static UIHeroPreview* Instance();
    /// Heroes waiting.
    [[nodiscard]] static size_t Waiting();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Takes the next hero and draws it; nothing when none waits or a show step is already running.
    void ShowContent();
    /// The backdrop's tap: the next hero, or hide and fire the trigger-gift event.
    void OnClickClose();

    [[nodiscard]] const std::shared_ptr<HeroData>& CurHero() const { return _curHero; }

    // ---- bound widgets ----
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::Image> _imgSkill;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtHeroName;
    eng::Ref<eng::Text> _txtHeroType;
    eng::Ref<eng::Text> _txtSkillName;
    eng::Ref<eng::Text> _txtSkillDesc;
    eng::Ref<UIHeroAttrCom> _goAttribute;
    eng::Ref<eng::SceneObject> _txtMaxTip;

protected:
    void Awake() override;

private:
    /// The preview's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroPreview>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// Runs the show step on the loaded pop-up, or opens one, whose first showing runs it.
    static void StartPresenting();
    void Draw();

    std::shared_ptr<HeroData> _curHero;
    bool _inShowStep = false;
};

}  // namespace wendle
