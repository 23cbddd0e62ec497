// What the two featured-hero recruitment pages share: the featured hero's picture, texts, skill and fragment
// progress, the four paid draws, the trial battle and the way to the fragment dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/recruit/HeroLotPriceTexts.h"
#include "heroes/ui/recruit/HeroLotSaleBlock.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
template <class Owner>
struct BoundWidget;

/// A featured-hero page: while its activity is open it presents the activity's hero and draws from its rows;
/// each showing and each successful draw re-read the hero, the discount and the prices. Its subclasses say which
/// activity, which hero, which rows and which daily formats.
class UIHeroLotFeatured : public UIAttach, public HeroLotPriceTexts {
public:
    /// The single, three and thirty draws.
    enum EDraw : size_t { kSingle = 0, kThree = 1, kThirty = 2 };

    void RefreshContent();      ///< `_RefreshContent`: the hero, the discount block, the prices
    void UpdateHeroContent();   ///< `_UpdateHeroContent`
    void RefreshSingleScale();  ///< `_RefreshSingleScale`: the discount block on the single row
    void RefreshPrice();        ///< `_RefreshPrice`
    void OnClickSingle();       ///< `_OnClickSingle`
    void OnClickScale();        ///< `_OnClickScale`
    void OnClickThree();        ///< `_OnClickThree`
    void OnClickThirty();       ///< `_OnClickThirty`
    void OnClickInfo();         ///< `_OnClickInfo`
    void OnClickMerge();        ///< `_OnClickMerge`: the fragment dialog
    void OnClickExperience();   ///< `_OnClickExperience`: the trial battle
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] int32_t heroID() const { return _heroID; }
    [[nodiscard]] int32_t heroPitchID() const { return _heroPitchID; }
    [[nodiscard]] const std::optional<JCActivityData>& activityConfig() const { return _activityConfig; }
    [[nodiscard]] const HeroLotSaleBlock& Sale() const { return _sale; }
    /// The lottery row id of a draw for the hero now featured (0 when there is none).
    [[nodiscard]] virtual int32_t RowId(EDraw draw) = 0;

    // ---- bound widgets ----
    eng::Image* imgHeroLimitPre = nullptr;
    eng::Text* txtHeroName = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Image* imgSkill = nullptr;
    eng::Text* txtSkillName = nullptr;
    eng::Text* txtSkillDesc = nullptr;
    eng::Text* txtThirtyPrice = nullptr;
    eng::Text* txtThirtyConfine = nullptr;
    eng::Image* imgProgress = nullptr;
    eng::Text* txtProgress = nullptr;
    eng::SceneObject* txtOwned = nullptr;

protected:
    /// The widgets both pages carry and what they bind, for their tables.
    [[nodiscard]] static std::vector<BoundWidget<UIHeroLotFeatured>> SharedBindings();
    /// The layout hints of `SharedBindings` (see "ui/framework/LayoutHints.h").
    [[nodiscard]] static std::vector<eng::WidgetRow> SharedLayoutHints();

    /// The activity type whose open row features the hero.
    [[nodiscard]] virtual int32_t ActivityType() const = 0;
    /// The featured hero of the open activity row `config`.
    [[nodiscard]] virtual int32_t FeaturedHero(const JCActivityData& config) = 0;
    /// The daily-count format of a draw.
    [[nodiscard]] virtual std::string_view DailyFormat(EDraw draw) const;
    /// The page's name in log lines.
    [[nodiscard]] virtual std::string_view PageName() const = 0;

    void Awake() override;
    void OnEnable() override;
    /// Stops the discount countdown: showing again refreshes (and restarts) it.
    void OnDisable() override;
    void Dispose(bool disposing) override;

private:
    /// The fragment figures and bar of the featured hero.
    void RefreshProgress();
    /// Checks the cost and sends the draw of row `id`; a missing row leaves the button inert.
    void SendDraw(int32_t id, bool discounted);

    std::optional<JCActivityData> _activityConfig;  ///< `_limitConfig` / `_choiceConfig`: the open row, or none
    int32_t _heroID = 0;                            ///< the featured hero's type id
    int32_t _heroPitchID = 0;                       ///< its fragment item id
    HeroLotSaleBlock _sale;                         ///< the discount of the single row
};

}  // namespace wendle
