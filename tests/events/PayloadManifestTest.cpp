// The generated payload manifests against the reference tables of tests/events/reference: every
// payload's scope, name, fields in order with their C++ types, constructor and enum values.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/catalog/CEvent.h"
#include "events/PayloadManifest.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

namespace fs = std::filesystem;

/// One field of a reference payload.
struct RefField {
    std::string name;                                    ///< as the table writes it
    std::string type;                                    ///< in the table's notation ("map<long, CJsonHero>")
    std::vector<std::pair<std::string, int64_t>> enums;  ///< values of a nested enum type, in order
};

/// One payload of a reference table.
struct RefPayload {
    std::string scope;                          ///< "CEvent::BattleEvt"; empty at top level
    std::string name;                           ///< class name
    bool noConstructor = false;                 ///< "(no constructor)"
    std::vector<std::string> constructorOrder;  ///< "(constructor order: ...)", or empty for field order
    // Kept in table order, which matters: the manifest's fields are compared with these index by
    // index.
    std::vector<RefField> fields;
    int line = 0;  ///< where the table declares it
};

// Strips spaces only, so a tab or carriage return stays. "  a b " gives a = 2, b = 4 and the
// result "a b". A string of spaces has no first non-space, and the npos check is needed there
// because substr(npos) would throw.
std::string Trim(std::string s) {
    const size_t a = s.find_first_not_of(' ');
    const size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Splits at each comma without regard to brackets, so it suits lists of names and enum values but
// not type arguments, which go through SplitPair. Empty text gives an empty list, an empty item
// between two commas is kept as "", and a trailing comma adds nothing.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        out.push_back(Trim(item));
    }
    return out;
}

// Reads a reference table; a malformed line fails the test with its number.
std::vector<RefPayload> ReadReference(const fs::path& path) {
    // A table that cannot be opened is recorded as a failure, but reading goes on and yields an
    // empty list; the caller then also reports each generated payload as absent from the table.
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<RefPayload> out;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // The emptiness test must come first, since line[0] is read as a comment mark only on a
        // line that has text. A '#' counts only in the first column; after two spaces it would be
        // read as a field.
        if (Trim(line).empty() || line[0] == '#') {
            continue;
        }
        // rfind with position 0 can match only at the start, so this is a starts-with test. Two
        // leading spaces make the line a field of the payload read last; otherwise it is the head
        // of a new payload.
        if (line.rfind("  ", 0) == 0) {
            if (out.empty()) {
                ADD_FAILURE() << path << ":" << lineNo << ": a field before any payload";
                continue;
            }
            RefField f;
            const std::string body = Trim(line);
            const size_t colon = body.find(": ");
            if (colon == std::string::npos) {
                ADD_FAILURE() << path << ":" << lineNo << ": a field is 'name: type'";
                continue;
            }
            // The first ": " divides the line: "hp: int" has colon = 2, so the name is "hp" and
            // the type starts at index 4.
            f.name = body.substr(0, colon);
            f.type = body.substr(colon + 2);
            // An enum type lists its values: "X.eType (A 0, B 1)".
            if (const size_t open = f.type.find(" ("); open != std::string::npos && f.type.back() == ')') {
                // The 3 accounts for " (" and the closing ")". In "X.eType (A 0, B 1)" open is 7
                // and the size 18, so 8 characters from index 9 are taken: "A 0, B 1".
                for (const std::string& v : SplitList(f.type.substr(open + 2, f.type.size() - open - 3))) {
                    // The last space parts the name from its number, and std::stoll throws if no
                    // number follows it.
                    const size_t space = v.rfind(' ');
                    f.enums.emplace_back(v.substr(0, space), std::stoll(v.substr(space + 1)));
                }
                // Cut only after the loop has read the values out of the same string. What remains
                // must end in ".eType" for ExpectedCpp to recognise a nested enum.
                f.type = f.type.substr(0, open);
            }
            out.back().fields.push_back(std::move(f));
            continue;
        }
        RefPayload p;
        p.line = lineNo;
        std::string head = line;
        if (const size_t open = head.find(" ("); open != std::string::npos) {
            // Takes the text between " (" and the last character: "Foo (no constructor)" has open
            // = 3 and size 20, which leaves the 14 characters "no constructor".
            const std::string note = head.substr(open + 2, head.size() - open - 3);
            head = head.substr(0, open);
            if (note == "no constructor") {
                p.noConstructor = true;
            } else if (note.rfind("constructor order: ", 0) == 0) {
                // 19 is the length of "constructor order: ", the prefix just matched.
                p.constructorOrder = SplitList(note.substr(19));
            } else {
                ADD_FAILURE() << path << ":" << lineNo << ": unknown note (" << note << ")";
            }
        }
        // The last dot ends the scope: "CEvent.BattleEvt.Foo" becomes name "Foo" and scope
        // "CEvent::BattleEvt", the form the manifest's scope is compared in. Without a dot the
        // payload is at top level.
        const size_t dot = head.rfind('.');
        p.name = dot == std::string::npos ? head : head.substr(dot + 1);
        p.scope =
            dot == std::string::npos ? std::string() : std::regex_replace(head.substr(0, dot), std::regex("\\."), "::");
        // Stored before its fields are read; the field lines that follow are added through
        // out.back().
        out.push_back(std::move(p));
    }
    return out;
}

// The catalogue's carrying rules for named types: dialogs and widgets through handles, enums of
// later layers as their enum, everything else (records, rows, model objects) shared.
const std::set<std::string>& Widgets() {
    // Spelled as in the tables, because ExpectedCpp looks a type up before it changes any dots.
    static const std::set<std::string> names = {"CGameUI", "UIEditingItem", "MapSceneChildUI", "SeaPlayerInfoItem"};
    return names;
}
// An enum type that is missing here falls through to the last rule of ExpectedCpp and is expected
// as a shared_ptr, so a new enum used in a table needs an entry. Dotted names stay dotted:
// "UnitData.UnitStatus" is found first and only then written as UnitData_UnitStatus.
const std::set<std::string>& Enums() {
    static const std::set<std::string> names = {"BattlePhase",
                                                "ItemType",
                                                "ItemGroup",
                                                "EBattleGroupType",
                                                "EHeroBattleGroundType",
                                                "MedalTrainType",
                                                "PlayerInfoDefine",
                                                "UnitData.UnitStatus",
                                                "BuildingSmoke.SmokeType",
                                                "UILevelEditing.InfoType",
                                                "BuildingProduceBar.ProduceType"};
    return names;
}

std::string Underscored(std::string name) {
    for (char& c : name) {
        if (c == '.') {
            c = '_';
        }
    }
    return name;
}

// Splits "K, V" of "map<K, V>" at the top-level comma.
std::pair<std::string, std::string> SplitPair(const std::string& args) {
    // Counts open angle brackets so that commas of nested types are passed over: "map<int, int>,
    // string" splits at its second comma, where depth is back to 0.
    int depth = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == '<') {
            ++depth;
        } else if (args[i] == '>') {
            --depth;
        } else if (args[i] == ',' && depth == 0) {
            return {Trim(args.substr(0, i)), Trim(args.substr(i + 1))};
        }
    }
    // Without a top-level comma the second part is empty, and ExpectedCpp turns that into
    // "std::shared_ptr<wendle::>", which names no type and so cannot match.
    return {args, ""};
}

// The C++ type the catalogue's rules give a table type; `outer` is false inside a container,
// whose elements are held as a record holds them. `payload` is the payload's own scope and name,
// for its nested enum ("MapMouseEvent.eType").
std::string ExpectedCpp(const std::string& t, bool outer, const RefPayload& payload) {
    // These match the whole notation and come out the same at field level and inside a container.
    static const std::map<std::string, std::string> plain = {
        {"int", "int32_t"},
        {"long", "int64_t"},
        {"short", "int16_t"},
        {"ushort", "uint16_t"},
        {"float", "float"},
        {"bool", "bool"},
        {"string", "std::string"},
        {"any", "wendle::AnyRef"},
        {"vec2", "eng::Vector2"},
        {"vec3", "eng::Vector3"},
        {"int vec2", "eng::Vector2Int"},
        {"entity", "eng::ecs::Entity"},
    };
    if (auto it = plain.find(t); it != plain.end()) {
        return it->second;
    }
    // Only the outermost container is shared. A field "list<long>" is
    // std::shared_ptr<std::vector<int64_t>>, while the same list as a map's value is the bare
    // std::vector<int64_t>.
    auto container = [&](const std::string& inner) { return outer ? "std::shared_ptr<" + inner + ">" : inner; };
    if (t.rfind("list<", 0) == 0 || t.rfind("array<", 0) == 0) {
        // Removes the prefix up to "<" and the final ">": for "list<long>" open is 4 and the size
        // 10, which leaves the 4 characters "long". Arrays and lists both become vectors.
        const size_t open = t.find('<');
        return container("std::vector<" + ExpectedCpp(t.substr(open + 1, t.size() - open - 2), false, payload) + ">");
    }
    if (t.rfind("map<", 0) == 0) {
        // Drops the 4 characters "map<" and the last ">": "map<int, list<long>>" has 20
        // characters, and the 15 that remain split into "int" and "list<long>".
        auto [k, v] = SplitPair(t.substr(4, t.size() - 5));
        return container("eng::OrderedMap<" + ExpectedCpp(k, false, payload) + ", " + ExpectedCpp(v, false, payload) +
                         ">");
    }
    // The size test keeps the unsigned subtraction from wrapping and asks for at least one
    // character before the suffix.
    if (t.size() > 6 && t.compare(t.size() - 6, 6, ".eType") == 0) {
        // Nested in its payload: declared beside it as Payload_eType.
        const std::string owner = t.substr(0, t.size() - 6);
        // Keeps the part after the last dot; with no dot the whole owner is the simple name.
        const std::string simple = owner.substr(owner.rfind('.') == std::string::npos ? 0 : owner.rfind('.') + 1);
        EXPECT_EQ(simple, payload.name) << "an eType belongs to its own payload";
        // The scope comes from the payload and not from the table's type text, so
        // "BattleEvt.CommonOperationEvent.eType" still gets its full scope CEvent::BattleEvt. A
        // wrong owner is recorded above, yet a string is returned so that the comparison can go
        // on.
        return "wendle::" + (payload.scope.empty() ? "" : payload.scope + "::") + simple + "_eType";
    }
    if (Widgets().count(t)) {
        return "eng::Ref<wendle::" + t + ">";
    }
    if (Enums().count(t)) {
        return "wendle::" + Underscored(t);
    }
    // `outer` plays no part here: a record is held by shared_ptr inside a container too, so a list
    // of records is a shared vector of shared pointers.
    return "std::shared_ptr<wendle::" + Underscored(t) + ">";
}

// The compiler's spelling of a type brought to the fixed-width names the expectations use.
std::string Canonical(std::string s) {
    s = std::regex_replace(s, std::regex(R"(std::__cxx11::basic_string<char>|std::basic_string<char>)"), "std::string");
    // Longer spellings must be replaced before the shorter ones they contain. If the int rule ran
    // first, "long int" would become "long int32_t"; if the short rule did, "unsigned short" would
    // become "unsigned int16_t". The word boundaries keep later rules out of names already
    // written, such as the int in int64_t.
    s = std::regex_replace(s, std::regex(R"(\bshort unsigned int\b|\bunsigned short\b)"), "uint16_t");
    s = std::regex_replace(s, std::regex(R"(\blong int\b|\blong long\b|\blong\b)"), "int64_t");
    s = std::regex_replace(s, std::regex(R"(\bshort int\b|\bshort\b)"), "int16_t");
    s = std::regex_replace(s, std::regex(R"(\bint\b)"), "int32_t");
    // Some compilers put a space between closing brackets; "> > >" becomes ">>>", as the
    // expectations are built.
    s = std::regex_replace(s, std::regex(R"( >)"), ">");
    return s;
}

// Turns a list into one string so that a mismatch prints both orders in full. An empty list gives
// "", the value expected when a payload has no constructor.
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        out += (out.empty() ? "" : ", ") + p;
    }
    return out;
}

// Pairs a table with the function that returns the matching manifest. The function is called when
// a test runs, not while kCatalogues is initialised.
struct Catalogue {
    const char* file;                                ///< reference table and schema file name
    std::span<const PayloadManifest> (*manifest)();  ///< its generated manifest
};

// Both catalogue tests walk this array, so a new manifest is checked only once it is listed here,
// and its payloads then change the totals expected below.
const Catalogue kCatalogues[] = {
    {"PlayerDataEvents", &PlayerDataEventsManifest},   {"HomeBaseEvents", &HomeBaseEventsManifest},
    {"HomeBaseMapEvents", &HomeBaseMapEventsManifest}, {"HeroEvents", &HeroEventsManifest},
    {"BattleEvents", &BattleEventsManifest},           {"CampaignEvents", &CampaignEventsManifest},
};

fs::path ReferenceDir() { return fs::path(eng::test::SourceDir()) / "tests" / "events" / "reference"; }

// Compares in both directions: each table entry is looked up in the manifest, then each manifest
// entry in the table. Failures are recorded without stopping, so one run shows the differences of
// all the catalogues.
TEST(PayloadManifestTest, EachGeneratedFileDeclaresExactlyItsReferencePayloads) {
    for (const Catalogue& c : kCatalogues) {
        const fs::path path = ReferenceDir() / (std::string(c.file) + ".txt");
        const std::vector<RefPayload> reference = ReadReference(path);
        // Payloads are matched by scope and name (their order in a file means nothing); fields
        // by position.
        std::map<std::string, const PayloadManifest*> generated;
        for (const PayloadManifest& p : c.manifest()) {
            // The map keeps pointers into the manifest's storage, which must outlive the span
            // returned by the call. A repeated key would replace the earlier entry unnoticed here;
            // the next test is the one that finds duplicates.
            generated[std::string(p.scope) + "::" + std::string(p.name)] = &p;
        }
        std::set<std::string> referenced;
        for (const RefPayload& want : reference) {
            const std::string where = path.filename().string() + ":" + std::to_string(want.line) + " " + want.name;
            const std::string key = want.scope + "::" + want.name;
            // Noted before the checks that can skip to the next payload. Otherwise one with a
            // wrong field count would be reported a second time as missing from the table.
            referenced.insert(key);
            auto found = generated.find(key);
            if (found == generated.end()) {
                ADD_FAILURE() << where << ": not generated";
                continue;
            }
            const PayloadManifest& got = *found->second;
            // Must precede the field loop, which indexes the generated fields by the table's count
            // and would run past the end of a shorter list.
            if (got.fields.size() != want.fields.size()) {
                ADD_FAILURE() << where << ": " << got.fields.size() << " fields, the table has " << want.fields.size();
                continue;
            }
            std::vector<std::string> fieldOrder;
            for (size_t f = 0; f < want.fields.size(); ++f) {
                EXPECT_EQ(got.fields[f].name, want.fields[f].name) << where << " field " << f;
                EXPECT_EQ(Canonical(std::string(got.fields[f].type)), ExpectedCpp(want.fields[f].type, true, want))
                    << where << "." << want.fields[f].name << " (" << want.fields[f].type << ")";
                fieldOrder.push_back(want.fields[f].name);
            }
            // A payload without fields is expected to have no constructor from fields, even when
            // the table has no note about it.
            const bool constructs = !want.noConstructor && !want.fields.empty();
            EXPECT_EQ(got.constructs, constructs) << where << ": constructor";
            std::vector<std::string> arguments(got.arguments.begin(), got.arguments.end());
            // Field order is the default and a table note overrides it: fields a, b with
            // "(constructor order: b, a)" expect "b, a". Without a constructor the argument list
            // must be empty.
            EXPECT_EQ(Joined(arguments),
                      constructs ? Joined(want.constructorOrder.empty() ? fieldOrder : want.constructorOrder) : "")
                << where << ": constructor order";
            // Both sides are flattened into name and value pairs in declaration order, so a
            // missing, renumbered or reordered value makes them differ.
            std::vector<std::pair<std::string, int64_t>> wantEnum, gotEnum;
            for (const RefField& f : want.fields) {
                wantEnum.insert(wantEnum.end(), f.enums.begin(), f.enums.end());
            }
            for (const PayloadEnumInfo& e : got.enums) {
                EXPECT_EQ(e.name, "eType") << where;
                for (const PayloadEnumValue& v : e.values) {
                    gotEnum.emplace_back(std::string(v.name), v.value);
                }
            }
            EXPECT_EQ(gotEnum, wantEnum) << where << ": enum values";
        }
        for (const auto& [key, p] : generated) {
            EXPECT_TRUE(referenced.count(key)) << c.file << ": " << key << " is generated but not in the table";
        }
    }
}

// Works across all the catalogues together, so it also finds a payload that two of them declare.
TEST(PayloadManifestTest, TheCatalogueHoldsEachPayloadOnceInItsScope) {
    std::map<std::string, int> perScope;
    std::set<std::string> seen;
    for (const Catalogue& c : kCatalogues) {
        for (const PayloadManifest& p : c.manifest()) {
            const std::string full = std::string(p.scope) + "::" + std::string(p.name);
            EXPECT_TRUE(seen.insert(full).second) << full << " is declared twice";
            // Counted even when the name was seen before, so a duplicate raises the count of its
            // scope but not the size of `seen`.
            ++perScope[std::string(p.scope)];
        }
    }
    // The two expectations change together: 3 + 222 + 20 + 6 = 251. The maps are compared whole,
    // so a payload in a new scope fails as well.
    EXPECT_EQ(seen.size(), 251u);
    EXPECT_EQ(perScope, (std::map<std::string, int>{
                            {"", 3}, {"CEvent", 222}, {"CEvent::BattleEvt", 20}, {"CEvent::BattleInputCmdEvt", 6}}));
}

TEST(PayloadManifestTest, TheTypeRulesTurnTableNotationIntoTheCarriedForms) {
    // The comparison is only as good as these rules and the reading of compiler spellings.
    EXPECT_EQ(Canonical("std::shared_ptr<eng::OrderedMap<long int, std::shared_ptr<wendle::CJsonHero> > >"),
              "std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<wendle::CJsonHero>>>");
    // Only the scope and name matter here: the ".eType" case checks its owner against this name
    // and takes its scope from it.
    RefPayload p;
    p.scope = "CEvent::BattleEvt";
    p.name = "CommonOperationEvent";
    const struct {
        const char* table;
        const char* cpp;
    } cases[] = {
        {"map<int, list<long>>", "std::shared_ptr<eng::OrderedMap<int32_t, std::vector<int64_t>>>"},
        {"list<JCItemData>", "std::shared_ptr<std::vector<std::shared_ptr<wendle::JCItemData>>>"},
        {"BattleEvt.CommonOperationEvent.eType", "wendle::CEvent::BattleEvt::CommonOperationEvent_eType"},
        {"UIDispatch.ListItemData", "std::shared_ptr<wendle::UIDispatch_ListItemData>"},
        {"UnitData.UnitStatus", "wendle::UnitData_UnitStatus"},
        {"CGameUI", "eng::Ref<wendle::CGameUI>"},
        {"int vec2", "eng::Vector2Int"},
    };
    for (const auto& c : cases) {
        // Passing true treats each case as a field's own type, which is why the outermost
        // containers are expected as shared pointers.
        EXPECT_EQ(ExpectedCpp(c.table, true, p), c.cpp) << c.table;
    }
}

}  // namespace
}  // namespace wendle::test
