// The layout fields of the overlay widgets.
#include "base/ui/MapSceneWidgetTypes.h"

#include "base/ui/BuildingCollectResUI.h"
#include "base/ui/BuildingCreateConfirm.h"
#include "base/ui/BuildingCuringBar.h"
#include "base/ui/BuildingHpBar.h"
#include "base/ui/BuildingProduceBar.h"
#include "base/ui/BuildingSmoke.h"
#include "base/ui/BuildingTimeBar.h"
#include "base/ui/BuildingTip.h"
#include "base/ui/BuildingTwinkle.h"
#include "base/ui/MapSceneMsg.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

using namespace eng::fields;

// A reference field `M` of widget `C` to a component `R` registered as `type`.
template <class C, class R, eng::Ref<R> C::*M>
eng::UiField Field(const char* name, const char* type) {
    // The member pointer is a template argument, so the lambdas capture nothing and each field
    // gets its own pair of accessors. The getter reads the reference through `get()`, so it yields
    // null once the target is destroyed. `type` is plain text that the compiler can't check
    // against `R`; the two have to be kept matching by hand.
    return ComponentRef<C, R>(
        name, type, [](const C& c) { return (c.*M).get(); }, [](C& c, R* r) { c.*M = r; });
}

template <class C, eng::Ref<eng::SceneObject> C::*M>
eng::UiField Object(const char* name) {
    // Same scheme as `Field`, but the reference is to the scene object itself, so no component
    // type is passed.
    return ObjectRef<C>(
        name, [](const C& c) { return (c.*M).get(); }, [](C& c, eng::SceneObject* o) { c.*M = o; });
}

// An object reference whose object carries a text (a label the widget moves and fills).
template <class C, eng::Ref<eng::SceneObject> C::*M>
eng::UiField Label(const char* name) {
    eng::UiField f = Object<C, M>(name);
    // Only the declared reference type changes. The accessors made by `Object` still read and
    // write the scene object, so the widget's member stays a `SceneObject` reference and the
    // widget looks up the text itself, as `MapSceneMsg::ShowMsg` does.
    f.refType = "Text";
    return f;
}

// An object reference whose object carries a flying icon.
template <class C, eng::Ref<eng::SceneObject> C::*M>
eng::UiField Icon(const char* name) {
    eng::UiField f = Object<C, M>(name);
    // This has to be the same string under which `Register` enters the icon's type.
    f.refType = "CollectResUIItem";
    return f;
}

// Each entry joins a type name, a widget class and the list of its layout fields. The field
// strings repeat the member names exactly, including whether they begin with an underscore, and
// nothing at compile time ties the two together, so renaming a member means checking its string as
// well.
void Register(eng::UiTypeTable& table) {
    table.Register<CollectResUIItem>(
        "CollectResUIItem",
        {Field<CollectResUIItem, eng::CanvasGroup, &CollectResUIItem::_canvasGroup>("_canvasGroup", "CanvasGroup")});
    // The three icons and the number are all scene object references in the class; `Icon` and
    // `Label` differ only in the type they declare for the target.
    table.Register<BuildingCollectResUI>("BuildingCollectResUI",
                                         {Icon<BuildingCollectResUI, &BuildingCollectResUI::_goOil>("_goOil"),
                                          Icon<BuildingCollectResUI, &BuildingCollectResUI::_goMetal>("_goMetal"),
                                          Icon<BuildingCollectResUI, &BuildingCollectResUI::_goUranium>("_goUranium"),
                                          Label<BuildingCollectResUI, &BuildingCollectResUI::_goNumber>("_goNumber")});
    table.Register<BuildingCreateConfirm>(
        "BuildingCreateConfirm",
        {Field<BuildingCreateConfirm, eng::Button, &BuildingCreateConfirm::btnConfirm>("btnConfirm", "Button"),
         Field<BuildingCreateConfirm, eng::Button, &BuildingCreateConfirm::btnCancel>("btnCancel", "Button")});
    table.Register<BuildingTip>("BuildingTip",
                                {Field<BuildingTip, eng::Image, &BuildingTip::_imgIcon>("_imgIcon", "Image")});
    table.Register<MapSceneMsg>("MapSceneMsg", {Label<MapSceneMsg, &MapSceneMsg::_goNumber>("_goNumber")});
    table.Register<BuildingTimeBar>(
        "BuildingTimeBar", {Field<BuildingTimeBar, eng::Image, &BuildingTimeBar::_imgFill>("_imgFill", "Image"),
                            Field<BuildingTimeBar, eng::Text, &BuildingTimeBar::_txtTime>("_txtTime", "Text")});
    // The progress here is a `Slider`, unlike the time and produce bars, whose fill is an `Image`;
    // the type string has to follow that difference.
    table.Register<BuildingCuringBar>(
        "BuildingCuringBar", {Field<BuildingCuringBar, eng::Slider, &BuildingCuringBar::_slider>("_slider", "Slider"),
                              Field<BuildingCuringBar, eng::Text, &BuildingCuringBar::_txtTime>("_txtTime", "Text")});
    table.Register<BuildingHpBar>("BuildingHpBar",
                                  {Field<BuildingHpBar, eng::Image, &BuildingHpBar::_imgBar>("_imgBar", "Image"),
                                   Field<BuildingHpBar, eng::Text, &BuildingHpBar::_txtTime>("_txtTime", "Text")});
    table.Register<BuildingProduceBar>(
        "BuildingProduceBar",
        {Field<BuildingProduceBar, eng::Image, &BuildingProduceBar::_imgFill>("_imgFill", "Image"),
         Field<BuildingProduceBar, eng::Text, &BuildingProduceBar::_txtTime>("_txtTime", "Text"),
         Field<BuildingProduceBar, eng::Image, &BuildingProduceBar::_icon>("_icon", "Image")});
    // Plain objects, with no component type declared for either.
    table.Register<BuildingSmoke>("BuildingSmoke", {Object<BuildingSmoke, &BuildingSmoke::_red>("_red"),
                                                    Object<BuildingSmoke, &BuildingSmoke::_normal>("_normal")});
    table.Register<BuildingTwinkle>("BuildingTwinkle", {Object<BuildingTwinkle, &BuildingTwinkle::twinkle>("twinkle")});
}

}  // namespace

// Passes the function itself instead of filling a table here. `Register` depends on nothing but
// the table it is given, so it can be run again to fill an emptied one. A new overlay widget with
// layout fields needs its entry there, not here.
void RegisterMapSceneWidgetTypes() { eng::UiTypeTable::Ship(&Register); }

}  // namespace wendle
