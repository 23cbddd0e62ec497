// The floating damage and healing numbers of a battle: a process-wide queue of requests and the dialog that
// drains it once a frame into reused labels, at most two damage numbers per unit at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ui/hud/NumberTipCounts.h"
#include "battle/ui/hud/NumberTipData.h"
#include "engine/core/Life.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class RandomSource;
}

namespace wendle {

class UIDamageShow;
template <class Owner>
struct BoundWidget;

/// Opened by the first request, without context; reached through `Instance` while open.
class UIBattleDamage : public SingleInstanceUI<UIBattleDamage> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleDamage";  ///< layout
    /// `MaxTipCountPreUnit` (sic): the most damage numbers one unit has on screen at once.
    static constexpr int32_t MaxTipCountPreUnit = 2;

    UIBattleDamage();
    ~UIBattleDamage() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// Queues a number over unit `instanceId` at `pos` (red damage or green healing) and opens the dialog when it
    /// is neither open nor loading.
    static void ShowTip(int64_t instanceId, eng::Vector2 pos, int32_t value, bool isDamage);
    /// `tipQueue`: the requests not shown yet, oldest first; made once per process. Each frame drains it whole, so
    /// it is a list that keeps its storage: a fight's requests take no allocation once it has grown.
    [[nodiscard]] static std::vector<NumberTipData>& tipQueue();
    /// Installs the dialog's queue behind the battle's damage-number port.
    static void InstallPort();

    /// Drops the open instance and the queued requests and the labels' lists, then disposes the dialog.
    void Dispose() override;

    /// `__activeItems`: the labels rising now, in the order they started.
    [[nodiscard]] const std::vector<eng::Ref<UIDamageShow>>& ActiveItems() const { return activeItems_; }
    /// `__unactivatedItems`: the idle labels ready for reuse.
    [[nodiscard]] const std::vector<eng::Ref<UIDamageShow>>& UnactivatedItems() const { return unactivatedItems_; }
    /// `__runTipCountDict`: the count of damage numbers a unit has on screen; null when it has none counted.
    [[nodiscard]] const int32_t* RunTipCount(int64_t instanceId) const {
        return const_cast<NumberTipCounts&>(runTipCountDict_).Find(instanceId);
    }
    /// Whether no unit is counted.
    [[nodiscard]] bool RunTipCountsEmpty() const { return runTipCountDict_.empty(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    UIDamageShow* textItem = nullptr;  ///< the label template

    using CGameUI::Dispose;

    /// One frame's work: reset the counts when nothing rises, move the rising labels (parking the finished ones)
    /// and show every queued request; `dt` the frame's delta time. A finished label is put out of view at the end,
    /// unless a request took it again, so the frame's outcome is that of parking it at once.
    void Tick(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBattleDamage>>& Bindings();
    /// The last idle label, or a new one from the template; null without a template.
    UIDamageShow* TakeLabel();

    std::vector<eng::Ref<UIDamageShow>> activeItems_;       ///< `__activeItems`
    std::vector<eng::Ref<UIDamageShow>> unactivatedItems_;  ///< `__unactivatedItems`
    NumberTipCounts runTipCountDict_;                       ///< `__runTipCountDict`
    std::vector<eng::Ref<UIDamageShow>> finished_;          // the labels that finished in this frame's move
    // The scatter of the labels' starts: a generator of the dialog's own, so showing numbers never moves the
    // sequence the battle or anything else draws from.
    std::unique_ptr<eng::RandomSource> jitter_;
    // The dialog's world-to-local matrix, taken once a frame for the labels below it.
    eng::Matrix4x4 worldToLocal_;
};

}  // namespace wendle
