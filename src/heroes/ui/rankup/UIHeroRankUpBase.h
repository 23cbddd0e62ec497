// What the rank-up and break-through rank-up dialogs share: the hero's picture, its star rows, its level and
// value rows now and after one star, the request under its screen lock and the success answer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

class HeroData;
class UIHeroBagItemData;
class UIHeroUpAttrItem;
template <class Owner>
struct BoundWidget;

/// Opened by class name with the hero's `UIHeroBagItemData` as the context's payload; every close destroys it.
class UIHeroRankUpBase : public CGameUI {
public:
    static constexpr const char* kLockKey = "game.upgradeStarHero";  ///< the screen lock of the request
    static constexpr float kLockSeconds = 5;

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    virtual void ShowContent() = 0;
    virtual void OnClickRankUp() = 0;
    /// Sends the rank-up when `isConfirm`.
    void SendMsg(bool isConfirm);
    /// The success answer: the lock goes, the dialog goes and the answer message scrolls.
    void OnRankUp();

    [[nodiscard]] const std::shared_ptr<HeroData>& CurHero() const { return _curHeroData; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& CurStars() const { return _curStars; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& NextStars() const { return _nextStars; }

    // ---- bound widgets ----
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::SceneObject> _goCurStar;
    eng::Ref<eng::SceneObject> _goNextStar;
    eng::Ref<UIHeroUpAttrItem> _dps;
    eng::Ref<UIHeroUpAttrItem> _damage;
    eng::Ref<UIHeroUpAttrItem> _hp;
    eng::Ref<UIHeroUpAttrItem> _range;
    eng::Ref<UIHeroUpAttrItem> _speed;
    eng::Ref<UIHeroUpAttrItem> _level;

protected:
    /// The widget rows both layouts carry and what they bind.
    [[nodiscard]] static std::vector<BoundWidget<UIHeroRankUpBase>> SharedBindings();
    /// How a synthesised layout lays those widgets out (see "ui/framework/LayoutHints.h"); the hints a screen adds
    /// after them stand after the shared rows.
    [[nodiscard]] static std::vector<eng::WidgetRow> SharedLayoutHints();
    /// The success answer's message key.
    [[nodiscard]] virtual const char* AnswerKey() const = 0;
    /// The ids of the heroes the request consumes.
    [[nodiscard]] virtual std::vector<int64_t> EatList() const { return {}; }

    /// Takes the hero and its one-star-up copy from the context; false without a hero.
    bool TakeHeroes();
    void ShowPicture();
    /// The level row with `cur` and `next` as its texts, and the value rows.
    void ShowRows(const std::string& cur, const std::string& next);
    /// Shows the first `starCnt` entries of `stars`, copying `templ` beside itself as needed, and hides the rest.
    static void SetStars(eng::SceneObject* templ, std::vector<eng::Ref<eng::SceneObject>>& stars, int32_t starCnt);

    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _curHeroData;
    std::shared_ptr<HeroData> _nextHeroData;
    std::vector<eng::Ref<eng::SceneObject>> _curStars;
    std::vector<eng::Ref<eng::SceneObject>> _nextStars;
};

}  // namespace wendle
