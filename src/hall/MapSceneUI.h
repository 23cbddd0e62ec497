// The overlay of the base-style maps: the host of the widgets that float over buildings and units.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/ui/IMapUICtrl.h"
#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Transform;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;
class BaseMapBuildData;
enum class BuildingProduceBar_ProduceType : int32_t;

/// The overlay dialog of a base-style map. It decides nothing about when a widget shows: client
/// events name a map object and a kind, the overlay hands out a widget of that kind (the one
/// already attached, a pooled one, or a clone of the kind's template), parents it under one of
/// the three roots of the map scene and starts it; a widget that closes itself comes back through
/// `CEvent.CloseMapSceneChildUI` and waits inactive in the pool. It stays through the UI manager's
/// close-all operations and goes only on `CEvent.CloseMapSceneUI`.
class MapSceneUI : public SingleInstanceUI<MapSceneUI> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/MapScene/MapSceneUI";  ///< layout

    using CGameUI::Dispose;
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The bound widget table: the templates, one per kind.
    static const std::vector<BoundWidget<MapSceneUI>>& Bindings();
    /// Receives one line per hand-out and recycle (the program's `--verbose`); null: none.
    static void SetReporter(std::function<void(const std::string&)> reporter);

    /// A widget of kind T for `data`: the one attached to it (`alreadyHave` set, the in-use list
    /// untouched), else the earliest-returned pooled one, else a clone of T's template, appended to
    /// the in-use list, neither parented nor attached nor active yet. Null without a template.
    template <class T>
    T* OpenMapSceneChildUI(IMapUICtrl* data, bool& alreadyHave) {
        if (T* have = data ? data->GetUIData<T>() : nullptr) {
            alreadyHave = true;
            return have;
        }
        alreadyHave = false;
        T* ui = GetUIByType<T>();
        const bool pooled = ui != nullptr;
        if (!ui) {
            ui = dynamic_cast<T*>(CloneTemplate(typeid(T)));
        }
        if (ui) {
            _usingUI.emplace_back(ui);
            Report(pooled ? "pooled" : "new", *ui);
        }
        return ui;
    }
    /// Takes the earliest-returned pooled widget of kind T out of the pool, or null.
    template <class T>
    T* GetUIByType() {
        return dynamic_cast<T*>(TakePooled(typeid(T)));
    }
    /// Takes a widget back into the pool: out of the in-use list, `UnInitialize`, into its kind's
    /// pool (its parent kept). A widget this overlay did not hand out is logged and left alone.
    void RecycleUI(MapSceneChildUI* ui);

    /// Every widget handed out and not yet returned, in hand-out order (entries of destroyed
    /// widgets test as absent).
    [[nodiscard]] const std::vector<eng::Ref<MapSceneChildUI>>& UsingUI() const { return _usingUI; }
    /// A collection volley of the building is running.
    [[nodiscard]] bool IsFloatResourcePlaying(int64_t buildingId) const;
    /// Widgets waiting in the pool.
    [[nodiscard]] size_t PooledCount() const;
    /// The in-use widgets of kind T.
    template <class T>
    [[nodiscard]] size_t UsingCount() const {
        size_t n = 0;
        for (const auto& ui : _usingUI) {
            n += dynamic_cast<const T*>(ui.get()) ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] eng::Transform* RootParticle() const { return _rootParticle.get(); }  ///< smoke, twinkle
    [[nodiscard]] eng::Transform* RootTip() const { return _rootTip.get(); }            ///< tips
    [[nodiscard]] eng::Transform* RootBar() const { return _rootBar.get(); }            ///< bars and the rest

protected:
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override;
    void Dispose(bool disposing) override;

private:
    using Pool = std::deque<eng::Ref<MapSceneChildUI>>;

    MapSceneChildUI* CloneTemplate(std::type_index kind);
    MapSceneChildUI* TakePooled(std::type_index kind);
    void Report(const char* how, const MapSceneChildUI& ui) const;
    void FindRoots();
    void Subscribe();

    void OnCloseMapSceneChildUI(MapSceneChildUI* ui);
    void OnOpenCreateConfirmUI(BaseMapBuildData* data);
    void OnOpenBuildingTipUI(IMapUICtrl* data);
    void OnOpenTimeBar(IMapUICtrl* data);
    void OnOpenCuringBar(BaseMapBuildData* data);
    void OnOpenProduceBar(IMapUICtrl* data, BuildingProduceBar_ProduceType produceType);
    void OnOpenHpBar(IMapUICtrl* data);
    void OnPlayCollectResAnimation(BaseMapBuildData* data, int32_t collectNum);
    void OnFloatingResource(BaseMapBuildData* data);
    void OnOpenSmoke(BaseMapBuildData* data, int32_t smokeType);
    void OnOpenTwinkle(BaseMapBuildData* data);
    void OnOpenMapSceneMsg(IMapUICtrl* data, const std::string& msg);
    void OnOpenGuideTimeBar(IMapUICtrl* data, int32_t remainTime);

    eng::Ref<eng::Transform> _rootParticle;           ///< parent of the particle widgets
    eng::Ref<eng::Transform> _rootTip;                ///< parent of the tips
    eng::Ref<eng::Transform> _rootBar;                ///< parent of the bars and the rest
    std::vector<eng::Ref<MapSceneChildUI>> _usingUI;  ///< handed out, in hand-out order
    /// The pool (the design's `_recycleUI`), one list per kind in return order: the earliest
    /// returned of a kind is found without walking the other kinds' widgets.
    std::unordered_map<std::type_index, Pool> recycleUI_;
    std::unordered_map<std::type_index, eng::Ref<MapSceneChildUI>> templates_;  ///< one per kind
};

}  // namespace wendle
