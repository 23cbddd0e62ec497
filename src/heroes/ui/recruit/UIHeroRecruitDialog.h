// The hero recruitment frame: a column of tabs, one per recruitment kind, and the container in which the selected
// kind's page is shown; the three timed events' tabs with their countdowns, the credits and the two tickets.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GameTimer;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroRecruitDialog") without a context, on the tab its opener wrote into
/// `LotteryMgr.ClickingType`. The pages are attached by their registered names the first time their tab is chosen
/// and stay attached for the dialog's life; they are only shown and hidden.
class UIHeroRecruitDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroLot/UIHeroRecruitDialog";  ///< layout
    static constexpr int32_t kLimitActivity = 10002;                       ///< the limited hero event
    static constexpr int32_t kChoiceActivity = 3100;                       ///< the hero choice event
    static constexpr int32_t kHonorActivity = 4201;                        ///< the honour recruitment event
    static constexpr int32_t kTicketNormal = 25301;                        ///< the ticket counted on tab 3
    static constexpr int32_t kTicketHonor = 25302;                         ///< the ticket counted on tab 4
    static constexpr int32_t kGuideStep = 4;                               ///< the altar tutorial's step on show

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// A page that finished loading: recorded under its context's tab and switched to.
    void OnAttachUI(UIAttach* uiAttach) override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The page class attached for `tab`; "UIHeroLotBase" for a value outside the tab table.
    [[nodiscard]] static const char* PageClass(int32_t tab);

    void InitData();
    void CheckLimitAct();
    void CheckChoiceAct();
    void CheckHonorAct();  ///< `_CheckHonorAct`
    /// One tick of the event countdowns.
    void OnTimer();
    void UpdateTab();
    void UpdateView();
    void UpdateUI();

    void OnClickHero() { SelectTab(0); }
    void OnClickLimit() { SelectTab(1); }
    void OnClickChoice() { SelectTab(2); }
    void OnClickNormal();  ///< `_OnClickNormal`
    void OnClickHonor();   ///< `_OnClickHonor`
    void OnClickCharge();
    void OnClickClose() { Close(); }

    [[nodiscard]] int32_t indexClicking() const { return _indexClicking; }
    /// The page attached for `tab` (null while it loads or before it was asked for).
    [[nodiscard]] UIAttach* Page(int32_t tab) const;
    /// Whether `tab` has an entry, a page or a pending load.
    [[nodiscard]] bool HasEntry(int32_t tab) const { return _funAttachs.count(tab) != 0; }
    /// The tab's button (null outside the tab table).
    [[nodiscard]] eng::Button* TabButton(int32_t tab) const;

    // ---- bound widgets ----
    eng::Image* imgMask = nullptr;
    eng::SceneObject* goLeft = nullptr;
    eng::Text* txtLimitTimer = nullptr;
    eng::Text* txtChoiceTimer = nullptr;
    eng::Text* txtHonorTimer = nullptr;
    eng::Text* txtCreditsCnt = nullptr;
    eng::Image* imgBackground = nullptr;
    eng::RectTransform* goContainer = nullptr;
    eng::SceneObject* goProp1 = nullptr;
    eng::Text* txtProp1 = nullptr;
    eng::SceneObject* goProp2 = nullptr;
    eng::Text* txtProp2 = nullptr;

protected:
    void Dispose(bool disposing) override;

private:
    /// The recruitment dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroRecruitDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void SelectTab(int32_t tab);   ///< `_SelectTab`
    void SwitchPage(int32_t tab);  ///< `_SwitchPage`
    /// The shared step of the three event checks: the tab shows exactly while the event is open.
    bool CheckAct(int32_t type, int32_t tab, std::optional<JCActivityData>& config, bool heroPicture);
    /// One event's countdown tick; a countdown that ran out runs the event's check again.
    void TickAct(bool started, const std::optional<JCActivityData>& config, eng::Text* timer,
                 void (UIHeroRecruitDialog::*check)());
    void StopTimer();

    std::map<int32_t, eng::Ref<eng::Button>> _btnTabList;  ///< tab -> its button, filled on every showing
    eng::Ref<eng::Button> buttons_[5];                     ///< the five tab buttons, by tab
    int32_t _indexClicking = 0;                            ///< the selected tab
    std::map<int32_t, eng::Ref<UIAttach>> _funAttachs;     ///< tab -> its page; an empty entry is loading
    bool _startLimitTick = false;                          ///< the limited event is open
    bool _startChoiceTick = false;                         ///< the choice event is open
    bool _startHonorTick = false;                          ///< the honour event is open
    // Copies, so a rebuilt activity store leaves nothing dangling here.
    std::optional<JCActivityData> _limitConfig;   ///< the limited event's config
    std::optional<JCActivityData> _choiceConfig;  ///< the choice event's config
    std::optional<JCActivityData> _honorConfig;   ///< the honour event's config
    eng::Ref<GameTimer> timer_;                   ///< `OnTimer`, while shown
};

}  // namespace wendle
