// Schema file reader: one declaration per line, nesting by indentation, then name resolution.
#include "SchemaParser.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace schemagen {
namespace {

const std::set<std::string>& CppKeywords() {
    static const std::set<std::string> words = {
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq"};
    return words;
}

/// A character scanner over one line.
class Cursor {
public:
    Cursor(std::string text, const std::string& where) : s_(std::move(text)), where_(where) {}

    void SkipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) {
            ++i_;
        }
    }
    [[nodiscard]] bool AtEnd() {
        SkipSpace();
        return i_ >= s_.size();
    }
    [[nodiscard]] char Peek() {
        SkipSpace();
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    bool Accept(char c) {
        if (Peek() == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool AcceptWord(const std::string& w) {
        SkipSpace();
        size_t save = i_;
        if (s_.compare(i_, w.size(), w) == 0) {
            i_ += w.size();
            if (i_ >= s_.size() || !(std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) {
                return true;
            }
        }
        i_ = save;
        return false;
    }
    void Expect(char c) {
        if (!Accept(c)) {
            Fail(std::string("expected '") + c + "'");
        }
    }
    std::string Ident() {
        SkipSpace();
        size_t start = i_;
        while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_')) {
            ++i_;
        }
        if (start == i_ || std::isdigit(static_cast<unsigned char>(s_[start]))) {
            Fail("expected a name");
        }
        return s_.substr(start, i_ - start);
    }
    /// A double-quoted text; returns its contents with escapes kept as written.
    std::string Quoted() {
        SkipSpace();
        if (i_ >= s_.size() || s_[i_] != '"') {
            Fail("expected a quoted text");
        }
        size_t start = ++i_;
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\') {
                ++i_;
            }
            ++i_;
        }
        if (i_ >= s_.size()) {
            Fail("unterminated text");
        }
        return s_.substr(start, i_++ - start);
    }
    /// Everything left, trimmed.
    std::string Rest() {
        SkipSpace();
        std::string r = s_.substr(i_);
        i_ = s_.size();
        while (!r.empty() && (r.back() == ' ' || r.back() == '\t')) {
            r.pop_back();
        }
        return r;
    }
    [[noreturn]] void Fail(const std::string& why) const { throw SchemaError(where_ + ": " + why); }

private:
    std::string s_;
    size_t i_ = 0;
    std::string where_;
};

/// Splits "content # doc" at the first '#' outside quotes.
void SplitDoc(const std::string& line, std::string& content, std::string& doc) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            content = line.substr(0, i);
            size_t d = i + 1;
            while (d < line.size() && line[d] == ' ') {
                ++d;
            }
            doc = line.substr(d);
            while (!content.empty() && (content.back() == ' ' || content.back() == '\t')) {
                content.pop_back();
            }
            return;
        }
    }
    content = line;
    doc.clear();
}

/// The text of a quoted schema text with its escapes (\\" and \\\\) resolved.
std::string Unescape(const std::string& quoted) {
    std::string out;
    for (size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size()) {
            ++i;
        }
        out += quoted[i];
    }
    return out;
}

// Every record named in `t` is held through a shared pointer.
void MarkShared(TypeRef& t) {
    t.shared = true;
    if (t.elem) {
        MarkShared(*t.elem);
    }
    if (t.key) {
        MarkShared(*t.key);
    }
}

std::shared_ptr<TypeRef> ParseType(Cursor& c) {
    auto t = std::make_shared<TypeRef>();
    std::string name = c.Ident();
    while (true) {
        if (c.Peek() == '.') {
            c.Accept('.');
            name += "." + c.Ident();
        } else if (c.Peek() == ':') {
            c.Expect(':');
            c.Expect(':');
            name += "." + c.Ident();
        } else {
            break;
        }
    }
    if (c.Accept('<')) {
        std::vector<std::shared_ptr<TypeRef>> args{ParseType(c)};
        while (c.Accept(',')) {
            args.push_back(ParseType(c));
        }
        c.Expect('>');
        if ((name == "List" || name == "IList" || name == "HashSet") && args.size() == 1) {
            t->form = TypeRef::Form::List;
            t->elem = args[0];
        } else if (name == "Dictionary" && args.size() == 2) {
            t->form = TypeRef::Form::Map;
            t->key = args[0];
            t->elem = args[1];
        } else {
            c.Fail("unknown generic type " + name);
        }
    } else if (name == "string") {
        t->form = TypeRef::Form::String;
    } else if (!ScalarCpp(name).empty()) {
        t->form = TypeRef::Form::Scalar;
        t->scalar = name;
    } else {
        t->form = TypeRef::Form::Named;
        t->name = name;
    }
    while (c.Peek() == '[') {
        c.Expect('[');
        c.Expect(']');
        auto list = std::make_shared<TypeRef>();
        list->form = TypeRef::Form::List;
        list->elem = t;
        t = list;
    }
    return t;
}

struct Frame {
    int indent;  // indentation of the line that opened it
    Record* record = nullptr;
    Enum* enumType = nullptr;
    Table* table = nullptr;
    bool leaf = false;  // a declaration that takes no indented lines
};

}  // namespace

std::string ScalarCpp(const std::string& k) {
    static const std::map<std::string, std::string> m = {
        {"bool", "bool"},       {"byte", "uint8_t"}, {"sbyte", "int8_t"},  {"short", "int16_t"},
        {"ushort", "uint16_t"}, {"int", "int32_t"},  {"uint", "uint32_t"}, {"long", "int64_t"},
        {"ulong", "uint64_t"},  {"float", "float"},  {"double", "double"},
    };
    auto it = m.find(k);
    return it == m.end() ? std::string() : it->second;
}

namespace {

// An integer scalar keyword: what an enum may be based on and a Dictionary keyed by.
bool IsIntegerKeyword(const std::string& k) {
    return !ScalarCpp(k).empty() && k != "bool" && k != "float" && k != "double";
}

// A dotted name: "Name" or "Outer.Inner".
std::string DottedName(Cursor& c) {
    std::string name = c.Ident();
    while (c.Accept('.')) {
        name += "." + c.Ident();
    }
    return name;
}

// The head of an event payload, "payload [Scope.]Name [no constructor | [own] constructor(a, b)]":
// a record of the file that no table maps, declared in the namespace Scope (dotted scopes nest)
// within the file's, or in the file's namespace itself. Its members are read as a record's.
Record* ParsePayloadHead(Cursor& c, SchemaFile& file, const std::string& doc, int lineNo) {
    const char* const form = "a payload is: payload [Scope.]Name [no constructor | [own] constructor(a, b, ...)]";
    auto p = std::make_unique<Record>();
    p->isPayload = true;
    std::vector<std::string> parts{c.Ident()};
    while (c.Accept('.')) {
        parts.push_back(c.Ident());
    }
    p->name = parts.back();
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        p->payloadScope += (i ? "::" : "") + parts[i];
    }
    if (c.AcceptWord("no")) {
        if (!c.AcceptWord("constructor")) {
            c.Fail(form);
        }
        p->constructs = false;
    } else {
        p->ownConstructor = c.AcceptWord("own");
        if (c.AcceptWord("constructor")) {
            c.Expect('(');
            if (!c.Accept(')')) {
                do {
                    p->constructorOrder.push_back(c.Ident());
                } while (c.Accept(','));
                c.Expect(')');
            }
        } else if (p->ownConstructor) {
            c.Fail(form);
        }
    }
    if (!c.AtEnd()) {
        c.Fail(form);
    }
    p->doc = doc;
    p->file = &file;
    p->line = lineNo;
    Record* raw = p.get();
    file.payloads.push_back(std::move(p));
    return raw;
}

}  // namespace

std::unique_ptr<SchemaFile> ParseSchema(const std::string& path, const std::string& stem, const std::string& text) {
    auto file = std::make_unique<SchemaFile>();
    file->path = path;
    file->stem = stem;
    std::vector<Frame> stack{{-1}};
    std::string pendingDoc;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        const std::string where = path + ":" + std::to_string(lineNo);
        size_t indentEnd = raw.find_first_not_of(' ');
        if (indentEnd == std::string::npos) {
            continue;
        }
        if (raw[indentEnd] == '\t') {
            throw SchemaError(where + ": indent with spaces, not tabs");
        }
        const int indent = static_cast<int>(indentEnd);
        std::string body = raw.substr(indentEnd);
        if (body.rfind("##", 0) == 0) {
            std::string d = body.substr(2);
            if (!d.empty() && d[0] == ' ') {
                d.erase(0, 1);
            }
            pendingDoc += (pendingDoc.empty() ? "" : "\n") + d;
            continue;
        }
        if (body[0] == '#') {
            continue;
        }
        while (indent <= stack.back().indent) {
            stack.pop_back();
        }
        Frame& top = stack.back();

        if (top.leaf) {
            throw SchemaError(where + ": nothing is declared inside this line");
        }
        if (body[0] == '|') {
            std::string code = body.substr(1);
            if (!code.empty() && code[0] == ' ') {
                code.erase(0, 1);
            }
            if (top.record) {
                top.record->verbatim.push_back(code);
            } else if (!top.enumType && !top.table) {
                file->verbatim.push_back(code);
            } else {
                throw SchemaError(where + ": C++ lines belong in a record or at the top");
            }
            continue;
        }

        std::string content, doc;
        SplitDoc(body, content, doc);
        if (!pendingDoc.empty()) {
            doc = pendingDoc + (doc.empty() ? "" : "\n" + doc);
            pendingDoc.clear();
        }
        Cursor c(content, where);

        if (top.enumType) {
            EnumMember m;
            m.name = c.Ident();
            if (c.Accept('=')) {
                m.value = c.Rest();
            }
            if (!c.AtEnd()) {
                c.Fail("unexpected text after enum value");
            }
            m.doc = doc;
            top.enumType->members.push_back(std::move(m));
            continue;
        }
        if (top.table) {
            Table& t = *top.table;
            if (c.AcceptWord("events")) {
                if (t.events.line != 0) {
                    c.Fail("a table has one events line");
                }
                if (!t.rows.empty()) {
                    c.Fail("a table's events line comes before its rows");
                }
                t.events.line = lineNo;
                t.events.function = c.Ident();
                t.events.rowType = c.Ident();
                t.events.header = c.Quoted();
                t.events.firer = c.Ident();
                if (!c.AtEnd()) {
                    c.Fail("an events line is: events Function RowType \"header\" Firer");
                }
                continue;
            }
            if (c.Peek() != '"') {
                c.Fail("a table row is: \"command\" RequestClass|- ResponseClass|- [Event|-]");
            }
            TableRow row;
            row.line = lineNo;
            row.command = c.Quoted();
            auto column = [&]() { return c.Peek() == '-' ? (c.Accept('-'), std::string()) : c.Ident(); };
            row.requestClass = column();
            row.responseClass = column();
            if (!c.AtEnd()) {
                row.eventName = column();
                if (!row.eventName.empty() && t.events.line == 0) {
                    c.Fail("an event column needs the table's events line");
                }
            }
            if (!c.AtEnd()) {
                c.Fail("a table row is: \"command\" RequestClass|- ResponseClass|- [Event|-]");
            }
            t.rows.push_back(std::move(row));
            continue;
        }

        const bool atTop = !top.record;
        if (atTop && c.AcceptWord("namespace")) {
            std::string ns = c.Ident();
            while (c.Peek() == ':') {
                c.Expect(':');
                c.Expect(':');
                ns += "::" + c.Ident();
            }
            file->ns = ns;
            continue;
        }
        if (atTop && c.AcceptWord("include")) {
            file->includes.push_back(c.Quoted());
            continue;
        }
        if (c.AcceptWord("enum")) {
            auto e = std::make_unique<Enum>();
            e->name = c.Ident();
            if (c.Accept(':')) {
                e->underlying = c.Ident();
            }
            if (!IsIntegerKeyword(e->underlying)) {
                c.Fail("an enum's underlying type must be an integer type");
            }
            e->doc = doc;
            e->file = file.get();
            e->line = lineNo;
            Record* outer = top.record;
            e->parent = outer;
            stack.push_back({indent, nullptr, e.get(), nullptr});  // `top` is stale from here
            if (outer) {
                if (outer->isExtern) {
                    c.Fail("an extern record cannot declare nested enums");
                }
                outer->enums.push_back(std::move(e));
            } else {
                file->order.push_back({nullptr, e.get()});
                file->enums.push_back(std::move(e));
            }
            continue;
        }
        if (atTop && c.AcceptWord("table")) {
            auto t = std::make_unique<Table>();
            t->line = lineNo;
            t->file = file.get();
            t->function = c.Ident();
            t->rowType = c.Ident();
            t->header = c.Quoted();
            t->requestBase = c.Ident();
            t->responseBase = c.Ident();
            if (!c.AtEnd()) {
                c.Fail("a table is: table Function RowType \"header\" RequestBase ResponseBase");
            }
            stack.push_back({indent, nullptr, nullptr, t.get()});
            file->tables.push_back(std::move(t));
            continue;
        }
        if (atTop && c.AcceptWord("events")) {
            auto e = std::make_unique<Catalogue>();
            e->line = lineNo;
            e->file = file.get();
            e->doc = doc;
            e->scope = c.Ident();
            if (!c.AcceptWord("of")) {
                c.Fail("an event catalogue is: events Scope of Table : Base<Envelope>");
            }
            e->tableName = c.Ident();
            c.Expect(':');
            e->base = c.Ident();
            c.Expect('<');
            e->envelope = c.Ident();
            c.Expect('>');
            if (!c.AtEnd()) {
                c.Fail("an event catalogue is: events Scope of Table : Base<Envelope>");
            }
            file->catalogues.push_back(std::move(e));
            stack.push_back({indent, nullptr, nullptr, nullptr, true});
            continue;
        }
        if (atTop && c.AcceptWord("registry")) {
            auto g = std::make_unique<Registry>();
            g->line = lineNo;
            g->file = file.get();
            g->function = c.Ident();
            g->baseName = c.Ident();
            g->header = c.Quoted();
            if (!c.AtEnd()) {
                c.Fail("a registry is: registry Function Base \"header\"");
            }
            file->registries.push_back(std::move(g));
            stack.push_back({indent, nullptr, nullptr, nullptr, true});
            continue;
        }
        if (atTop && c.AcceptWord("payload")) {
            Record* raw = ParsePayloadHead(c, *file, doc, lineNo);
            stack.push_back({indent, raw, nullptr, nullptr});
            continue;
        }
        const bool isExtern = atTop && c.AcceptWord("extern");
        if (isExtern) {
            // A type that payloads carry undefined: an enum, a widget, or a record without a header.
            auto k = std::make_unique<Carried>();
            bool carried = true;
            if (c.AcceptWord("enum")) {
                k->kind = Carried::Kind::Enum;
            } else if (c.AcceptWord("widget")) {
                k->kind = Carried::Kind::Widget;
            } else {
                Cursor probe(content, where);
                (void)probe.AcceptWord("extern");
                carried = probe.AcceptWord("record");
                if (carried) {
                    (void)DottedName(probe);
                    carried = probe.AtEnd();  // with a header (or more) it is a hand-written record
                }
                if (carried) {
                    (void)c.AcceptWord("record");
                }
            }
            if (carried) {
                k->name = DottedName(c);
                if (k->kind != Carried::Kind::Record && c.Peek() == '"') {
                    k->header = c.Quoted();
                }
                if (!c.AtEnd()) {
                    c.Fail(
                        "a carried type is: extern enum|widget Name[.Inner] [\"header\"], or extern record "
                        "Name[.Inner]");
                }
                k->doc = doc;
                k->file = file.get();
                k->line = lineNo;
                file->carried.push_back(std::move(k));
                stack.push_back({indent, nullptr, nullptr, nullptr, true});
                continue;
            }
        }
        if (c.AcceptWord("record")) {
            auto r = std::make_unique<Record>();
            r->name = c.Ident();
            r->isExtern = isExtern;
            if (c.Accept(':')) {
                r->baseName = c.Ident();
                while (c.Peek() == '.' || c.Peek() == ':') {
                    if (!c.Accept('.')) {
                        c.Expect(':');
                        c.Expect(':');
                    }
                    r->baseName += "." + c.Ident();
                }
            }
            if (isExtern) {
                r->externHeader = c.Quoted();
            }
            if (c.AcceptWord("virtual")) {
                r->isVirtual = true;
            }
            if (c.AcceptWord("value")) {
                if (isExtern) {
                    c.Fail("an extern record cannot be a value record");
                }
                r->isValue = true;
            }
            if (c.AcceptWord("clone")) {
                if (isExtern) {
                    c.Fail("an extern record cannot be a clone record");
                }
                r->isClone = true;
            }
            if (c.AcceptWord("config")) {
                if (isExtern || top.record) {
                    c.Fail("only a top-level generated record can be a config table");
                }
                r->configKey = Unescape(c.Quoted());
                r->configName = Unescape(c.Quoted());
                if (r->configKey.empty() || r->configName.empty()) {
                    c.Fail("a config table needs a registry key and a class name");
                }
            }
            if (!c.AtEnd()) {
                c.Fail(
                    "a record is: [extern] record Name [: Base] [\"header\"] [virtual] [value] [clone]"
                    " [config \"key\" \"Class.Name\"]");
            }
            r->doc = doc;
            r->file = file.get();
            r->line = lineNo;
            r->parent = top.record;
            Record* raw = r.get();
            if (top.record) {
                if (top.record->isExtern) {
                    c.Fail("an extern record cannot declare nested records");
                }
                top.record->nested.push_back(std::move(r));
            } else {
                file->order.push_back({raw, nullptr});
                file->records.push_back(std::move(r));
            }
            stack.push_back({indent, raw, nullptr, nullptr});
            continue;
        }
        if (isExtern) {
            c.Fail("expected 'record' after 'extern'");
        }
        if (atTop) {
            c.Fail("expected namespace, include, record, extern record, enum, table, events, payload or registry");
        }

        // A field: name type [= default] [@"json"]
        Field f;
        f.line = lineNo;
        f.json = c.Ident();
        // A keyword cannot be a member name, nor can the class's own name (it names the constructor).
        f.name = CppKeywords().count(f.json) || f.json == top.record->name ? f.json + "_" : f.json;
        f.type = *ParseType(c);
        // Markers after the type, in any order.
        while (true) {
            if (c.AcceptWord("shared")) {
                MarkShared(f.type);
            } else if (c.AcceptWord("nullable")) {
                if (f.type.form != TypeRef::Form::List && f.type.form != TypeRef::Form::Map &&
                    f.type.form != TypeRef::Form::String) {
                    c.Fail("only a text, a list or a dictionary can be nullable");
                }
                f.nullable = true;
            } else if (c.AcceptWord("client")) {
                f.client = true;
            } else if (c.AcceptWord("getter")) {
                f.getter = true;
            } else if (c.AcceptWord("alias")) {
                f.alias = Unescape(c.Quoted());
                if (f.alias.empty()) {
                    c.Fail("empty second JSON name");
                }
            } else {
                break;
            }
        }
        if (!f.alias.empty() && (f.client || f.getter)) {
            c.Fail("only a member read from JSON can have a second JSON name");
        }
        if (f.getter && f.client) {
            c.Fail("a getter member is written as JSON, so it cannot be client-side");
        }
        if (f.getter && top.record->isExtern) {
            c.Fail("an extern record declares its getters in its own class");
        }
        std::string rest = c.Rest();
        size_t at = std::string::npos;
        bool quoted = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            if (quoted && rest[i] == '\\') {
                ++i;
            } else if (rest[i] == '"') {
                quoted = !quoted;
            } else if (rest[i] == '@' && !quoted) {
                at = i;
                break;
            }
        }
        if (at != std::string::npos) {
            Cursor j(rest.substr(at + 1), where);
            f.json = Unescape(j.Quoted());
            if (!j.AtEnd()) {
                j.Fail("unexpected text after the JSON name");
            }
            rest = rest.substr(0, at);
            while (!rest.empty() && rest.back() == ' ') {
                rest.pop_back();
            }
        }
        if (!rest.empty()) {
            if (rest[0] != '=') {
                c.Fail("expected '= default', '@\"json name\"' or the end of the line after the type");
            }
            rest.erase(0, 1);
            size_t s = rest.find_first_not_of(' ');
            f.defaultText = s == std::string::npos ? std::string() : rest.substr(s);
            if (f.defaultText.empty()) {
                c.Fail("empty default");
            }
        }
        if (f.getter && !f.defaultText.empty()) {
            c.Fail("a getter member has no storage, so no default");
        }
        if (f.nullable && !f.defaultText.empty() && f.defaultText != "null" && f.defaultText != "new") {
            c.Fail("a nullable text, list or dictionary defaults to null or new");
        }
        f.doc = doc;
        top.record->fields.push_back(std::move(f));
    }
    if (file->ns.empty()) {
        throw SchemaError(path + ": no namespace line");
    }
    return file;
}

namespace {

std::string At(const SchemaFile* f, int line) { return f->path + ":" + std::to_string(line); }

struct Names {
    std::map<std::string, Record*> records;  // top-level records by simple name
    std::map<std::string, Enum*> enums;
    std::map<std::string, Table*> tables;     // command tables by function name
    std::map<std::string, Carried*> carried;  // extern types payloads carry, by dotted name
    std::map<std::string, const Library*> libraries;
};

// True when declarations of `from` may name those of `to`: the same library, a library it
// uses, or an imported file. Imported files are not generated, so they are not checked.
bool MayUse(const Names& names, const SchemaFile* from, const SchemaFile* to) {
    if (from->imported || to->imported || from->library == to->library) {
        return true;
    }
    auto it = names.libraries.find(from->library);
    return it != names.libraries.end() && it->second->uses.count(to->library) > 0;
}

void CheckUse(const Names& names, const SchemaFile* from, const SchemaFile* to, const std::string& what,
              const std::string& where) {
    if (!MayUse(names, from, to)) {
        throw SchemaError(where + ": " + what + " belongs to library " + to->library + ", which library " +
                          from->library + " does not use");
    }
}

Record* FindNested(Record* r, const std::string& name) {
    for (auto& n : r->nested) {
        if (n->name == name) {
            return n.get();
        }
    }
    return nullptr;
}

Enum* FindNestedEnum(Record* r, const std::string& name) {
    for (auto& e : r->enums) {
        if (e->name == name) {
            return e.get();
        }
    }
    return nullptr;
}

// Looks a (possibly dotted) name up from the scope of `scope`: nested records and enums
// outwards, then top level.
void Lookup(const Names& names, Record* scope, const std::string& dotted, Record*& record, Enum*& enumType) {
    record = nullptr;
    enumType = nullptr;
    std::vector<std::string> parts;
    std::string part;
    for (char ch : dotted) {
        if (ch == '.') {
            parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    parts.push_back(part);
    Record* first = nullptr;
    for (Record* s = scope; s && !first && !enumType; s = s->parent) {
        first = FindNested(s, parts[0]);
        if (!first && parts.size() == 1) {
            enumType = FindNestedEnum(s, parts[0]);
        }
        if (!first && s->name == parts[0] && s->parent == nullptr && parts.size() > 1) {
            first = s;
        }
    }
    if (enumType) {
        return;
    }
    if (!first) {
        if (auto it = names.records.find(parts[0]); it != names.records.end()) {
            first = it->second;
        }
    }
    if (!first) {
        if (parts.size() == 1) {
            if (auto it = names.enums.find(parts[0]); it != names.enums.end()) {
                enumType = it->second;
            }
        }
        return;
    }
    for (size_t i = 1; i < parts.size() && first; ++i) {
        if (i + 1 == parts.size() && !FindNested(first, parts[i])) {
            enumType = FindNestedEnum(first, parts[i]);
            first = nullptr;
            break;
        }
        first = FindNested(first, parts[i]);
    }
    record = first;
}

void ResolveType(const Names& names, Record* scope, TypeRef& t, const std::string& where) {
    switch (t.form) {
        case TypeRef::Form::Scalar:
        case TypeRef::Form::String:
            return;
        case TypeRef::Form::List:
            ResolveType(names, scope, *t.elem, where);
            return;
        case TypeRef::Form::Map: {
            ResolveType(names, scope, *t.key, where);
            ResolveType(names, scope, *t.elem, where);
            const TypeRef& k = *t.key;
            const bool intKey = k.form == TypeRef::Form::Scalar && IsIntegerKeyword(k.scalar);
            const bool enumKey = k.form == TypeRef::Form::Named && k.enumType;
            if (!intKey && !enumKey && k.form != TypeRef::Form::String) {
                throw SchemaError(where + ": a Dictionary key must be an integer, an enum or string");
            }
            return;
        }
        case TypeRef::Form::Named:
            Lookup(names, scope, t.name, t.record, t.enumType);
            if (!t.record && !t.enumType) {
                throw SchemaError(where + ": unknown type " + t.name);
            }
            CheckUse(names, scope->file, t.record ? t.record->file : t.enumType->file, t.name, where);
            return;
    }
}

void ResolveRecord(const Names& names, Record* r) {
    const std::string where = At(r->file, r->line);
    if (!r->baseName.empty()) {
        Enum* e = nullptr;
        Lookup(names, r->parent ? r->parent : nullptr, r->baseName, r->base, e);
        if (!r->base) {
            throw SchemaError(where + ": unknown base record " + r->baseName);
        }
        CheckUse(names, r->file, r->base->file, "base " + r->baseName, where);
        for (Record* b = r->base; b; b = b->base) {
            if (b == r) {
                throw SchemaError(where + ": record " + r->name + " derives from itself");
            }
        }
    }
    for (auto& f : r->fields) {
        ResolveType(names, r, f.type, At(r->file, f.line));
        if (f.getter && f.type.form != TypeRef::Form::Scalar &&
            !(f.type.form == TypeRef::Form::Named && f.type.enumType)) {
            throw SchemaError(At(r->file, f.line) + ": " + f.json + ": a getter member is a number, a bool or an enum");
        }
        if (f.name == "Schema" || f.name == "GetSchema") {
            throw SchemaError(At(r->file, f.line) + ": the member name " + f.name +
                              " is taken by the generated field table");
        }
    }
    for (auto& n : r->nested) {
        ResolveRecord(names, n.get());
    }
}

// A second JSON name must name nothing else: no member and no other second name.
void CheckAliases(const Record* r, const std::vector<const Field*>& flat, std::set<std::string> json) {
    for (const Field* f : flat) {
        if (!f->alias.empty() && !json.insert(f->alias).second) {
            throw SchemaError(At(r->file, f->line) + ": the second JSON name " + f->alias + " of " + f->json +
                              " is taken by another member of " + r->QualifiedName());
        }
    }
}

void CheckRecord(Record* r) {
    if (r->isValue && r->IsPolymorphic()) {
        // Held by value, a derived object would be cut down to the base.
        throw SchemaError(At(r->file, r->line) + ": a value record cannot be polymorphic");
    }
    const std::vector<const Field*> flat = r->AllFields();
    std::set<std::string> json, cpp;
    for (const Field* f : flat) {
        if (!json.insert(f->json).second || !cpp.insert(f->name).second) {
            throw SchemaError(At(r->file, r->line) + ": record " + r->QualifiedName() + " has two members named " +
                              f->json + " (its own or inherited)");
        }
    }
    CheckAliases(r, flat, json);
    if (flat.size() > 60000) {
        throw SchemaError(r->file->path + ": record " + r->name + " has too many fields");
    }
    for (auto& n : r->nested) {
        CheckRecord(n.get());
    }
}

bool DerivesFrom(const Record* r, const Record* base) {
    for (const Record* b = r; b; b = b->base) {
        if (b == base) {
            return true;
        }
    }
    return false;
}

bool DerivesFrom(const Record* r, const std::string& base) {
    for (const Record* b = r; b; b = b->base) {
        if (b->name == base && !b->parent) {
            return true;
        }
    }
    return false;
}

void Declare(Names& names, SchemaFile* f) {
    auto taken = [&](const std::string& name, int line) {
        if (names.records.count(name) || names.enums.count(name)) {
            throw SchemaError(At(f, line) + ": " + name + " is declared twice");
        }
    };
    for (auto& r : f->records) {
        taken(r->name, r->line);
        names.records[r->name] = r.get();
    }
    for (auto& e : f->enums) {
        taken(e->name, e->line);
        names.enums[e->name] = e.get();
    }
    for (auto& k : f->carried) {
        if (names.records.count(k->name) || names.enums.count(k->name) || names.carried.count(k->name)) {
            throw SchemaError(At(f, k->line) + ": " + k->name + " is declared twice");
        }
        names.carried[k->name] = k.get();
    }
    for (auto& t : f->tables) {
        if (names.tables.count(t->function)) {
            throw SchemaError(At(f, t->line) + ": table " + t->function + " is declared twice");
        }
        names.tables[t->function] = t.get();
    }
}

void BindRows(const Names& names, Table& t) {
    std::set<std::string> commands, requests;
    for (TableRow& row : t.rows) {
        const std::string where = At(t.file, row.line);
        if (!commands.insert(row.command).second) {
            throw SchemaError(where + ": command \"" + row.command + "\" is listed twice");
        }
        if (!row.requestClass.empty() && !requests.insert(row.requestClass).second) {
            throw SchemaError(where + ": request class " + row.requestClass + " is bound to two commands");
        }
        if (row.requestClass.empty() && row.responseClass.empty()) {
            throw SchemaError(where + ": a row needs a request or a response class");
        }
        auto bind = [&](const std::string& cls, const std::string& base, Record*& out) {
            if (cls.empty()) {
                return;
            }
            auto it = names.records.find(cls);
            if (it == names.records.end()) {
                return;  // the class is not declared yet: the row stays, without a class
            }
            if (!DerivesFrom(it->second, base)) {
                throw SchemaError(where + ": " + cls + " does not derive from " + base);
            }
            CheckUse(names, t.file, it->second->file, cls, where);
            out = it->second;
        };
        bind(row.requestClass, t.requestBase, row.request);
        bind(row.responseClass, t.responseBase, row.response);
    }
}

// A generated record may not take the name of a class that an imported table binds: the real
// class could never be told from it, and it would stand in once the real one is declared.
void CheckBorrowedNames(const Names& names, const std::vector<SchemaFile*>& files) {
    std::map<std::string, std::pair<const Table*, int>> bound;  // class name -> imported table and row line
    for (const auto& [function, t] : names.tables) {
        if (!t->file->imported) {
            continue;
        }
        for (const TableRow& row : t->rows) {
            for (const std::string* cls : {&row.requestClass, &row.responseClass}) {
                if (!cls->empty()) {
                    bound.try_emplace(*cls, t, row.line);
                }
            }
        }
    }
    for (SchemaFile* f : files) {
        if (f->imported) {
            continue;
        }
        for (auto& r : f->records) {
            if (auto it = bound.find(r->name); it != bound.end()) {
                throw SchemaError(At(f, r->line) + ": record " + r->name + " takes the name of a class of table " +
                                  it->second.first->function + " (" + At(it->second.first->file, it->second.second) +
                                  "); give it a name of its own");
            }
        }
    }
}

void ResolveCatalogues(const Names& names, const std::vector<SchemaFile*>& files) {
    for (SchemaFile* f : files) {
        for (auto& c : f->catalogues) {
            const std::string where = At(f, c->line);
            auto it = names.tables.find(c->tableName);
            if (it == names.tables.end()) {
                throw SchemaError(where + ": unknown table " + c->tableName);
            }
            Table* t = it->second;
            if (t->events.line == 0) {
                throw SchemaError(where + ": table " + t->function + " has no events line");
            }
            if (t->catalogue) {
                throw SchemaError(where + ": the events of table " + t->function + " are declared twice (" +
                                  At(t->catalogue->file, t->catalogue->line) + ")");
            }
            t->catalogue = c.get();
            c->table = t;
        }
    }
    for (SchemaFile* f : files) {
        for (auto& t : f->tables) {
            if (t->events.line == 0 || f->imported) {
                continue;
            }
            const std::string where = At(f, t->events.line);
            if (!t->catalogue) {
                throw SchemaError(where + ": no schema declares the events of table " + t->function +
                                  " (events Scope of " + t->function + " : Base<Envelope>)");
            }
            // The table's source includes the payloads' header.
            CheckUse(names, f, t->catalogue->file, "the events of table " + t->function, where);
        }
    }
}

void ResolveRegistries(const Names& names, const std::vector<SchemaFile*>& files) {
    std::map<std::string, Registry*> byLibrary;
    for (SchemaFile* f : files) {
        for (auto& g : f->registries) {
            const std::string where = At(f, g->line);
            Enum* e = nullptr;
            Lookup(names, nullptr, g->baseName, g->base, e);
            if (!g->base) {
                throw SchemaError(where + ": unknown base record " + g->baseName);
            }
            CheckUse(names, f, g->base->file, "base " + g->baseName, where);
            if (f->imported) {
                continue;
            }
            auto [it, fresh] = byLibrary.try_emplace(f->library, g.get());
            if (!fresh) {
                throw SchemaError(where + ": a library has one registry (" + At(it->second->file, it->second->line) +
                                  ")");
            }
        }
    }
    for (SchemaFile* f : files) {
        if (f->imported) {
            continue;
        }
        for (auto& r : f->records) {
            if (r->configKey.empty()) {
                continue;
            }
            const std::string where = At(f, r->line);
            auto it = byLibrary.find(f->library);
            if (it == byLibrary.end()) {
                throw SchemaError(where + ": config table " + r->name + " has no registry in its library");
            }
            Registry& g = *it->second;
            if (!DerivesFrom(r.get(), g.base)) {
                throw SchemaError(where + ": config table " + r->name + " does not derive from " + g.baseName);
            }
            for (const Record* other : g.tables) {
                if (other->configKey == r->configKey) {
                    throw SchemaError(where + ": config key \"" + r->configKey + "\" is taken by " + other->name);
                }
                if (other->configName == r->configName) {
                    throw SchemaError(where + ": config class name \"" + r->configName + "\" is taken by " +
                                      other->name);
                }
            }
            g.tables.push_back(r.get());
        }
    }
}

// A record with a DeepClone() copies every record it names, so each of those gets one too.
void MarkClone(Record* r, const std::string& why) {
    if (r->isExtern) {
        throw SchemaError(why + ": " + r->QualifiedName() + " is extern, so it cannot be deep-copied");
    }
    if (r->IsPolymorphic()) {
        throw SchemaError(why + ": " + r->QualifiedName() + " is polymorphic, so a deep copy would cut it down");
    }
    if (r->isClone && r->cloneVisited) {
        return;
    }
    r->isClone = true;
    r->cloneVisited = true;
    std::function<void(const TypeRef&, int)> walk = [&](const TypeRef& t, int line) {
        if (t.record) {
            MarkClone(t.record, At(r->file, line));
        }
        if (t.elem) {
            walk(*t.elem, line);
        }
        if (t.key) {
            walk(*t.key, line);
        }
    };
    for (const Record* b = r; b; b = b->base) {
        for (const Field& f : b->fields) {
            walk(f.type, f.line);
        }
    }
}

void PropagateClone(const std::vector<SchemaFile*>& files) {
    std::vector<Record*> roots;
    std::function<void(Record*)> collect = [&](Record* r) {
        if (r->isClone) {
            roots.push_back(r);
        }
        for (auto& n : r->nested) {
            collect(n.get());
        }
    };
    for (SchemaFile* f : files) {
        for (auto& r : f->records) {
            collect(r.get());
        }
    }
    for (Record* r : roots) {
        MarkClone(r, At(r->file, r->line));
    }
}

// The engine and foundation types a payload names by a word of its own, with their headers.
struct BuiltinType {
    const char* word;
    const char* cpp;
    const char* header;
};
constexpr BuiltinType kPayloadBuiltins[] = {
    {"Vector2", "eng::Vector2", "engine/math/Vector2.h"},
    {"Vector3", "eng::Vector3", "engine/math/Vector3.h"},
    {"Vector2Int", "eng::Vector2Int", "engine/math/Vector2Int.h"},
    {"Entity", "eng::ecs::Entity", "engine/ecs/Entity.h"},
    {"any", "AnyRef", "foundation/design/AnyRef.h"},
};

// A payload field's type: scalars, texts, lists and maps of them, its own enums, the engine's
// types, carried (extern) types, and records of any library, which the payload's header
// forward-declares (a payload carries them, it never reads them). Any other name is a class of a
// later layer, forward-declared too; a dotted one must be declared as a carried type.
void ResolvePayloadType(const Names& names, Record* p, TypeRef& t, const std::string& where) {
    if (t.form == TypeRef::Form::Map) {
        const TypeRef& k = *t.key;
        if (k.form != TypeRef::Form::String && !(k.form == TypeRef::Form::Scalar && IsIntegerKeyword(k.scalar))) {
            throw SchemaError(where + ": a payload's Dictionary key must be an integer or string");
        }
    }
    if (t.elem) {
        ResolvePayloadType(names, p, *t.elem, where);
    }
    if (t.form != TypeRef::Form::Named) {
        return;
    }
    if (Enum* own = FindNestedEnum(p, t.name)) {
        t.enumType = own;
        return;
    }
    for (const BuiltinType& b : kPayloadBuiltins) {
        if (t.name == b.word) {
            t.builtin = b.cpp;
            t.builtinHeader = b.header;
            return;
        }
    }
    if (auto it = names.carried.find(t.name); it != names.carried.end()) {
        CheckUse(names, p->file, it->second->file, t.name, where);
        t.carried = it->second;
        return;
    }
    Lookup(names, nullptr, t.name, t.record, t.enumType);
    if (t.enumType && t.enumType->parent) {
        throw SchemaError(where + ": a payload names its own or top-level enums only, not " + t.name);
    }
    if (!t.record && !t.enumType && t.name.find('.') != std::string::npos) {
        throw SchemaError(where + ": " + t.name +
                          " is nested in a class the schema does not declare: declare it as extern record or "
                          "extern enum");
    }
}

void CheckPayloads(const Names& names, const std::vector<SchemaFile*>& files) {
    std::map<std::string, std::string> seen;  // "ns::Scope::Name" -> where it was declared
    for (SchemaFile* f : files) {
        for (auto& p : f->payloads) {
            const std::string where = At(f, p->line);
            const std::string dotted = p->payloadScope.empty() ? p->name : p->payloadScope + "::" + p->name;
            if (auto [it, fresh] = seen.try_emplace(f->ns + "::" + dotted, where); !fresh) {
                std::string shown = dotted;
                for (size_t at; (at = shown.find("::")) != std::string::npos;) {
                    shown.replace(at, 2, ".");
                }
                throw SchemaError(where + ": payload " + shown + " is declared twice (" + it->second + ")");
            }
            if (!p->nested.empty()) {
                throw SchemaError(where + ": a payload declares no records");
            }
            std::set<std::string> fieldNames;
            for (Field& fd : p->fields) {
                const std::string at = At(f, fd.line);
                if (fd.client || fd.getter || !fd.defaultText.empty() || !fd.alias.empty()) {
                    throw SchemaError(at + ": " + fd.json +
                                      ": a payload member stores what its firer gives (no marker but nullable, no "
                                      "default)");
                }
                ResolvePayloadType(names, p.get(), fd.type, at);
                fieldNames.insert(fd.json);
            }
            if (p->constructs && p->fields.empty() && (!p->constructorOrder.empty() || p->ownConstructor)) {
                throw SchemaError(where + ": a payload without members has only its default constructor");
            }
            std::set<std::string> named;
            for (const std::string& a : p->constructorOrder) {
                if (!fieldNames.count(a)) {
                    throw SchemaError(where + ": the constructor of " + p->name + " names " + a + ", no member of it");
                }
                if (!named.insert(a).second) {
                    throw SchemaError(where + ": the constructor of " + p->name + " names " + a + " twice");
                }
            }
            if (!p->ownConstructor && !p->constructorOrder.empty() && named.size() != fieldNames.size()) {
                throw SchemaError(where + ": the constructor of " + p->name +
                                  " takes every member (an own constructor may take fewer)");
            }
        }
    }
}

}  // namespace

void ResolveSchemas(std::vector<SchemaFile*>& files, const std::vector<Library>& libraries) {
    Names names;
    for (const Library& l : libraries) {
        names.libraries[l.name] = &l;
    }
    for (SchemaFile* f : files) {
        if (!f->imported && !libraries.empty() && !names.libraries.count(f->library)) {
            throw SchemaError(f->path + ": its folder belongs to no library");
        }
        Declare(names, f);
    }
    for (SchemaFile* f : files) {
        for (auto& r : f->records) {
            ResolveRecord(names, r.get());
        }
    }
    for (SchemaFile* f : files) {
        for (auto& r : f->records) {
            CheckRecord(r.get());
        }
        for (auto& t : f->tables) {
            BindRows(names, *t);
        }
    }
    CheckBorrowedNames(names, files);
    ResolveCatalogues(names, files);
    ResolveRegistries(names, files);
    CheckPayloads(names, files);
    PropagateClone(files);
}

}  // namespace schemagen
