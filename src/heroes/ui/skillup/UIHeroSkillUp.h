// The hero skill upgrade dialog: the heroes and hero fragments that can be consumed as skill experience, the
// five-slot selection with its preview of the level reached, one-key selection in three groups, and the request.
// The world-map skill upgrade derives it and replaces its seven virtual steps.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class ScrollViewFiller;
class UIHeroBagItemData;
class UIHeroEatItemData;
class UIHeroEatSelectCom;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroSkillUp") with the hero's `UIHeroBagItemData` as the context's payload. The
/// close buttons destroy it.
class UIHeroSkillUp : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroSkillUp";  ///< layout
    using Entry = std::shared_ptr<UIHeroEatItemData>;
    using EatCards = eng::OrderedMap<int64_t, int32_t>;

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its cells with the dialog registry (once).
    static void RegisterClass();

    // ---- the steps a derived dialog replaces, in this order ----
    /// Takes the hero from the context and shows its skill's icon and name.
    virtual void SetSkillInfo();
    /// Level, experience text, the two bars and the two descriptions.
    virtual void RefreshLvInfo();
    /// The target-level line.
    virtual void ShowCanUpTip();
    /// Adds to or removes from the selection.
    virtual void SetEatInfo(const Entry& data, bool isInSelect, bool userDataCount);
    /// The experience one-key tries to cover.
    [[nodiscard]] virtual int64_t OneKeyNeedExp();
    [[nodiscard]] virtual bool IsSkillMaxLevel();
    /// Sends the upgrade.
    virtual void ReqUp(const EatCards& eatCards, const std::vector<int64_t>& heros);

    void ShowContent();
    /// A candidate row's or a slot's report; an arena-deployed hero taken from the list asks first.
    void OnClickEatItem(const Entry& data, bool isInSelect, bool userDataCount);
    void OnClickOneKey();
    void OnClickEat();
    /// The heroes and fragments hero `heroId` may consume, in the manager's order.
    static void GetAllCanEatItem(int64_t heroId, std::vector<Entry>& list);
    /// Takes from `source`, in order, units covering `need` into `taken`; `need` ends at 0 or below when it could.
    static void InsertQuickEatList(const std::vector<Entry>& source, std::vector<Entry>& taken, int64_t& need);

    [[nodiscard]] const std::vector<Entry>& DataList() const { return _dataList; }
    [[nodiscard]] bool IsClickOneKey() const { return _isClickOneKey; }

    // ---- bound widgets ----
    eng::Ref<eng::Image> _imgSkillIcon;
    eng::Ref<eng::Text> _txtSkillName;
    eng::Ref<eng::Text> _txtSkillLevel;
    eng::Ref<eng::Text> _txtSkillExp;
    eng::Ref<eng::Text> _txtSkillAddExp;
    eng::Ref<eng::Text> _txtTargetLv;
    eng::Ref<eng::Image> _sliderSkillExp;
    eng::Ref<eng::Image> _sliderSkillExpAdd;
    eng::Ref<eng::Text> _txtCurAttr;
    eng::Ref<eng::Text> _txtNextAttr;
    eng::Ref<eng::Button> _btnEat;
    eng::Ref<eng::Button> _btnOneKey;
    eng::Ref<eng::SceneObject> _effectUpLight;
    eng::Ref<eng::SceneObject> _itemTemplate;
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIHeroEatSelectCom> _selectCom;

protected:
    /// The selection change of `SetEatInfo`: `passesTop` says whether the experience selected, given, reaches the
    /// top already (adding is then refused); a hero tapped again in the list goes back adding one when
    /// `heroBackAdds`, else as the one left.
    void ApplyEat(const Entry& data, bool isInSelect, bool userDataCount, const std::function<bool(int64_t)>& passesTop,
                  bool heroBackAdds);
    void Awake() override;
    void Dispose(bool disposing) override;
    /// The candidate of the list with the id of `data`, or null.
    [[nodiscard]] Entry Find(int64_t id) const;
    void RedrawList();

    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _curHeroData;
    std::vector<Entry> _dataList;
    bool _isClickOneKey = false;
    std::map<int64_t, int64_t> _deployHero;

private:
    /// The skill upgrade's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroSkillUp>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
