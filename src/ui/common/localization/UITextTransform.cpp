// The character reshaping of a text.
#include "ui/common/localization/UITextTransform.h"

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// A curve as layouts write it: a list of keys, each [time, value] or [time, value, inTangent,
// outTangent]. Another shape is refused and leaves the curve as it was.
eng::UiField CurveField(std::string name, eng::AnimationCurve UITextTransform::*member) {
    using T = UITextTransform;
    eng::UiField f;
    f.name = std::move(name);
    f.kind = eng::UiFieldKind::List;
    // The keys are gathered in a local list and handed to the curve only after every item has
    // passed, which is why a bad item halfway through changes nothing. An empty list passes and
    // gives a curve without keys.
    f.set = [member](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t || !v.IsList()) {
            return false;
        }
        std::vector<eng::Keyframe> keys;
        for (const eng::LayoutValue& item : v.items) {
            // Zero-filled, so a key of two numbers gets zero tangents: [0.5, 2] becomes time 0.5,
            // value 2, tangents 0 and 0.
            std::array<float, 4> k{};
            // An item that is not a list counts as size 0 and is refused by the check below.
            const size_t size = item.IsList() ? item.items.size() : 0;
            if ((size != 2 && size != 4) || !item.Floats(k.data(), size)) {
                return false;
            }
            keys.emplace_back(k[0], k[1], k[2], k[3]);
        }
        (t->*member).SetKeys(std::move(keys));
        return true;
    };
    // Each key is written with four numbers, a form the setter accepts, so a curve read here can
    // be set again.
    f.get = [member](const eng::Component& c) {
        auto* t = dynamic_cast<const T*>(&c);
        std::vector<eng::LayoutValue> items;
        if (t) {
            for (const eng::Keyframe& k : (t->*member).Keys()) {
                items.push_back(eng::LayoutValue::List(
                    {eng::LayoutValue::Number(k.time), eng::LayoutValue::Number(k.value),
                     eng::LayoutValue::Number(k.inTangent), eng::LayoutValue::Number(k.outTangent)}));
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [member](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->*member = a->*member;
        }
    };
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UITextTransform;
    eng::UiField text = ComponentRef<T, eng::Text>(
        "Text", "Text", [](const T& t) { return t.Text.get(); }, [](T& t, eng::Text* r) { t.Text = r; });
    text.optional = true;  // its own object's text when unset
    table.Register<T>("UITextTransform",
                      {text, CurveField("ScaleCurve", &T::ScaleCurve), CurveField("YCurve", &T::YCurve),
                       Number<T>(
                           "ExtraSpace", [](const T& t) { return t.ExtraSpace; },
                           [](T& t, double v) { t.ExtraSpace = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

UITextTransform::UITextTransform()
    : ScaleCurve({eng::Keyframe(0, 1), eng::Keyframe(1, 1)}), YCurve({eng::Keyframe(0, 0), eng::Keyframe(1, 0)}) {}

void UITextTransform::Reset() { Text = GetComponent<eng::Text>(); }

void UITextTransform::Awake() {
    // A widget already set by the layout is kept; only an unset reference falls back to the
    // object's own text.
    if (!Text) {
        Reset();
    }
    BaseMeshEffect::Awake();
}

// Works in two passes: the first sums how much the run widens, the second moves the quads from
// left to right. Both must measure the original widths, so the second pass takes a quad's growth
// before it moves that quad.
void UITextTransform::ModifyMesh(eng::VertexHelper& vh) {
    std::vector<eng::UIVertex>& v = vh.vertices;
    const size_t count = v.size() / 4;  // a remainder of vertices is left alone
    if (count == 0) {
        return;
    }
    // Without a text widget there is no font size to raise by.
    const eng::Text* text = Text.get();
    const float fontSize = text ? static_cast<float>(text->FontSize()) : 0.0f;
    const float n = static_cast<float>(count);
    // The middle of character i's share of the run: four characters are read at 0.125, 0.375,
    // 0.625 and 0.875.
    auto place = [n](size_t i) { return (static_cast<float>(i) + 0.5f) / n; };
    // The width a character gains at scale s, measured between its first two vertices; negative
    // when it shrinks.
    auto growth = [&](size_t i, float s) { return (s - 1) * (v[4 * i + 1].position.x - v[4 * i].position.x); };

    float total = ExtraSpace * (n - 1);
    for (size_t i = 0; i < count; ++i) {
        total += growth(i, ScaleCurve.Evaluate(place(i)));
    }
    // Half of the widening goes to the left. Two characters 10 wide at scale 1.5 with `ExtraSpace`
    // 4 gain 5 each, so the total is 14 and the offset starts at -7. The shifts are then -4.5 and
    // 4.5, which leaves a gap of 4.
    float offset = -total / 2;
    for (size_t j = 0; j < count; ++j) {
        const float t = place(j);
        const float s = ScaleCurve.Evaluate(t);
        const float g = growth(j, s);
        const eng::Vector3 shift{offset + g / 2, YCurve.Evaluate(t) * fontSize, 0};
        // The centre is the midpoint of two opposite corners, taken before the loop so that it
        // does not drift as the corners move.
        const eng::Vector3 c = (v[4 * j].position + v[4 * j + 2].position) * 0.5f;
        for (size_t q = 4 * j; q < 4 * j + 4; ++q) {
            v[q].position = c + (v[q].position - c) * s + shift;
        }
        offset += g + ExtraSpace;
    }
}

}  // namespace wendle
