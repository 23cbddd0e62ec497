// What the emitter's files share: C++ spellings of schema types and names, comments and enums.
#include "SchemaEmitDetail.h"

#include <algorithm>
#include <sstream>

namespace schemagen::detail {

/// A C++ string literal's contents for `text`.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Every emitted name of a record or enum is qualified from the global namespace, so a member
// named like its type, or like a nested record, cannot change what a later use means.

// A nested record or enum is declared at namespace scope under its mangled name
// ("MsgRspApply_Data"), so other layers can forward-declare it; its enclosing record names it by
// an alias, which keeps the C++ spelling "MsgRspApply::Data".

/// The fully qualified name of a record ("::wendle::MsgRspApply_Data"), for base clauses,
/// definitions and nested-name use.
std::string FullName(const Record& r) {
    const std::string& scope = r.Outermost()->payloadScope;
    return "::" + r.file->ns + (scope.empty() ? "" : "::" + scope) + "::" + r.Mangled();
}
/// The record as a type.
std::string TypeName(const Record& r) { return FullName(r); }
/// The fully qualified name of an enum.
std::string FullName(const Enum& e) {
    const std::string& scope = e.parent ? e.parent->Outermost()->payloadScope : std::string();
    return "::" + e.file->ns + (scope.empty() ? "" : "::" + scope) + "::" + e.Mangled();
}

bool HeldByValue(const TypeRef& t) { return t.record && t.record->isValue && !t.shared; }

std::string CppType(const TypeRef& t, bool arenaLists) {
    switch (t.form) {
        case TypeRef::Form::Scalar:
            return ScalarCpp(t.scalar);
        case TypeRef::Form::String:
            return "std::string";
        case TypeRef::Form::Object:
            return "eng::json::JsonValue";
        case TypeRef::Form::List:
            // std::vector<bool> packs its bits, so a bool list stays one.
            if (arenaLists && !(t.elem->form == TypeRef::Form::Scalar && t.elem->scalar == "bool")) {
                return "::eng::json::ArenaList<" + CppType(*t.elem, true) + ">";
            }
            return "std::vector<" + CppType(*t.elem, arenaLists) + ">";
        case TypeRef::Form::Map:
            return "eng::OrderedMap<" + CppType(*t.key) + ", " + CppType(*t.elem, arenaLists) + ">";
        case TypeRef::Form::Fixed:
            return "::wendle::FixedList<" + CppType(*t.elem) + ", " + std::to_string(t.capacity) + ">";
        case TypeRef::Form::Engine:
            return t.engine == "vec2"    ? "::eng::Vector2"
                   : t.engine == "rect"  ? "::eng::Rect"
                   : t.engine == "color" ? "::eng::Color"
                                         : "::eng::ecs::Entity";
        case TypeRef::Form::Named:
            if (t.enumType) {
                return FullName(*t.enumType);
            }
            if (HeldByValue(t)) {
                return TypeName(*t.record);
            }
            return "std::shared_ptr<" + TypeName(*t.record) + ">";
    }
    return "void";
}

/// The C++ type of a member: its type, behind a shared pointer when it is a nullable list or map.
std::string FieldCppType(const Field& f, bool arenaLists) {
    const std::string t = CppType(f.type, arenaLists && !f.nullable);
    return f.nullable ? "std::shared_ptr<" + t + ">" : t;
}

std::string DocLines(const std::string& doc, const std::string& indent) {
    if (doc.empty()) {
        return "";
    }
    std::string out;
    std::istringstream in(doc);
    std::string line;
    while (std::getline(in, line)) {
        out += indent + "/// " + line + "\n";
    }
    return out;
}

// True when a member of `r` takes `name`: an alias of that name could not stand beside it.
bool MemberNamed(const Record& r, const std::string& name) {
    return std::any_of(r.fields.begin(), r.fields.end(), [&](const Field& f) { return f.name == name; });
}

namespace {

// The defined values of an enum, in declaration order, and the function that lists them for
// code generic over enums (found by argument-dependent look-up: `DefinedValues(T{})`).
void EmitDefinedValues(std::ostringstream& h, const Enum& e) {
    const std::string type = FullName(e);
    if (!e.members.empty()) {
        h << "/// Every defined value of " << e.name << ", in declaration order (generated).\n";
        h << "inline constexpr " << type << " k" << e.Mangled() << "Values[] = {";
        for (size_t i = 0; i < e.members.size(); ++i) {
            h << (i ? ", " : "") << type << "::" << e.members[i].name;
        }
        h << "};\n";
    }
    h << "/// The defined values of " << e.name << ", found by argument-dependent look-up (generated).\n";
    h << "[[nodiscard]] constexpr std::span<const " << type << "> DefinedValues(" << type << ") {\n";
    h << "    return " << (e.members.empty() ? "{}" : "k" + e.Mangled() + "Values") << ";\n";
    h << "}\n\n";
}

}  // namespace

void EmitEnum(std::ostringstream& h, const Enum& e) {
    h << DocLines(e.doc, "");
    h << "enum class " << e.Mangled() << " : " << ScalarCpp(e.underlying) << " {\n";
    for (const auto& m : e.members) {
        h << "    " << m.name << (m.value.empty() ? "" : " = " + m.value) << ",";
        if (!m.doc.empty()) {
            h << "  ///< " << m.doc;
        }
        h << "\n";
    }
    h << "};\n\n";
    EmitDefinedValues(h, e);
}

std::string HeaderOf(const SchemaFile* f) { return f->stem + ".gen.h"; }

// The header that declares the class a table row names.
std::string HeaderOfClass(const Record* r) { return r->isExtern ? r->externHeader : HeaderOf(r->file); }

}  // namespace schemagen::detail
