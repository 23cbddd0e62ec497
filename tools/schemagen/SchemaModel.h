// The schema generator's model: files, records, fields, enums, command tables, event catalogues and registries.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace schemagen {

struct Record;
struct Enum;
struct SchemaFile;
struct Catalogue;
struct CataloguePart;
struct Carried;

/// A schema error with its place ("file:line: message").
class SchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A member type as written in a schema ("int", "List<CJsonHero>", "Dictionary<int, string>", "long[]",
/// "object" for any JSON value).
struct TypeRef {
    enum class Form { Scalar, String, List, Map, Named, Object, Fixed, Engine };
    Form form = Form::Scalar;
    std::string scalar;                ///< Scalar: the schema keyword ("int", "ulong", ...)
    std::string name;                  ///< Named: the name as written ("Data", "MsgRspLogin.Data")
    std::shared_ptr<TypeRef> elem;     ///< List, Fixed: element; Map: value
    int capacity = 0;                  ///< Fixed: the most elements the inline list holds
    std::string engine;                ///< Engine: the schema keyword of an engine value type ("vec2", "rect")
    std::shared_ptr<TypeRef> key;      ///< Map: key
    Record* record = nullptr;          ///< Named: the record it resolved to
    bool shared = false;               ///< Named: held through a shared pointer even when the record is a value record
    Enum* enumType = nullptr;          ///< Named: the enum it resolved to
    const Carried* carried = nullptr;  ///< Named, in a payload: the extern type it resolved to
    std::string builtin;               ///< Named, in a payload: the engine type it names ("eng::Vector2"), or empty
    std::string builtinHeader;         ///< the header of that type
};

/// One data member of a record.
struct Field {
    std::string name;         ///< C++ member name (a keyword or the record's own name gets a trailing underscore)
    std::string json;         ///< JSON member name
    TypeRef type;             ///< its type
    std::string defaultText;  ///< the default as written after "=", or empty
    std::string doc;          ///< trailing comment
    int line = 0;             ///< where it was declared
    bool nullable = false;    ///< a list or map behind a shared pointer: null apart from empty, shared by copies
    bool client = false;      ///< client-side state: never read or written as JSON
    bool getter = false;      ///< no storage: written from the record's method of its name, ignored when read
    std::string alias;        ///< a second JSON name that fills the member when read (never written), or empty
    bool copy = false;        ///< payload: a private copy of the firer's record, `std::shared_ptr<const T>`
    /// Objects of varying classes of a polymorphic record (one, or a list): left out of the field table and
    /// restored from layouts, each stored with its class name under "type".
    bool typed = false;
};

/// A record class: generated, or hand-written ("extern") with its mapped fields declared here.
struct Record {
    std::string name;             ///< simple name
    std::string baseName;         ///< base as written, or empty
    Record* base = nullptr;       ///< resolved base
    bool isVirtual = false;       ///< roots a polymorphic family (virtual destructor and GetSchema)
    bool isExtern = false;        ///< hand-written class; only its field table is generated
    bool isValue = false;         ///< held by value wherever it is named, unless a member asks for it shared
    bool isClone = false;         ///< has a generated DeepClone() (declared so, or named by such a record)
    bool isNative = false;        ///< plain data without a field table: no JSON reads or writes it
    bool arenaLists = false;      ///< its lists are eng::json::ArenaList: a read may place them in its arena
    int align = 0;                ///< `align N`: the struct's alignment in bytes (a power of two), 0 for its own
    bool layoutClass = false;     ///< of a family a typed member names: entered in the type registry for layouts
    bool restoresLayout = false;  ///< has a generated RestoreLayout (typed members in it or in records it holds)
    /// An entity component (a native record): "component", "tag", "buffer", "cleanup",
    /// "cleanup buffer" or "shared"; empty for any other record.
    std::string ecsKind;
    bool cloneVisited = false;    ///< the records it names are marked clone already
    std::string externHeader;     ///< extern: header that declares the class
    std::string configKey;        ///< config table: its registry key ("slg_hero"), or empty
    std::string configName;       ///< config table: its registry class name ("Halvane.JCSlgHero")
    bool isPayload = false;       ///< an event payload: a bus value without a field table
    std::string payloadScope;     ///< payload: its namespace nested in the file's ("CEvent::BattleEvt"), or empty
    bool constructs = true;       ///< payload: has a constructor taking its fields
    bool ownConstructor = false;  ///< payload: that constructor is declared here and written by hand
    bool readOnly = false;        ///< payload: its members are set by its constructor only (const)
    /// payload: whether components subscribe to it (wired), only fire it, or neither
    enum class Wiring { Wired, FiredOnly, Unused } wiring = Wiring::Wired;
    std::vector<std::string> constructorOrder;    ///< payload: its arguments when not in field order, or its own's
    std::string doc;                              ///< comment for the class
    std::vector<Field> fields;                    ///< own fields in declaration order
    std::vector<std::unique_ptr<Record>> nested;  ///< records declared inside this one
    std::vector<std::unique_ptr<Enum>> enums;     ///< enums declared inside this one
    std::vector<std::string> verbatim;            ///< C++ lines copied into the class body
    Record* parent = nullptr;                     ///< enclosing record of a nested one
    SchemaFile* file = nullptr;                   ///< where it was declared
    int line = 0;                                 ///< where it was declared

    /// Name from the namespace, e.g. "MsgRspApply::Data".
    [[nodiscard]] std::string QualifiedName() const { return parent ? parent->QualifiedName() + "::" + name : name; }
    /// Identifier-safe form of the qualified name, e.g. "MsgRspApply_Data": the namespace-scope
    /// name under which a nested record is declared (its enclosing record names it by an alias).
    [[nodiscard]] std::string Mangled() const { return parent ? parent->Mangled() + "_" + name : name; }
    /// The top-level record that holds this one (itself when it is top level).
    [[nodiscard]] const Record* Outermost() const { return parent ? parent->Outermost() : this; }
    /// Every mapped field, inherited ones first, each class's in declaration order: the order
    /// of the generated field table.
    [[nodiscard]] std::vector<const Field*> AllFields() const {
        std::vector<const Field*> out = base ? base->AllFields() : std::vector<const Field*>{};
        for (const Field& f : fields) {
            out.push_back(&f);
        }
        return out;
    }
    /// True when the class is polymorphic (it or an ancestor is virtual).
    [[nodiscard]] bool IsPolymorphic() const {
        for (const Record* r = this; r; r = r->base) {
            if (r->isVirtual) {
                return true;
            }
        }
        return false;
    }
};

/// One named value of an enum.
struct EnumMember {
    std::string name;   ///< value name
    std::string value;  ///< integer text, or empty to follow the previous one
    std::string doc;    ///< trailing comment
};

/// An enumeration, read and written as its underlying integer.
struct Enum {
    std::string name;                 ///< simple name
    std::string underlying = "int";   ///< schema integer keyword
    std::string doc;                  ///< comment for the enum
    std::vector<EnumMember> members;  ///< values in declaration order
    Record* parent = nullptr;         ///< enclosing record of a nested one
    SchemaFile* file = nullptr;       ///< where it was declared
    int line = 0;                     ///< where it was declared

    /// Namespace-scope name: "MapMouseEvent_eType" for an enum nested in MapMouseEvent.
    [[nodiscard]] std::string Mangled() const { return parent ? parent->Mangled() + "_" + name : name; }
    /// Name from the namespace as C++ code spells it, e.g. "MapMouseEvent::eType".
    [[nodiscard]] std::string QualifiedName() const { return parent ? parent->QualifiedName() + "::" + name : name; }
};

/// A type of another layer that payloads carry without its definition: "extern enum",
/// "extern widget", or "extern record" without a header. A dotted name (a type nested in a
/// class of a later layer) is declared at namespace scope as Outer_Inner.
struct Carried {
    enum class Kind { Enum, Widget, Record };
    Kind kind = Kind::Record;
    std::string name;            ///< as written, dotted for a nested type ("UnitData.UnitStatus")
    std::string header;          ///< the header that declares it, or empty for a forward declaration
    std::string doc;             ///< comment for the declaration
    SchemaFile* file = nullptr;  ///< where it was declared
    int line = 0;                ///< where it was declared

    /// Its C++ name at namespace scope ("UnitData_UnitStatus").
    [[nodiscard]] std::string CppName() const {
        std::string out = name;
        for (char& c : out) {
            if (c == '.') {
                c = '_';
            }
        }
        return out;
    }
};

/// One row of a command table: a command with its request and response classes (either may be
/// absent) and the event fired for it (may be absent).
struct TableRow {
    std::string command;         ///< the command text
    std::string requestClass;    ///< request class name, or empty
    std::string responseClass;   ///< response class name, or empty
    std::string eventName;       ///< event payload name, or empty
    Record* request = nullptr;   ///< resolved request class when it is declared in a schema
    Record* response = nullptr;  ///< resolved response class when it is declared in a schema
    bool requestApart = false;   ///< the request factory is compiled with its class's file, not the table
    bool responseApart = false;  ///< the response factory is compiled with its class's file, not the table
    int line = 0;                ///< where it was declared

    /// The file a row belongs to for compiling: the one declaring its request class, or without
    /// one its response class; null when neither is declared.
    [[nodiscard]] const SchemaFile* Owner() const;
};

/// The event table of a command table: generated as a function returning one row per command
/// with an event.
struct EventTable {
    std::string function;  ///< name of the generated function
    std::string rowType;   ///< row struct declared in `header`
    std::string header;    ///< hand-written header declaring the row type
    std::string firer;     ///< function template that fires one payload type
    int line = 0;          ///< where it was declared (0: the table has none)
};

/// A command table: generated as a function returning its rows.
struct Table {
    std::string function;            ///< name of the generated function
    std::string rowType;             ///< row struct declared in `header`
    std::string header;              ///< hand-written header declaring the row type
    std::string requestBase;         ///< base class of request records
    std::string responseBase;        ///< base class of response records
    EventTable events;               ///< its event table, when it has one
    Catalogue* catalogue = nullptr;  ///< the catalogue declaring its event payloads (resolved)
    std::vector<TableRow> rows;      ///< in declaration order
    SchemaFile* file = nullptr;      ///< where it was declared
    int line = 0;                    ///< where it was declared
};

/// A catalogue of event payloads: one struct per event name of a command table's event column.
struct Catalogue {
    std::string scope;      ///< namespace of the payloads, nested in the file's ("CMessageEvent")
    std::string tableName;  ///< the command table whose event column it declares
    std::string base;       ///< payload base template ("MessageEvent")
    std::string envelope;   ///< its argument, forward-declared in the file's namespace ("CSTcpMsg")
    std::string doc;        ///< comment for the scope
    /// A record of the catalogue that no command of the table fires (the firer builds it itself).
    struct Extra {
        std::string name;  ///< payload name
        std::string doc;   ///< its comment
        int line = 0;      ///< where it was declared
    };
    std::vector<Extra> extras;   ///< in declaration order, after the table's events
    Table* table = nullptr;      ///< resolved table
    SchemaFile* file = nullptr;  ///< where it was declared
    int line = 0;                ///< where it was declared
    /// The part compiling the bus operations of a record, by record name; records without one
    /// are compiled with the catalogue (resolved).
    std::map<std::string, const CataloguePart*> partOf;
};

/// A part of an event catalogue, compiled in a file of its own: the firing and the bus operations
/// of the records fired for the rows that the named schema files own (`TableRow::Owner`).
struct CataloguePart {
    std::string scope;                 ///< the catalogue's scope as written
    std::vector<std::string> stems;    ///< the schema files whose rows' records it compiles
    Catalogue* catalogue = nullptr;    ///< resolved catalogue
    std::vector<std::string> records;  ///< its records, in the catalogue's order (resolved)
    SchemaFile* file = nullptr;        ///< where it was declared
    int line = 0;                      ///< where it was declared
};

/// The factory of a table row's class, compiled with the file that declares the class, so the
/// table's own file needs none of the classes' headers.
struct RowFactory {
    const Table* table = nullptr;    ///< the table whose rows name the class
    const Record* record = nullptr;  ///< the class
    bool request = false;            ///< a request factory (else a response factory)
};

/// A registry of config tables: a function entering every record of its library that carries a
/// config clause.
struct Registry {
    std::string function;               ///< name of the generated function
    std::string baseName;               ///< base every table record derives from
    std::string header;                 ///< hand-written header declaring the registration API
    Record* base = nullptr;             ///< resolved base
    std::vector<const Record*> tables;  ///< the table records it enters, in file then declaration order
    SchemaFile* file = nullptr;         ///< where it was declared
    int line = 0;                       ///< where it was declared
};

/// Something declared at the top of a file, in order.
struct TopItem {
    Record* record = nullptr;  ///< a record, or
    Enum* enumType = nullptr;  ///< an enum
};

/// One schema file.
struct SchemaFile {
    std::string path;       ///< as given to the generator
    std::string stem;       ///< output path without extension, relative to its root ("net/messages/Handshake")
    std::string ns;         ///< C++ namespace of its declarations
    std::string library;    ///< the library that emits it; empty for an imported file
    bool imported = false;  ///< declarations only: nothing is generated for it
    std::vector<std::string> includes;                   ///< extra headers for the generated header
    std::vector<std::unique_ptr<Record>> records;        ///< top-level records
    std::vector<std::unique_ptr<Enum>> enums;            ///< enums
    std::vector<TopItem> order;                          ///< records and enums in declaration order
    std::vector<std::unique_ptr<Table>> tables;          ///< command tables
    std::vector<std::unique_ptr<Catalogue>> catalogues;  ///< event catalogues
    std::vector<std::unique_ptr<Registry>> registries;   ///< config registries
    std::vector<std::unique_ptr<Record>> payloads;       ///< event payloads (bus values, no JSON), in order
    std::vector<std::unique_ptr<Carried>> carried;       ///< extern types that payloads carry
    std::vector<std::unique_ptr<CataloguePart>> parts;   ///< catalogue parts compiled here
    std::vector<RowFactory> factories;  ///< factories of its classes for other files' tables (resolved)
    std::vector<std::string> verbatim;  ///< C++ lines for the header's namespace scope
    /// Files of its library with layout classes, whose registrations its typed members call (resolved).
    std::vector<const SchemaFile*> layoutRegistrars;
};

inline const SchemaFile* TableRow::Owner() const {
    return request ? request->file : response ? response->file : nullptr;
}

/// A library of the generated code and the libraries whose records its records may name.
struct Library {
    std::string name;            ///< its folder under the schema root ("net")
    std::set<std::string> uses;  ///< libraries below it
};

/// C++ spelling of a schema scalar keyword, or empty when `keyword` is none.
std::string ScalarCpp(const std::string& keyword);

/// True for an integer scalar keyword: what an enum may be based on and a Dictionary keyed by.
bool IsIntegerKeyword(const std::string& keyword);

}  // namespace schemagen
