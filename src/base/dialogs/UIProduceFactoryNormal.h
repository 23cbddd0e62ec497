// The base-unit production panel of an infantry factory, tank factory or airport: its queue of up to five slots,
// the units it can produce, the population against the cap, the times left and finishing the whole queue for
// credits. The production dialog and the base-unit page of the tabbed production dialog both show it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs/FactoryPageBase.h"
#include "config/legacy/PointerFlags.gen.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class CGameUI;
class UIUnitItem;
class UIUnitQueueItem;
class UnitData;
enum class EButtonType : int32_t;

/// A tap on a unit adds one to the queue, a hold adds one per tick; a tap on a slot takes one off, a hold one per
/// tick. Costs leave and return to the local wallet at once; the whole queue goes to the server as a list. The
/// server's answers come back only as building updates and unit additions, folded into one refresh a frame later.
/// It listens and ticks only while its object is active.
class UIProduceFactoryNormal : public FactoryPageBase {
public:
    /// Finds a widget of the layout by name.
    using Finder = std::function<eng::SceneObject*(std::string_view)>;

    /// The panel's rows of a host's widget table: the panel itself at `at` and its widgets below it, or with an
    /// empty `at` the widgets alone (for a host that carries the panel on its own object).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& at);
    /// Finds the panel's widgets through `find` (once); without this the panel looks below its own object.
    void Bind(const Finder& find);
    /// Stores the host dialog and the building and runs the full refresh (queue, units, population).
    void RefreshContent(CGameUI* root, std::shared_ptr<BuildingData> build);
    /// The full refresh of the building shown (`_RefreshContent`).
    void RefreshContent();
    /// Subscribes the building updates and unit additions (again, when already subscribed).
    void Subscribe();
    /// Unsubscribes and stops the head timer and a pending delayed refresh.
    void Stop();

    /// `IsLongInvalidAdd`: an add failed, so the rest of a long press adds nothing.
    [[nodiscard]] bool IsLongInvalidAdd() const { return bIsInvalidAdd_; }
    void SetIsLongInvalidAdd(bool v) { bIsInvalidAdd_ = v; }
    [[nodiscard]] const std::vector<UIUnitItem*>& UnitItems() const { return unitItems_; }

    // ---- widgets, bound on creation ----
    eng::Text* txtRemainTime = nullptr;
    eng::Text* txtQuick = nullptr;
    eng::Text* txtQuickFee = nullptr;
    eng::Text* txtLastRemainTime = nullptr;
    eng::Text* txtPeopleCnt = nullptr;
    eng::SceneObject* btnQuick = nullptr;
    eng::Slider* sliderLast = nullptr;
    eng::SceneObject* goUnits = nullptr;
    eng::Image* imgBlackBg = nullptr;
    eng::Image* imgMiddle = nullptr;
    eng::Image* imgTop = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] HeadWidgets Head() const override;
    void RefreshAll() override { RefreshContent(); }
    /// The tutorial fight's step on a finished or long enough queue.
    void OnHeadRun(bool busy) override;

private:
    /// Binds the widgets below the panel's own object, unless bound already.
    void BindBelow();
    void RefreshUnits();                                                               ///< `_RefreshUnits`
    void RefreshPeopleCnt();                                                           ///< `_RefreshPeopleCnt`
    void OnClickUnitItem(const std::shared_ptr<UnitData>& data, EPointerFlags flags);  ///< `_OnClickUnitItem`
    void OnClickQueueItem(UIUnitQueueItem& item, EPointerFlags flags) override;        ///< `_OnClickQueueItem`
    void AddOnceUnit(const std::shared_ptr<UnitData>& unit, bool bUpdate);             ///< `_AddOnceUnit`
    void DecOnceUnit(UIUnitQueueItem& item, bool bUpdate);                             ///< `_DecOnceUnit`
    /// The end of `_AddOnceUnit` after a refusal: no more adds this press, and a held press sends the queue
    /// when it differs from the server's copy (`_AddEndCheck`).
    void AddFailed();
    void OnClickMoreRes(EButtonType bt);  ///< `_OnClickMoreRes`
    /// The population pool of the building (air for an airport), its owned, queued and cap counts.
    struct People {
        bool air = false;
        int64_t owned = 0, queued = 0, cap = 0;
    };
    [[nodiscard]] People CountPeople() const;

    std::vector<UIUnitItem*> unitItems_;  ///< `_unitItems`
    UIUnitItem* unitItme_ = nullptr;      ///< `_unitItme` (sic): the hidden template
    bool bIsInvalidAdd_ = false;          ///< `_bIsInvalidAdd`
    bool bTagLongPress_ = false;          ///< `_bTagLongPress`
    CGameUI* _uiRoot = nullptr;           ///< `_uiRoot`: the host dialog, closed before the store opens
    bool bound_ = false;
};

}  // namespace wendle
