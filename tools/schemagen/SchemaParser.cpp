// Schema parsing: each logical line is a member of the block it is indented under, or a
// declaration found by its first word.
#include "SchemaParser.h"

#include <vector>

#include "SchemaLexer.h"

namespace schemagen {
namespace {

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
    if (name == "FixedList" && c.Accept('<')) {
        // An inline list of at most N elements: FixedList<int, 15>.
        t->form = TypeRef::Form::Fixed;
        t->elem = ParseType(c);
        c.Expect(',');
        t->capacity = c.Count();
        c.Expect('>');
        return t;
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
    } else if (name == "object") {
        t->form = TypeRef::Form::Object;
    } else if (name == "vec2" || name == "rect" || name == "entity" || name == "color") {
        t->form = TypeRef::Form::Engine;
        t->engine = name;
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

// A dotted name: "Name" or "Outer.Inner".
std::string DottedName(Cursor& c) {
    std::string name = c.Ident();
    while (c.Accept('.')) {
        name += "." + c.Ident();
    }
    return name;
}

/// The reader of one file: a stack of the open blocks, and one function per kind of line.
class Parser {
public:
    Parser(const std::string& path, const std::string& stem) : file_(std::make_unique<SchemaFile>()) {
        file_->path = path;
        file_->stem = stem;
    }

    std::unique_ptr<SchemaFile> Parse(const std::string& text) {
        SchemaLexer lexer(file_->path, text);
        SchemaLine line;
        while (lexer.Next(line)) {
            Line(line);
        }
        if (file_->ns.empty()) {
            throw SchemaError(file_->path + ": no namespace line");
        }
        return std::move(file_);
    }

private:
    // An open block: the declaration whose indented lines follow.
    struct Frame {
        int indent;  // indentation of the line that opened it
        Record* record = nullptr;
        Enum* enumType = nullptr;
        Table* table = nullptr;
        bool leaf = false;  // a declaration that takes no indented lines
        Catalogue* catalogue = nullptr;
    };

    // A declaration that a first word introduces. `topOnly` ones are not read inside a record,
    // where the word is a member's name instead.
    using Declaration = void (Parser::*)(Cursor& c, const SchemaLine& line, Record* outer);
    struct Keyword {
        const char* word;
        bool topOnly;
        Declaration parse;
    };

    void Line(const SchemaLine& line) {
        while (line.indent <= stack_.back().indent) {
            stack_.pop_back();
        }
        const Frame top = stack_.back();
        if (top.leaf) {
            throw SchemaError(line.where + ": nothing is declared inside this line");
        }
        if (line.verbatim) {
            if (top.record) {
                top.record->verbatim.push_back(line.text);
            } else if (!top.enumType && !top.table) {
                file_->verbatim.push_back(line.text);
            } else {
                throw SchemaError(line.where + ": C++ lines belong in a record or at the top");
            }
            return;
        }
        Cursor c(line.text, line.where);
        if (top.enumType) {
            ParseEnumMember(c, line, *top.enumType);
        } else if (top.table) {
            ParseTableLine(c, line, *top.table);
        } else if (top.catalogue) {
            ParseCatalogueRecord(c, line, *top.catalogue);
        } else {
            ParseDeclaration(c, line, top.record);
        }
    }

    // A declaration at the top or in a record (`outer`): by its first word, else a member.
    void ParseDeclaration(Cursor& c, const SchemaLine& line, Record* outer) {
        static constexpr Keyword kKeywords[] = {
            {"namespace", true, &Parser::ParseNamespace},
            {"include", true, &Parser::ParseInclude},
            {"enum", false, &Parser::ParseEnum},
            {"table", true, &Parser::ParseTable},
            {"events", true, &Parser::ParseCatalogue},
            {"registry", true, &Parser::ParseRegistry},
            {"payload", true, &Parser::ParsePayload},
            {"extern", true, &Parser::ParseExtern},
            {"record", false, &Parser::ParseRecord},
            {"component", true, &Parser::ParseComponent},
            {"tag", true, &Parser::ParseTag},
            {"buffer", true, &Parser::ParseBuffer},
            {"cleanup", true, &Parser::ParseCleanup},
            {"shared", true, &Parser::ParseShared},
        };
        const bool atTop = !outer;
        for (const Keyword& k : kKeywords) {
            if ((atTop || !k.topOnly) && c.AcceptWord(k.word)) {
                (this->*k.parse)(c, line, outer);
                return;
            }
        }
        if (atTop) {
            c.Fail(
                "expected namespace, include, record, extern record, enum, table, events, payload, registry, "
                "component, tag, buffer, cleanup [buffer] or shared");
        }
        ParseField(c, line, *outer);
    }

    // ---- inside blocks ----

    // "Name [= value]" of an enum.
    void ParseEnumMember(Cursor& c, const SchemaLine& line, Enum& e) {
        EnumMember m;
        m.name = c.Ident();
        if (c.Accept('=')) {
            m.value = c.Rest();
        }
        if (!c.AtEnd()) {
            c.Fail("unexpected text after enum value");
        }
        m.doc = line.doc;
        e.members.push_back(std::move(m));
    }

    // The events line of a command table, or one of its rows.
    void ParseTableLine(Cursor& c, const SchemaLine& line, Table& t) {
        if (c.AcceptWord("events")) {
            ParseTableEvents(c, line, t);
            return;
        }
        if (c.Peek() != '"') {
            c.Fail("a table row is: \"command\" RequestClass|- ResponseClass|- [Event|-]");
        }
        TableRow row;
        row.line = line.number;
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
    }

    // "events Function RowType "header" Firer", before the rows.
    void ParseTableEvents(Cursor& c, const SchemaLine& line, Table& t) {
        if (t.events.line != 0) {
            c.Fail("a table has one events line");
        }
        if (!t.rows.empty()) {
            c.Fail("a table's events line comes before its rows");
        }
        t.events.line = line.number;
        t.events.function = c.Ident();
        t.events.rowType = c.Ident();
        t.events.header = c.Quoted();
        t.events.firer = c.Ident();
        if (!c.AtEnd()) {
            c.Fail("an events line is: events Function RowType \"header\" Firer");
        }
    }

    // A record of a catalogue that no command fires: its name alone.
    void ParseCatalogueRecord(Cursor& c, const SchemaLine& line, Catalogue& catalogue) {
        Catalogue::Extra extra;
        extra.name = c.Ident();
        extra.doc = line.doc;
        extra.line = line.number;
        if (!c.AtEnd()) {
            c.Fail("a catalogue's own record is one name");
        }
        catalogue.extras.push_back(std::move(extra));
    }

    // ---- declarations ----

    // "namespace a::b": the C++ namespace of the file.
    void ParseNamespace(Cursor& c, const SchemaLine&, Record*) {
        std::string ns = c.Ident();
        while (c.Peek() == ':') {
            c.Expect(':');
            c.Expect(':');
            ns += "::" + c.Ident();
        }
        file_->ns = ns;
    }

    // "include "header"": an extra header of the generated header.
    void ParseInclude(Cursor& c, const SchemaLine&, Record*) { file_->includes.push_back(c.Quoted()); }

    // "enum Name [: integer]", at the top or in a record.
    void ParseEnum(Cursor& c, const SchemaLine& line, Record* outer) {
        auto e = std::make_unique<Enum>();
        e->name = c.Ident();
        if (c.Accept(':')) {
            e->underlying = c.Ident();
        }
        if (!IsIntegerKeyword(e->underlying)) {
            c.Fail("an enum's underlying type must be an integer type");
        }
        e->doc = line.doc;
        e->file = file_.get();
        e->line = line.number;
        e->parent = outer;
        stack_.push_back({line.indent, nullptr, e.get(), nullptr});
        if (outer) {
            if (outer->isExtern) {
                c.Fail("an extern record cannot declare nested enums");
            }
            outer->enums.push_back(std::move(e));
        } else {
            file_->order.push_back({nullptr, e.get()});
            file_->enums.push_back(std::move(e));
        }
    }

    // "table Function RowType "header" RequestBase ResponseBase": a command table.
    void ParseTable(Cursor& c, const SchemaLine& line, Record*) {
        auto t = std::make_unique<Table>();
        t->line = line.number;
        t->file = file_.get();
        t->function = c.Ident();
        t->rowType = c.Ident();
        t->header = c.Quoted();
        t->requestBase = c.Ident();
        t->responseBase = c.Ident();
        if (!c.AtEnd()) {
            c.Fail("a table is: table Function RowType \"header\" RequestBase ResponseBase");
        }
        stack_.push_back({line.indent, nullptr, nullptr, t.get()});
        file_->tables.push_back(std::move(t));
    }

    // "events Scope of Table : Base<Envelope>": the payloads of a table's events; or
    // "events Scope part "file"...": a part of such a catalogue.
    void ParseCatalogue(Cursor& c, const SchemaLine& line, Record*) {
        auto e = std::make_unique<Catalogue>();
        e->line = line.number;
        e->file = file_.get();
        e->doc = line.doc;
        e->scope = c.Ident();
        if (c.AcceptWord("part")) {
            ParseCataloguePart(c, line, e->scope);
            return;
        }
        if (!c.AcceptWord("of")) {
            c.Fail(
                "an event catalogue is: events Scope of Table : Base<Envelope>, a part of one: events Scope part "
                "\"file\"...");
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
        stack_.push_back({line.indent, nullptr, nullptr, nullptr, false, e.get()});
        file_->catalogues.push_back(std::move(e));
    }

    // The rest of "events Scope part "file" ["file"...]", the stems of the files whose rows' records
    // the part compiles.
    void ParseCataloguePart(Cursor& c, const SchemaLine& line, const std::string& scope) {
        auto part = std::make_unique<CataloguePart>();
        part->scope = scope;
        part->file = file_.get();
        part->line = line.number;
        do {
            part->stems.push_back(Unescape(c.Quoted()));
        } while (c.Peek() == '"');
        if (!c.AtEnd()) {
            c.Fail("a catalogue part is: events Scope part \"file\" [\"file\"...]");
        }
        file_->parts.push_back(std::move(part));
        stack_.push_back({line.indent, nullptr, nullptr, nullptr, true});
    }

    // "registry Function Base "header"": the config tables' registration.
    void ParseRegistry(Cursor& c, const SchemaLine& line, Record*) {
        auto g = std::make_unique<Registry>();
        g->line = line.number;
        g->file = file_.get();
        g->function = c.Ident();
        g->baseName = c.Ident();
        g->header = c.Quoted();
        if (!c.AtEnd()) {
            c.Fail("a registry is: registry Function Base \"header\"");
        }
        file_->registries.push_back(std::move(g));
        stack_.push_back({line.indent, nullptr, nullptr, nullptr, true});
    }

    // "payload [Scope.]Name [no constructor | [own] constructor(a, b)] [read only] [fired only | unused]":
    // an event payload, a record of the file that no table maps, declared in the namespace Scope
    // (dotted scopes nest) within the file's, or in the file's namespace itself. Its members are
    // read as a record's.
    void ParsePayload(Cursor& c, const SchemaLine& line, Record*) {
        const char* const form =
            "a payload is: payload [Scope.]Name [no constructor | [own] constructor(a, b, ...)] [read only] "
            "[fired only | unused]";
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
        if (c.AcceptWord("read")) {
            if (!c.AcceptWord("only")) {
                c.Fail(form);
            }
            p->readOnly = true;
        }
        if (c.AcceptWord("fired")) {
            if (!c.AcceptWord("only")) {
                c.Fail(form);
            }
            p->wiring = Record::Wiring::FiredOnly;
        } else if (c.AcceptWord("unused")) {
            p->wiring = Record::Wiring::Unused;
        }
        if (!c.AtEnd()) {
            c.Fail(form);
        }
        p->doc = line.doc;
        p->file = file_.get();
        p->line = line.number;
        stack_.push_back({line.indent, p.get(), nullptr, nullptr});
        file_->payloads.push_back(std::move(p));
    }

    // "extern enum|widget Name[.Inner] ["header"]" or "extern record Name[.Inner]": a type that
    // payloads carry undefined; "extern record Name [: Base] "header" ...": a hand-written record.
    void ParseExtern(Cursor& c, const SchemaLine& line, Record* outer) {
        auto k = std::make_unique<Carried>();
        bool carried = true;
        if (c.AcceptWord("enum")) {
            k->kind = Carried::Kind::Enum;
        } else if (c.AcceptWord("widget")) {
            k->kind = Carried::Kind::Widget;
        } else {
            Cursor probe(line.text, line.where);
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
        if (!carried) {
            if (!c.AcceptWord("record")) {
                c.Fail("expected 'record' after 'extern'");
            }
            ParseRecordHead(c, line, outer, true);
            return;
        }
        k->name = DottedName(c);
        if (k->kind != Carried::Kind::Record && c.Peek() == '"') {
            k->header = c.Quoted();
        }
        if (!c.AtEnd()) {
            c.Fail(
                "a carried type is: extern enum|widget Name[.Inner] [\"header\"], or extern record "
                "Name[.Inner]");
        }
        k->doc = line.doc;
        k->file = file_.get();
        k->line = line.number;
        file_->carried.push_back(std::move(k));
        stack_.push_back({line.indent, nullptr, nullptr, nullptr, true});
    }

    // "component|tag|buffer|cleanup [buffer]|shared Name": an entity component, a native record
    // that the entity world stores by the kind named first.
    void ParseComponent(Cursor& c, const SchemaLine& line, Record*) { ParseEcs(c, line, "component"); }
    void ParseTag(Cursor& c, const SchemaLine& line, Record*) { ParseEcs(c, line, "tag"); }
    void ParseBuffer(Cursor& c, const SchemaLine& line, Record*) { ParseEcs(c, line, "buffer"); }
    void ParseCleanup(Cursor& c, const SchemaLine& line, Record*) {
        ParseEcs(c, line, c.AcceptWord("buffer") ? "cleanup buffer" : "cleanup");
    }
    void ParseShared(Cursor& c, const SchemaLine& line, Record*) { ParseEcs(c, line, "shared"); }
    void ParseEcs(Cursor& c, const SchemaLine& line, const char* kind) {
        auto r = std::make_unique<Record>();
        r->name = c.Ident();
        if (!c.AtEnd()) {
            c.Fail("a component is: component|tag|buffer|cleanup [buffer]|shared Name");
        }
        r->isNative = true;
        r->isValue = true;
        r->ecsKind = kind;
        r->doc = line.doc;
        r->file = file_.get();
        r->line = line.number;
        Record* raw = r.get();
        file_->order.push_back({raw, nullptr});
        file_->records.push_back(std::move(r));
        stack_.push_back({line.indent, raw, nullptr, nullptr});
    }

    // "record Name ...", at the top or nested in a record.
    void ParseRecord(Cursor& c, const SchemaLine& line, Record* outer) { ParseRecordHead(c, line, outer, false); }

    // "[extern] record Name [: Base] ["header"] [virtual] [value] [clone] [native] [arena] [config "key"
    // "Class.Name"]".
    void ParseRecordHead(Cursor& c, const SchemaLine& line, Record* outer, bool isExtern) {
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
        if (c.AcceptWord("native")) {
            if (isExtern || r->isVirtual || r->isClone || !r->baseName.empty()) {
                c.Fail("a native record is a plain generated record: no extern, base, virtual or clone");
            }
            r->isNative = true;
            r->isValue = true;
        }
        if (c.AcceptWord("arena")) {
            if (isExtern || r->isNative) {
                c.Fail("an arena record is a generated record the mapper reads: no extern or native");
            }
            r->arenaLists = true;
        }
        if (c.AcceptWord("align")) {
            if (isExtern || r->isNative) {
                c.Fail("an aligned record is a generated record: no extern or native");
            }
            const int value = c.Count();
            if (value < 8 || value > 64 || (value & (value - 1)) != 0) {
                c.Fail("a record's alignment is 8, 16, 32 or 64 bytes");
            }
            r->align = value;
        }
        if (c.AcceptWord("config")) {
            if (isExtern || outer) {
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
                "a record is: [extern] record Name [: Base] [\"header\"] [virtual] [value] [clone] [native] [arena]"
                " [align N] [config \"key\" \"Class.Name\"]");
        }
        if (outer && outer->isNative) {
            r->isNative = true;  // a record inside a native one is plain data as well
            r->isValue = true;
        }
        if (outer && outer->arenaLists) {
            r->arenaLists = true;  // rows nested in an arena record are read with it
        }
        r->doc = line.doc;
        r->file = file_.get();
        r->line = line.number;
        r->parent = outer;
        Record* raw = r.get();
        if (outer) {
            if (outer->isExtern) {
                c.Fail("an extern record cannot declare nested records");
            }
            outer->nested.push_back(std::move(r));
        } else {
            file_->order.push_back({raw, nullptr});
            file_->records.push_back(std::move(r));
        }
        stack_.push_back({line.indent, raw, nullptr, nullptr});
    }

    // A member of a record: "name type [markers] [= default] [@"json"]".
    void ParseField(Cursor& c, const SchemaLine& line, Record& record) {
        Field f;
        f.line = line.number;
        f.json = c.Ident();
        // A keyword cannot be a member name, nor can the class's own name (it names the constructor).
        f.name = IsCppKeyword(f.json) || f.json == record.name ? f.json + "_" : f.json;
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
            } else if (c.AcceptWord("copy")) {
                if (!record.isPayload || f.type.form != TypeRef::Form::Named) {
                    c.Fail("only a payload's record member can be a copy");
                }
                f.copy = true;
            } else if (c.AcceptWord("client")) {
                f.client = true;
            } else if (c.AcceptWord("typed")) {
                f.typed = true;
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
        if (f.getter && record.isExtern) {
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
            Cursor j(rest.substr(at + 1), line.where);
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
        if (f.type.form == TypeRef::Form::Object && !f.defaultText.empty()) {
            c.Fail("an object member starts null and takes no default");
        }
        f.doc = line.doc;
        record.fields.push_back(std::move(f));
    }

    std::unique_ptr<SchemaFile> file_;
    std::vector<Frame> stack_{{-1}};
};

}  // namespace

std::unique_ptr<SchemaFile> ParseSchema(const std::string& path, const std::string& stem, const std::string& text) {
    return Parser(path, stem).Parse(text);
}

}  // namespace schemagen
