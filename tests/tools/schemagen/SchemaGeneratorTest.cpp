// The schema generator itself: the errors bad schemas give, and the checked-in output of a small schema.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "schemagen/SchemaGenerator.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using schemagen::GeneratedFile;
using schemagen::Library;
using schemagen::SourceFile;

// Binary mode keeps line ends as they are on disk, which the byte-for-byte golden comparison
// needs. A file that cannot be opened puts nothing into the string stream, so it reads as "" just
// like an empty file.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The error the generator gives for `sources`, or "" when it generates.
std::string ErrorOf(const std::vector<SourceFile>& sources, const std::vector<Library>& libraries = {}) {
    // The generated files are dropped, since only success or failure matters here. Just
    // SchemaError is caught: any other exception passes through to the test framework and fails
    // the test, so it cannot be mistaken for a schema error.
    try {
        (void)schemagen::Generate(sources, libraries);
    } catch (const schemagen::SchemaError& e) {
        // The message is copied into the returned string before the exception object ends.
        return e.what();
    }
    return "";
}

// A generated file of one schema named "a.schema".
SourceFile A(std::string text) { return {"a.schema", "a", std::move(text), false}; }

// The two bases and a command table header that several cases name.
const char* const kBases =
    "namespace n\nextern record Req \"h/Req.h\" virtual\nextern record Rsp \"h/Rsp.h\" virtual\n";
// Both bases are extern, so the classes come from the named headers. They stand in a schema of
// their own, so adding this file to a case does not move the line numbers expected in a.schema.
SourceFile Bases() { return {"bases.schema", "bases", kBases, false}; }

// A command table with an event column, bound to a class of its own file, and the catalogue of
// its events (on line 6).
const char* const kEventTable =
    "namespace n\nrecord Q : Req\ntable T Row \"r.h\" Req Rsp\n  events E ERow \"e.h\" Fire\n  \"c\" Q - Ev\n"
    "events S of T : B<Msg>\n";

TEST(SchemaErrorTest, EachBadSchemaGivesItsPlaceAndReason) {
    struct Case {
        const char* what;
        std::vector<SourceFile> files;
        std::string error;
        std::vector<Library> libraries = {};
    };
    // Each entry is a library with the libraries it may use: config uses none, net may use config.
    // A file belongs to a library by its folder, so net/N.schema is in net, and ui/U.schema in the
    // last case is in none. Cases that give no libraries leave the layering out.
    const std::vector<Library> layered = {{"config", {}}, {"net", {"config"}}};
    const Case cases[] = {
        {"no namespace", {A("record R\n  x int\n")}, "a.schema: no namespace line"},
        {"tab indent", {A("namespace n\nrecord R\n\tx int\n")}, "a.schema:3: indent with spaces, not tabs"},
        {"unknown top-level word",
         {A("namespace n\nstruct R\n")},
         "a.schema:2: expected namespace, include, record, extern record, enum, table, events, payload, registry, "
         "component, tag, buffer, cleanup [buffer] or shared"},
        {"text after a record",
         {A("namespace n\nrecord R : Q extra\n")},
         "a.schema:2: a record is: [extern] record Name [: Base] [\"header\"] [virtual] [value] [clone] [native] "
         "[arena] [align N] [config "
         "\"key\" \"Class.Name\"]"},
        {"an alignment that is no power of two",
         {A("namespace n\nrecord R align 24\n")},
         "a.schema:2: a record's alignment is 8, 16, 32 or 64 bytes"},
        {"an alignment past a cache line",
         {A("namespace n\nrecord R align 128\n")},
         "a.schema:2: a record's alignment is 8, 16, 32 or 64 bytes"},
        {"an aligned native record",
         {A("namespace n\nrecord R native align 32\n  x int\n")},
         "a.schema:2: an aligned record is a generated record: no extern or native"},
        {"unterminated text", {A("namespace n\ninclude \"x.h\n")}, "a.schema:2: unterminated text"},
        {"enum on a float",
         {A("namespace n\nenum E : float\n  A\n")},
         "a.schema:2: an enum's underlying type must be an integer type"},
        {"lines inside a registry",
         {A("namespace n\nrecord B virtual\nregistry F B \"h.h\"\n  x int\n")},
         "a.schema:4: nothing is declared inside this line"},
        {"unknown member type", {A("namespace n\nrecord R\n  x Missing\n")}, "a.schema:3: unknown type Missing"},
        {"unknown base", {A("namespace n\nrecord R : Missing\n")}, "a.schema:2: unknown base record Missing"},
        {"a record deriving from itself",
         {A("namespace n\nrecord R : R\n")},
         "a.schema:2: record R derives from itself"},
        {"declared in two files",
         {A("namespace n\nrecord R\n"), {"b.schema", "b", "namespace m\nrecord R\n", false}},
         "b.schema:2: R is declared twice"},
        {"an inherited member repeated",
         {A("namespace n\nrecord B\n  x int\nrecord D : B\n  x long\n")},
         "a.schema:4: record D has two members named x (its own or inherited)"},
        {"a bool dictionary key",
         {A("namespace n\nrecord R\n  m Dictionary<bool, int>\n")},
         "a.schema:3: a Dictionary key must be an integer, an enum or string"},
        {"the field table's name",
         {A("namespace n\nrecord R\n  Schema int\n")},
         "a.schema:3: the member name Schema is taken by the generated field table"},
        {"a text default on a number",
         {A("namespace n\nrecord R\n  x int = \"a\"\n")},
         "a.schema:3: x: a number default is a number"},
        {"a map default on a list",
         {A("namespace n\nrecord R\n  ids List<int> = {}\n")},
         "a.schema:3: ids: '{}' is for dictionaries"},
        {"a list default on a map",
         {A("namespace n\nrecord R\n  m Dictionary<int, int> = []\n")},
         "a.schema:3: m: a [values] default is for lists"},
        {"null on a text",
         {A("namespace n\nrecord R\n  s string = null\n")},
         "a.schema:3: s: only a record member can default to null"},
        {"an unknown enum value",
         {A("namespace n\nenum E\n  Red\nrecord R\n  e E = Purple\n")},
         "a.schema:5: e: unknown value Purple of E"},
        {"a record made by its own constructor",
         {A("namespace n\nrecord R\n  me R = new\n")},
         "a.schema:3: me: a record cannot create itself in its constructor"},
        {"an extern value record",
         {A("namespace n\nextern record R \"r.h\" value\n")},
         "a.schema:2: an extern record cannot be a value record"},
        {"a polymorphic value record",
         {A("namespace n\nrecord B virtual\nrecord D : B value\n")},
         "a.schema:3: a value record cannot be polymorphic"},
        {"an extern arena record",
         {A("namespace n\nextern record R \"r.h\" arena\n")},
         "a.schema:2: an arena record is a generated record the mapper reads: no extern or native"},
        {"a native arena record",
         {A("namespace n\nrecord N native arena\n")},
         "a.schema:2: an arena record is a generated record the mapper reads: no extern or native"},
        {"a native record with a base",
         {A("namespace n\nrecord B\nrecord N : B native\n")},
         "a.schema:3: a native record is a plain generated record: no extern, base, virtual or clone"},
        {"an inline list outside a native record",
         {A("namespace n\nrecord R\n  ids FixedList<int, 4>\n")},
         "a.schema:3: only a native record holds a FixedList, vec2 or rect"},
        {"an inline list without a count",
         {A("namespace n\nrecord N native\n  ids FixedList<int, x>\n")},
         "a.schema:3: expected a count from 1 to 4096"},
        {"an inline list of texts",
         {A("namespace n\nrecord N native\n  names FixedList<string, 4>\n")},
         "a.schema:3: a FixedList holds numbers, enums, vec2, rect or native records"},
        {"a native record holding a list",
         {A("namespace n\nrecord N native\n  ids List<int>\n")},
         "a.schema:3: ids: a native record holds numbers, enums, vec2, rect, FixedList and native records"},
        {"a native record held by a mapped one",
         {A("namespace n\nrecord N native\n  x int\nrecord R\n  n N\n")},
         "a.schema:5: n: a native record has no field table, so only a native record holds one"},
        {"a tag with a field", {A("namespace n\ntag T\n  x int\n")}, "a.schema:2: T: a tag holds no fields"},
        {"a component without fields",
         {A("namespace n\ncomponent C\n")},
         "a.schema:2: C: a component without fields is a tag"},
        {"text after a component",
         {A("namespace n\ncomponent C native\n  x int\n")},
         "a.schema:2: a component is: component|tag|buffer|cleanup [buffer]|shared Name"},
        {"a component holding a list",
         {A("namespace n\nbuffer B\n  ids List<int>\n")},
         "a.schema:3: ids: a native record holds numbers, enums, vec2, rect, FixedList and native records"},
        {"a native record's member with a marker",
         {A("namespace n\nrecord N native\n  x int client\n")},
         "a.schema:3: x: a native record's member takes no marker"},
        {"a value record holding itself",
         {A("namespace n\nrecord R value\n  me R\n")},
         "a.schema:3: me: a value record cannot hold itself by value"},
        {"a value record member defaulting to null",
         {A("namespace n\nrecord V value\nrecord R\n  v V = null\n")},
         "a.schema:4: v: a value record is never null"},
        {"value records holding each other",
         {A("namespace n\nrecord P value\n  q Q\nrecord Q value\n  p P\n")},
         "a.schema:2: records P and another need each other complete (a base, '= new' or a value record in a circle)"},
        {"records needing each other complete",
         {A("namespace n\nrecord P\n  q Q = new\nrecord Q\n  p P = new\n")},
         "a.schema:2: records P and another need each other complete (a base, '= new' or a value record in a circle)"},
        {"files including each other",
         {A("namespace n\nrecord P\n  q Q\n"), {"b.schema", "b", "namespace n\nrecord Q\n  p P\n", false}},
         "a.schema: schema files refer to each other in a circle; keep such records in one file"},
        {"a command listed twice",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  \"c\" - Rsp\n  \"c\" - Rsp\n")},
         "a.schema:4: command \"c\" is listed twice"},
        {"a request class on two commands",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  \"c\" Q -\n  \"d\" Q -\n")},
         "a.schema:4: request class Q is bound to two commands"},
        {"a row without classes",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  \"c\" - -\n")},
         "a.schema:3: a row needs a request or a response class"},
        {"a row class of the wrong base",
         {Bases(), A("namespace n\nrecord Q : Rsp\ntable T Row \"r.h\" Req Rsp\n  \"c\" Q -\n")},
         "a.schema:4: Q does not derive from Req"},
        {"a table declared twice",
         {Bases(),
          A("namespace n\ntable T Row \"r.h\" Req Rsp\n"),
          {"b.schema", "b", "namespace n\ntable T Row \"r.h\" Req Rsp\n", false}},
         "b.schema:2: table T is declared twice"},
        {"an event column without the events line",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  \"c\" - Rsp Ev\n")},
         "a.schema:3: an event column needs the table's events line"},
        {"the events line after a row",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  \"c\" - Rsp\n  events E ERow \"e.h\" Fire\n")},
         "a.schema:4: a table's events line comes before its rows"},
        {"events nobody declares",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  events E ERow \"e.h\" Fire\n  \"c\" - Rsp Ev\n")},
         "a.schema:3: no schema declares the events of table T (events Scope of T : Base<Envelope>)"},
        {"a catalogue of an unknown table",
         {A("namespace n\nevents Scope of T : Base<Msg>\n")},
         "a.schema:2: unknown table T"},
        {"a catalogue of a table without events",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  \"c\" - Rsp\nevents Scope of T : Base<Msg>\n")},
         "a.schema:4: table T has no events line"},
        {"a catalogue's own record named like an event of its table",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  events E ERow \"e.h\" Fire\n  \"c\" - Rsp Ev\n"
                     "events S of T : B<Msg>\n  Other\n  Ev\n")},
         "a.schema:7: Ev is already a record of catalogue S"},
        {"a catalogue's own record given twice",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  events E ERow \"e.h\" Fire\nevents S of T : B<Msg>\n"
                     "  Other\n  Other\n")},
         "a.schema:6: Other is already a record of catalogue S"},
        {"a catalogue's own record with more than its name",
         {Bases(), A("namespace n\ntable T Row \"r.h\" Req Rsp\n  events E ERow \"e.h\" Fire\nevents S of T : B<Msg>\n"
                     "  Other msg\n")},
         "a.schema:5: a catalogue's own record is one name"},
        {"two catalogues of one table",
         {Bases(),
          A("namespace n\ntable T Row \"r.h\" Req Rsp\n  events E ERow \"e.h\" Fire\nevents S of T : B<Msg>\n"),
          {"b.schema", "b", "namespace n\nevents S2 of T : B<Msg>\n", false}},
         "b.schema:2: the events of table T are declared twice (a.schema:4)"},
        {"an events line of neither form",
         {A("namespace n\nevents S\n")},
         "a.schema:2: an event catalogue is: events Scope of Table : Base<Envelope>, a part of one: events Scope part "
         "\"file\"..."},
        {"a catalogue part with more than its files",
         {A("namespace n\nevents S part \"x\" y\n")},
         "a.schema:2: a catalogue part is: events Scope part \"file\" [\"file\"...]"},
        {"a part of an unknown catalogue",
         {A("namespace n\nevents S part \"x\"\n")},
         "a.schema:2: unknown catalogue S"},
        {"a part naming no schema file",
         {Bases(), A(std::string(kEventTable) + "events S part \"nowhere\"\n")},
         "a.schema:7: no schema file nowhere"},
        {"a file in two parts",
         {Bases(),
          A(std::string(kEventTable) + "events S part \"a\"\n"),
          {"b.schema", "b", "namespace n\nevents S part \"a\"\n", false}},
         "b.schema:2: the records of a are compiled by another part (a.schema:7)"},
        {"a part whose files own no row with a record",
         {Bases(), A(std::string(kEventTable) + "events S part \"bases\"\n")},
         "a.schema:7: no row of table T owned by its files fires a record of catalogue S"},
        {"a part outside its catalogue's library",
         {{"events/Bases.schema", "events/Bases", kBases, false},
          {"events/A.schema", "events/A", kEventTable, false},
          {"net/P.schema", "net/P", "namespace n\nevents S part \"events/A\"\n", false}},
         "net/P.schema:2: a part of catalogue S belongs to its library (events/A.schema:6)",
         {{"events", {}}, {"net", {"events"}}}},
        {"a config clause on a nested record",
         {A("namespace n\nrecord R\n  record In config \"k\" \"N\"\n")},
         "a.schema:3: only a top-level generated record can be a config table"},
        {"a config table without a registry",
         {A("namespace n\nrecord B virtual\nrecord T : B config \"k\" \"N.T\"\n")},
         "a.schema:3: config table T has no registry in its library"},
        {"a config table of another base",
         {A("namespace n\nrecord B virtual\nrecord C virtual\nregistry F B \"h.h\"\n"
            "record T : C config \"k\" \"N.T\"\n")},
         "a.schema:5: config table T does not derive from B"},
        {"a config key taken",
         {A("namespace n\nrecord B virtual\nregistry F B \"h.h\"\nrecord T : B config \"k\" \"N.T\"\n"
            "record U : B config \"k\" \"N.U\"\n")},
         "a.schema:5: config key \"k\" is taken by T"},
        {"a config class name taken",
         {A("namespace n\nrecord B virtual\nregistry F B \"h.h\"\nrecord T : B config \"k\" \"N.T\"\n"
            "record U : B config \"l\" \"N.T\"\n")},
         "a.schema:5: config class name \"N.T\" is taken by T"},
        {"two registries in a library",
         {A("namespace n\nrecord B virtual\nregistry F B \"h.h\"\nregistry G B \"h.h\"\n")},
         "a.schema:4: a library has one registry (a.schema:3)"},
        {"a test record borrowing a class name of an imported table",
         {{"game.schema", "game", std::string(kBases) + "table T Row \"r.h\" Req Rsp\n  \"c\" MsgReqLogin -\n", true},
          {"t.schema", "t", "namespace n::test\nrecord MsgReqLogin : Req\n", false}},
         "t.schema:2: record MsgReqLogin takes the name of a class of table T (game.schema:5); give it a name of "
         "its own"},
        {"a lower library naming a higher one's record",
         {{"net/N.schema", "net/N", "namespace n\nrecord NetThing\n", false},
          {"config/C.schema", "config/C", "namespace n\nrecord Row\n  thing NetThing\n", false}},
         "config/C.schema:3: NetThing belongs to library net, which library config does not use",
         layered},
        {"a lower library deriving from a higher one's record",
         {{"net/N.schema", "net/N", "namespace n\nrecord NetThing\n", false},
          {"config/C.schema", "config/C", "namespace n\nrecord Row : NetThing\n", false}},
         "config/C.schema:2: base NetThing belongs to library net, which library config does not use",
         layered},
        {"a nullable number",
         {A("namespace n\nrecord R\n  x int nullable\n")},
         "a.schema:3: only a text, a list or a dictionary can be nullable"},
        {"a nullable list with values",
         {A("namespace n\nrecord R\n  x List<int> nullable = [1]\n")},
         "a.schema:3: a nullable text, list or dictionary defaults to null or new"},
        {"an object member with a default",
         {A("namespace n\nrecord R\n  x object = null\n")},
         "a.schema:3: an object member starts null and takes no default"},
        {"a nullable object member",
         {A("namespace n\nrecord R\n  x object nullable\n")},
         "a.schema:3: only a text, a list or a dictionary can be nullable"},
        {"an object getter",
         {A("namespace n\nrecord R\n  x object getter\n")},
         "a.schema:3: x: a getter member is a number, a bool or an enum"},
        {"an object dictionary key",
         {A("namespace n\nrecord R\n  x Dictionary<object, int>\n")},
         "a.schema:3: a Dictionary key must be an integer, an enum or string"},
        {"a client-side getter",
         {A("namespace n\nrecord R\n  x int getter client\n")},
         "a.schema:3: a getter member is written as JSON, so it cannot be client-side"},
        {"a getter with a default",
         {A("namespace n\nrecord R\n  x int getter = 1\n")},
         "a.schema:3: a getter member has no storage, so no default"},
        {"a getter of a text",
         {A("namespace n\nrecord R\n  x string getter\n")},
         "a.schema:3: x: a getter member is a number, a bool or an enum"},
        {"a second JSON name of a client-side member",
         {A("namespace n\nrecord R\n  x int client alias \"y\"\n")},
         "a.schema:3: only a member read from JSON can have a second JSON name"},
        {"a second JSON name taken by a member",
         {A("namespace n\nrecord R\n  x int alias \"y\"\n  y int\n")},
         "a.schema:3: the second JSON name y of x is taken by another member of R"},
        {"a clone record naming an extern one",
         {A("namespace n\nextern record E \"e.h\"\nrecord R clone\n  e List<E>\n")},
         "a.schema:4: E is extern, so it cannot be deep-copied"},
        {"a clone record naming a polymorphic one",
         {A("namespace n\nrecord B virtual\nrecord R clone\n  b B\n")},
         "a.schema:4: B is polymorphic, so a deep copy would cut it down"},
        {"a payload head with a stray word",
         {A("namespace n\npayload E.P later\n")},
         "a.schema:2: a payload is: payload [Scope.]Name [no constructor | [own] constructor(a, b, ...)] [read only] "
         "[fired only | unused]"},
        {"a wiring mark before the constructor",
         {A("namespace n\npayload E.P unused no constructor\n  x int\n")},
         "a.schema:2: a payload is: payload [Scope.]Name [no constructor | [own] constructor(a, b, ...)] [read only] "
         "[fired only | unused]"},
        {"a half wiring mark",
         {A("namespace n\npayload E.P fired\n")},
         "a.schema:2: a payload is: payload [Scope.]Name [no constructor | [own] constructor(a, b, ...)] [read only] "
         "[fired only | unused]"},
        {"a copy in a record",
         {A("namespace n\nrecord I\nrecord R\n  i I copy\n")},
         "a.schema:4: only a payload's record member can be a copy"},
        {"a copy of a list",
         {A("namespace n\nrecord I\npayload E.P\n  i List<I> copy\n")},
         "a.schema:4: only a payload's record member can be a copy"},
        {"a copy of a number",
         {A("namespace n\npayload E.P\n  i int copy\n")},
         "a.schema:3: only a payload's record member can be a copy"},
        {"a copy of an enum",
         {A("namespace n\nextern enum K\npayload E.P\n  k K copy\n")},
         "a.schema:4: k: only a record can be carried as a copy"},
        {"a copy of a widget",
         {A("namespace n\nextern widget W\npayload E.P\n  w W copy\n")},
         "a.schema:4: w: only a record can be carried as a copy"},
        {"a copy taken by a hand-written constructor",
         {A("namespace n\nrecord I\npayload E.P own constructor(i)\n  i I copy\n")},
         "a.schema:4: i: a copy is taken by the generated constructor"},
        {"a constructor naming no member",
         {A("namespace n\npayload E.P constructor(y)\n  x int\n")},
         "a.schema:2: the constructor of P names y, no member of it"},
        {"a constructor naming a member twice",
         {A("namespace n\npayload E.P constructor(x, x)\n  x int\n")},
         "a.schema:2: the constructor of P names x twice"},
        {"a generated constructor leaving a member out",
         {A("namespace n\npayload E.P constructor(x)\n  x int\n  y int\n")},
         "a.schema:2: the constructor of P takes every member (an own constructor may take fewer)"},
        {"a constructor of a payload without members",
         {A("namespace n\npayload E.P own constructor()\n")},
         "a.schema:2: a payload without members has only its default constructor"},
        {"a payload naming an enum nested in a record",
         {A("namespace n\nrecord R\n  enum K\n    A\npayload E.P\n  k R.K\n")},
         "a.schema:6: a payload names its own or top-level enums only, not R.K"},
        {"a carried type declared twice",
         {A("namespace n\nextern enum A.B\nextern record A.B\n")},
         "a.schema:3: A.B is declared twice"},
        {"a carried type with a stray word",
         {A("namespace n\nextern widget W \"w.h\" later\n")},
         "a.schema:2: a carried type is: extern enum|widget Name[.Inner] [\"header\"], or extern record "
         "Name[.Inner]"},
        {"a payload with a default",
         {A("namespace n\npayload E.P\n  x int = 1\n")},
         "a.schema:3: x: a payload member stores what its firer gives (no marker but nullable or copy, no default)"},
        {"a client-side payload member",
         {A("namespace n\npayload E.P\n  x int client\n")},
         "a.schema:3: x: a payload member stores what its firer gives (no marker but nullable or copy, no default)"},
        {"a payload naming a nested record",
         {A("namespace n\npayload E.P\n  x R.Data\n")},
         "a.schema:3: R.Data is nested in a class the schema does not declare: declare it as extern record or extern "
         "enum"},
        {"a payload map of float keys",
         {A("namespace n\npayload E.P\n  x Dictionary<float, int>\n")},
         "a.schema:3: a payload's Dictionary key must be an integer or string"},
        {"a payload declared twice",
         {A("namespace n\npayload E.P\n"), {"b.schema", "b", "namespace n\npayload E.P\n", false}},
         "b.schema:2: payload E.P is declared twice (a.schema:2)"},
        {"a payload declaring a record",
         {A("namespace n\npayload E.P\n  record R\n")},
         "a.schema:2: a payload declares no records"},
        {"a typed number",
         {A("namespace n\nrecord R\n  x int typed\n")},
         "a.schema:3: x: a typed member holds a polymorphic record or a list of one"},
        {"a typed record of one class",
         {A("namespace n\nrecord P\nrecord R\n  x List<P> typed\n")},
         "a.schema:4: x: a typed member holds a polymorphic record or a list of one"},
        {"a typed member with a default",
         {A("namespace n\nrecord B virtual\nrecord R\n  x List<B> typed = new\n")},
         "a.schema:4: x: a typed member takes no other marker and no default"},
        {"a client-side typed member",
         {A("namespace n\nrecord B virtual\nrecord R\n  x B typed client\n")},
         "a.schema:4: x: a typed member takes no other marker and no default"},
        {"a file of no library",
         {{"ui/U.schema", "ui/U", "namespace n\nrecord U\n", false}},
         "ui/U.schema: its folder belongs to no library",
         layered},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining cases run after a failure, and the case's description says
        // which one differed. A bad schema that the generator accepts shows up as an empty string
        // against the expected message.
        EXPECT_EQ(ErrorOf(c.files, c.libraries), c.error) << c.what;
    }
}

// This is the allowed direction of the layering: net lists config among the libraries it uses, so
// Reply may hold ItemRow. The reverse direction is among the error cases above.
TEST(SchemaErrorTest, AHigherLibraryNamesALowerOnesRecordsAndIncludesThemByTheirPath) {
    const std::vector<Library> layered = {{"config", {}}, {"net", {"config"}}};
    const std::vector<SourceFile> files = {
        {"config/Rows.schema", "config/Rows", "namespace n\nrecord ItemRow\n  id int\n", false},
        {"net/Replies.schema", "net/Replies", "namespace n\nrecord Reply\n  items List<ItemRow>\n", false},
    };
    std::vector<GeneratedFile> out = schemagen::Generate(files, layered);
    auto header = std::find_if(out.begin(), out.end(), [](const auto& g) { return g.path == "net/Replies.gen.h"; });
    // The header is dereferenced from here on, so the test has to stop if it was not generated.
    ASSERT_NE(header, out.end());
    // The include path is built from the schema's stem, folder included, so it does not depend on
    // where the including file lies.
    EXPECT_NE(header->text.find("#include \"config/Rows.gen.h\"\n"), std::string::npos);
    // A record in a list is held through a shared pointer, and its name is written from the global
    // namespace with a leading "::", so it means the same type in whatever namespace the member
    // stands.
    EXPECT_NE(header->text.find("std::vector<std::shared_ptr<::n::ItemRow>> items;"), std::string::npos);
    // An imported file is read for its names only.
    std::vector<SourceFile> imported = files;
    imported[0].imported = true;
    // The records of an imported file can still be named, but no code is written for it: of two
    // schemas one is left, and it gives a header and a source. The empty library list turns the
    // layering check off, so the folders in the paths no longer matter.
    out = schemagen::Generate(imported, {});
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].path, "net/Replies.gen.h");
}

// The text of a generated file, or "" when it is not generated.
std::string TextOf(const std::vector<GeneratedFile>& out, const std::string& path) {
    // The path is the schema's stem plus the ending, such as "t.gen.cpp" for the stem "t", and
    // must match in full.
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& g) { return g.path == path; });
    // A search in the empty text of an absent file finds nothing, so a check that a part is
    // missing also holds when the file itself was not generated.
    return it == out.end() ? std::string() : it->text;
}

// Counts the places where the part starts. The search goes on one character after each hit, so
// overlapping hits count as well: "aa" is found twice in "aaa". With an empty part it still ends,
// and gives the length plus one.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// A table row needs a function that makes its class, and where that function is compiled depends
// on the class. The test goes through the kinds in turn: a class of another generated file, one of
// the table's own file, one that no schema declares, an imported one, and one of a lower library.
TEST(SchemaTableTest, AClassOfAnotherFileHasItsFactoryCompiledWithThatFile) {
    std::vector<SourceFile> files = {
        Bases(),
        {"msgs.schema", "msgs", "namespace m\nrecord Q : Req\nrecord P : Rsp\n", false},
        {"t.schema", "t",
         "namespace n\nrecord Own : Req\ntable T Row \"r.h\" Req Rsp\n  \"a\" Q P\n  \"b\" Own P\n  \"c\" Later -\n",
         false},
    };
    // Rows "a" and "b" share the response P from msgs.schema, Own stands beside the table, and
    // Later is declared nowhere, so one run covers three kinds of class.
    std::vector<GeneratedFile> out = schemagen::Generate(files, {});
    const std::string table = TextOf(out, "t.gen.cpp");
    // For Q and P the table only declares functions that return the base type, and takes their
    // addresses. The base is all it has to know, so a change to a message class does not recompile
    // the table. Own gets a lambda in the row itself, where the unary plus turns it into a plain
    // function pointer, and Later gets null factories with its name kept.
    for (const char* part : {
             "namespace TRequests {\nstd::shared_ptr<Req> Q();\n}  // namespace TRequests\n",
             "namespace TResponses {\nstd::shared_ptr<Rsp> P();\n}  // namespace TResponses\n",
             "{\"a\", \"Q\", \"P\", &TRequests::Q, &TResponses::P},\n",
             // A class of the table's own file, and one no schema declares yet.
             "{\"b\", \"Own\", \"P\", +[]() -> std::shared_ptr<Req> { return std::make_shared<::n::Own>(); }, "
             "&TResponses::P},\n",
             "{\"c\", \"Later\", \"\", nullptr, nullptr},\n",
         }) {
        EXPECT_NE(table.find(part), std::string::npos) << part << "\nin:\n" << table;
    }
    // The absence matters as much as the parts found above: with this include the table would
    // depend on each message class again.
    EXPECT_EQ(table.find("msgs.gen.h"), std::string::npos) << "the table's file needs no class header";
    // The class's file defines them, once each, in the table's namespace.
    const std::string msgs = TextOf(out, "msgs.gen.cpp");
    // The class lives in namespace m, but the definition must stand in n::TRequests, where the
    // table declared it. In any other namespace it would be a different function and the link
    // would fail. The class is therefore written in full as ::m::Q.
    EXPECT_NE(
        msgs.find("}  // namespace m\n\nnamespace n {\n\n// The request factories of the rows of T.\n"
                  "namespace TRequests {\n\nstd::shared_ptr<Req> Q() {\n    return std::make_shared<::m::Q>();\n}\n\n"
                  "}  // namespace TRequests\n"),
        std::string::npos)
        << msgs;
    // Two rows use P, yet it may be defined just once, because a second definition of the same
    // function in one file does not compile.
    EXPECT_EQ(Count(msgs, "std::shared_ptr<Rsp> P() {\n    return std::make_shared<::m::P>();\n}\n"), 1u) << msgs;
    // An imported class is made by the table itself: its file is compiled elsewhere, without this table.
    files[1].imported = true;
    // With msgs.schema imported, this run writes no msgs.gen.cpp, so a factory that is merely
    // declared would have no definition. The table has to include the class's header and make the
    // object in its own row.
    out = schemagen::Generate(files, {});
    const std::string withImport = TextOf(out, "t.gen.cpp");
    EXPECT_NE(withImport.find("#include \"msgs.gen.h\"\n"), std::string::npos) << withImport;
    EXPECT_NE(
        withImport.find("{\"a\", \"Q\", \"P\", +[]() -> std::shared_ptr<Req> { return std::make_shared<::m::Q>(); }"),
        std::string::npos)
        << withImport;
    // So is a class of a library below the table's: that library is compiled without the table.
    const std::vector<Library> layered = {{"config", {}}, {"net", {"config"}}};
    // The table is in net, Low in config below it and Same in net beside it. One row thus shows
    // both forms: a lambda for the request from the lower library, and the address of a separately
    // compiled factory for the response from the same library.
    out = schemagen::Generate(
        {{"config/Bases.schema", "config/Bases", kBases, false},
         {"config/C.schema", "config/C", "namespace n\nrecord Low : Req\n", false},
         {"net/M.schema", "net/M", "namespace n\nrecord Same : Rsp\n", false},
         {"net/T.schema", "net/T", "namespace n\ntable T Row \"r.h\" Req Rsp\n  \"a\" Low Same\n", false}},
        layered);
    const std::string layeredTable = TextOf(out, "net/T.gen.cpp");
    EXPECT_NE(layeredTable.find("{\"a\", \"Low\", \"Same\", +[]() -> std::shared_ptr<Req> { return "
                                "std::make_shared<::n::Low>(); }, &TResponses::Same},\n"),
              std::string::npos)
        << layeredTable;
    // Factories for the table's rows in this source would tie config to a table of net, against
    // the direction of the libraries.
    EXPECT_EQ(TextOf(out, "config/C.gen.cpp").find("TRequests"), std::string::npos);
}

// A part moves template code out of the catalogue and the table into a file of its own. The part
// holds the explicit instantiations, and the users hold matching "extern template" lines that tell
// the compiler not to instantiate them again. Both sides must name the same records: an extern
// line without its instantiation would leave the linker without the function.
TEST(SchemaCatalogueTest, APartCompilesTheFiringAndBusOperationsOfTheRecordsItsFilesFire) {
    std::vector<SourceFile> files = {
        Bases(),
        {"msgs.schema", "msgs", "namespace n\nrecord Q : Req\nrecord P : Rsp\n", false},
        {"t.schema", "t",
         "namespace n\ntable T Row \"r.h\" Req Rsp\n  events E ERow \"e.h\" Fire\n  \"a\" Q - EvA\n  \"b\" - P EvB\n"
         "  \"c\" Later - EvC\n",
         false},
        {"cat.schema", "cat", "namespace n\nevents S of T : B<Msg>\n  Extra\n", false},
        {"part.schema", "part", "namespace n\nevents S part \"msgs\"\n", false},
    };
    // The part names msgs, which declares Q and P, so it takes the events of rows "a" and "b", EvA
    // and EvB. Row "c" names a class that no file declares, so no part owns EvC.
    std::vector<GeneratedFile> out = schemagen::Generate(files, {});
    const std::string part = TextOf(out, "part.gen.cpp");
    // Builds the two lines expected for one record. With an empty prefix and EvA, the first is
    // "template decltype(SubscribePayload<::n::S::EvA>) SubscribePayload<::n::S::EvA>;", which
    // compiles the function there. The prefix "extern " turns the same line into a promise that it
    // is compiled elsewhere. Taking the type with decltype avoids spelling out the signature.
    auto operations = [](const std::string& prefix, const std::string& record) {
        std::string text;
        for (const char* op : {"SubscribePayload", "FireDefaultPayload"}) {
            const std::string name = std::string(op) + "<::n::S::" + record + ">";
            text += prefix + "template decltype(" + name + ") " + name + ";\n";
        }
        return text;
    };
    // Each Fire line is joined to the record's two bus operations in one string, so the check also
    // fixes that the three stand together and in this order.
    for (const std::string& wanted : {
             std::string("#include \"cat.gen.h\"\n"),
             std::string("#include \"events/PayloadWiring.h\"\n"),
             "template decltype(Fire<::n::S::EvA>) Fire<::n::S::EvA>;\n" + operations("", "EvA"),
             "template decltype(Fire<::n::S::EvB>) Fire<::n::S::EvB>;\n" + operations("", "EvB"),
         }) {
        EXPECT_NE(part.find(wanted), std::string::npos) << wanted << "\nin:\n" << part;
    }
    // A row that no part's file owns, and the catalogue's own record, stay with the catalogue.
    EXPECT_EQ(part.find("EvC"), std::string::npos) << part;
    // Extra belongs to the catalogue alone and has no row, so no schema file can own it for a
    // part.
    EXPECT_EQ(part.find("Extra"), std::string::npos) << part;
    const std::string table = TextOf(out, "t.gen.cpp");
    // The table calls just Fire, so it has extern lines for that and not for the bus operations.
    // The blank line at the end of the expected text shows that EvB's is the last of them.
    EXPECT_NE(table.find("extern template decltype(Fire<::n::S::EvA>) Fire<::n::S::EvA>;\n"
                         "extern template decltype(Fire<::n::S::EvB>) Fire<::n::S::EvB>;\n\n"),
              std::string::npos)
        << table;
    // Exactly two, one for each record of the part. A third would be for EvC, whose Fire no part
    // compiles; its row below takes the address directly, which instantiates the function in the
    // table's own source.
    EXPECT_EQ(Count(table, "extern template"), 2u) << table;
    EXPECT_NE(table.find("{\"c\", \"EvC\", &Fire<::n::S::EvC>},\n"), std::string::npos) << table;
    const std::string catalogue = TextOf(out, "cat.gen.cpp");
    // The catalogue's side is the other way round: its manifest uses the subscribe and
    // default-fire operations, so those two are extern for both records.
    EXPECT_NE(catalogue.find(operations("extern ", "EvA") + operations("extern ", "EvB")), std::string::npos)
        << catalogue;
    // Two records with two operations each make four, so EvC and Extra have none and are
    // instantiated here.
    EXPECT_EQ(Count(catalogue, "extern template"), 4u) << catalogue;
    // An extern line changes where a function is compiled, not whether it is listed. The manifest
    // still takes the address of the operation, and the linker finds it in the part.
    EXPECT_NE(catalogue.find("&SubscribePayload<::n::S::EvA>"), std::string::npos) << "the manifest lists every record";
    // Without the part, everything is compiled where it is used.
    files.pop_back();
    // The part is the last entry of the list, which is why dropping the last file removes it and
    // nothing else.
    out = schemagen::Generate(files, {});
    for (const GeneratedFile& g : out) {
        // A leftover extern line would now point to an instantiation that no file makes, so each
        // generated file is searched.
        EXPECT_EQ(g.text.find("extern template"), std::string::npos) << g.path;
    }
}

// A typed member holds records of a polymorphic family, so the plain field table cannot say which
// class to make. The generated RestoreLayout fills such members through a reader, and the file
// that declares the family enters its classes in the type registry. The first schema declares the
// family and the second uses it, so that both halves are seen apart.
TEST(SchemaLayoutTest, TypedMembersAreRestoredFromLayoutsAndTheirFamiliesEnterTheTypeRegistry) {
    const std::vector<SourceFile> files = {
        {"shapes.schema", "k/Shapes", "namespace n\nrecord Shape virtual\n  name string\nrecord Circle : Shape\n",
         false},
        {"holder.schema", "k/Holder",
         "namespace n\nrecord Slot\n  one Shape typed\nrecord Holder\n  shapes List<Shape> typed\n"
         "  slots List<Slot>\n  plain int\n  | void RestoreLayoutRefs(const eng::LayoutValue& v, "
         "eng::LayoutRecordReader& reader);\n",
         false},
    };
    // Path and stem differ here on purpose to the eye: the outputs are looked up as k/Shapes and
    // k/Holder, so they are named after the stem and not after the schema's path.
    const std::vector<GeneratedFile> out = schemagen::Generate(files, {});
    auto text = [&](const std::string& path) {
        auto found = std::find_if(out.begin(), out.end(), [&](const auto& g) { return g.path == path; });
        return found == out.end() ? std::string() : found->text;
    };
    const std::string holderH = text("k/Holder.gen.h");
    const std::string holderC = text("k/Holder.gen.cpp");
    const std::string shapesC = text("k/Shapes.gen.cpp");
    const char* const inHolderHeader[] = {
        "namespace eng {\nstruct LayoutValue;\nclass LayoutRecordReader;\n}  // namespace eng\n",
        "    std::vector<std::shared_ptr<::n::Shape>> shapes;\n",
        "void RestoreLayout(::n::Slot& r, const ::eng::LayoutValue& v, ::eng::LayoutRecordReader& reader);\n",
        "void RestoreLayout(::n::Holder& r, const ::eng::LayoutValue& v, ::eng::LayoutRecordReader& reader);\n",
    };
    // The header passes the engine's two layout types by reference alone, so forward declarations
    // do and their header is left to the source. Slot gets a RestoreLayout too, since Holder's has
    // to go down into its slots.
    for (const char* part : inHolderHeader) {
        EXPECT_NE(holderH.find(part), std::string::npos) << part << "\nin:\n" << holderH;
    }
    // The function that enters a family belongs to the file that declares the family's classes.
    // This one just uses Shape, so it must not define one.
    EXPECT_EQ(holderH.find("HolderLayoutRecords"), std::string::npos) << "it declares no class of a family";
    const char* const inHolderSource[] = {
        "#include \"engine/ui/LayoutRecordReader.h\"\n#include \"k/Shapes.gen.h\"\n",
        "    ::n::ShapesLayoutRecords();\n    reader.Restore(v.Find(\"shapes\"), r.shapes);\n",
        "            if (r.slots[i]) {\n                RestoreLayout(*r.slots[i], m->items[i], reader);\n",
        "    r.RestoreLayoutRefs(v, reader);\n}\n",
    };
    // The order in the source counts. The family is entered before the reader restores shapes,
    // because the reader has to find the classes by then. Slots are visited one by one, and a null
    // slot is skipped. The hand-written RestoreLayoutRefs stands directly before the closing
    // brace, so it runs when the other members are in place.
    for (const char* part : inHolderSource) {
        EXPECT_NE(holderC.find(part), std::string::npos) << part << "\nin:\n" << holderC;
    }
    // If the typed member were in the field table as well, the ordinary mapping would handle it a
    // second time. The untyped slots stay in the table, as the next check shows.
    EXPECT_EQ(holderC.find("{\"shapes\""), std::string::npos) << "a typed member is no entry of the field table";
    EXPECT_NE(holderC.find("{\"slots\""), std::string::npos);
    const char* const inShapesSource[] = {
        "void ShapesLayoutRecords() {\n    ::eng::TypeRegistry& registry = ::eng::TypeRegistry::Global();\n",
        "registry.Register<::n::Circle, ::n::Shape>(), false)) {\n"
        "        registry.AddMarker<::n::Circle>(std::make_shared<::eng::LayoutRecordClass>(&::n::Circle::Schema, "
        "&LayoutRestore_Circle));\n",
    };
    // Circle is registered together with its base, and its marker carries the field table and the
    // restore function. That pair gives the layout code both the ordinary fields and the typed
    // ones of a class it knows only through the registry.
    for (const char* part : inShapesSource) {
        EXPECT_NE(shapesC.find(part), std::string::npos) << part << "\nin:\n" << shapesC;
    }
}

// The events library lies below net, and yet a payload may carry net's Unit. It holds the record
// through a shared pointer, for which a forward declaration is enough, so no include goes upwards.
// A record that names a member from a higher library is refused instead, as the error cases show.
TEST(SchemaPayloadTest, APayloadStoresItsFieldsAndForwardDeclaresTheRecordsItCarries) {
    const std::vector<Library> layered = {{"events", {}}, {"net", {"events"}}};
    const std::vector<SourceFile> files = {
        {"net/Rows.schema", "net/Rows", "namespace n\nrecord Unit\n  id long\n", false},
        {"events/Ev.schema", "events/Ev",
         "namespace n\ninclude \"events/IEvent.h\"\n## Units changed.\npayload CEvent.UnitUpdate\n"
         "  updateUnits Dictionary<long, Unit> nullable  # by id\n  del List<long>\n"
         "payload CEvent.Ping\n  | int Twice() const { return 2; }\npayload Other.One\n  name string\n",
         false},
    };
    const std::vector<GeneratedFile> out = schemagen::Generate(files, layered);
    auto header = std::find_if(out.begin(), out.end(), [](const auto& g) { return g.path == "events/Ev.gen.h"; });
    ASSERT_NE(header, out.end());
    const std::string& h = header->text;
    // The long strings fix layout as well as content. "long" becomes int64_t, both the nullable
    // map and the plain list are held through shared pointers, and the constructor takes the
    // members in declared order and moves them in. A "##" line turns into a comment above the
    // struct and a "#" at the end of a line into one behind the member.
    const char* const expected[] = {
        "#include \"engine/json/OrderedMap.h\"\n#include \"events/IEvent.h\"\n",
        "namespace n {\n\nstruct Unit;\n\nnamespace CEvent {\n\n/// Units changed.\n"
        "struct UnitUpdate final : IEvent {\n"
        "    std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<::n::Unit>>> updateUnits{};  ///< by id\n"
        "    std::shared_ptr<std::vector<int64_t>> del{};\n\n    UnitUpdate() = default;\n"
        "    UnitUpdate(std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<::n::Unit>>> updateUnits, "
        "std::shared_ptr<std::vector<int64_t>> del)\n        : updateUnits(std::move(updateUnits)), "
        "del(std::move(del)) {}\n};\n",
        "struct Ping final : IEvent {\n    int Twice() const { return 2; }\n};\n\n}  // namespace CEvent\n\n"
        "namespace Other {\n",
        "    explicit One(std::string name)\n",
    };
    // Ping has no members, so no constructor is written and its "|" line is copied as it stands.
    // One has a single member, so its constructor is explicit and a string does not turn into a
    // payload by accident. The change from CEvent to Other closes the first namespace before it
    // opens the next.
    for (const char* part : expected) {
        EXPECT_NE(h.find(part), std::string::npos) << part << "\nin:\n" << h;
    }
    // The events library names a record of the library above it without including its header.
    EXPECT_EQ(h.find("net/Rows.gen.h"), std::string::npos);
}

// The "arena" mark changes the list type of a record and of the records nested in it. One schema
// sets the changed lists beside the exceptions, and beside a record without the mark.
TEST(SchemaArenaTest, AnArenaRecordsListsAreArenaListsWhereAVectorCanBeOne) {
    const std::vector<GeneratedFile> out = schemagen::Generate(
        {A("namespace n\nrecord R value arena\n  ids List<int> = [1, 2]\n  grid long[][]\n  flags List<bool>\n"
           "  spare List<int> nullable\n  byId Dictionary<int, List<int>>\n  record In\n    xs List<int>\n"
           "record Plain\n  ids List<int>\n")},
        {});
    auto header = std::find_if(out.begin(), out.end(), [](const auto& g) { return g.path == "a.gen.h"; });
    ASSERT_NE(header, out.end());
    const std::string& h = header->text;
    // Nesting is followed all the way down: both levels of the grid become arena lists, and so do
    // the lists that are values of the map. The map itself stays an OrderedMap. The starting
    // values 1 and 2 move over to the new list type unchanged.
    const char* const expected[] = {
        "#include \"engine/json/ArenaList.h\"\n",
        "    ::eng::json::ArenaList<int32_t> ids{1, 2};\n",
        "    ::eng::json::ArenaList<::eng::json::ArenaList<int64_t>> grid;\n",
        "    std::vector<bool> flags;\n",                      // its bits packed, as any bool list
        "    std::shared_ptr<std::vector<int32_t>> spare;\n",  // a list that can be null is shared, not in the arena
        "    eng::OrderedMap<int32_t, ::eng::json::ArenaList<int32_t>> byId;\n",
        "struct R_In {\n    ::eng::json::ArenaList<int32_t> xs;\n",  // read with the record it is nested in
        "struct Plain {\n    std::vector<int32_t> ids;\n",
    };
    // Two of the parts include the head of the struct, because R_In and Plain need to be told
    // apart from R: a bare member line could be matched in the wrong record.
    for (const char* part : expected) {
        EXPECT_NE(h.find(part), std::string::npos) << part << "\nin:\n" << h;
    }
}

// The alignment is stated for R alone. The nested record becomes a struct of its own at namespace
// scope, so it would not inherit the alignment, and the schema does not pass it on.
TEST(SchemaAlignTest, AnAlignedRecordIsDeclaredWithItsAlignmentAndItsNestedOnesKeepTheirOwn) {
    const std::vector<GeneratedFile> out =
        schemagen::Generate({A("namespace n\nrecord R clone align 32\n  x int\n  record In\n    y int\n")}, {});
    auto header = std::find_if(out.begin(), out.end(), [](const auto& g) { return g.path == "a.gen.h"; });
    ASSERT_NE(header, out.end());
    const std::string& h = header->text;
    EXPECT_NE(h.find("struct alignas(32) R {\n"), std::string::npos) << h;
    // The struct name must follow "struct" directly, so this text would not match if R_In were
    // written with an alignas as well.
    EXPECT_NE(h.find("struct R_In {\n"), std::string::npos) << h;
}

// Carried types let a payload name things that its library does not define. One schema declares
// them once, and payloads of other files include that file's header. A dot in the name becomes an
// underscore, so Later.Kind is written Later_Kind.
TEST(SchemaPayloadTest, CarriedTypesAreDeclaredOnceAndIncludedWhereAPayloadNamesThem) {
    const std::vector<Library> layered = {{"events", {}}, {"net", {"events"}}};
    const std::vector<SourceFile> files = {
        {"events/Carried.schema", "events/Carried",
         "namespace n\nextern enum Later.Kind\nextern widget Dialog\nextern record Later.Item\n"
         "extern enum Phase \"later/Phase.h\"\n",
         false},
        {"events/Ev.schema", "events/Ev",
         "namespace n\ninclude \"events/IEvent.h\"\npayload E.P\n  kind Later.Kind\n  ui Dialog\n"
         "  item Later.Item\n  phase Phase\n  at Vector2Int\n",
         false},
    };
    const std::vector<GeneratedFile> out = schemagen::Generate(files, layered);
    auto text = [&](const std::string& path) {
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& g) { return g.path == path; });
        return it == out.end() ? std::string() : it->text;
    };
    const std::string carried = text("events/Carried.gen.h");
    // The enum is declared with its underlying type, which makes it complete enough for a payload
    // to store by value. The class and the struct stay incomplete, so payloads hold them through a
    // reference or a shared pointer.
    for (const char* part : {"enum class Later_Kind : int32_t;\n", "class Dialog;\n", "struct Later_Item;\n"}) {
        EXPECT_NE(carried.find(part), std::string::npos) << part << "\nin:\n" << carried;
    }
    // Declaring Phase here as well could clash with the definition in its header, so a payload
    // that uses it includes later/Phase.h instead.
    EXPECT_EQ(carried.find("Phase"), std::string::npos) << "a type with a header is declared by that header";
    const std::string h = text("events/Ev.gen.h");
    // How a member is held follows from the kind it was declared with: enums by value, the widget
    // through eng::Ref, the record through a shared pointer. The list also shows the headers that
    // these forms bring in, and Vector2Int.h is there because of the member "at".
    for (const char* part : {"#include \"engine/core/Life.h\"\n", "#include \"engine/math/Vector2Int.h\"\n",
                             "#include \"events/Carried.gen.h\"\n", "#include \"later/Phase.h\"\n",
                             "    ::n::Later_Kind kind{};\n", "    eng::Ref<::n::Dialog> ui{};\n",
                             "    std::shared_ptr<::n::Later_Item> item{};\n", "    ::n::Phase phase{};\n"}) {
        EXPECT_NE(h.find(part), std::string::npos) << part << "\nin:\n" << h;
    }
    // A lower library cannot carry a type that a higher one declares: it could not include it.
    std::vector<SourceFile> upside = files;
    // Path and stem are changed together, so that the file's folder and the name of its output
    // still agree after the move to net.
    upside[0].path = "net/Carried.schema";
    upside[0].stem = "net/Carried";
    EXPECT_EQ(ErrorOf(upside, layered),
              "events/Ev.schema:4: Later.Kind belongs to library net, which library events does not use");
}

// One schema declares a component of each sort. The generated kind follows from the keyword:
// component and cleanup give Value, tag gives Tag, buffer gives List and shared gives Grouping.
// "cleanup" adds the retained mark on top, so a cleanup buffer is both a List and retained.
TEST(SchemaComponentTest, ComponentsDeclareTheirKindEntityMembersAndNamedFields) {
    const std::vector<SourceFile> files = {
        A("namespace n\n## Where it is.\ncomponent Pos\n  at vec2\n  owner entity\n  inner In\n"
          "  record In\n    tint color\n    who entity\ntag Shown\ncleanup buffer Marks\n  n short\n"
          "cleanup Kept\n  k int\nshared Mat\n  id int\nbuffer Path\n  p vec2\n"),
    };
    const std::vector<GeneratedFile> out = schemagen::Generate(files, {});
    auto header = std::find_if(out.begin(), out.end(), [](const auto& g) { return g.path == "a.gen.h"; });
    auto source = std::find_if(out.begin(), out.end(), [](const auto& g) { return g.path == "a.gen.cpp"; });
    // Both iterators are dereferenced below, so either file missing ends the test here.
    ASSERT_NE(header, out.end());
    ASSERT_NE(source, out.end());
    // VisitEntities has to reach each entity member, also those inside nested records: here it
    // calls f for owner and then for inner.who. An entity left out would be unknown to code that
    // walks a component's references through this function. The shared record gets a comparison of
    // all its fields, so two values can be tested for equality.
    const char* const inHeader[] = {
        "#include \"engine/ecs/ComponentType.h\"\n",
        "#include \"engine/math/Color.h\"\n",
        "    ::eng::Color tint;\n",
        "struct Pos {\n    using In = ::n::Pos_In;\n\n    ::eng::Vector2 at;\n    ::eng::ecs::Entity owner;\n    "
        "::n::Pos_In inner;\n\n"
        "    static constexpr ::eng::ecs::Kind kEcsKind = ::eng::ecs::Kind::Value;",
        "    static void VisitEntities(Pos& v, F&& f) {\n        f(v.owner);\n        f(v.inner.who);\n    }\n",
        "struct Shown {\n    static constexpr ::eng::ecs::Kind kEcsKind = ::eng::ecs::Kind::Tag;",
        "struct Marks {\n    int16_t n = 0;\n\n    static constexpr ::eng::ecs::Kind kEcsKind = ::eng::ecs::Kind::List;"
        "  ///< how the entity world stores it\n    static constexpr bool kEcsRetained = true;",
        "struct Kept {\n    int32_t k = 0;\n\n    static constexpr ::eng::ecs::Kind kEcsKind = ::eng::ecs::Kind::Value;"
        "  ///< how the entity world stores it\n    static constexpr bool kEcsRetained = true;",
        "::eng::ecs::Kind::Grouping;  ///< how the entity world stores it\n"
        "    [[nodiscard]] bool operator==(const Mat&) const = default;\n",
    };
    for (const char* part : inHeader) {
        EXPECT_NE(header->text.find(part), std::string::npos) << part << "\nin:\n" << header->text;
    }
    // A tag lists no fields; a nested record's fields are named through it, at the summed offsets.
    EXPECT_EQ(header->text.find("Shown::EcsFields"), std::string::npos);
    // A nested record is flattened into the field list. "inner.tint" is found at the offset of
    // inner within Pos plus the offset of tint within Pos_In, so a reader can go from the start of
    // the component straight to the value without knowing Pos_In.
    const char* const inSource[] = {
        "auto ::n::Pos::EcsFields() -> std::span<const ::eng::ecs::FieldInfo> {\n",
        "{\"at\", static_cast<uint32_t>(offsetof(::n::Pos, at)), ::eng::ecs::FieldForm::Vec2,",
        "{\"owner\", static_cast<uint32_t>(offsetof(::n::Pos, owner)), ::eng::ecs::FieldForm::Entity,",
        "{\"inner.tint\", static_cast<uint32_t>(offsetof(::n::Pos, inner) + offsetof(::n::Pos_In, tint)), "
        "::eng::ecs::FieldForm::Color,",
        "{\"n\", static_cast<uint32_t>(offsetof(::n::Marks, n)), ::eng::ecs::FieldForm::I16,",
    };
    for (const char* part : inSource) {
        EXPECT_NE(source->text.find(part), std::string::npos) << part << "\nin:\n" << source->text;
    }
    // The tag must lack the function in the source as well as in the header; a definition without
    // a declaration would not compile.
    EXPECT_EQ(source->text.find("Shown::EcsFields"), std::string::npos);
}

// Compares the generator's whole output for one schema with files kept beside it, so that a change
// in the output which the searches above do not look for is noticed too. The test above this
// file's own compiled use of the records relies on the same schema name.
TEST(SchemaGoldenTest, ASmallSchemaGivesTheCheckedInOutput) {
    const fs::path dir = fs::path(eng::test::SourceDir()) / "testdata" / "schemagen";
    // The schema under test goes first and is not imported, so it is the one that code is written
    // for.
    std::vector<SourceFile> sources = {
        {(dir / "GoldenRecords.schema").string(), "GoldenRecords", ReadText(dir / "GoldenRecords.schema"), false}};
    // The game's schema root is imported, as the build does.
    const fs::path root = fs::path(eng::test::SourceDir()) / "schema";
    std::vector<fs::path> imports;
    // The walk goes into subfolders, and the extension test leaves out folders and other files
    // that may lie among the schemas.
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.path().extension() == ".schema") {
            imports.push_back(e.path());
        }
    }
    // A directory walk gives its entries in no fixed order. Sorting makes the generator see the
    // same sequence on each machine, so the comparison cannot depend on the file system.
    std::sort(imports.begin(), imports.end());
    for (const fs::path& p : imports) {
        // The stem is the path below the schema root without its ending: a file config/Rows.schema
        // under the root gets config/Rows. generic_string writes forward slashes on every
        // platform, as the stems elsewhere in these tests have them.
        fs::path stem = fs::relative(p, root);
        stem.replace_extension();
        sources.push_back({p.string(), stem.generic_string(), ReadText(p), true});
    }
    const std::vector<GeneratedFile> out = schemagen::Generate(sources, {});
    // The golden schema gives a header and a source. A third file would mean that an imported
    // schema had been generated as well.
    ASSERT_EQ(out.size(), 2u);
    // Only the presence of the variable counts, not its value, so setting it to 0 also rewrites
    // the files.
    const bool update = std::getenv("WENDLE_UPDATE_GOLDEN") != nullptr;
    for (const GeneratedFile& g : out) {
        const fs::path golden = dir / g.path;
        if (update) {
            // The stream is a temporary that ends with this statement, which flushes and closes
            // the file before the next line reads it. Binary mode keeps the line ends, and
            // truncation removes what is left of a longer old text.
            std::ofstream(golden, std::ios::binary | std::ios::trunc) << g.text;
        }
        // After an update this reads back what was just written, so a failed write is still
        // noticed. Without an update a golden file that does not exist reads as "" and is reported
        // as a difference.
        EXPECT_EQ(g.text, ReadText(golden))
            << golden << " differs; after a deliberate change refresh it with WENDLE_UPDATE_GOLDEN=1";
    }
}

}  // namespace
