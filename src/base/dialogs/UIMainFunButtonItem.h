// One button of the building and unit action bar: a function's icon, label and cost or price line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class AllianceBuildingData;
class BuildingData;
class ResItem;

/// Shows one function of a building (or of the selected units) and hands presses to the bar's handler. The
/// object's own button, when it has one, gets this button's press as its only listener.
class UIMainFunButtonItem : public eng::Component {
public:
    using Callback = std::function<void(EBuildingFunType)>;  ///< the press handler
    /// The folder of the function icons ("icon_{value}.png").
    static constexpr const char* kIconAtlas = "Assets/ArtResources/Textures/Atlas/HallMain/";
    /// The folder of the alliance gift box badges ("icon_box{level + 1}").
    static constexpr const char* kBoxAtlas = "Assets/ArtResources/Textures/Atlas/Common/";

    // ---- layout fields, in declaration order ----
    eng::Ref<eng::Image> imgIcon;      ///< the function icon
    eng::Ref<eng::Image> imgUnionBox;  ///< the alliance gift box badge (`WXDJSQ_Union` only)
    eng::Ref<eng::Text> txtFun;        ///< the function label
    eng::Ref<ResItem> comResItem;      ///< the revival cost line (`YXDZ_Hero_ReLive` only); may be absent
    eng::Ref<eng::Text> _txtFindCost;  ///< the find-enemy price line (`JDWX_Find` only); may be absent

    /// Home base: stores `callback`; redraws when `ft` or `data` differ from the stored ones (storing both), and
    /// for the same pair only for the collect and alliance buttons, whose contents change over time.
    void SetShowData(EBuildingFunType ft, const std::shared_ptr<BuildingData>& data, Callback callback);
    /// Alliance city: stores `callback`; redraws only when `ft` or `data` differ from the stored ones.
    void SetShowData(EBuildingFunType ft, const std::shared_ptr<AllianceBuildingData>& data, Callback callback);
    /// `_GetFunKey`: the label key of `ft`; empty for a value without one.
    [[nodiscard]] static std::string_view GetFunKey(EBuildingFunType ft);
    /// The enumeration name of `ft` ("Common_Upgrade"); empty for a value without one.
    [[nodiscard]] static std::string_view FunName(EBuildingFunType ft);
    /// `_OnClick`: the stored handler with the shown function; nothing without one.
    void OnClick();

    [[nodiscard]] EBuildingFunType FunType() const { return _fType; }
    [[nodiscard]] const std::shared_ptr<BuildingData>& Data() const { return _data; }

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`: icon, badge, label, cost and price lines

    std::shared_ptr<BuildingData> _data;              ///< the building of a home-base button
    std::shared_ptr<AllianceBuildingData> _cityData;  ///< the building of an alliance-city button
    EBuildingFunType _fType = EBuildingFunType::Unknown;
    Callback _callback;  ///< the bar's press handler, or null
};

}  // namespace wendle
