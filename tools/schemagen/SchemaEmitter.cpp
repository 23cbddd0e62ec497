// C++ generation: structs in declaration order (dependencies first), field tables with their name slots.
#include "SchemaEmitter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "SchemaParser.h"
#include "engine/json/JsonRecord.h"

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

/// C++ spelling of a record or enum name as seen from namespace `ns`.
std::string Qualify(const std::string& name, const SchemaFile* owner, const std::string& ns) {
    return owner->ns == ns ? name : "::" + owner->ns + "::" + name;
}

std::string CppType(const TypeRef& t, const std::string& ns) {
    switch (t.form) {
        case TypeRef::Form::Scalar: return ScalarCpp(t.scalar);
        case TypeRef::Form::String: return "std::string";
        case TypeRef::Form::List: return "std::vector<" + CppType(*t.elem, ns) + ">";
        case TypeRef::Form::Map: return "eng::OrderedMap<" + CppType(*t.key, ns) + ", " + CppType(*t.elem, ns) + ">";
        case TypeRef::Form::Named:
            if (t.enumType) {
                return Qualify(t.enumType->name, t.enumType->file, ns);
            }
            return "std::shared_ptr<" + Qualify(t.record->QualifiedName(), t.record->file, ns) + ">";
    }
    return "void";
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
        return s.size() > i + 2 && std::all_of(s.begin() + static_cast<long>(i) + 2, s.end(), [](char c) {
                   return std::isxdigit(static_cast<unsigned char>(c));
               });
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

std::string ScalarLiteral(const Record& r, const Field& f, const TypeRef& t, const std::string& text,
                          const std::string& ns) {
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
        const std::string type = Qualify(t.enumType->name, t.enumType->file, ns);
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
std::string Initializer(const Record& r, const Field& f, const std::string& ns, bool& hasDefault) {
    const TypeRef& t = f.type;
    const std::string& d = f.defaultText;
    hasDefault = !d.empty() && d != "null";
    if (d.empty() || d == "null") {
        if (d == "null" && !(t.form == TypeRef::Form::Named && t.record)) {
            Fail(r, f, "only a record member can default to null");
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
            return " = std::make_shared<" + Qualify(t.record->QualifiedName(), t.record->file, ns) + ">()";
        }
        Fail(r, f, "'new' is for lists, dictionaries and records");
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
                out += ScalarLiteral(r, f, *t.elem, item.substr(a, b - a + 1), ns);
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
    return " = " + ScalarLiteral(r, f, t, d, ns);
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

void TypeDeps(const TypeRef& t, bool byValue, std::vector<std::pair<const Record*, bool>>& out) {
    if (t.form == TypeRef::Form::Named && t.record) {
        out.push_back({t.record, byValue});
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
                              " and another need each other complete (a base or '= new' in a circle)");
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

void EmitStruct(std::ostringstream& h, const Record& r, const std::string& ns, const std::string& indent) {
    h << DocLines(r.doc, indent);
    h << indent << "struct " << r.name;
    if (r.base) {
        h << " : " << Qualify(r.base->QualifiedName(), r.base->file, ns);
    }
    h << " {\n";
    const std::string in = indent + "    ";
    std::vector<const Record*> nested;
    for (const auto& n : r.nested) {
        nested.push_back(n.get());
    }
    for (const Record* n : Ordered(nested)) {
        EmitStruct(h, *n, ns, in);
        h << "\n";
    }
    for (const auto& f : r.fields) {
        bool hasDefault = false;
        std::string init = Initializer(r, f, ns, hasDefault);
        h << in << CppType(f.type, ns) << " " << f.name << init << ";";
        if (!f.doc.empty()) {
            std::string d = f.doc;
            std::replace(d.begin(), d.end(), '\n', ' ');
            h << "  ///< " << d;
        }
        h << "\n";
    }
    if (!r.fields.empty()) {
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
          << "const eng::json::RecordInfo& GetSchema() const" << (r.isVirtual && !r.base ? "" : " override")
          << ";\n";
    }
    for (const auto& v : r.verbatim) {
        h << (v.empty() ? "" : in + v) << "\n";
    }
    h << indent << "};\n";
}

// ---- source ---------------------------------------------------------------------------------

bool NullWhenEmpty(const Field& f) {
    const bool nullable = f.type.form == TypeRef::Form::String || f.type.form == TypeRef::Form::List ||
                          f.type.form == TypeRef::Form::Map;
    return nullable && f.defaultText.empty();
}

void EmitTable(std::ostringstream& anon, std::ostringstream& defs, const Record& r, const std::string& ns) {
    for (const auto& n : r.nested) {
        EmitTable(anon, defs, *n, ns);
    }
    const std::string q = r.QualifiedName();
    const std::string m = r.Mangled();
    const std::vector<const Field*> flat = r.AllFields();

    // Names that fold to the same lower-case text chain to each other in declaration order.
    std::vector<uint32_t> hashes;
    std::vector<int> nextSame(flat.size(), 0);
    std::vector<size_t> firsts;
    for (size_t i = 0; i < flat.size(); ++i) {
        hashes.push_back(eng::json::FoldedNameHash(flat[i]->json));
        bool chained = false;
        for (size_t fi : firsts) {
            if (eng::json::EqualsFolded(flat[fi]->json, flat[i]->json)) {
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
            anon << "    {\"" << Escaped(f.json) << "\", " << hex << ", static_cast<uint32_t>(offsetof(" << q << ", " << f.name
                 << ")), &eng::json::kTypeDesc<decltype(" << q << "::" << f.name << ")>, "
                 << (NullWhenEmpty(f) ? "eng::json::kFieldNullWhenEmpty" : "eng::json::kFieldNone") << ", "
                 << nextSame[i] << "},\n";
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
            anon << "static_assert(std::is_same_v<decltype(" << q << "::" << f.name << "), " << CppType(f.type, ns)
                 << ">, \"" << q << "::" << f.name << " differs from its schema\");\n";
        }
    }
    anon << "\n";

    defs << "const eng::json::RecordInfo& " << q << "::Schema() {\n";
    defs << "    static constexpr eng::json::RecordInfo kInfo{\"" << q << "\", "
         << (flat.empty() ? "nullptr" : "kFields_" + m) << ", " << flat.size() << ", kSlots_" << m << ", "
         << (slots - 1) << "};\n";
    defs << "    return kInfo;\n}\n";
    if (r.IsPolymorphic()) {
        defs << "const eng::json::RecordInfo& " << q << "::GetSchema() const {\n    return Schema();\n}\n";
    }
    defs << "\n";
}

std::string HeaderOf(const SchemaFile* f) { return f->stem + ".h"; }

}  // namespace

Output Emit(const SchemaFile& file) {
    const std::string& ns = file.ns;
    const std::string banner = "// Generated by schemagen from " + file.stem + ".schema; edit the schema, not this file.\n";
    Output out;

    // Header.
    std::set<const SchemaFile*> refFiles;
    std::set<std::string> externHeaders;
    bool maps = false;
    for (const auto& r : file.records) {
        CollectRefs(r.get(), refFiles, externHeaders);
        maps = maps || AnyMap(r.get());
        if (r->isExtern) {
            externHeaders.insert(r->externHeader);  // the hand-written class whose table this file holds
        }
    }
    refFiles.erase(&file);
    std::ostringstream h;
    h << banner << "#pragma once\n\n";
    h << "#include <cstdint>\n#include <memory>\n#include <string>\n#include <vector>\n\n";
    h << "#include \"engine/json/JsonRecord.h\"\n";
    if (maps) {
        h << "#include \"engine/json/OrderedMap.h\"\n";
    }
    std::set<std::string> includes(externHeaders.begin(), externHeaders.end());
    for (const SchemaFile* f : refFiles) {
        includes.insert(HeaderOf(f));
    }
    for (const auto& inc : file.includes) {
        includes.insert(inc);
    }
    for (const auto& inc : includes) {
        h << "#include \"" << inc << "\"\n";
    }
    h << "\nnamespace " << ns << " {\n\n";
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
        EmitStruct(h, *r, ns, "");
        h << "\n";
    }
    for (const auto& v : file.verbatim) {
        h << v << "\n";
    }
    h << "}  // namespace " << ns << "\n";
    out.header = h.str();

    // Source.
    std::ostringstream anon, defs;
    for (const auto& r : file.records) {
        EmitTable(anon, defs, *r, ns);
    }
    std::ostringstream s;
    s << banner << "#include \"" << HeaderOf(&file) << "\"\n\n";
    s << "#include <cstddef>\n#include <type_traits>\n\n#include \"engine/json/JsonRecordTypes.h\"\n";
    std::set<std::string> tableIncludes;
    for (const Table& t : file.tables) {
        tableIncludes.insert(t.header);
        for (const TableRow& row : t.rows) {
            for (const Record* r : {row.request, row.response}) {
                if (r) {
                    tableIncludes.insert(r->isExtern ? r->externHeader : HeaderOf(r->file));
                }
            }
        }
    }
    for (const auto& inc : tableIncludes) {
        s << "#include \"" << inc << "\"\n";
    }
    s << "\n// Offsets of inherited members in classes that are not standard-layout: supported by the\n"
         "// compilers we build with for classes without virtual bases.\n"
         "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\n";
    s << "namespace " << ns << " {\n\n";
    if (!anon.str().empty()) {
        s << "namespace {\n\n" << anon.str() << "}  // namespace\n\n";
    }
    s << defs.str();
    for (const Table& t : file.tables) {
        s << "std::span<const " << t.rowType << "> " << t.function << "() {\n";
        s << "    static constexpr " << t.rowType << " kRows[] = {\n";
        for (const TableRow& row : t.rows) {
            s << "        {\"" << row.command << "\", \"" << row.requestClass << "\", \"" << row.responseClass << "\", ";
            if (row.request) {
                s << "+[]() -> std::shared_ptr<" << t.requestBase << "> { return std::make_shared<"
                  << Qualify(row.request->name, row.request->file, ns) << ">(); }, ";
            } else {
                s << "nullptr, ";
            }
            if (row.response) {
                s << "+[]() -> std::shared_ptr<" << t.responseBase << "> { return std::make_shared<"
                  << Qualify(row.response->name, row.response->file, ns) << ">(); }";
            } else {
                s << "nullptr";
            }
            s << "},\n";
        }
        s << "    };\n    return kRows;\n}\n\n";
    }
    s << "}  // namespace " << ns << "\n";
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
            throw SchemaError(f->path + ": schema files refer to each other in a circle; keep such records in one file");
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
