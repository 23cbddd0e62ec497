// Authored material records as layout values.
#include "ui/common/render/MaterialRes.h"

#include <cmath>

#include "engine/core/Log.h"

namespace wendle {

namespace {

// Converts material records from and to layout values. `FromLayout` walks the members and stops at
// the first malformed one, returning an error that names the place instead of a partial record,
// whereas an unknown member or shader only draws a warning. `Named` reads the name that both
// property kinds carry, and `ToLayout` writes the same member names that the reader looks for.
bool Named(const eng::LayoutValue& item, MaterialPropertyBase& out) {
    const eng::LayoutValue* n = item.Find("Name");
    if (!n || !n->IsString()) {
        return false;
    }
    out.Name = n->text;
    return true;
}

}  // namespace

eng::Result<MaterialRes> MaterialRes::FromLayout(const eng::LayoutValue& v) {
    if (!v.IsRecord()) {
        return eng::Fail(std::string("MaterialRes: not a record"));
    }
    MaterialRes res;
    // No member is required; one that does not appear keeps its default from `MaterialRes`.
    for (const auto& [key, m] : v.members) {
        if (key == "Shader") {
            if (m.IsNull()) {
                continue;
            }
            if (!m.IsString()) {
                return eng::Fail(std::string("MaterialRes.Shader: not a shader name"));
            }
            // After a failed lookup the name survives only in the warning, so `ToLayout` later
            // writes no shader name.
            res.Shader = eng::Shader::Find(m.text);
            if (!res.Shader) {
                eng::Logger::Write(eng::LogType::Warning, "MaterialRes: shader '" + m.text + "' not found; left empty");
            }
        } else if (key == "TexRes") {
            if (!m.IsString() && !m.IsNull()) {
                return eng::Fail(std::string("MaterialRes.TexRes: not a text"));
            }
            res.TexRes = m.text;
        } else if (key == "Floats" || key == "Vecs") {
            if (m.IsNull()) {
                continue;
            }
            if (!m.IsList()) {
                return eng::Fail("MaterialRes." + key + ": not a list");
            }
            for (size_t i = 0; i < m.items.size(); ++i) {
                const eng::LayoutValue& item = m.items[i];
                // Searched only on a record; the null left otherwise is caught by the tests below.
                const eng::LayoutValue* value = item.IsRecord() ? item.Find("Value") : nullptr;
                // The place for error messages, such as `MaterialRes.Floats[2]` for the third
                // item.
                const std::string where = "MaterialRes." + key + "[" + std::to_string(i) + "]";
                if (key == "Floats") {
                    MaterialFloatProperty p;
                    // The order matters: `Named` searches the item, so it must be known to be a
                    // record first, and `value` is tested for null before its number is read. NaN
                    // and infinity are refused too.
                    if (!item.IsRecord() || !Named(item, p) || !value || !value->IsNumber() ||
                        !std::isfinite(value->number)) {
                        return eng::Fail(where + ": expected {\"Name\": text, \"Value\": number}");
                    }
                    p.Value = static_cast<float>(value->number);
                    res.Floats.push_back(std::move(p));
                } else {
                    MaterialVector4Property p;
                    float f[4] = {0, 0, 0, 0};
                    // `Floats` fills `f` as part of the test, so `f` is used only after it
                    // succeeds.
                    if (!item.IsRecord() || !Named(item, p) || !value || !value->Floats(f, 4)) {
                        return eng::Fail(where + ": expected {\"Name\": text, \"Value\": [4 numbers]}");
                    }
                    p.Value = {f[0], f[1], f[2], f[3]};
                    res.Vecs.push_back(std::move(p));
                }
            }
        } else {
            eng::Logger::Write(eng::LogType::Warning, "MaterialRes: unknown member '" + key + "' skipped");
        }
    }
    return res;
}

eng::LayoutValue MaterialRes::ToLayout() const {
    std::vector<eng::LayoutValue> floats;
    for (const MaterialFloatProperty& p : Floats) {
        floats.push_back(eng::LayoutValue::Record(
            {{"Name", eng::LayoutValue::String(p.Name)}, {"Value", eng::LayoutValue::Number(p.Value)}}));
    }
    std::vector<eng::LayoutValue> vecs;
    for (const MaterialVector4Property& p : Vecs) {
        vecs.push_back(eng::LayoutValue::Record(
            {{"Name", eng::LayoutValue::String(p.Name)},
             {"Value",
              eng::LayoutValue::List({eng::LayoutValue::Number(p.Value.x), eng::LayoutValue::Number(p.Value.y),
                                      eng::LayoutValue::Number(p.Value.z), eng::LayoutValue::Number(p.Value.w)})}}));
    }
    // All four members are written even when there is nothing in them: empty lists stay as empty
    // lists, and a missing shader becomes an empty value.
    return eng::LayoutValue::Record({{"Shader", Shader ? eng::LayoutValue::String(Shader->name) : eng::LayoutValue{}},
                                     {"TexRes", eng::LayoutValue::String(TexRes)},
                                     {"Floats", eng::LayoutValue::List(std::move(floats))},
                                     {"Vecs", eng::LayoutValue::List(std::move(vecs))}});
}

}  // namespace wendle
