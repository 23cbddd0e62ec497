// The layout fields and methods of the built-in UI component types.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/input/EventTrigger.h"
#include "engine/math/FloatMath.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/OutlineEx.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"

namespace eng {

// Describes the built-in UI components to the layout code as named types with fields, events and
// methods, and keeps the list of event wirings made between components. RegisterBuiltinUiTypes
// fills the type table: each field pairs a getter with a setter on the live component, while
// methods take the component and one layout value. The small templates above it build the entries
// that several types share. UiBindings works apart from that table: Make stores a wiring from an
// owner's event to a method on a target, and BindingsOf reads the wirings back. Get hands out the
// current engine's UiBindings service.
UiBindings& UiBindings::Get() { return Engine::CurrentService<UiBindings>("UiBindings"); }

// Every call first sweeps the list, then appends, so the list shrinks only when a new wiring is
// made. The returned pointer belongs to the list: it must not be deleted, and it stays good until
// a later sweep drops the binding because its owner is gone.
UiBindings::Binding* UiBindings::Make(Component& owner, Component& target, const UiMethod& m, std::string event) {
    // Bindings of owners gone since an earlier frame go: their events went with the owners.
    const int64_t frame = engine_.GetClock().FrameCount();
    // The first sweep that finds an owner gone stamps its binding with the current frame. The
    // check on deadSince keeps that first stamp: restamping on each call would make it equal the
    // current frame every time, and the erase below would then match nothing.
    for (auto& b : list_) {
        if (!b->owner.IsAlive() && b->deadSince < 0) {
            b->deadSince = frame;
        }
    }
    // The strict comparison spares bindings stamped in this same frame, so pointers to them hold
    // until a later frame. If an owner dies in frame 10 and Make next runs in frame 12, the stamp
    // is 12; further calls in frame 12 keep the binding, and a call in frame 13 removes it.
    std::erase_if(list_,
                  [frame](const std::unique_ptr<Binding>& b) { return b->deadSince >= 0 && b->deadSince < frame; });
    // Each binding has its own heap allocation, so growing or erasing the vector moves only the
    // owning pointers and leaves the addresses returned earlier unchanged. The trailing -1 is
    // deadSince and means that the owner has not yet been found gone.
    list_.push_back(std::make_unique<Binding>(Binding{&owner, &target, m, std::move(event), -1}));
    return list_.back().get();
}

// Finds matches by a linear scan over all bindings, comparing the owner by address and the event
// by its exact name. The result keeps the order in which the bindings were made, and is empty when
// nothing matches.
std::vector<UiBindings::Binding> UiBindings::BindingsOf(const Component& owner, std::string_view event) const {
    std::vector<Binding> out;
    for (const auto& b : list_) {
        // A binding whose target is gone is skipped here but stays in the list, because the sweep
        // in Make looks only at owners.
        if (b->owner.get() == &owner && b->event == event && b->target.IsAlive()) {
            out.push_back(*b);
        }
    }
    // The caller gets copies, so a later Make that erases entries does not invalidate this result.
    return out;
}

namespace {

using namespace fields;

// A name's position is its TextAnchor number, since the getters and setters that use this list
// cast between int and enum directly. Rows run upper, middle, lower with three columns each:
// MiddleCenter is row 1, column 1, so 1 * 3 + 1 = 4. Reordering the names would silently change
// what existing layouts mean. Both the layout groups' childAlignment and the text alignment use
// the list.
const std::vector<std::string> kAnchors = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

// Works for any type with interactable() and SetInteractable(), which the Button, Toggle, Slider,
// InputField and Dropdown entries below rely on. The lambdas are typed on the concrete component,
// so a type lacking either method fails to compile.
template <class T>
UiField Interactable() {
    return Flag<T>(
        "interactable", [](const T& t) { return t.interactable(); }, [](T& t, bool v) { t.SetInteractable(v); });
}

// Shared by Image, RawImage and Text, so that the field has the same name and behaviour on each of
// them.
template <class T>
UiField RaycastTarget() {
    return Flag<T>(
        "raycastTarget", [](const T& t) { return t.RaycastTarget(); }, [](T& t, bool v) { t.SetRaycastTarget(v); });
}

// The setter goes through SetColor rather than writing a member, so the graphic itself gets to
// react to the change.
template <class T>
UiField GraphicColour() {
    return Colour<T>(
        "color", [](const T& t) { return t.color(); }, [](T& t, const Color& c) { t.SetColor(c); });
}

// The field holds a shader name, not a material: only that name passes through a layout, so other
// settings made on a material are not carried by this field.
template <class T>
UiField GraphicMaterial() {
    // A material by its shader's name; an unknown shader leaves the default material.
    return String<T>(
        "material",
        [](const T& t) {
            // Reads as an empty string both for a graphic that uses the default material and for
            // one whose own material has no shader. HasOwnMaterial is tested first, so that the
            // shared default's shader name is not reported as the graphic's own choice.
            return t.HasOwnMaterial() && t.material()->shader ? t.material()->shader->name : std::string();
        },
        [](T& t, const std::string& shader) {
            auto s = Shader::Find(shader);
            // An empty name is a valid way to ask for no particular shader, so it passes without a
            // warning; only a non-empty name that the look-up cannot find is logged.
            if (!s && !shader.empty()) {
                Logger::Write(LogType::Warning, "layout: shader '" + shader + "' not found; default material kept");
            }
            // A new material is created on each set, so two graphics given the same shader name do
            // not come to share one material through this field.
            t.SetMaterial(Material::Create(s));
        });
}

// The reference is typed as Graphic, so an image, a raw image or a text can serve as the target.
// The string "Graphic" has to match the name registered at the start of RegisterBuiltinUiTypes.
template <class T>
UiField TargetGraphic() {
    return ComponentRef<T, Graphic>(
        "targetGraphic", "Graphic", [](const T& t) { return t.TargetGraphic(); },
        [](T& t, Graphic* g) { t.SetTargetGraphic(g); });
}

/// The camera a world-space canvas is seen and pressed through; overlays have none, so layouts may leave it out.
UiField CanvasCameraField() {
    // The camera is handled as a plain Component on both sides, so this code depends on no camera
    // class; the name "Camera" alone says which type the reference is meant for.
    UiField f = ComponentRef<Canvas, Component>(
        "worldCamera", "Camera", [](const Canvas& c) { return c.WorldCamera(); },
        [](Canvas& c, Component* camera) { c.SetWorldCamera(camera); });
    // Set after construction because ComponentRef is not given the flag as an argument. Among the
    // fields built here, this is the only one marked optional.
    f.optional = true;
    return f;
}

// Adapts a method without arguments to the common method signature by dropping the layout value.
// It takes a plain function pointer, so only lambdas without captures can be passed. The functions
// given to it use static_cast, so the caller must invoke the method on a component of the type it
// was registered for.
UiMethod Method0(std::string name, void (*fn)(Component&)) {
    return {std::move(name), [fn](Component& c, const LayoutValue&) { fn(c); }};
}

// Appends the two fields common to all layout groups to the caller's vector, so they come ahead of
// the fields the caller adds afterwards. T is the class whose accessors are used: the shared
// horizontal/vertical base in one case, the grid in the other.
template <class T>
void RegisterLayoutGroupFields(std::vector<UiField>& f) {
    // Padding is four numbers in the order left, right, top, bottom, and both directions must keep
    // that order. For example [4, 8, 2, 6] gives left 4, right 8, top 2 and bottom 6. The offsets
    // are converted to float for the layout and go back through TruncToInt.
    f.push_back(Vector<T, 4>(
        "padding",
        [](const T& t) {
            const RectOffset& p = t.GetPadding();
            return std::array<float, 4>{static_cast<float>(p.left), static_cast<float>(p.right),
                                        static_cast<float>(p.top), static_cast<float>(p.bottom)};
        },
        [](T& t, const std::array<float, 4>& a) {
            t.SetPadding({TruncToInt(a[0]), TruncToInt(a[1]), TruncToInt(a[2]), TruncToInt(a[3])});
        }));
    f.push_back(Enum<T>(
        "childAlignment", kAnchors, [](const T& t) { return static_cast<int>(t.ChildAlignment()); },
        [](T& t, int v) { t.SetChildAlignment(static_cast<TextAnchor>(v)); }));
}

}  // namespace

// Fills the table passed in and keeps no state of its own. The names given here are what layouts
// use to refer to types, fields and methods, so renaming one breaks the layouts that mention it.
// Types named in a bases list are registered before the types that list them.
void RegisterBuiltinUiTypes(UiTypeTable& table) {
    // Types layouts reference but never add on their own.
    UiType graphic;
    graphic.name = "Graphic";
    graphic.type = typeid(Graphic);
    // The look-up asks for the base class, so it yields whichever graphic the object carries, such
    // as an Image or a Text, or null if there is none. A hand-built entry like this one supplies
    // its own find function, unlike the types added through the templated Register.
    graphic.find = [](const SceneObject& o) -> Component* { return o.GetComponent<Graphic>(); };
    table.Register(std::move(graphic));
    // Lets a reference name "Selectable" and reach a button, toggle, slider, input field or
    // dropdown alike; each of those lists it as a base further down.
    UiType selectable;
    selectable.name = "Selectable";
    selectable.type = typeid(Selectable);
    selectable.find = [](const SceneObject& o) -> Component* { return o.GetComponent<Selectable>(); };
    table.Register(std::move(selectable));

    UiType transform;  // every object has one: referenced by layouts, never added
    transform.name = "Transform";
    transform.type = typeid(Transform);
    // Takes the address of the object's own transform, so unlike the two look-ups above it does
    // not return null.
    transform.find = [](const SceneObject& o) -> Component* { return &o.transform(); };
    table.Register(std::move(transform));
    // Registered without fields. Other entries refer to it by this name: the slider's fillRect and
    // handleRect, and the scroll view's content and viewport.
    table.Register<RectTransform>("RectTransform");
    // Layout numbers arrive as double, so the integer sortingOrder goes through TruncToInt on the
    // way in. For renderMode the position in the name list is the enum value: ScreenSpaceOverlay
    // is 0 and WorldSpace is 1. The canvas fields are all written through setters, not straight
    // into members.
    table.Register<Canvas>("Canvas",
                           {
                               Number<Canvas>(
                                   "sortingOrder", [](const Canvas& c) { return c.SortingOrder(); },
                                   [](Canvas& c, double v) { c.SetSortingOrder(TruncToInt(v)); }),
                               String<Canvas>(
                                   "sortingLayerName", [](const Canvas& c) { return c.sortingLayerName(); },
                                   [](Canvas& c, const std::string& v) { c.SetSortingLayerName(v); }),
                               Flag<Canvas>(
                                   "overrideSorting", [](const Canvas& c) { return c.OverrideSorting(); },
                                   [](Canvas& c, bool v) { c.SetOverrideSorting(v); }),
                               Enum<Canvas>(
                                   "renderMode", {"ScreenSpaceOverlay", "WorldSpace"},
                                   [](const Canvas& c) { return static_cast<int>(c.RenderMode()); },
                                   [](Canvas& c, int v) { c.SetRenderMode(static_cast<CanvasRenderMode>(v)); }),
                               CanvasCameraField(),
                           });
    // These setters write public members directly, with no range check and no notification. A
    // matchWidthOrHeight of 1.5, for example, is stored as 1.5.
    table.Register<CanvasScaler>(
        "CanvasScaler",
        {
            Enum<CanvasScaler>(
                "uiScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"},
                [](const CanvasScaler& c) { return static_cast<int>(c.uiScaleMode); },
                [](CanvasScaler& c, int v) { c.uiScaleMode = static_cast<CanvasScaler::ScaleMode>(v); }),
            Vector<CanvasScaler, 2>(
                "referenceResolution",
                [](const CanvasScaler& c) {
                    return std::array<float, 2>{c.referenceResolution.x, c.referenceResolution.y};
                },
                [](CanvasScaler& c, const std::array<float, 2>& a) {
                    c.referenceResolution = {a[0], a[1]};
                }),
            Number<CanvasScaler>(
                "matchWidthOrHeight", [](const CanvasScaler& c) { return c.matchWidthOrHeight; },
                [](CanvasScaler& c, double v) { c.matchWidthOrHeight = static_cast<float>(v); }),
        });
    // Has no fields, so a layout can add or reference it but not configure it.
    table.Register<GraphicRaycaster>("GraphicRaycaster");
    // Only alpha goes through a setter; the three flags are plain members whose new value is
    // simply there for the next reader.
    table.Register<CanvasGroup>("CanvasGroup",
                                {
                                    Number<CanvasGroup>(
                                        "alpha", [](const CanvasGroup& g) { return g.alpha(); },
                                        [](CanvasGroup& g, double v) { g.SetAlpha(static_cast<float>(v)); }),
                                    Flag<CanvasGroup>(
                                        "interactable", [](const CanvasGroup& g) { return g.interactable; },
                                        [](CanvasGroup& g, bool v) { g.interactable = v; }),
                                    Flag<CanvasGroup>(
                                        "blocksRaycasts", [](const CanvasGroup& g) { return g.blocksRaycasts; },
                                        [](CanvasGroup& g, bool v) { g.blocksRaycasts = v; }),
                                    Flag<CanvasGroup>(
                                        "ignoreParentGroups", [](const CanvasGroup& g) { return g.ignoreParentGroups; },
                                        [](CanvasGroup& g, bool v) { g.ignoreParentGroups = v; }),
                                });
    // Register returns a reference to the new entry, which is kept just long enough to set the
    // bases after the field list. The name lists for type and fillMethod must follow the order of
    // their enums: Filled is 3 and Radial90 is 2, because the index is cast straight to the enum.
    UiType& image = table.Register<Image>(
        "Image",
        {
            SpriteName<Image>(
                "sprite", [](const Image& i) { return i.sprite(); },
                [](Image& i, SpritePtr s) { i.SetSprite(std::move(s)); }),
            GraphicColour<Image>(),
            GraphicMaterial<Image>(),
            RaycastTarget<Image>(),
            Enum<Image>(
                "type", {"Simple", "Sliced", "Tiled", "Filled"},
                [](const Image& i) { return static_cast<int>(i.type()); },
                [](Image& i, int v) { i.SetType(static_cast<Image::Type>(v)); }),
            Enum<Image>(
                "fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
                [](const Image& i) { return static_cast<int>(i.GetFillMethod()); },
                [](Image& i, int v) { i.SetFillMethod(static_cast<Image::FillMethod>(v)); }),
            Number<Image>(
                "fillAmount", [](const Image& i) { return i.fillAmount(); },
                [](Image& i, double v) { i.SetFillAmount(static_cast<float>(v)); }),
            Number<Image>(
                "fillOrigin", [](const Image& i) { return i.FillOrigin(); },
                [](Image& i, double v) { i.SetFillOrigin(TruncToInt(v)); }),
            Flag<Image>(
                "fillClockwise", [](const Image& i) { return i.FillClockwise(); },
                [](Image& i, bool v) { i.SetFillClockwise(v); }),
            Flag<Image>(
                "preserveAspect", [](const Image& i) { return i.preserveAspect; },
                [](Image& i, bool v) { i.preserveAspect = v; }),
            Number<Image>(
                "alphaHitTestMinimumThreshold", [](const Image& i) { return i.AlphaHitTestMinimumThreshold(); },
                [](Image& i, double v) { i.SetAlphaHitTestMinimumThreshold(static_cast<float>(v)); }),
        });
    // Links Image to the Graphic entry registered at the top. The assignment comes before any
    // further Register call, so it does not depend on the reference outliving later insertions
    // into the table.
    image.bases = {"Graphic"};
    // The three shared graphic fields are all that a layout can set on a raw image; its entry has
    // no field for the picture shown.
    table
        .Register<RawImage>("RawImage",
                            {GraphicColour<RawImage>(), GraphicMaterial<RawImage>(), RaycastTarget<RawImage>()})
        .bases = {"Graphic"};
    // The two overflow fields use different enums although both have "Overflow" at index 1: index
    // 0 means Wrap horizontally but Truncate vertically, so their lists cannot be swapped or
    // merged. The alignment field takes its names from the same list as childAlignment.
    table
        .Register<Text>("Text",
                        {
                            String<Text>(
                                "text", [](const Text& t) { return t.text(); },
                                [](Text& t, const std::string& v) { t.SetText(v); }),
                            Number<Text>(
                                "fontSize", [](const Text& t) { return t.FontSize(); },
                                [](Text& t, double v) { t.SetFontSize(TruncToInt(v)); }),
                            GraphicColour<Text>(),
                            GraphicMaterial<Text>(),
                            RaycastTarget<Text>(),
                            Enum<Text>(
                                "alignment", kAnchors, [](const Text& t) { return static_cast<int>(t.Alignment()); },
                                [](Text& t, int v) { t.SetAlignment(static_cast<TextAnchor>(v)); }),
                            Number<Text>(
                                "lineSpacing", [](const Text& t) { return t.LineSpacing(); },
                                [](Text& t, double v) { t.SetLineSpacing(static_cast<float>(v)); }),
                            Flag<Text>(
                                "supportRichText", [](const Text& t) { return t.SupportRichText(); },
                                [](Text& t, bool v) { t.SetSupportRichText(v); }),
                            Enum<Text>(
                                "horizontalOverflow", {"Wrap", "Overflow"},
                                [](const Text& t) { return static_cast<int>(t.HorizontalOverflow()); },
                                [](Text& t, int v) { t.SetHorizontalOverflow(static_cast<HorizontalWrapMode>(v)); }),
                            Enum<Text>(
                                "verticalOverflow", {"Truncate", "Overflow"},
                                [](const Text& t) { return static_cast<int>(t.VerticalOverflow()); },
                                [](Text& t, int v) { t.SetVerticalOverflow(static_cast<VerticalWrapMode>(v)); }),
                        })
        .bases = {"Graphic"};
    // The three effects share one field list, written against Shadow, so Outline and OutlineEx
    // have to stay derived from Shadow for these accessors to apply. Counting up from 0 registers
    // Shadow first, then Outline, which names it as its base, then OutlineEx, which names Outline.
    for (int kind : {0, 1, 2}) {  // shadow, outline, eight-way outline
        // Built anew on each pass, because the registration below moves the vector away.
        std::vector<UiField> f = {
            Colour<Shadow>(
                "effectColor", [](const Shadow& s) { return s.EffectColor(); },
                [](Shadow& s, const Color& c) { s.SetEffectColor(c); }),
            Vector<Shadow, 2>(
                "effectDistance",
                [](const Shadow& s) {
                    return std::array<float, 2>{s.EffectDistance().x, s.EffectDistance().y};
                },
                [](Shadow& s, const std::array<float, 2>& a) {
                    s.SetEffectDistance({a[0], a[1]});
                }),
            Flag<Shadow>(
                "useGraphicAlpha", [](const Shadow& s) { return s.useGraphicAlpha; },
                [](Shadow& s, bool v) { s.useGraphicAlpha = v; }),
        };
        // Only the direct base is listed: OutlineEx names Outline, and Outline in turn names
        // Shadow. The Shadow entry has no base.
        if (kind == 2) {
            table.Register<OutlineEx>("OutlineEx", std::move(f)).bases = {"Outline"};
        } else if (kind == 1) {
            table.Register<Outline>("Outline", std::move(f)).bases = {"Shadow"};
        } else {
            table.Register<Shadow>("Shadow", std::move(f));
        }
    }
    // Both colours go through setters, and the entry lists no base, so a gradient does not count
    // as a Graphic or a Shadow by its registration.
    table.Register<Gradient>("Gradient", {Colour<Gradient>(
                                              "topColor", [](const Gradient& g) { return g.TopColor(); },
                                              [](Gradient& g, const Color& c) { g.SetTopColor(c); }),
                                          Colour<Gradient>(
                                              "bottomColor", [](const Gradient& g) { return g.BottomColor(); },
                                              [](Gradient& g, const Color& c) { g.SetBottomColor(c); })});
    // The flag is written straight to the member, with no call that would tell the mask or its
    // graphic about the change.
    table.Register<Mask>("Mask", {Flag<Mask>(
                                     "showMaskGraphic", [](const Mask& m) { return m.showMaskGraphic; },
                                     [](Mask& m, bool v) { m.showMaskGraphic = v; })});
    table.Register<RectMask2D>("RectMask2D");
    // The onClick accessor has to return a reference, as its explicit return type ensures:
    // listeners must be added to the button's own event, not to a copy. Press is exposed as a
    // method so that another component's event can be wired to it.
    table
        .Register<Button>("Button",
                          {Interactable<Button>(), TargetGraphic<Button>(),
                           Event<Button>("onClick", [](Button& b) -> UiEvent<>& { return b.onClick; })},
                          {Method0("Press", [](Component& c) { static_cast<Button&>(c).Press(); })})
        .bases = {"Selectable"};
    // Has to exist under this name because the group field of Toggle, next, refers to it.
    table.Register<ToggleGroup>("ToggleGroup",
                                {Flag<ToggleGroup>(
                                    "allowSwitchOff", [](const ToggleGroup& g) { return g.allowSwitchOff; },
                                    [](ToggleGroup& g, bool v) { g.allowSwitchOff = v; })});
    // The isOn field uses the setter without notification, so applying a layout does not raise
    // onValueChanged in listeners. The SetIsOn method, meant for wired events, uses the ordinary
    // setter instead. The same split between a quiet field and a plain method recurs for Slider,
    // InputField and Dropdown.
    table
        .Register<Toggle>(
            "Toggle",
            {
                Interactable<Toggle>(),
                TargetGraphic<Toggle>(),
                Flag<Toggle>(
                    "isOn", [](const Toggle& t) { return t.isOn(); },
                    [](Toggle& t, bool v) { t.SetIsOnWithoutNotify(v); }),
                ComponentRef<Toggle, Graphic>(
                    "graphic", "Graphic", [](const Toggle& t) { return t.graphic(); },
                    [](Toggle& t, Graphic* g) { t.SetGraphic(g); }),
                ComponentRef<Toggle, ToggleGroup>(
                    "group", "ToggleGroup", [](const Toggle& t) { return t.group(); },
                    [](Toggle& t, ToggleGroup* g) { t.SetGroup(g); }),
                Event<Toggle, bool>("onValueChanged", [](Toggle& t) -> UiEvent<bool>& { return t.onValueChanged; }),
            },
            {{"SetIsOn",
              [](Component& c, const LayoutValue& v) {
                  // A boolean argument is used as it is; otherwise the number decides, with 0 as
                  // off and anything else as on, so 2 or -1 both switch the toggle on.
                  static_cast<Toggle&>(c).SetIsOn(v.type == LayoutValue::Type::Bool ? v.flag : v.number != 0);
              }}})
        .bases = {"Selectable"};
    // Values are held as double in the layout and narrowed to float here. The names for direction
    // follow the enum's order, so BottomToTop is 2. Both rect references expect a RectTransform,
    // unlike targetGraphic, which takes a Graphic.
    table
        .Register<Slider>(
            "Slider",
            {
                Interactable<Slider>(),
                TargetGraphic<Slider>(),
                Number<Slider>(
                    "minValue", [](const Slider& s) { return s.minValue(); },
                    [](Slider& s, double v) { s.SetMinValue(static_cast<float>(v)); }),
                Number<Slider>(
                    "maxValue", [](const Slider& s) { return s.maxValue(); },
                    [](Slider& s, double v) { s.SetMaxValue(static_cast<float>(v)); }),
                Flag<Slider>(
                    "wholeNumbers", [](const Slider& s) { return s.WholeNumbers(); },
                    [](Slider& s, bool v) { s.SetWholeNumbers(v); }),
                Number<Slider>(
                    "value", [](const Slider& s) { return s.value(); },
                    [](Slider& s, double v) { s.SetValueWithoutNotify(static_cast<float>(v)); }),
                Enum<Slider>(
                    "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                    [](const Slider& s) { return static_cast<int>(s.direction()); },
                    [](Slider& s, int v) { s.SetDirection(static_cast<Slider::Direction>(v)); }),
                ComponentRef<Slider, RectTransform>(
                    "fillRect", "RectTransform", [](const Slider& s) { return s.FillRect(); },
                    [](Slider& s, RectTransform* r) { s.SetFillRect(r); }),
                ComponentRef<Slider, RectTransform>(
                    "handleRect", "RectTransform", [](const Slider& s) { return s.HandleRect(); },
                    [](Slider& s, RectTransform* r) { s.SetHandleRect(r); }),
                Event<Slider, float>("onValueChanged", [](Slider& s) -> UiEvent<float>& { return s.onValueChanged; }),
            },
            {{"SetValue",
              [](Component& c, const LayoutValue& v) {
                  // An argument that is not a number is ignored and the slider keeps its value; no
                  // error is reported.
                  if (v.IsNumber())
                      static_cast<Slider&>(c).SetValue(static_cast<float>(v.number));
              }}})
        .bases = {"Selectable"};
    // Both events carry the text as a const string reference, and the Event template argument must
    // match that type exactly for the accessor to bind. The lineType field writes a member
    // directly, while contentType goes through its setter. Names in both lists are positional:
    // Password, for instance, is content type 7.
    table
        .Register<InputField>(
            "InputField",
            {
                Interactable<InputField>(),
                TargetGraphic<InputField>(),
                String<InputField>(
                    "text", [](const InputField& f) { return f.text(); },
                    [](InputField& f, const std::string& v) { f.SetTextWithoutNotify(v); }),
                Number<InputField>(
                    "characterLimit", [](const InputField& f) { return f.CharacterLimit(); },
                    [](InputField& f, double v) { f.SetCharacterLimit(TruncToInt(v)); }),
                Enum<InputField>(
                    "contentType",
                    {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
                     "EmailAddress", "Password", "Pin", "Custom"},
                    [](const InputField& f) { return static_cast<int>(f.contentType()); },
                    [](InputField& f, int v) { f.SetContentType(static_cast<InputField::ContentType>(v)); }),
                Enum<InputField>(
                    "lineType", {"SingleLine", "MultiLineSubmit", "MultiLineNewline"},
                    [](const InputField& f) { return static_cast<int>(f.lineType); },
                    [](InputField& f, int v) { f.lineType = static_cast<InputField::LineType>(v); }),
                ComponentRef<InputField, Text>(
                    "textComponent", "Text", [](const InputField& f) { return f.TextComponent(); },
                    [](InputField& f, Text* t) { f.SetTextComponent(t); }),
                ComponentRef<InputField, Graphic>(
                    "placeholder", "Graphic", [](const InputField& f) { return f.Placeholder(); },
                    [](InputField& f, Graphic* g) { f.SetPlaceholder(g); }),
                Event<InputField, const std::string&>(
                    "onValueChanged", [](InputField& f) -> UiEvent<const std::string&>& { return f.onValueChanged; }),
                Event<InputField, const std::string&>(
                    "onEndEdit", [](InputField& f) -> UiEvent<const std::string&>& { return f.onEndEdit; }),
            },
            {Method0("ActivateInputField", [](Component& c) { static_cast<InputField&>(c).ActivateInputField(); }),
             Method0("DeactivateInputField", [](Component& c) { static_cast<InputField&>(c).DeactivateInputField(); }),
             {"SetText",
              [](Component& c, const LayoutValue& v) {
                  // Only a string is accepted. A number is not converted to text but ignored,
                  // leaving the current text in place.
                  if (v.IsString())
                      static_cast<InputField&>(c).SetText(v.text);
              }}})
        .bases = {"Selectable"};
    // Built by hand because its value is a list of strings or records rather than a single value.
    // The setter and the getter therefore do their own type checks on the component and on the
    // value.
    UiField options;
    options.name = "options";
    options.kind = UiFieldKind::List;
    // Replaces the whole option list and returns true, or returns false for a component that is
    // not a Dropdown or a value that is not a list. The reference argument is unused, since
    // options name sprites, not components.
    options.set = [](Component& c, const LayoutValue& v, const std::vector<UiRef>&) {
        auto* d = dynamic_cast<Dropdown*>(&c);
        if (!d || !v.IsList()) {
            return false;
        }
        // Cleared only after both checks have passed, so a rejected value leaves the old options
        // untouched.
        d->options.clear();
        for (const LayoutValue& item : v.items) {
            Dropdown::OptionData o;
            // A plain string gives an option with text only. A record needs a string under "text",
            // and its "image" is looked at only then: {"text": "Red", "image": "dot"} gives both,
            // while {"image": "dot"} alone gives an empty option.
            if (item.IsString()) {
                o.text = item.text;
            } else if (const LayoutValue* t = item.Find("text"); t && t->IsString()) {
                o.text = t->text;
                // Without an engine there are no assets to ask, and the option keeps its text
                // without a picture. A sprite name that is not found likewise leaves the image
                // null and does not reject the list.
                if (const LayoutValue* img = item.Find("image"); img && img->IsString() && UiAssets::Current()) {
                    o.image = UiAssets::Current()->FindSprite(img->text);
                }
            }
            // Pushed even when the item gave no text, so positions in the dropdown match positions
            // in the layout list, and a value index still points at the intended item.
            d->options.push_back(std::move(o));
        }
        // Must come after the loop, as the caption has to be worked out from the new options, not
        // from the list that was just cleared.
        d->RefreshShownValue();
        return true;
    };
    // Writes the record form for every option, including those that were set from a plain string:
    // "Red" reads back as a record with text "Red" and a default value for the image. The setter
    // accepts either form. A component of another type yields an empty list.
    options.get = [](const Component& c) {
        std::vector<LayoutValue> items;
        if (auto* d = dynamic_cast<const Dropdown*>(&c)) {
            for (const auto& o : d->options) {
                items.push_back(
                    LayoutValue::Record({{"text", LayoutValue::String(o.text)},
                                         {"image", o.image ? LayoutValue::String(o.image->name) : LayoutValue{}}}));
            }
        }
        return LayoutValue::List(std::move(items));
    };
    // The value is an index into options and is set quietly through the field, whereas the
    // SetValue method uses the ordinary setter. Show and Hide let other components' events open
    // and close the list.
    table
        .Register<Dropdown>(
            "Dropdown",
            {
                Interactable<Dropdown>(),
                TargetGraphic<Dropdown>(),
                options,
                Number<Dropdown>(
                    "value", [](const Dropdown& d) { return d.value(); },
                    [](Dropdown& d, double v) { d.SetValueWithoutNotify(TruncToInt(v)); }),
                ComponentRef<Dropdown, Text>(
                    "captionText", "Text", [](const Dropdown& d) { return d.CaptionText(); },
                    [](Dropdown& d, Text* t) { d.SetCaptionText(t); }),
                ComponentRef<Dropdown, Image>(
                    "captionImage", "Image", [](const Dropdown& d) { return d.CaptionImage(); },
                    [](Dropdown& d, Image* i) { d.SetCaptionImage(i); }),
                Event<Dropdown, int>("onValueChanged", [](Dropdown& d) -> UiEvent<int>& { return d.onValueChanged; }),
            },
            {Method0("Show", [](Component& c) { static_cast<Dropdown&>(c).Show(); }),
             Method0("Hide", [](Component& c) { static_cast<Dropdown&>(c).Hide(); }),
             {"SetValue",
              [](Component& c, const LayoutValue& v) {
                  // Non-numeric arguments are ignored; a number is turned into an index by
                  // TruncToInt before the dropdown sees it.
                  if (v.IsNumber())
                      static_cast<Dropdown&>(c).SetValue(TruncToInt(v.number));
              }}})
        .bases = {"Selectable"};
    // Content and viewport go through setters, while the scrolling options are public members
    // written as they come, without range checks. The event passes a Vector2 by value.
    table.Register<ScrollRect>(
        "ScrollRect",
        {
            ComponentRef<ScrollRect, RectTransform>(
                "content", "RectTransform", [](const ScrollRect& s) { return s.content(); },
                [](ScrollRect& s, RectTransform* r) { s.SetContent(r); }),
            ComponentRef<ScrollRect, RectTransform>(
                "viewport", "RectTransform", [](const ScrollRect& s) { return s.Viewport(); },
                [](ScrollRect& s, RectTransform* r) { s.SetViewport(r); }),
            Flag<ScrollRect>(
                "horizontal", [](const ScrollRect& s) { return s.horizontal; },
                [](ScrollRect& s, bool v) { s.horizontal = v; }),
            Flag<ScrollRect>(
                "vertical", [](const ScrollRect& s) { return s.vertical; },
                [](ScrollRect& s, bool v) { s.vertical = v; }),
            Enum<ScrollRect>(
                "movementType", {"Unrestricted", "Elastic", "Clamped"},
                [](const ScrollRect& s) { return static_cast<int>(s.movementType); },
                [](ScrollRect& s, int v) { s.movementType = static_cast<ScrollRect::MovementType>(v); }),
            Number<ScrollRect>(
                "elasticity", [](const ScrollRect& s) { return s.elasticity; },
                [](ScrollRect& s, double v) { s.elasticity = static_cast<float>(v); }),
            Flag<ScrollRect>(
                "inertia", [](const ScrollRect& s) { return s.inertia; }, [](ScrollRect& s, bool v) { s.inertia = v; }),
            Number<ScrollRect>(
                "decelerationRate", [](const ScrollRect& s) { return s.decelerationRate; },
                [](ScrollRect& s, double v) { s.decelerationRate = static_cast<float>(v); }),
            Number<ScrollRect>(
                "scrollSensitivity", [](const ScrollRect& s) { return s.scrollSensitivity; },
                [](ScrollRect& s, double v) { s.scrollSensitivity = static_cast<float>(v); }),
            Event<ScrollRect, Vector2>("onValueChanged",
                                       [](ScrollRect& s) -> UiEvent<Vector2>& { return s.onValueChanged; }),
        },
        {Method0("StopMovement", [](Component& c) { static_cast<ScrollRect&>(c).StopMovement(); })});
    // Registers the horizontal group on the first pass and the vertical one on the second. Their
    // fields are identical and typed on the common base class, so a field added here appears on
    // both.
    for (bool vertical : {false, true}) {
        std::vector<UiField> f;
        RegisterLayoutGroupFields<HorizontalOrVerticalLayoutGroup>(f);
        using G = HorizontalOrVerticalLayoutGroup;
        f.push_back(Number<G>(
            "spacing", [](const G& g) { return g.spacing(); },
            [](G& g, double v) { g.SetSpacing(static_cast<float>(v)); }));
        // The flags from here to reverseArrangement are plain members, so the group cannot notice
        // the write itself. Each setter therefore calls SetDirty after storing the value; without
        // it the children could stay arranged by the old setting. Spacing needs no such call here
        // because it goes through SetSpacing.
        f.push_back(Flag<G>(
            "childControlWidth", [](const G& g) { return g.childControlWidth; },
            [](G& g, bool v) {
                g.childControlWidth = v;
                g.SetDirty();
            }));
        f.push_back(Flag<G>(
            "childControlHeight", [](const G& g) { return g.childControlHeight; },
            [](G& g, bool v) {
                g.childControlHeight = v;
                g.SetDirty();
            }));
        f.push_back(Flag<G>(
            "childForceExpandWidth", [](const G& g) { return g.childForceExpandWidth; },
            [](G& g, bool v) {
                g.childForceExpandWidth = v;
                g.SetDirty();
            }));
        f.push_back(Flag<G>(
            "childForceExpandHeight", [](const G& g) { return g.childForceExpandHeight; },
            [](G& g, bool v) {
                g.childForceExpandHeight = v;
                g.SetDirty();
            }));
        f.push_back(Flag<G>(
            "reverseArrangement", [](const G& g) { return g.reverseArrangement; },
            [](G& g, bool v) {
                g.reverseArrangement = v;
                g.SetDirty();
            }));
        if (vertical) {
            table.Register<VerticalLayoutGroup>("VerticalLayoutGroup", std::move(f));
        } else {
            table.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", std::move(f));
        }
    }
    {
        // The enclosing block limits f and the alias G, which here means the grid and not the base
        // class used in the loop above.
        std::vector<UiField> f;
        RegisterLayoutGroupFields<GridLayoutGroup>(f);
        using G = GridLayoutGroup;
        // Cell size and spacing are pairs in the order x, y. Unlike the single spacing number of
        // the horizontal and vertical groups, the grid's spacing takes two values, such as [10, 4]
        // for 10 across and 4 down.
        f.push_back(Vector<G, 2>(
            "cellSize",
            [](const G& g) {
                return std::array<float, 2>{g.CellSize().x, g.CellSize().y};
            },
            [](G& g, const std::array<float, 2>& a) {
                g.SetCellSize({a[0], a[1]});
            }));
        f.push_back(Vector<G, 2>(
            "spacing",
            [](const G& g) {
                return std::array<float, 2>{g.spacing().x, g.spacing().y};
            },
            [](G& g, const std::array<float, 2>& a) {
                g.SetSpacing({a[0], a[1]});
            }));
        // Corner, axis and constraint are members written directly, so each setter marks the grid
        // dirty afterwards, in that order, so that the new value is in place by then. The corner
        // names go row by row: LowerLeft is 2.
        f.push_back(Enum<G>(
            "startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"},
            [](const G& g) { return static_cast<int>(g.startCorner); },
            [](G& g, int v) {
                g.startCorner = static_cast<G::Corner>(v);
                g.SetDirty();
            }));
        f.push_back(Enum<G>(
            "startAxis", {"Horizontal", "Vertical"}, [](const G& g) { return static_cast<int>(g.startAxis); },
            [](G& g, int v) {
                g.startAxis = static_cast<G::Axis>(v);
                g.SetDirty();
            }));
        f.push_back(Enum<G>(
            "constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"},
            [](const G& g) { return static_cast<int>(g.constraint); },
            [](G& g, int v) {
                g.constraint = static_cast<G::Constraint>(v);
                g.SetDirty();
            }));
        // Uses SetConstraintCount, so no separate SetDirty is made here. The count is a whole
        // number and passes through TruncToInt.
        f.push_back(Number<G>(
            "constraintCount", [](const G& g) { return g.ConstraintCount(); },
            [](G& g, double v) { g.SetConstraintCount(TruncToInt(v)); }));
        table.Register<GridLayoutGroup>("GridLayoutGroup", std::move(f));
    }
    using LE = LayoutElement;
    // All values go through setters, and the sizes are only narrowed from double to float: nothing
    // is clamped here, so a negative size reaches the component as written. The priority is an
    // integer and is truncated.
    table.Register<LayoutElement>("LayoutElement",
                                  {
                                      Flag<LE>(
                                          "ignoreLayout", [](const LE& e) { return e.IgnoreLayout(); },
                                          [](LE& e, bool v) { e.SetIgnoreLayout(v); }),
                                      Number<LE>(
                                          "minWidth", [](const LE& e) { return e.MinWidth(); },
                                          [](LE& e, double v) { e.SetMinWidth(static_cast<float>(v)); }),
                                      Number<LE>(
                                          "minHeight", [](const LE& e) { return e.MinHeight(); },
                                          [](LE& e, double v) { e.SetMinHeight(static_cast<float>(v)); }),
                                      Number<LE>(
                                          "preferredWidth", [](const LE& e) { return e.PreferredWidth(); },
                                          [](LE& e, double v) { e.SetPreferredWidth(static_cast<float>(v)); }),
                                      Number<LE>(
                                          "preferredHeight", [](const LE& e) { return e.PreferredHeight(); },
                                          [](LE& e, double v) { e.SetPreferredHeight(static_cast<float>(v)); }),
                                      Number<LE>(
                                          "flexibleWidth", [](const LE& e) { return e.FlexibleWidth(); },
                                          [](LE& e, double v) { e.SetFlexibleWidth(static_cast<float>(v)); }),
                                      Number<LE>(
                                          "flexibleHeight", [](const LE& e) { return e.FlexibleHeight(); },
                                          [](LE& e, double v) { e.SetFlexibleHeight(static_cast<float>(v)); }),
                                      Number<LE>(
                                          "layoutPriority", [](const LE& e) { return e.LayoutPriority(); },
                                          [](LE& e, double v) { e.SetLayoutPriority(TruncToInt(v)); }),
                                  });
    using CSF = ContentSizeFitter;
    // One list serves both axes because horizontalFit and verticalFit use the same FitMode enum.
    // The order is the enum's order, with PreferredSize as 2.
    const std::vector<std::string> fits = {"Unconstrained", "MinSize", "PreferredSize"};
    table.Register<ContentSizeFitter>(
        "ContentSizeFitter",
        {
            Enum<CSF>(
                "horizontalFit", fits, [](const CSF& c) { return static_cast<int>(c.HorizontalFit()); },
                [](CSF& c, int v) { c.SetHorizontalFit(static_cast<CSF::FitMode>(v)); }),
            Enum<CSF>(
                "verticalFit", fits, [](const CSF& c) { return static_cast<int>(c.VerticalFit()); },
                [](CSF& c, int v) { c.SetVerticalFit(static_cast<CSF::FitMode>(v)); }),
        });
    // Registered without fields or methods, so a layout can place the component, but what it
    // triggers is not described through this table.
    table.Register<EventTrigger>("EventTrigger");
}

}  // namespace eng
