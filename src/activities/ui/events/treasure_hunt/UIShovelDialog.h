// The treasure-hunt main dialog: the board of the current layer, its depth, the wish, the shovels and the countdown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;
class UIResItem;
class UIShovelSoilItem;

/// Opened without a context by the hall's treasure-hunt button. Everything shown is read from the manager on each
/// refresh; the side dialogs feed it back through events only. The cell copies are made on demand and kept for the
/// dialog's life: a smaller board hides the copies beyond it, a larger one shows them again.
class UIShovelDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Shovel/UIShovelDialog";
    static constexpr int32_t kActivityType = 3367;  ///< `EActivityType.Shovel`
    static constexpr int32_t kShovelItem = 32103;   ///< the counter's item
    static constexpr const char* kArtRoot = "Assets/ArtResources/Textures/Atlas/Shovel/";
    static constexpr size_t kDefaultMaxCells = 200;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The event's activity row, looked up on each showing.
    void InitConfig();
    /// The full refresh: the board, the wish, the counter, the depths, the automatic-dig picture and the quest dot.
    void InitUI();
    /// The light refresh: the counter, the quest dot and the automatic-dig picture.
    void UpdateResource();
    /// The countdown tick; at no time left the dialog closes without bringing back what it covered.
    void OnTimer();

    void OnClickClose() { Close(); }
    void OnClickInfo();
    void OnClickWish();
    /// The automatic dig: a layer and a wish first, then the dig when one shovel is owned, else the way to the store.
    void OnClickAuto();
    void OnClickQuest();
    void OnClickStore();

    /// Opens a side dialog of the event, without a context.
    template <class T>
    static void OpenSide() {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI<T>();
        }
    }
    /// The confirmation that the shovels ran out, whose button opens the shovel store.
    static void OfferStore();

    /// The most cells a board shows; the server's longer lists are cut (and logged).
    [[nodiscard]] static size_t MaxCells() { return maxCells_; }
    static void SetMaxCells(size_t cells) { maxCells_ = cells; }

    [[nodiscard]] const std::vector<eng::Ref<UIShovelSoilItem>>& SoilList() const { return _soilList; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    static const BindTable<UIShovelDialog>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void DrawBoard();
    void DrawWish(const JCTreasureHuntData* row, int64_t wish);
    void DrawCounter();
    void DrawDepth(const JCTreasureHuntData& row);
    void DrawQuestDot();
    void DrawAutoPicture(const JCTreasureHuntData& row);
    void StopCountdown();

    eng::Ref<UIShovelSoilItem> _soilItem;  ///< the cell template
    eng::Ref<eng::SceneObject> _goBoardLayout;
    eng::Ref<UIResItem> _goResItem;
    eng::Ref<eng::Button> _btnAuto;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Text> _txtDeep;
    eng::Ref<eng::Text> _txtNextDeep;
    eng::Ref<UIPropItem> _goWishItem;
    eng::Ref<eng::Image> _imgPlus;
    eng::Ref<eng::Image> _imgChange;
    eng::Ref<eng::Image> _imgQuestDot;
    /// `_ActConfig`: a copy of the event's activity row, so a config reply while shown leaves nothing dangling.
    std::optional<JCActivityData> actConfig_;
    std::vector<eng::Ref<UIShovelSoilItem>> _soilList;
    bool counting_ = false;
    int64_t loggedWish_ = 0;   ///< the out-of-range wish last logged, so a redraw does not log it again
    bool loggedPool_ = false;  ///< a dug entry beyond the reward pool was logged
    inline static size_t maxCells_ = kDefaultMaxCells;
};

}  // namespace wendle
