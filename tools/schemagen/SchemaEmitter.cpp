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
#include "SchemaEmitDetail.h"

namespace schemagen {

using namespace detail;

namespace {

// The "path:line" place of a record, as Ordered puts it at the head of its message about records
// that need each other.
std::string Where(const Record& r) { return r.file->path + ":" + std::to_string(r.line); }

// Looks through elements and keys at every depth, so a list of maps of objects counts too.
// EmitHeader pulls in JsonValue.h on this answer.
bool UsesObject(const TypeRef& t) {
    if (t.form == TypeRef::Form::Object) {
        return true;
    }
    return (t.elem && UsesObject(*t.elem)) || (t.key && UsesObject(*t.key));
}

// Stops at the first map it meets and otherwise follows the element, so a list of maps counts. The
// answer decides whether the generated header includes OrderedMap.h.
bool UsesMap(const TypeRef& t) {
    if (t.form == TypeRef::Form::Map) {
        return true;
    }
    return t.elem && UsesMap(*t.elem);
}

// Throws on every call, so code after a call may rely on the condition that was checked. The
// message names the field's own line, not the record's.
void Fail(const Record& r, const Field& f, const std::string& why) {
    throw SchemaError(r.file->path + ":" + std::to_string(f.line) + ": " + f.json + ": " + why);
}

// Tells number defaults from names. "-0x1F", "12" and "1.5e-3" pass; an empty text, a lone sign
// and "0x" without digits do not.
bool IsNumber(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    // The sign is stepped over first, so the hex test below also finds the "0x" of "-0x10", at
    // index 1.
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i >= s.size()) {
        return false;
    }
    // The size test is needed because all_of is true for an empty range: without it a bare "0x"
    // would pass as a number.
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
    // A text such as "e" or "+." holds only permitted characters, so at least one digit is asked
    // for as well.
    return digit;
}

// Turns one schema value into a C++ expression of type `t`, or fails with the field's place.
// Initializer uses it for a whole default and for each item of a list default, so lists and maps
// themselves are turned down here.
std::string ScalarLiteral(const Record& r, const Field& f, const TypeRef& t, const std::string& text) {
    if (t.form == TypeRef::Form::String) {
        // The size is tested as well because a single quote character is both front and back of
        // its text. An accepted text keeps its quotes and is written out unchanged, so its escapes
        // are read by the C++ compiler.
        if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
            Fail(r, f, "a text default is a quoted text");
        }
        return text;
    }
    if (t.form == TypeRef::Form::Named && t.enumType) {
        // The value may be written with or without the enum's name: for an enum Mode, "Mode.Fast"
        // and "Fast" both become the qualified name followed by "::Fast".
        std::string v = text;
        if (v.rfind(t.enumType->name + ".", 0) == 0) {
            v = v.substr(t.enumType->name.size() + 1);
        }
        const std::string type = FullName(*t.enumType);
        // A scoped enum takes no plain integer, hence the cast. The number is not compared with
        // the enum's members, while a name has to be one of them.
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
        // The suffix needs a point or an exponent before it, as "1f" is not a C++ literal: "1.5"
        // becomes "1.5f", while "1" stays an integer that converts on initialization.
        const bool hasPoint = text.find_first_of(".eE") != std::string::npos;
        return hasPoint ? text + "f" : text;
    }
    if (t.scalar == "ulong") {
        return text + "ull";
    }
    if (t.scalar == "long") {
        return text + "ll";
    }
    // The other number types take the text without a suffix; the member's declared type converts
    // it.
    return text;
}

/// The member declaration's initializer (" = ..." or "") and whether the field has a constructor value.
std::string Initializer(const Record& r, const Field& f, bool& hasDefault) {
    const TypeRef& t = f.type;
    const std::string& d = f.defaultText;
    // A struct is incomplete inside its own body and could not contain itself. The test stands
    // ahead of the returns below, so it holds whatever the default is.
    if (t.form == TypeRef::Form::Named && t.record == &r && HeldByValue(t)) {
        Fail(r, f, "a value record cannot hold itself by value");
    }
    hasDefault = !d.empty() && d != "null";
    if (f.nullable) {
        // Null unless the constructor makes it: "new" is an empty list or map that is there.
        return d == "new" ? " = std::make_shared<" + CppType(t) + ">()" : "";
    }
    // Without a default the member still gets a defined value where C++ would leave it
    // indeterminate. An explicit null is accepted just for records behind a shared pointer, since
    // nothing else here has a null state.
    if (d.empty() || d == "null") {
        if (d == "null" && !(t.form == TypeRef::Form::Named && t.record)) {
            Fail(r, f, "only a record member can default to null");
        }
        if (d == "null" && HeldByValue(t)) {
            Fail(r, f, "a value record is never null");
        }
        // Built-in types have no constructor to clear them, so a new record would hold
        // indeterminate numbers without this initializer.
        if (t.form == TypeRef::Form::Scalar) {
            return t.scalar == "bool" ? " = false" : " = 0";
        }
        // Braces set the enum to zero even when no member has that value. The text has no leading
        // space because it follows the member's name directly, as in "mode{}".
        if (t.form == TypeRef::Form::Named && t.enumType) {
            return "{}";
        }
        return "";
    }
    if (d == "new") {
        // The default constructor already gives an empty list or map that is there, so nothing
        // needs writing.
        if (t.form == TypeRef::Form::List || t.form == TypeRef::Form::Map) {
            return "";
        }
        if (t.form == TypeRef::Form::Named && t.record) {
            // Making a shared instance of the same class in a member initializer would construct
            // another, and so on without end.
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
    // Asked before the map case, so that a bracketed default on a map or a scalar gets this
    // message. A quoted text that begins with a bracket is not caught, as its first character is
    // the quote.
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
        // Drops the brackets and rebuilds the items as a braced initializer: "[1, 2]" on a list of
        // floats gives "{1, 2}", and "[0.5]" gives "{0.5f}".
        std::string inner = d.substr(1, d.size() - 2);
        std::string out = "{";
        std::string item;
        bool quoted = false;
        // Ends the current item: trims its spaces, converts it and adds it to the list. A blank
        // item is left out, so "[]" gives "{}". `out` starts as one brace, so a length above 1
        // means an item stands before this one and needs a comma.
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
            // Inside quotes a backslash takes the next character along with it. An escaped quote
            // therefore does not end the text, and a comma after it is still part of the item.
            if (quoted && c == '\\' && i + 1 < inner.size()) {
                item += c;
                item += inner[++i];
                continue;
            }
            if (c == '"') {
                quoted = !quoted;
            }
            // A comma inside quotes belongs to the text: ["a,b", "c"] has two items, not three.
            if (c == ',' && !quoted) {
                flush();
            } else {
                item += c;
            }
        }
        // The last item has no comma after it, so it is still waiting in `item` here.
        flush();
        return out + "}";
    }
    // What is left is a single value. A record or engine type with some other default text is
    // refused inside ScalarLiteral, as it is neither text, enum nor scalar.
    return " = " + ScalarLiteral(r, f, t, d);
}

// ---- ordering -------------------------------------------------------------------------------

// The records `t` names, each with whether it must be complete where `t` is declared: one
// created by "= new", or a value record held by value (also as a list element or map value).
void TypeDeps(const TypeRef& t, bool byValue, std::vector<std::pair<const Record*, bool>>& out) {
    if (t.form == TypeRef::Form::Named && t.record) {
        out.push_back({t.record, byValue || HeldByValue(t)});
    }
    if (t.elem) {
        // "= new" on a list or map creates the container and not its elements, so the flag is not
        // handed down. An element then needs to be complete only when it is a value record itself.
        TypeDeps(*t.elem, false, out);
    }
    if (t.key) {
        TypeDeps(*t.key, false, out);
    }
}

// Records that must be complete before `r` is defined: its base, "= new" members and value
// records it holds by value. Nested records stand at namespace scope, so nothing else.
void NeedsComplete(const Record* r, std::vector<const Record*>& out) {
    if (r->base) {
        out.push_back(r->base);
    }
    for (const auto& f : r->fields) {
        std::vector<std::pair<const Record*, bool>> deps;
        TypeDeps(f.type, f.defaultText == "new", deps);
        // The same record may be added more than once, for example for two members of one type.
        // Ordered copes with that, since it writes a finished record no second time.
        for (auto [d, byValue] : deps) {
            if (byValue) {
                out.push_back(d);
            }
        }
    }
}

// A depth-first sort: each record follows those it needs complete, and otherwise the given order
// stays. For A, B, C where A holds B by value the result is B, A, C.
std::vector<const Record*> Ordered(const std::vector<const Record*>& items) {
    std::map<const Record*, std::vector<const Record*>> deps;
    for (const Record* r : items) {
        std::vector<const Record*> needs;
        NeedsComplete(r, needs);
        for (const Record* n : needs) {
            // Records outside `items` come complete from included headers and need no place here.
            // A record's need of itself, as from a list of its own type, is dropped too, or it
            // would be reported as a circle.
            if (n != r && std::find(items.begin(), items.end(), n) != items.end()) {
                deps[r].push_back(n);
            }
        }
    }
    std::vector<const Record*> out;
    std::map<const Record*, int> state;  // 1 visiting, 2 done
    std::function<void(const Record*)> visit = [&](const Record* r) {
        if (state[r] == 2) {
            return;
        }
        // Meeting a record that is still being visited means the path has led back to it. No order
        // of definitions can satisfy that, and going on would recurse without end.
        if (state[r] == 1) {
            throw SchemaError(Where(*r) + ": records " + r->QualifiedName() +
                              " and another need each other complete (a base, '= new' or a value record in a circle)");
        }
        state[r] = 1;
        // The recursive call may add entries to `deps` while this loop runs over one of them;
        // std::map keeps references to its elements valid on insertion, so the loop is not
        // disturbed.
        for (const Record* d : deps[r]) {
            visit(d);
        }
        // Marked and appended after its dependencies, which is what makes `out` a valid order of
        // definition.
        state[r] = 2;
        out.push_back(r);
    };
    for (const Record* r : items) {
        visit(r);
    }
    return out;
}

// A record and every record nested in it, outer first.
void Flatten(const Record* r, std::vector<const Record*>& out) {
    // The pointers lead into the schema model, so `out` may be used only as long as the file that
    // owns the records lives.
    out.push_back(r);
    for (const auto& n : r->nested) {
        Flatten(n.get(), out);
    }
}

// ---- header ---------------------------------------------------------------------------------

void CollectRefs(const Record* r, std::set<const SchemaFile*>& files, std::set<std::string>& externHeaders) {
    // A nested record is declared by the header of its outermost parent, so the search climbs
    // there first and asks that parent whether the class is extern. The record's own file lands in
    // `files` as well; callers erase it.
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
        // The second value of each pair is ignored: a type used through a shared pointer counts as
        // a reference like one held by value, and its header is included just the same.
        TypeDeps(f.type, false, deps);
        for (auto [d, v] : deps) {
            add(d);
        }
        // TypeDeps reports records alone, so enums need a walk of their own, through elements and
        // keys alike.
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

// Also asks the nested records, since they are written to the same header. EmitHeader calls it for
// payloads too.
bool AnyObject(const Record* r) {
    for (const auto& f : r->fields) {
        if (UsesObject(f.type)) {
            return true;
        }
    }
    for (const auto& n : r->nested) {
        if (AnyObject(n.get())) {
            return true;
        }
    }
    return false;
}

// The headers of the engine value types and inline lists that a native record holds.
void NativeHeaders(const Record* r, std::set<std::string>& out) {
    std::function<void(const TypeRef&)> visit = [&](const TypeRef& t) {
        // The walk goes on into the element after a fixed list, so a fixed list of vec2 brings in
        // both FixedList.h and Vector2.h.
        if (t.form == TypeRef::Form::Fixed) {
            out.insert("foundation/datatype/FixedList.h");
        } else if (t.form == TypeRef::Form::Engine) {
            // The last branch takes whatever is not vec2, rect or color. FieldFormOf falls back to
            // Entity in the same way, so a new engine type has to be added in both places.
            out.insert(t.engine == "vec2"    ? "engine/math/Vector2.h"
                       : t.engine == "rect"  ? "engine/math/Rect.h"
                       : t.engine == "color" ? "engine/math/Color.h"
                                             : "engine/ecs/Entity.h");
        }
        if (t.elem) {
            visit(*t.elem);
        }
    };
    for (const auto& f : r->fields) {
        visit(f.type);
    }
    for (const auto& n : r->nested) {
        NativeHeaders(n.get(), out);
    }
    // EmitStruct writes kEcsKind into a record with a component kind, and the type of that
    // constant needs this header.
    if (!r->ecsKind.empty()) {
        out.insert("engine/ecs/ComponentType.h");
    }
}

// The engine's storage kind of a component kind as the schema names it.
std::string EcsKindCpp(const std::string& kind) {
    // A plain "cleanup" component falls through to Value, and "cleanup buffer" is a List. That
    // they outlive their entity is told by kEcsRetained, which EmitStruct writes beside the kind.
    if (kind == "tag") {
        return "Tag";
    }
    if (kind == "buffer" || kind == "cleanup buffer") {
        return "List";
    }
    if (kind == "shared") {
        return "Grouping";
    }
    return "Value";
}

// Appends to `paths` the C++ access paths of every entity member of `r` ("a", "b.c"), through
// the native records it holds by value.
void EntityPaths(const Record& r, const std::string& prefix, std::vector<std::string>& paths) {
    // A held record adds its member's name and a dot to the prefix, so an entity `owner` in a
    // member `link` gives "link.owner". The recursion relies on the held records not forming a
    // circle.
    for (const Field& f : r.fields) {
        if (f.type.form == TypeRef::Form::Engine && f.type.engine == "entity") {
            paths.push_back(prefix + f.name);
        } else if (f.type.form == TypeRef::Form::Named && f.type.record) {
            EntityPaths(*f.type.record, prefix + f.name + ".", paths);
        }
    }
}

// The engine's field form of a schema type (Bytes for inline lists and anything else).
std::string FieldFormOf(const TypeRef& t) {
    static const std::map<std::string, std::string> kScalars = {
        {"bool", "Bool"}, {"sbyte", "I8"}, {"byte", "U8"},   {"short", "I16"}, {"ushort", "U16"}, {"int", "I32"},
        {"uint", "U32"},  {"long", "I64"}, {"ulong", "U64"}, {"float", "F32"}, {"double", "F64"},
    };
    if (t.form == TypeRef::Form::Scalar) {
        const auto it = kScalars.find(t.scalar);
        return it == kScalars.end() ? "Bytes" : it->second;
    }
    // An enum is described by its underlying type, so one stored as byte has the form U8, the same
    // as a byte member.
    if (t.form == TypeRef::Form::Named && t.enumType) {
        const auto it = kScalars.find(t.enumType->underlying);
        return it == kScalars.end() ? "Bytes" : it->second;
    }
    // The same fallback as in NativeHeaders: anything but the three named types is an entity.
    if (t.form == TypeRef::Form::Engine) {
        return t.engine == "vec2" ? "Vec2" : t.engine == "rect" ? "Rect" : t.engine == "color" ? "Color" : "Entity";
    }
    return "Bytes";
}

// The field rows of a component: nested native records are spelt "outer.inner", at the sum of
// their offsets.
void EcsFieldRows(std::ostringstream& s, const Record& r, const std::string& namePrefix,
                  const std::string& offsetPrefix) {
    const std::string full = FullName(r);
    for (const Field& f : r.fields) {
        // The offset is built as source text and left to the compiler to add up. For a member
        // `pos` of C that holds a P with `x`, the row reads "offsetof(C, pos) + offsetof(P, x)",
        // with both class names fully qualified.
        const std::string offset = offsetPrefix + "offsetof(" + full + ", " + f.name + ")";
        if (f.type.form == TypeRef::Form::Named && f.type.record) {
            EcsFieldRows(s, *f.type.record, namePrefix + f.json + ".", offset + " + ");
            continue;
        }
        // The row shows the schema's JSON name, while the offset and size use the C++ member name.
        // The two may differ, so they must not be swapped.
        s << "    {\"" << namePrefix << f.json << "\", static_cast<uint32_t>(" << offset
          << "), ::eng::ecs::FieldForm::" << FieldFormOf(f.type) << ", static_cast<uint32_t>(sizeof(" << full
          << "::" << f.name << "))},\n";
    }
}

// The field table of a component for the entity world's dumps.
void EmitEcsFields(std::ostringstream& defs, const Record& r) {
    // The same condition under which EmitStruct leaves out the declaration of EcsFields(). Both
    // must change together, or the generated class would have a declaration without a definition
    // or the reverse.
    if (r.ecsKind.empty() || r.ecsKind == "tag") {
        return;
    }
    const std::string full = FullName(r);
    // A trailing return type: a leading "::n::R" would read as part of the return type's name.
    defs << "auto " << full << "::EcsFields() -> std::span<const ::eng::ecs::FieldInfo> {\n";
    // The array is static because the function returns a span of it, which would dangle if the
    // array ended with the call.
    defs << "    static constexpr ::eng::ecs::FieldInfo kFields[] = {\n";
    std::ostringstream rows;
    EcsFieldRows(rows, r, "", "");
    std::string text = rows.str();
    // Rows are indented for the array inside the function.
    std::string indented;
    // Indents after each line break that has text behind it. The break at the very end gets
    // nothing after it, so the closing brace that follows starts at its own column.
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || text[i - 1] == '\n') {
            indented += "    ";
        }
        indented += text[i];
    }
    defs << indented << "    };\n    return kFields;\n}\n\n";
}

// Nested records count as well, since their structs stand in the same generated header.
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

// The aliases by which a record names its nested records and enums (declared at namespace
// scope). A member of the same name leaves its alias out: the nested type is then spelt by its
// namespace-scope name.
void EmitNestedAliases(std::ostringstream& h, const Record& r, const std::string& in) {
    bool any = false;
    for (const auto& n : r.nested) {
        if (!MemberNamed(r, n->name)) {
            h << in << "using " << n->name << " = " << FullName(*n) << ";\n";
            any = true;
        }
    }
    for (const auto& e : r.enums) {
        if (!MemberNamed(r, e->name)) {
            h << in << "using " << e->name << " = " << FullName(*e) << ";\n";
            any = true;
        }
    }
    // The blank line separates the aliases from the members, so it is left out when no alias was
    // written.
    if (any) {
        h << "\n";
    }
}

// Writes one struct at namespace scope, nested records included, under its mangled name. It
// assumes that Ordered has put base and value records before it. What it declares must match what
// EmitTable and EmitEcsFields define, as they test the same flags of the record.
void EmitStruct(std::ostringstream& h, const Record& r, const std::string& indent) {
    h << DocLines(r.doc, indent);
    h << indent << "struct ";
    if (r.align > 0) {
        h << "alignas(" << r.align << ") ";
    }
    h << r.Mangled();
    // The spaces around the colon matter: the base's full name begins with "::", and a colon
    // directly before it would be read as part of that token.
    if (r.base) {
        h << " : " << FullName(*r.base);
    }
    h << " {\n";
    const std::string in = indent + "    ";
    EmitNestedAliases(h, r, in);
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
        // This call also checks the default against the type, so a bad schema value throws here,
        // before Emit has returned anything.
        std::string init = Initializer(r, f, hasDefault);
        h << in << FieldCppType(f, r.arenaLists) << " " << f.name << init << ";";
        if (!f.doc.empty()) {
            std::string d = f.doc;
            // A "///<" comment ends with its line. A line break left in the text would put the
            // rest of the sentence into the struct as code.
            std::replace(d.begin(), d.end(), '\n', ' ');
            h << "  ///< " << d;
        }
        h << "\n";
    }
    if (std::any_of(r.fields.begin(), r.fields.end(), [](const Field& f) { return !f.getter; }) &&
        (!r.isNative || r.isVirtual || !r.verbatim.empty())) {
        h << "\n";  // a native record without behaviour ends with its members
    }
    if (!r.ecsKind.empty()) {
        // Both rules keep the outputs in step: a tag gets no field table at all, and for another
        // kind an empty field list would make EmitEcsFields write an array without elements.
        if (r.ecsKind == "tag" && !r.fields.empty()) {
            throw SchemaError(r.file->path + ":" + std::to_string(r.line) + ": " + r.name + ": a tag holds no fields");
        }
        if (r.ecsKind != "tag" && r.fields.empty()) {
            throw SchemaError(r.file->path + ":" + std::to_string(r.line) + ": " + r.name +
                              ": a component without fields is a tag");
        }
        if (!r.fields.empty() && r.verbatim.empty()) {
            h << "\n";  // a native record without behaviour has no blank line after its members yet
        }
        h << in << "static constexpr ::eng::ecs::Kind kEcsKind = ::eng::ecs::Kind::" << EcsKindCpp(r.ecsKind)
          << ";  ///< how the entity world stores it\n";
        // rfind with position 0 tests for a prefix, so "cleanup" and "cleanup buffer" both match.
        if (r.ecsKind.rfind("cleanup", 0) == 0) {
            h << in << "static constexpr bool kEcsRetained = true;  ///< kept after its entity is destroyed\n";
        }
        // The defaulted operator compares member by member, which requires that each member's type
        // can be compared too.
        if (r.ecsKind == "shared") {
            h << in << "[[nodiscard]] bool operator==(const " << r.Mangled() << "&) const = default;\n";
        }
        // For the entity members `target` and `link.owner` the generated body is "f(v.target);"
        // and "f(v.link.owner);". Without entity members the function is not declared at all.
        std::vector<std::string> paths;
        EntityPaths(r, "", paths);
        if (!paths.empty()) {
            h << in << "/// Hands every entity member to `f`, so a recorder can point them at the entities made.\n";
            h << in << "template <class F>\n";
            h << in << "static void VisitEntities(" << r.Mangled() << "& v, F&& f) {\n";
            for (const std::string& p : paths) {
                h << in << "    f(v." << p << ");\n";
            }
            h << in << "}\n";
        }
        if (r.ecsKind != "tag") {
            h << in << "/// The fields by name, place and form, for the entity world's dumps.\n";
            h << in << "[[nodiscard]] static std::span<const ::eng::ecs::FieldInfo> EcsFields();\n";
        }
    }
    // Declaring a virtual destructor stops the compiler from declaring the moves, so records would
    // be copied where they could be moved. Hence the copies, moves and default constructor are
    // spelt out. Derived records need none of this, as their destructor is virtual by inheritance.
    if (r.isVirtual && !r.base) {
        const std::string n = r.Mangled();
        h << in << n << "() = default;\n";
        h << in << n << "(const " << n << "&) = default;\n";
        h << in << n << "& operator=(const " << n << "&) = default;\n";
        h << in << n << "(" << n << "&&) = default;\n";
        h << in << n << "& operator=(" << n << "&&) = default;\n";
        h << in << "virtual ~" << n << "() = default;\n";
    }
    // EmitTable returns at once for native records, so a Schema() declared for one would have no
    // definition.
    if (!r.isNative) {
        h << in << "/// The field table the record mapper reads and writes this class with.\n";
        h << in << "[[nodiscard]] static const eng::json::RecordInfo& Schema();\n";
    }
    // The root of a virtual family introduces the function and the others override it, so a call
    // through a base pointer reaches the table of the object's own class.
    if (r.IsPolymorphic()) {
        h << in << "/// The field table of the object's own class.\n";
        h << in << "[[nodiscard]] " << (r.isVirtual && !r.base ? "virtual " : "")
          << "const eng::json::RecordInfo& GetSchema() const" << (r.isVirtual && !r.base ? "" : " override") << ";\n";
    }
    if (r.isClone) {
        h << in << "/// An independent copy: every member, client-side ones too, with the records, lists and maps\n";
        h << in << "/// it holds copied in turn.\n";
        h << in << "[[nodiscard]] " << r.Mangled() << " DeepClone() const;\n";
    }
    // Hand-written lines go in last, after the members and generated functions. An empty one is
    // written without indentation, to leave no trailing spaces.
    for (const auto& v : r.verbatim) {
        h << (v.empty() ? "" : in + v) << "\n";
    }
    h << indent << "};\n";
}

// ---- source ---------------------------------------------------------------------------------

bool NullWhenEmpty(const Field& f) {
    // A declared default, such as "new", turns this off: the type alone does not decide it.
    const bool nullable =
        f.type.form == TypeRef::Form::String || f.type.form == TypeRef::Form::List || f.type.form == TypeRef::Form::Map;
    return nullable && f.defaultText.empty() && !f.nullable;  // a nullable one is null only when it is
}

// The DeepClone() of a clone record: a copy, then every member that refers to something copied again.
void EmitDeepClone(std::ostringstream& defs, const Record& r) {
    const std::string full = FullName(r);
    // A trailing return type: a leading "::n::R" would read as part of the qualified name after it.
    defs << "auto " << full << "::DeepClone() const -> " << TypeName(r) << " {\n";
    // The copy constructor duplicates the shared pointers but not what they point to, so until the
    // lines below have run the copy still shares its records with the original.
    defs << "    " << TypeName(r) << " copy(*this);\n";
    for (const Field* f : r.AllFields()) {
        // Members whose plain copy is already independent need no line. A nullable member is
        // excluded from that first, because it sits behind a shared pointer.
        const bool plain =
            !f->nullable && (f->type.form == TypeRef::Form::Scalar || f->type.form == TypeRef::Form::String ||
                             f->type.form == TypeRef::Form::Object ||  // an unchanging tree, safe to share
                             (f->type.form == TypeRef::Form::Named && f->type.enumType));
        if (!f->getter && !plain) {
            defs << "    eng::json::DeepCopyInPlace(copy." << f->name << ");\n";
        }
    }
    defs << "    return copy;\n}\n";
}

// Writes a record's field array and name slots into `anon` and the functions that hand them out
// into `defs`. Nested records go first, each with arrays named after its own mangled name so that
// they do not collide. The names are hashed here with the engine's own folding, so reader and
// table have to agree on that function.
void EmitTable(std::ostringstream& anon, std::ostringstream& defs, const Record& r) {
    if (r.isNative) {
        return;  // plain data: no field table, and none for the records inside it
    }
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
        if (!f->client && !f->typed) {  // typed members are restored from layouts, by their stored class
            flat.push_back(f);
            names.push_back(f->json);
        }
    }
    // Entries from this index on are second names. The flags below tell them apart by position, so
    // nothing may be inserted ahead of it later.
    const size_t declared = flat.size();
    // The bound is the count taken before the loop. The loop appends to `flat`, and the appended
    // entries have an alias too, so testing flat.size() would go on without end.
    for (size_t i = 0; i < declared; ++i) {
        if (!flat[i]->alias.empty()) {
            flat.push_back(flat[i]);
            names.push_back(flat[i]->alias);
        }
    }

    // Names that fold to the same lower-case text chain to each other in declaration order.
    std::vector<uint32_t> hashes;
    // Holds the index of the next entry plus one, and 0 ends a chain. Index 0 can therefore not be
    // mistaken for the end.
    std::vector<int> nextSame(flat.size(), 0);
    std::vector<size_t> firsts;
    for (size_t i = 0; i < flat.size(); ++i) {
        hashes.push_back(eng::json::FoldedNameHash(names[i]));
        bool chained = false;
        // `firsts` has one entry per folded name. For "id", "Name", "ID" it ends as 0 and 1, and
        // nextSame[0] is 3, which stands for entry 2.
        for (size_t fi : firsts) {
            if (eng::json::EqualsFolded(names[fi], names[i])) {
                size_t last = fi;
                // Walks to the end of the chain before linking, so that entries stay in
                // declaration order with aliases behind them.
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
    // A power of two of at least twice the number of distinct names: 3 names get 8 slots, none get
    // 2. At least half the slots stay empty, so a search for an unknown name always reaches an
    // empty one and stops.
    size_t slots = 2;
    while (slots < firsts.size() * 2) {
        slots *= 2;
    }
    std::vector<int> table(slots, 0);
    for (size_t fi : firsts) {
        // As the slot count is a power of two, the mask works as the remainder. With 8 slots the
        // hash 0x17 starts at slot 7; if that is taken, the search wraps round to slot 0.
        size_t s = hashes[fi] & (slots - 1);
        while (table[s] != 0) {
            s = (s + 1) & (slots - 1);
        }
        // Stored as index plus one, so that 0 can mean an empty slot. The generated array has
        // uint16_t elements, and a value too large for them would be a narrowing error when the
        // generated code is compiled.
        table[s] = static_cast<int>(fi + 1);
    }

    // C++ has no arrays of length zero. A record without entries gets no array, and Schema()
    // passes nullptr with a count of 0 instead.
    if (!flat.empty()) {
        anon << "constexpr eng::json::FieldInfo kFields_" << m << "[] = {\n";
        for (size_t i = 0; i < flat.size(); ++i) {
            const Field& f = *flat[i];
            // "0x", eight digits, "u" and the end mark take 12 characters, so the text fits.
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08xu", hashes[i]);
            if (f.getter) {
                // Written from the getter (inherited ones too, through the class of this table, as the
                // offsets of the other fields are); the mapper skips it on reading.
                const std::string cpp = CppType(f.type);
                // There is no member to take an offset of, so the offset is 0 and a function fills
                // `out` instead. The plus sign turns the captureless lambda into a plain function
                // pointer, which can stand in a constexpr table.
                anon << "    {\"" << Escaped(f.json) << "\", " << hex << ", 0, &eng::json::kTypeDesc<" << cpp
                     << ">, eng::json::kFieldWriteOnly, " << nextSame[i] << ",\n"
                     << "     +[](const void* record, void* out) { *static_cast<" << cpp
                     << "*>(out) = static_cast<const " << type << "*>(record)->" << f.name << "(); }},\n";
                continue;
            }
            // Second names are tested first: such an entry gets the read-only flag even when its
            // member would otherwise be null when empty.
            const char* flags = i >= declared      ? "eng::json::kFieldReadOnly"
                                : NullWhenEmpty(f) ? "eng::json::kFieldNullWhenEmpty"
                                                   : "eng::json::kFieldNone";
            // The offset is taken in the class of this table, also for inherited members, because
            // the mapper starts from an object of this class. decltype reads the type from the
            // real member, so the table follows the declaration.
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
    // An extern class is written by hand and can drift from its schema. The generated assertions
    // make such a difference a compile error that names the member, before a table could describe
    // the wrong type. They cover the record's own fields, not inherited ones.
    if (r.isExtern) {
        for (const auto& f : r.fields) {
            anon << "static_assert(std::is_same_v<decltype(" << full << "::" << f.name << "), " << FieldCppType(f)
                 << ">, \"" << q << "::" << f.name << " differs from its schema\");\n";
        }
    }
    anon << "\n";

    // The table is a static constant, so the returned reference stays valid after the call. Its
    // last value is the slot count minus one, the mask with which names are looked up.
    defs << "const eng::json::RecordInfo& " << full << "::Schema() {\n";
    defs << "    static constexpr eng::json::RecordInfo kInfo{\"" << q << "\", "
         << (flat.empty() ? "nullptr" : "kFields_" + m) << ", " << flat.size() << ", kSlots_" << m << ", "
         << (slots - 1) << "};\n";
    defs << "    return kInfo;\n}\n";
    // Inside the member function the plain name Schema() finds this class's own function, which
    // hides that of a base.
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

void EmitRegistry(std::ostringstream& s, const Registry& g) {
    s << "void " << g.function << "() {\n";
    // EmitStruct writes kConfigName only for a record with a config key, so a generated class
    // listed here without one would not compile.
    for (const Record* r : g.tables) {
        s << "    ConfigTableTypes::Register<" << FullName(*r) << ">(std::string(" << FullName(*r)
          << "::kConfigName));\n";
    }
    s << "}\n\n";
}

std::string LayoutFunction(const SchemaFile& file) {
    // Keeps what follows the last slash: "ui/Shop" gives "ShopLayoutRecords". Without a slash
    // rfind returns npos, and adding 1 wraps to 0, so the whole stem is taken.
    return file.stem.substr(file.stem.rfind('/') + 1) + "LayoutRecords";
}

std::vector<const Record*> AllRecords(const SchemaFile& file) {
    std::vector<const Record*> all;
    for (const auto& r : file.records) {
        Flatten(r.get(), all);
    }
    return all;
}

// EmitLayoutDecls and EmitLayoutDefs both ask this, so the registering function is declared
// exactly when it is defined.
bool HasLayoutClasses(const SchemaFile& file) {
    const std::vector<const Record*> all = AllRecords(file);
    return std::any_of(all.begin(), all.end(), [](const Record* r) { return r->layoutClass; });
}

bool HasLayoutRestores(const SchemaFile& file) {
    const std::vector<const Record*> all = AllRecords(file);
    return std::any_of(all.begin(), all.end(), [](const Record* r) { return r->restoresLayout; });
}

// Layouts: each record that holds objects of varying classes (itself or through the records it holds) gets a
// restore function that walks its stored value; the file's records of those families enter the type registry.
void EmitLayoutDecls(std::ostringstream& h, const SchemaFile& file) {
    // These overloads are declared together in the header, so the definitions can call each other
    // whatever their order, across files as well.
    for (const Record* r : AllRecords(file)) {
        if (r->restoresLayout) {
            h << "/// Restores the members of `r` that its field table leaves out from its stored layout value "
                 "(generated).\n";
            h << "void RestoreLayout(" << FullName(*r)
              << "& r, const ::eng::LayoutValue& v, ::eng::LayoutRecordReader& reader);\n";
        }
    }
    if (HasLayoutClasses(file)) {
        h << "/// Enters the records of varying classes of this file in the type registry, for layouts (generated).\n";
        h << "void " << LayoutFunction(file) << "();\n";
    }
    h << "\n";
}

void EmitLayoutDefs(std::ostringstream& anon, std::ostringstream& defs, const SchemaFile& file) {
    for (const Record* r : AllRecords(file)) {
        if (!r->restoresLayout) {
            continue;
        }
        const std::string full = FullName(*r);
        defs << "void RestoreLayout(" << full
             << "& r, const ::eng::LayoutValue& v, ::eng::LayoutRecordReader& reader) {\n";
        // A record may have nothing that uses one of the parameters; the casts keep the compiler
        // from warning about it.
        defs << "    (void)r;\n    (void)v;\n    (void)reader;\n";
        bool typed = false;
        for (const Field* f : r->AllFields()) {
            typed = typed || f->typed;
        }
        // Typed members are restored by their stored class, so the classes must be in the registry
        // before the first reader.Restore. The calls therefore come first in the function, and a
        // record without typed members of its own makes none.
        if (typed) {
            for (const SchemaFile* g : file.layoutRegistrars) {
                defs << "    ::" << g->ns << "::" << LayoutFunction(*g) << "();\n";
            }
        }
        for (const Field* f : r->AllFields()) {
            // For a list the element type decides whether there is anything to restore, for other
            // members the type itself.
            const TypeRef* t = f->type.form == TypeRef::Form::List ? f->type.elem.get() : &f->type;
            const std::string json = Escaped(f->json);
            if (f->typed) {
                defs << "    reader.Restore(v.Find(\"" << json << "\"), r." << f->name << ");\n";
            } else if (f->client || t->form != TypeRef::Form::Named || !t->record || !t->record->restoresLayout) {
                continue;
            } else if (f->type.form == TypeRef::Form::List) {
                const bool byValue = t->record->isValue && !t->shared;
                // The generated loop stops at the shorter of the stored list and the list in the
                // record. It restores into elements that already exist and creates none: with 3
                // stored items and 2 elements, the third item is passed over.
                defs << "    if (const ::eng::LayoutValue* m = v.Find(\"" << json << "\"); m && m->IsList()) {\n"
                     << "        for (size_t i = 0; i < m->items.size() && i < r." << f->name << ".size(); ++i) {\n";
                if (byValue) {
                    defs << "            RestoreLayout(r." << f->name << "[i], m->items[i], reader);\n";
                } else {
                    defs << "            if (r." << f->name << "[i]) {\n"
                         << "                RestoreLayout(*r." << f->name << "[i], m->items[i], reader);\n"
                         << "            }\n";
                }
                defs << "        }\n    }\n";
            } else {
                // A value record is handed over directly. One behind a shared pointer is tested
                // first and then dereferenced, so a null member is left as it is.
                const bool byValue = t->record->isValue && !t->shared;
                defs << "    if (const ::eng::LayoutValue* m = v.Find(\"" << json << "\"); m && m->IsRecord()"
                     << (byValue ? "" : " && r." + f->name) << ") {\n"
                     << "        RestoreLayout(" << (byValue ? "" : "*") << "r." << f->name
                     << ", *m, reader);\n    }\n";
            }
        }
        // A record whose class declares RestoreLayoutRefs (a verbatim line) restores its references to scene
        // objects by hand, its bases' included.
        for (const Record* b = r; b; b = b->base) {
            // The search goes from the record towards its bases and stops at the first hit, so the
            // call is written once. It looks for the literal text with the bracket directly after
            // the name; a declaration spelt otherwise would not be found.
            if (std::any_of(b->verbatim.begin(), b->verbatim.end(), [](const std::string& line) {
                    return line.find("RestoreLayoutRefs(") != std::string::npos;
                })) {
                defs << "    r.RestoreLayoutRefs(v, reader);\n";
                break;
            }
        }
        defs << "}\n\n";
        // The registry marker takes one function type for all classes, so this wrapper accepts a
        // void pointer and casts it back. The pointer must have been made from this very class, as
        // a void pointer carries no adjustment for a base.
        if (r->layoutClass) {
            anon << "void LayoutRestore_" << r->Mangled()
                 << "(void* self, const ::eng::LayoutValue& v, ::eng::LayoutRecordReader& reader) {\n"
                 << "    RestoreLayout(*static_cast<" << full << "*>(self), v, reader);\n}\n";
        }
    }
    if (!HasLayoutClasses(file)) {
        return;
    }
    defs << "void " << LayoutFunction(file) << "() {\n";
    defs << "    ::eng::TypeRegistry& registry = ::eng::TypeRegistry::Global();\n";
    for (const Record* r : AllRecords(file)) {
        if (!r->layoutClass) {
            continue;
        }
        const std::string full = FullName(*r);
        const std::string reg = "registry.Register<" + full + (r->base ? ", " + FullName(*r->base) : "") + ">()";
        // An extern class is entered under its type and base without a restore marker; the cast
        // drops the unused result.
        if (r->isExtern) {
            defs << "    (void)" << reg << ";\n";
            continue;
        }
        // RestoreLayout functions call the registering function each time they run, so it must
        // stand repetition. The marker is looked for first and added only when the class has none
        // yet.
        defs << "    if (!::eng::TypeRegistry::FirstMarker<::eng::LayoutRecordClass>(" << reg << ", false)) {\n"
             << "        registry.AddMarker<" << full << ">(std::make_shared<::eng::LayoutRecordClass>(&" << full
             << "::Schema, &LayoutRestore_" << r->Mangled() << "));\n    }\n";
    }
    defs << "}\n\n";
}

/// The generated header of `file`, opening with `banner`: the includes its records, tables and payloads need, then
/// its catalogues, enums, structs, payloads and the declarations of its tables, registries and layout functions.
std::string EmitHeader(const SchemaFile& file, const std::string& banner) {
    const std::string& ns = file.ns;
    std::set<const SchemaFile*> refFiles;
    std::set<std::string> externHeaders;
    bool maps = false;
    bool objects = false;
    bool configs = false;
    bool arenaLists = false;
    for (const auto& r : file.records) {
        arenaLists = arenaLists || r->arenaLists;
        CollectRefs(r.get(), refFiles, externHeaders);
        maps = maps || AnyMap(r.get());
        objects = objects || AnyObject(r.get());
        configs = configs || !r->configKey.empty();
        if (r->isExtern) {
            externHeaders.insert(r->externHeader);  // the hand-written class whose table this file holds
        }
    }
    // References within the file were collected too, and the header must not include itself.
    refFiles.erase(&file);
    const bool records = !file.records.empty() || !file.enums.empty();
    std::ostringstream h;
    h << banner << "#pragma once\n\n";
    // The variable may be called `std`, because a name in front of "::" is looked up among
    // namespaces and types only. Both include sets are sorted and free of duplicates, so the same
    // schema gives the same text, although refFiles is ordered by address.
    std::set<std::string> std;
    if (records) {
        std.insert({"cstdint", "memory", "string", "vector"});
    }
    if (configs) {
        std.insert("string_view");
    }
    if (!file.tables.empty() || !file.enums.empty() || HasManifest(file)) {
        std.insert("span");
    }
    if (std::any_of(file.records.begin(), file.records.end(), [](const auto& r) { return !r->ecsKind.empty(); })) {
        std.insert({"cstdint", "span"});
    }
    if (!file.payloads.empty()) {
        std.insert({"cstdint", "memory", "string", "utility", "vector"});
    }
    for (const auto& p : file.payloads) {
        for (const Field& f : p->fields) {
            if (f.copy && p->constructs) {
                std.insert("concepts");
            }
        }
    }
    if (!file.carried.empty()) {
        std.insert("cstdint");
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
    if (maps) {
        includes.insert("engine/json/OrderedMap.h");
    }
    if (arenaLists) {
        includes.insert("engine/json/ArenaList.h");
    }
    if (!file.payloads.empty()) {
        PayloadNeeds needs;
        for (const auto& p : file.payloads) {
            for (const Field& f : p->fields) {
                CollectPayloadNeeds(f.type, file, needs);
            }
        }
        includes.insert(needs.headers.begin(), needs.headers.end());
    }
    for (const auto& p : file.payloads) {
        objects = objects || AnyObject(p.get());
    }
    if (objects) {
        includes.insert("engine/json/JsonValue.h");
    }
    for (const auto& r : file.records) {
        NativeHeaders(r.get(), includes);
    }
    for (const SchemaFile* f : refFiles) {
        includes.insert(HeaderOf(f));
    }
    for (const auto& inc : file.includes) {
        includes.insert(inc);
    }
    for (const auto& t : file.tables) {
        includes.insert(t->header);
        // A line of 0 marks a table without event rows; the same test guards the declarations
        // below and the includes in EmitSource.
        if (t->events.line != 0) {
            includes.insert(t->events.header);
        }
    }
    for (const auto& inc : includes) {
        h << "#include \"" << inc << "\"\n";
    }
    // The restore functions take both types by reference, so forward declarations suffice here.
    // The source includes the full definitions.
    if (HasLayoutRestores(file) || HasLayoutClasses(file)) {
        h << "\nnamespace eng {\nstruct LayoutValue;\nclass LayoutRecordReader;\n}  // namespace eng\n";
    }
    h << "\nnamespace " << ns << " {\n\n";
    // The order in the namespace follows use: enums come before the structs that hold them by
    // value, and payloads after the records they may carry.
    for (const auto& c : file.catalogues) {
        EmitCatalogue(h, *c);
    }
    EmitCarried(h, file);
    for (const auto& e : file.enums) {
        EmitEnum(h, *e);
    }
    std::vector<const Record*> generated;
    // Extern records are left out together with those nested in them, since their classes are in a
    // hand-written header and a second definition would clash.
    for (const auto& r : file.records) {
        if (!r->isExtern) {
            Flatten(r.get(), generated);
        }
    }
    // Enums declared inside a record are written at namespace scope too, ahead of the structs,
    // whose aliases and members name them.
    for (const Record* r : generated) {
        for (const auto& e : r->enums) {
            EmitEnum(h, *e);
        }
    }
    // Ordered places only what must be complete. Records that refer to each other through shared
    // pointers may come in either order, so their names are declared first. A single record needs
    // no such line.
    if (generated.size() > 1) {
        for (const Record* r : generated) {
            h << "struct " << r->Mangled() << ";\n";
        }
        h << "\n";
    }
    for (const Record* r : Ordered(generated)) {
        EmitStruct(h, *r, "");
        h << "\n";
    }
    EmitPayloads(h, file);
    if (HasManifest(file)) {
        h << "struct PayloadManifest;\n";
        h << "/// What the payloads of this file are, read from the generated classes (generated).\n";
        h << "[[nodiscard]] std::span<const PayloadManifest> " << ManifestFunction(file) << "();\n\n";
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
    if (HasLayoutRestores(file) || HasLayoutClasses(file)) {
        EmitLayoutDecls(h, file);
    }
    // Hand-written lines stand last inside the namespace, so they can use the types and functions
    // declared above them.
    for (const auto& v : file.verbatim) {
        h << v << "\n";
    }
    h << "}  // namespace " << ns << "\n";
    return h.str();
}

/// The generated source of `file`, opening with `banner`: the field tables of its records and what its tables,
/// registries, manifest, layout classes, factories and catalogue parts define.
std::string EmitSource(const SchemaFile& file, const std::string& banner) {
    const std::string& ns = file.ns;
    // Three buffers, because one emitter call yields text for several places. Declarations come
    // first in the output, then the anonymous namespace with tables and wrappers, then the
    // definitions that refer to those.
    std::ostringstream decls, anon, defs;
    for (const auto& r : file.records) {
        EmitTable(anon, defs, *r);
        EmitEcsFields(defs, *r);
    }
    if (HasManifest(file)) {
        EmitManifest(decls, anon, defs, file);
    }
    if (HasLayoutRestores(file) || HasLayoutClasses(file)) {
        EmitLayoutDefs(anon, defs, file);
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
            if (row.request && !row.requestApart) {
                sourceIncludes.insert(HeaderOfClass(row.request));
            }
            if (row.response && !row.responseApart) {
                sourceIncludes.insert(HeaderOfClass(row.response));
            }
        }
        // The event rows name records of the catalogue, which may be declared in another file than
        // the table.
        if (t->events.line != 0) {
            sourceIncludes.insert(HeaderOf(t->catalogue->file));
        }
    }
    if (HasManifest(file)) {
        sourceIncludes.insert("engine/core/TypeName.h");
        sourceIncludes.insert("events/PayloadManifest.h");
        sourceIncludes.insert("events/PayloadWiring.h");
    }
    for (const auto& part : file.parts) {
        sourceIncludes.insert(HeaderOf(part->catalogue->file));
        sourceIncludes.insert("events/PayloadWiring.h");
    }
    for (const auto& g : file.registries) {
        sourceIncludes.insert(g->header);
        for (const Record* r : g->tables) {
            sourceIncludes.insert(HeaderOf(r->file));
        }
    }
    if (HasLayoutRestores(file) || HasLayoutClasses(file)) {
        sourceIncludes.insert("engine/core/TypeRegistry.h");
        sourceIncludes.insert("engine/ui/LayoutRecordReader.h");
        for (const SchemaFile* g : file.layoutRegistrars) {
            sourceIncludes.insert(HeaderOf(g));
        }
    }
    // The source includes its own header at the very top, so a second mention from a table or
    // registry is dropped.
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
    if (!decls.str().empty()) {
        body << decls.str() << "\n";
    }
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
    // What this file compiles for other files: its classes' factories for their tables, and the
    // parts of catalogues. Each goes into the namespace of the table or catalogue it serves.
    std::set<std::string> others;
    for (const RowFactory& f : file.factories) {
        others.insert(f.table->file->ns);
    }
    for (const auto& part : file.parts) {
        others.insert(part->catalogue->table->file->ns);
        others.insert(part->catalogue->file->ns);
    }
    // Both emitters get the target namespace and pick out what belongs to it, so calling this once
    // per namespace places each piece once.
    auto forOthers = [&](std::ostringstream& out, const std::string& in) {
        EmitFactories(out, file, in);
        for (const auto& part : file.parts) {
            EmitCataloguePart(out, *part, in);
        }
    };
    // The file's own namespace is served before the test for an empty body, since its factories
    // may be all that there is. It is then erased, or the loop below would write the same
    // definitions again.
    forOthers(body, ns);
    others.erase(ns);
    if (!body.str().empty()) {  // a catalogue alone defines nothing
        s << "namespace " << ns << " {\n\n" << body.str() << "}  // namespace " << ns << "\n";
    }
    for (const std::string& in : others) {
        std::ostringstream elsewhere;
        forOthers(elsewhere, in);
        s << "\nnamespace " << in << " {\n\n" << elsewhere.str() << "}  // namespace " << in << "\n";
    }
    return s.str();
}

}  // namespace

Output Emit(const SchemaFile& file) {
    // Header and source open with the same banner, which names the schema they came from.
    const std::string banner =
        "// Generated by schemagen from " + file.stem + ".schema; edit the schema, not this file.\n";
    return Output{EmitHeader(file, banner), EmitSource(file, banner)};
}

void CheckIncludeCycles(const std::vector<SchemaFile*>& files) {
    std::map<const SchemaFile*, std::set<const SchemaFile*>> edges;
    for (const SchemaFile* f : files) {
        std::set<std::string> externs;
        for (const auto& r : f->records) {
            CollectRefs(r.get(), edges[f], externs);
        }
        // Records of one file may refer to each other freely, as forward declarations and Ordered
        // deal with them, so a file's edge to itself is no circle.
        edges[f].erase(f);
    }
    std::map<const SchemaFile*, int> state;
    std::function<void(const SchemaFile*)> visit = [&](const SchemaFile* f) {
        if (state[f] == 2) {
            return;
        }
        // State 1 means that the file is still on the current path, so the references have come
        // back to it. State 2 is finished and may be reached again from several files without
        // harm.
        if (state[f] == 1) {
            throw SchemaError(f->path +
                              ": schema files refer to each other in a circle; keep such records in one file");
        }
        state[f] = 1;
        // A file that is referred to but not in `files` gets an empty set here and counts as
        // having no references. Adding it does not disturb the loops further up, as std::map keeps
        // its elements in place.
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
