// C++ generation: structs in declaration order (dependencies first), field tables with their name slots.
#include "SchemaEmitter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/json/JsonRecord.h"
#include "SchemaParser.h"

namespace schemagen {
namespace {

std::string Where(const Record& r) { return r.file->path + ":" + std::to_string(r.line); }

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

/// The fully qualified name of a record ("::wendle::MsgRspApply::Data"), for base clauses,
/// definitions and nested-name use.
std::string FullName(const Record& r) { return "::" + r.file->ns + "::" + r.QualifiedName(); }
/// The record as a type: nested records are spelt with `struct`, which looks past a data
/// member of the enclosing class that shares the nested record's name.
std::string TypeName(const Record& r) { return (r.parent ? "struct " : "") + FullName(r); }
/// The fully qualified name of an enum.
std::string FullName(const Enum& e) { return "::" + e.file->ns + "::" + e.name; }

/// True for a use of a value record that no `shared` member marker turns into a shared pointer.
bool HeldByValue(const TypeRef& t) { return t.record && t.record->isValue && !t.shared; }

std::string CppType(const TypeRef& t) {
    switch (t.form) {
        case TypeRef::Form::Scalar:
            return ScalarCpp(t.scalar);
        case TypeRef::Form::String:
            return "std::string";
        case TypeRef::Form::List:
            return "std::vector<" + CppType(*t.elem) + ">";
        case TypeRef::Form::Map:
            return "eng::OrderedMap<" + CppType(*t.key) + ", " + CppType(*t.elem) + ">";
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
std::string FieldCppType(const Field& f) {
    const std::string t = CppType(f.type);
    return f.nullable ? "std::shared_ptr<" + t + ">" : t;
}

bool UsesMap(const TypeRef& t) {
    if (t.form == TypeRef::Form::Map) {
        return true;
    }
    return t.elem && UsesMap(*t.elem);
}

void Fail(const Record& r, const Field& f, const std::string& why) {
    throw SchemaError(r.file->path + ":" + std::to_string(f.line) + ": " + f.json + ": " + why);
}

bool IsNumber(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i >= s.size()) {
        return false;
    }
    if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) {
        return s.size() > i + 2 && std::all_of(s.begin() + static_cast<long>(i) + 2, s.end(),
                                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    }
    bool digit = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+') {
            return false;
        }
    }
    return digit;
}

std::string ScalarLiteral(const Record& r, const Field& f, const TypeRef& t, const std::string& text) {
    if (t.form == TypeRef::Form::String) {
        if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
            Fail(r, f, "a text default is a quoted text");
        }
        return text;
    }
    if (t.form == TypeRef::Form::Named && t.enumType) {
        std::string v = text;
        if (v.rfind(t.enumType->name + ".", 0) == 0) {
            v = v.substr(t.enumType->name.size() + 1);
        }
        const std::string type = FullName(*t.enumType);
        if (IsNumber(v)) {
            return "static_cast<" + type + ">(" + v + ")";
        }
        for (const auto& m : t.enumType->members) {
            if (m.name == v) {
                return type + "::" + v;
            }
        }
        Fail(r, f, "unknown value " + text + " of " + t.enumType->name);
    }
    if (t.form != TypeRef::Form::Scalar) {
        Fail(r, f, "this default does not fit the type");
    }
    if (t.scalar == "bool") {
        if (text != "true" && text != "false") {
            Fail(r, f, "a bool default is true or false");
        }
        return text;
    }
    if (!IsNumber(text)) {
        Fail(r, f, "a number default is a number");
    }
    if (t.scalar == "float") {
        const bool hasPoint = text.find_first_of(".eE") != std::string::npos;
        return hasPoint ? text + "f" : text;
    }
    if (t.scalar == "ulong") {
        return text + "ull";
    }
    if (t.scalar == "long") {
        return text + "ll";
    }
    return text;
}

/// The member declaration's initializer (" = ..." or "") and whether the field has a constructor value.
std::string Initializer(const Record& r, const Field& f, bool& hasDefault) {
    const TypeRef& t = f.type;
    const std::string& d = f.defaultText;
    if (t.form == TypeRef::Form::Named && t.record == &r && HeldByValue(t)) {
        Fail(r, f, "a value record cannot hold itself by value");
    }
    hasDefault = !d.empty() && d != "null";
    if (f.nullable) {
        // Null unless the constructor makes it: "new" is an empty list or map that is there.
        return d == "new" ? " = std::make_shared<" + CppType(t) + ">()" : "";
    }
    if (d.empty() || d == "null") {
        if (d == "null" && !(t.form == TypeRef::Form::Named && t.record)) {
            Fail(r, f, "only a record member can default to null");
        }
        if (d == "null" && HeldByValue(t)) {
            Fail(r, f, "a value record is never null");
        }
        if (t.form == TypeRef::Form::Scalar) {
            return t.scalar == "bool" ? " = false" : " = 0";
        }
        if (t.form == TypeRef::Form::Named && t.enumType) {
            return "{}";
        }
        return "";
    }
    if (d == "new") {
        if (t.form == TypeRef::Form::List || t.form == TypeRef::Form::Map) {
            return "";
        }
        if (t.form == TypeRef::Form::Named && t.record) {
            if (t.record == &r) {
                Fail(r, f, "a record cannot create itself in its constructor");
            }
            if (HeldByValue(t)) {
                return "";  // always there
            }
            return " = std::make_shared<" + TypeName(*t.record) + ">()";
        }
        Fail(r, f, "'new' is for lists, dictionaries and records");
    }
    if (d == "{}") {
        if (t.form != TypeRef::Form::Map) {
            Fail(r, f, "'{}' is for dictionaries");
        }
        return "";
    }
    if (d.front() == '[' && t.form != TypeRef::Form::List) {
        Fail(r, f, "a [values] default is for lists");
    }
    if (t.form == TypeRef::Form::Map) {
        Fail(r, f, "a dictionary default is 'new' or {}");
    }
    if (t.form == TypeRef::Form::List) {
        if (d.front() != '[' || d.back() != ']') {
            Fail(r, f, "a list default is 'new' or [values]");
        }
        std::string inner = d.substr(1, d.size() - 2);
        std::string out = "{";
        std::string item;
        bool quoted = false;
        auto flush = [&]() {
            size_t a = item.find_first_not_of(' ');
            size_t b = item.find_last_not_of(' ');
            if (a != std::string::npos) {
                if (out.size() > 1) {
                    out += ", ";
                }
                out += ScalarLiteral(r, f, *t.elem, item.substr(a, b - a + 1));
            }
            item.clear();
        };
        for (size_t i = 0; i < inner.size(); ++i) {
            char c = inner[i];
            if (quoted && c == '\\' && i + 1 < inner.size()) {
                item += c;
                item += inner[++i];
                continue;
            }
            if (c == '"') {
                quoted = !quoted;
            }
            if (c == ',' && !quoted) {
                flush();
            } else {
                item += c;
            }
        }
        flush();
        return out + "}";
    }
    return " = " + ScalarLiteral(r, f, t, d);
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

// ---- ordering -------------------------------------------------------------------------------

// The record among `siblings` that holds `x` (x itself or an enclosing record), or null.
const Record* SiblingOf(const Record* x, const std::vector<const Record*>& siblings) {
    for (const Record* s = x; s; s = s->parent) {
        if (std::find(siblings.begin(), siblings.end(), s) != siblings.end()) {
            return s;
        }
    }
    return nullptr;
}

// The records `t` names, each with whether it must be complete where `t` is declared: one
// created by "= new", or a value record held by value (also as a list element or map value).
void TypeDeps(const TypeRef& t, bool byValue, std::vector<std::pair<const Record*, bool>>& out) {
    if (t.form == TypeRef::Form::Named && t.record) {
        out.push_back({t.record, byValue || HeldByValue(t)});
    }
    if (t.elem) {
        TypeDeps(*t.elem, false, out);
    }
    if (t.key) {
        TypeDeps(*t.key, false, out);
    }
}

// Records that must be complete before `r` (whole subtree) is defined: bases, "= new" members,
// and the enclosing class of every nested record it names.
void NeedsComplete(const Record* r, std::vector<const Record*>& out) {
    if (r->base) {
        out.push_back(r->base);
    }
    for (const auto& f : r->fields) {
        std::vector<std::pair<const Record*, bool>> deps;
        TypeDeps(f.type, f.defaultText == "new", deps);
        for (auto [d, byValue] : deps) {
            if (byValue) {
                out.push_back(d);
            }
            if (d->parent) {
                out.push_back(d->parent);
            }
        }
    }
    for (const auto& n : r->nested) {
        NeedsComplete(n.get(), out);
    }
}

std::vector<const Record*> Ordered(const std::vector<const Record*>& items) {
    std::map<const Record*, std::vector<const Record*>> deps;
    for (const Record* r : items) {
        std::vector<const Record*> needs;
        NeedsComplete(r, needs);
        for (const Record* n : needs) {
            const Record* s = SiblingOf(n, items);
            if (s && s != r && !SiblingOf(n, {r})) {
                deps[r].push_back(s);
            }
        }
    }
    std::vector<const Record*> out;
    std::map<const Record*, int> state;  // 1 visiting, 2 done
    std::function<void(const Record*)> visit = [&](const Record* r) {
        if (state[r] == 2) {
            return;
        }
        if (state[r] == 1) {
            throw SchemaError(Where(*r) + ": records " + r->QualifiedName() +
                              " and another need each other complete (a base, '= new' or a value record in a circle)");
        }
        state[r] = 1;
        for (const Record* d : deps[r]) {
            visit(d);
        }
        state[r] = 2;
        out.push_back(r);
    };
    for (const Record* r : items) {
        visit(r);
    }
    return out;
}

// ---- header ---------------------------------------------------------------------------------

void CollectRefs(const Record* r, std::set<const SchemaFile*>& files, std::set<std::string>& externHeaders) {
    auto add = [&](const Record* x) {
        while (x->parent) {
            x = x->parent;
        }
        if (x->isExtern) {
            externHeaders.insert(x->externHeader);
        } else {
            files.insert(x->file);
        }
    };
    if (r->base) {
        add(r->base);
    }
    for (const auto& f : r->fields) {
        std::vector<std::pair<const Record*, bool>> deps;
        TypeDeps(f.type, false, deps);
        for (auto [d, v] : deps) {
            add(d);
        }
        std::function<void(const TypeRef&)> enums = [&](const TypeRef& t) {
            if (t.enumType) {
                files.insert(t.enumType->file);
            }
            if (t.elem) {
                enums(*t.elem);
            }
            if (t.key) {
                enums(*t.key);
            }
        };
        enums(f.type);
    }
    for (const auto& n : r->nested) {
        CollectRefs(n.get(), files, externHeaders);
    }
}

bool AnyMap(const Record* r) {
    for (const auto& f : r->fields) {
        if (UsesMap(f.type)) {
            return true;
        }
    }
    for (const auto& n : r->nested) {
        if (AnyMap(n.get())) {
            return true;
        }
    }
    return false;
}

void EmitStruct(std::ostringstream& h, const Record& r, const std::string& indent) {
    h << DocLines(r.doc, indent);
    h << indent << "struct " << r.name;
    if (r.base) {
        h << " : " << FullName(*r.base);
    }
    h << " {\n";
    const std::string in = indent + "    ";
    std::vector<const Record*> nested;
    for (const auto& n : r.nested) {
        nested.push_back(n.get());
    }
    if (nested.size() > 1) {
        for (const Record* n : nested) {
            h << in << "struct " << n->name << ";\n";
        }
        h << "\n";
    }
    for (const Record* n : Ordered(nested)) {
        EmitStruct(h, *n, in);
        h << "\n";
    }
    if (!r.configKey.empty()) {
        h << in << "static constexpr std::string_view kConfigKey = \"" << Escaped(r.configKey)
          << "\";  ///< registry key: the name of the table's asset\n";
        h << in << "static constexpr std::string_view kConfigName = \"" << Escaped(r.configName)
          << "\";  ///< the class name the registry writes\n\n";
    }
    for (const auto& f : r.fields) {
        if (f.getter) {
            continue;  // no storage: the hand-written method of its name gives the value
        }
        bool hasDefault = false;
        std::string init = Initializer(r, f, hasDefault);
        h << in << FieldCppType(f) << " " << f.name << init << ";";
        if (!f.doc.empty()) {
            std::string d = f.doc;
            std::replace(d.begin(), d.end(), '\n', ' ');
            h << "  ///< " << d;
        }
        h << "\n";
    }
    if (std::any_of(r.fields.begin(), r.fields.end(), [](const Field& f) { return !f.getter; })) {
        h << "\n";
    }
    if (r.isVirtual && !r.base) {
        h << in << r.name << "() = default;\n";
        h << in << r.name << "(const " << r.name << "&) = default;\n";
        h << in << r.name << "& operator=(const " << r.name << "&) = default;\n";
        h << in << r.name << "(" << r.name << "&&) = default;\n";
        h << in << r.name << "& operator=(" << r.name << "&&) = default;\n";
        h << in << "virtual ~" << r.name << "() = default;\n";
    }
    h << in << "/// The field table the record mapper reads and writes this class with.\n";
    h << in << "[[nodiscard]] static const eng::json::RecordInfo& Schema();\n";
    if (r.IsPolymorphic()) {
        h << in << "/// The field table of the object's own class.\n";
        h << in << "[[nodiscard]] " << (r.isVirtual && !r.base ? "virtual " : "")
          << "const eng::json::RecordInfo& GetSchema() const" << (r.isVirtual && !r.base ? "" : " override") << ";\n";
    }
    if (r.isClone) {
        h << in << "/// An independent copy: every member, client-side ones too, with the records, lists and maps\n";
        h << in << "/// it holds copied in turn.\n";
        h << in << "[[nodiscard]] " << r.name << " DeepClone() const;\n";
    }
    for (const auto& v : r.verbatim) {
        h << (v.empty() ? "" : in + v) << "\n";
    }
    h << indent << "};\n";
}

// ---- source ---------------------------------------------------------------------------------

bool NullWhenEmpty(const Field& f) {
    const bool nullable =
        f.type.form == TypeRef::Form::String || f.type.form == TypeRef::Form::List || f.type.form == TypeRef::Form::Map;
    return nullable && f.defaultText.empty() && !f.nullable;  // a nullable one is null only when it is
}

// The DeepClone() of a clone record: a copy, then every member that refers to something copied again.
void EmitDeepClone(std::ostringstream& defs, const Record& r) {
    const std::string full = FullName(r);
    // A trailing return type: a leading "::n::R" would read as part of the qualified name after it.
    defs << "auto " << full << "::DeepClone() const -> " << TypeName(r) << " {\n";
    defs << "    " << TypeName(r) << " copy(*this);\n";
    for (const Field* f : r.AllFields()) {
        const bool plain =
            !f->nullable && (f->type.form == TypeRef::Form::Scalar || f->type.form == TypeRef::Form::String ||
                             (f->type.form == TypeRef::Form::Named && f->type.enumType));
        if (!f->getter && !plain) {
            defs << "    eng::json::DeepCopyInPlace(copy." << f->name << ");\n";
        }
    }
    defs << "    return copy;\n}\n";
}

void EmitTable(std::ostringstream& anon, std::ostringstream& defs, const Record& r) {
    for (const auto& n : r.nested) {
        EmitTable(anon, defs, *n);
    }
    const std::string q = r.QualifiedName();
    const std::string full = FullName(r);
    const std::string type = TypeName(r);
    const std::string m = r.Mangled();
    // Client-side members are the client's own state: the field table leaves them out. A second
    // JSON name is one more entry for the same member, after all declared ones, so the declared
    // order (and the written form) stays as it was.
    std::vector<const Field*> flat;
    std::vector<std::string> names;  // the JSON name of each entry of `flat`
    for (const Field* f : r.AllFields()) {
        if (!f->client) {
            flat.push_back(f);
            names.push_back(f->json);
        }
    }
    const size_t declared = flat.size();
    for (size_t i = 0; i < declared; ++i) {
        if (!flat[i]->alias.empty()) {
            flat.push_back(flat[i]);
            names.push_back(flat[i]->alias);
        }
    }

    // Names that fold to the same lower-case text chain to each other in declaration order.
    std::vector<uint32_t> hashes;
    std::vector<int> nextSame(flat.size(), 0);
    std::vector<size_t> firsts;
    for (size_t i = 0; i < flat.size(); ++i) {
        hashes.push_back(eng::json::FoldedNameHash(names[i]));
        bool chained = false;
        for (size_t fi : firsts) {
            if (eng::json::EqualsFolded(names[fi], names[i])) {
                size_t last = fi;
                while (nextSame[last] != 0) {
                    last = static_cast<size_t>(nextSame[last] - 1);
                }
                nextSame[last] = static_cast<int>(i + 1);
                chained = true;
                break;
            }
        }
        if (!chained) {
            firsts.push_back(i);
        }
    }
    size_t slots = 2;
    while (slots < firsts.size() * 2) {
        slots *= 2;
    }
    std::vector<int> table(slots, 0);
    for (size_t fi : firsts) {
        size_t s = hashes[fi] & (slots - 1);
        while (table[s] != 0) {
            s = (s + 1) & (slots - 1);
        }
        table[s] = static_cast<int>(fi + 1);
    }

    if (!flat.empty()) {
        anon << "constexpr eng::json::FieldInfo kFields_" << m << "[] = {\n";
        for (size_t i = 0; i < flat.size(); ++i) {
            const Field& f = *flat[i];
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08xu", hashes[i]);
            if (f.getter) {
                // Written from the getter (inherited ones too, through the class of this table, as the
                // offsets of the other fields are); the mapper skips it on reading.
                const std::string cpp = CppType(f.type);
                anon << "    {\"" << Escaped(f.json) << "\", " << hex << ", 0, &eng::json::kTypeDesc<" << cpp
                     << ">, eng::json::kFieldWriteOnly, " << nextSame[i] << ",\n"
                     << "     +[](const void* record, void* out) { *static_cast<" << cpp
                     << "*>(out) = static_cast<const " << type << "*>(record)->" << f.name << "(); }},\n";
                continue;
            }
            const char* flags = i >= declared      ? "eng::json::kFieldReadOnly"
                                : NullWhenEmpty(f) ? "eng::json::kFieldNullWhenEmpty"
                                                   : "eng::json::kFieldNone";
            anon << "    {\"" << Escaped(names[i]) << "\", " << hex << ", static_cast<uint32_t>(offsetof(" << type
                 << ", " << f.name << ")), &eng::json::kTypeDesc<decltype(" << full << "::" << f.name << ")>, " << flags
                 << ", " << nextSame[i] << "},\n";
        }
        anon << "};\n";
    }
    anon << "constexpr uint16_t kSlots_" << m << "[] = {";
    for (size_t i = 0; i < table.size(); ++i) {
        anon << (i ? ", " : "") << table[i];
    }
    anon << "};\n";
    if (r.isExtern) {
        for (const auto& f : r.fields) {
            anon << "static_assert(std::is_same_v<decltype(" << full << "::" << f.name << "), " << FieldCppType(f)
                 << ">, \"" << q << "::" << f.name << " differs from its schema\");\n";
        }
    }
    anon << "\n";

    defs << "const eng::json::RecordInfo& " << full << "::Schema() {\n";
    defs << "    static constexpr eng::json::RecordInfo kInfo{\"" << q << "\", "
         << (flat.empty() ? "nullptr" : "kFields_" + m) << ", " << flat.size() << ", kSlots_" << m << ", "
         << (slots - 1) << "};\n";
    defs << "    return kInfo;\n}\n";
    if (r.IsPolymorphic()) {
        defs << "const eng::json::RecordInfo& " << full << "::GetSchema() const {\n    return Schema();\n}\n";
    }
    if (r.isClone) {
        EmitDeepClone(defs, r);
    }
    defs << "\n";
}

bool AnyClone(const Record& r) {
    return r.isClone || std::any_of(r.nested.begin(), r.nested.end(), [](const auto& n) { return AnyClone(*n); });
}

std::string HeaderOf(const SchemaFile* f) { return f->stem + ".gen.h"; }

// The header that declares the class a table row names.
std::string HeaderOfClass(const Record* r) { return r->isExtern ? r->externHeader : HeaderOf(r->file); }

// The events of a table, each once, in the order of their first row.
std::vector<std::pair<std::string, std::vector<std::string>>> EventsOf(const Table& t) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const TableRow& row : t.rows) {
        if (row.eventName.empty()) {
            continue;
        }
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == row.eventName; });
        if (it == out.end()) {
            out.push_back({row.eventName, {}});
            it = out.end() - 1;
        }
        it->second.push_back(row.command);
    }
    return out;
}

// The defined values of an enum, in declaration order, and the function that lists them for
// code generic over enums (found by argument-dependent look-up: `DefinedValues(T{})`).
void EmitDefinedValues(std::ostringstream& h, const Enum& e) {
    const std::string type = FullName(e);
    if (!e.members.empty()) {
        h << "/// Every defined value of " << e.name << ", in declaration order (generated).\n";
        h << "inline constexpr " << type << " k" << e.name << "Values[] = {";
        for (size_t i = 0; i < e.members.size(); ++i) {
            h << (i ? ", " : "") << type << "::" << e.members[i].name;
        }
        h << "};\n";
    }
    h << "/// The defined values of " << e.name << ", found by argument-dependent look-up (generated).\n";
    h << "[[nodiscard]] constexpr std::span<const " << type << "> DefinedValues(" << type << ") {\n";
    h << "    return " << (e.members.empty() ? "{}" : "k" + e.name + "Values") << ";\n";
    h << "}\n\n";
}

void EmitCatalogue(std::ostringstream& h, const Catalogue& c) {
    h << "class " << c.envelope << ";\n\n";
    h << DocLines(c.doc, "");
    h << "namespace " << c.scope << " {\n\n";
    for (const auto& [name, commands] : EventsOf(*c.table)) {
        h << "///";
        for (size_t i = 0; i < commands.size(); ++i) {
            h << (i ? ", \"" : " \"") << Escaped(commands[i]) << "\"";
        }
        h << "\n";
        h << "struct " << name << " final : " << c.base << "<" << c.envelope << "> {\n";
        h << "    using " << c.base << "::" << c.base << ";\n";
        h << "};\n";
    }
    for (const Catalogue::Extra& x : c.extras) {
        h << DocLines(x.doc.empty() ? "Fired by its own firer; no command fires it." : x.doc, "");
        h << "struct " << x.name << " final : " << c.base << "<" << c.envelope << "> {\n";
        h << "    using " << c.base << "::" << c.base << ";\n";
        h << "};\n";
    }
    h << "\n}  // namespace " << c.scope << "\n\n";
}

void EmitRows(std::ostringstream& s, const Table& t) {
    s << "std::span<const " << t.rowType << "> " << t.function << "() {\n";
    s << "    static constexpr " << t.rowType << " kRows[] = {\n";
    for (const TableRow& row : t.rows) {
        s << "        {\"" << Escaped(row.command) << "\", \"" << row.requestClass << "\", \"" << row.responseClass
          << "\", ";
        if (row.request) {
            s << "+[]() -> std::shared_ptr<" << t.requestBase << "> { return std::make_shared<"
              << FullName(*row.request) << ">(); }, ";
        } else {
            s << "nullptr, ";
        }
        if (row.response) {
            s << "+[]() -> std::shared_ptr<" << t.responseBase << "> { return std::make_shared<"
              << FullName(*row.response) << ">(); }";
        } else {
            s << "nullptr";
        }
        s << "},\n";
    }
    s << "    };\n    return kRows;\n}\n\n";
    if (t.events.line == 0) {
        return;
    }
    const std::string scope = "::" + t.catalogue->file->ns + "::" + t.catalogue->scope + "::";
    s << "std::span<const " << t.events.rowType << "> " << t.events.function << "() {\n";
    s << "    static constexpr " << t.events.rowType << " kRows[] = {\n";
    for (const TableRow& row : t.rows) {
        if (!row.eventName.empty()) {
            s << "        {\"" << Escaped(row.command) << "\", \"" << row.eventName << "\", &" << t.events.firer << "<"
              << scope << row.eventName << ">},\n";
        }
    }
    s << "    };\n    return kRows;\n}\n\n";
}

void EmitRegistry(std::ostringstream& s, const Registry& g) {
    s << "void " << g.function << "() {\n";
    for (const Record* r : g.tables) {
        s << "    ConfigTableTypes::Register<" << FullName(*r) << ">(std::string(" << FullName(*r)
          << "::kConfigName));\n";
    }
    s << "}\n\n";
}

// The C++ type of a payload field: as a record member's, every record behind a shared pointer of
// its forward declaration in the file's namespace, so a payload holds the firer's own objects.
std::string PayloadCppType(const TypeRef& t, const std::string& ns) {
    switch (t.form) {
        case TypeRef::Form::List:
            return "std::vector<" + PayloadCppType(*t.elem, ns) + ">";
        case TypeRef::Form::Map:
            return "eng::OrderedMap<" + PayloadCppType(*t.key, ns) + ", " + PayloadCppType(*t.elem, ns) + ">";
        case TypeRef::Form::Named:
            return "std::shared_ptr<::" + ns + "::" + t.name + ">";
        default:
            return CppType(t);
    }
}

void PayloadRecords(const TypeRef& t, std::set<std::string>& out) {
    if (t.form == TypeRef::Form::Named) {
        out.insert(t.name);
    }
    if (t.elem) {
        PayloadRecords(*t.elem, out);
    }
}

bool AnyPayloadMap(const SchemaFile& file) {
    for (const auto& p : file.payloads) {
        for (const Field& f : p->fields) {
            if (UsesMap(f.type)) {
                return true;
            }
        }
    }
    return false;
}

// The payloads of a file: forward declarations of the records they carry, then each payload in
// its scope, with a default constructor and one storing every field in field order.
void EmitPayloads(std::ostringstream& h, const SchemaFile& file) {
    std::set<std::string> carried;
    for (const auto& p : file.payloads) {
        for (const Field& f : p->fields) {
            PayloadRecords(f.type, carried);
        }
    }
    for (const std::string& name : carried) {
        h << "struct " << name << ";\n";
    }
    if (!carried.empty()) {
        h << "\n";
    }
    std::string open;  // the scope whose namespace is open
    for (const auto& p : file.payloads) {
        if (p->payloadScope != open) {
            if (!open.empty()) {
                h << "}  // namespace " << open << "\n\n";
            }
            open = p->payloadScope;
            h << "namespace " << open << " {\n\n";
        }
        h << DocLines(p->doc, "");
        h << "struct " << p->name << " final : IEvent {\n";
        std::vector<std::pair<std::string, std::string>> members;  // C++ type, name
        for (const Field& f : p->fields) {
            std::string type = PayloadCppType(f.type, file.ns);
            if (f.nullable) {
                type = "std::shared_ptr<" + type + ">";
            }
            h << "    " << type << " " << f.name << "{};";
            if (!f.doc.empty()) {
                h << "  ///< " << f.doc;
            }
            h << "\n";
            members.emplace_back(type, f.name);
        }
        if (!members.empty()) {
            h << "\n    " << p->name << "() = default;\n";
            h << "    " << (members.size() == 1 ? "explicit " : "") << p->name << "(";
            for (size_t i = 0; i < members.size(); ++i) {
                h << (i ? ", " : "") << members[i].first << " " << members[i].second;
            }
            h << ")\n        : ";
            for (size_t i = 0; i < members.size(); ++i) {
                h << (i ? ", " : "") << members[i].second << "(std::move(" << members[i].second << "))";
            }
            h << " {}\n";
        }
        for (const auto& v : p->verbatim) {
            h << "    " << v << "\n";
        }
        h << "};\n\n";
    }
    if (!open.empty()) {
        h << "}  // namespace " << open << "\n\n";
    }
}

}  // namespace

Output Emit(const SchemaFile& file) {
    const std::string& ns = file.ns;
    const std::string banner =
        "// Generated by schemagen from " + file.stem + ".schema; edit the schema, not this file.\n";
    Output out;

    // Header.
    std::set<const SchemaFile*> refFiles;
    std::set<std::string> externHeaders;
    bool maps = false;
    bool configs = false;
    for (const auto& r : file.records) {
        CollectRefs(r.get(), refFiles, externHeaders);
        maps = maps || AnyMap(r.get());
        configs = configs || !r->configKey.empty();
        if (r->isExtern) {
            externHeaders.insert(r->externHeader);  // the hand-written class whose table this file holds
        }
    }
    refFiles.erase(&file);
    const bool records = !file.records.empty() || !file.enums.empty();
    std::ostringstream h;
    h << banner << "#pragma once\n\n";
    std::set<std::string> std;
    if (records) {
        std.insert({"cstdint", "memory", "string", "vector"});
    }
    if (configs) {
        std.insert("string_view");
    }
    if (!file.tables.empty() || !file.enums.empty()) {
        std.insert("span");
    }
    if (!file.payloads.empty()) {
        std.insert({"cstdint", "memory", "string", "utility", "vector"});
    }
    for (const auto& inc : std) {
        h << "#include <" << inc << ">\n";
    }
    if (!std.empty()) {
        h << "\n";
    }
    std::set<std::string> includes(externHeaders.begin(), externHeaders.end());
    if (records) {
        includes.insert("engine/json/JsonRecord.h");
    }
    if (maps || AnyPayloadMap(file)) {
        includes.insert("engine/json/OrderedMap.h");
    }
    for (const SchemaFile* f : refFiles) {
        includes.insert(HeaderOf(f));
    }
    for (const auto& inc : file.includes) {
        includes.insert(inc);
    }
    for (const auto& t : file.tables) {
        includes.insert(t->header);
        if (t->events.line != 0) {
            includes.insert(t->events.header);
        }
    }
    for (const auto& inc : includes) {
        h << "#include \"" << inc << "\"\n";
    }
    h << "\nnamespace " << ns << " {\n\n";
    for (const auto& c : file.catalogues) {
        EmitCatalogue(h, *c);
    }
    EmitPayloads(h, file);
    for (const auto& e : file.enums) {
        h << DocLines(e->doc, "");
        h << "enum class " << e->name << " : " << ScalarCpp(e->underlying) << " {\n";
        for (const auto& m : e->members) {
            h << "    " << m.name << (m.value.empty() ? "" : " = " + m.value) << ",";
            if (!m.doc.empty()) {
                h << "  ///< " << m.doc;
            }
            h << "\n";
        }
        h << "};\n\n";
        EmitDefinedValues(h, *e);
    }
    std::vector<const Record*> generated;
    for (const auto& r : file.records) {
        if (!r->isExtern) {
            generated.push_back(r.get());
        }
    }
    if (generated.size() > 1) {
        for (const Record* r : generated) {
            h << "struct " << r->name << ";\n";
        }
        h << "\n";
    }
    for (const Record* r : Ordered(generated)) {
        EmitStruct(h, *r, "");
        h << "\n";
    }
    for (const auto& t : file.tables) {
        h << "/// The rows of the command table " << t->function << " (generated).\n";
        h << "[[nodiscard]] std::span<const " << t->rowType << "> " << t->function << "();\n";
        if (t->events.line != 0) {
            h << "/// The rows of the commands of " << t->function << " that fire an event (generated).\n";
            h << "[[nodiscard]] std::span<const " << t->events.rowType << "> " << t->events.function << "();\n";
        }
        h << "\n";
    }
    for (const auto& g : file.registries) {
        h << "/// Enters every config table class declared in this library's schemas"
          << " (generated).\n";
        h << "void " << g->function << "();\n\n";
    }
    for (const auto& v : file.verbatim) {
        h << v << "\n";
    }
    h << "}  // namespace " << ns << "\n";
    out.header = h.str();

    // Source.
    std::ostringstream anon, defs;
    for (const auto& r : file.records) {
        EmitTable(anon, defs, *r);
    }
    std::ostringstream s;
    s << banner << "#include \"" << HeaderOf(&file) << "\"\n\n";
    if (!file.records.empty()) {
        s << "#include <cstddef>\n#include <type_traits>\n\n";
    }
    std::set<std::string> sourceIncludes;
    if (!file.records.empty()) {
        sourceIncludes.insert("engine/json/JsonRecordTypes.h");
    }
    if (std::any_of(file.records.begin(), file.records.end(), [](const auto& r) { return AnyClone(*r); })) {
        sourceIncludes.insert("engine/json/DeepCopy.h");
    }
    for (const auto& t : file.tables) {
        for (const TableRow& row : t->rows) {
            for (const Record* r : {row.request, row.response}) {
                if (r) {
                    sourceIncludes.insert(HeaderOfClass(r));
                }
            }
        }
        if (t->events.line != 0) {
            sourceIncludes.insert(HeaderOf(t->catalogue->file));
        }
    }
    for (const auto& g : file.registries) {
        sourceIncludes.insert(g->header);
        for (const Record* r : g->tables) {
            sourceIncludes.insert(HeaderOf(r->file));
        }
    }
    sourceIncludes.erase(HeaderOf(&file));
    for (const auto& inc : sourceIncludes) {
        s << "#include \"" << inc << "\"\n";
    }
    if (!sourceIncludes.empty()) {
        s << "\n";
    }
    if (!file.records.empty()) {
        s << "// Offsets of inherited members in classes that are not standard-layout: supported by the\n"
             "// compilers we build with for classes without virtual bases.\n"
             "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\n";
    }
    std::ostringstream body;
    if (!anon.str().empty()) {
        body << "namespace {\n\n" << anon.str() << "}  // namespace\n\n";
    }
    body << defs.str();
    for (const auto& t : file.tables) {
        EmitRows(body, *t);
    }
    for (const auto& g : file.registries) {
        EmitRegistry(body, *g);
    }
    if (!body.str().empty()) {  // a catalogue alone defines nothing
        s << "namespace " << ns << " {\n\n" << body.str() << "}  // namespace " << ns << "\n";
    }
    out.source = s.str();
    return out;
}

void CheckIncludeCycles(const std::vector<SchemaFile*>& files) {
    std::map<const SchemaFile*, std::set<const SchemaFile*>> edges;
    for (const SchemaFile* f : files) {
        std::set<std::string> externs;
        for (const auto& r : f->records) {
            CollectRefs(r.get(), edges[f], externs);
        }
        edges[f].erase(f);
    }
    std::map<const SchemaFile*, int> state;
    std::function<void(const SchemaFile*)> visit = [&](const SchemaFile* f) {
        if (state[f] == 2) {
            return;
        }
        if (state[f] == 1) {
            throw SchemaError(f->path +
                              ": schema files refer to each other in a circle; keep such records in one file");
        }
        state[f] = 1;
        for (const SchemaFile* g : edges[f]) {
            visit(g);
        }
        state[f] = 2;
    };
    for (const SchemaFile* f : files) {
        visit(f);
    }
}

}  // namespace schemagen
