// The asset tool's gameprop command: a game property text written from a readable JSON list.
#include "GamePropCommand.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "config/legacy/LocalFile.h"
#include "engine/app/Files.h"
#include "engine/json/JsonTree.h"

namespace wendle::cfgtool {
namespace {

// Turns a JSON list of items into the game's line-based property text and writes it to a file,
// protected on request. GameProp reads the file and passes it to GamePropTextFromJson, which calls
// Line for each item; Line builds on State, and both rely on Fields for flat records and Frames
// for frame lists. Each level joins its parts with its own separator, so no text value may contain
// one. The first error stops the conversion and travels up with the place it occurred, and nothing
// is written before the whole list has converted.
enum class Kind { Text, Int };

// One column of a flat record. The entry's place in its table is the column's place in the text.
struct Field {
    std::string_view name;  // the record member the field fills
    Kind kind;
};

// The order here is the order of the columns written. Moving an entry shifts values into other
// columns without any error, since the text carries no names. The count is set by hand: too many
// entries do not compile, while too few leave blank ones at the end that still take up columns.
constexpr std::array<Field, 17> kAttributeFields = {{
    {"strName", Kind::Text},
    {"strClass", Kind::Text},
    {"nSizeX", Kind::Int},
    {"nSizeY", Kind::Int},
    {"nShootY", Kind::Int},
    {"nRow", Kind::Int},
    {"nColumn", Kind::Int},
    {"strType", Kind::Text},
    {"nMoveRows", Kind::Int},
    {"nIdleRows", Kind::Int},
    {"nLoopLength", Kind::Int},
    {"nFireRows", Kind::Int},
    {"nSelectedRange", Kind::Int},
    {"nRadiusY", Kind::Int},
    {"nRadiusX", Kind::Int},
    {"nShootX", Kind::Int},
    {"strCategory", Kind::Text},
}};

// Serves both states and their children.
constexpr std::array<Field, 28> kStateFields = {{
    {"strImagePath", Kind::Text},
    {"nFrameH", Kind::Int},
    {"nOffsetX", Kind::Int},
    {"nFrameW", Kind::Int},
    {"nOffsetY", Kind::Int},
    {"strType", Kind::Text},
    {"strName", Kind::Text},
    {"nRow", Kind::Int},
    {"strInit", Kind::Text},
    {"nColumn", Kind::Int},
    {"nWidth", Kind::Int},
    {"nCollideX", Kind::Int},
    {"nX", Kind::Int},
    {"nIndex", Kind::Int},
    {"nCollideHeight", Kind::Int},
    {"nHeight", Kind::Int},
    {"nCollideY", Kind::Int},
    {"nY", Kind::Int},
    {"nCollideWidth", Kind::Int},
    {"nShootY", Kind::Int},
    {"nRadiusY", Kind::Int},
    {"nRadiusX", Kind::Int},
    {"nOX", Kind::Int},
    {"nOY", Kind::Int},
    {"nOW", Kind::Int},
    {"nOH", Kind::Int},
    {"nOFX", Kind::Int},
    {"nOFY", Kind::Int},
}};

// The order differs from that of the like-named state fields, so the two tables cannot share a run
// of entries.
constexpr std::array<Field, 10> kFrameFields = {{
    {"nWidth", Kind::Int},
    {"nY", Kind::Int},
    {"nHeight", Kind::Int},
    {"nX", Kind::Int},
    {"nOX", Kind::Int},
    {"nOH", Kind::Int},
    {"nOY", Kind::Int},
    {"nOW", Kind::Int},
    {"nOFX", Kind::Int},
    {"nOFY", Kind::Int},
}};

using Value = eng::json::JsonTree::Value;

// Members of a state object that are not fields.
constexpr std::string_view kFrames = "frames";
constexpr std::string_view kChildren = "children";

// Characters that would split or end a field of the text.
constexpr std::string_view kReserved = "$,#!%@\r\n";

// The value must be a string. The view points into the JSON tree and is valid only as long as the
// tree is.
std::string_view NameOf(const Value& v) { return {v.GetString(), v.GetStringLength()}; }

// The ","-joined fields of `object`; `where` names the object in errors. Members named in
// `extra` are left to the caller.
template <size_t N>
eng::Result<std::string> Fields(const Value& object, const std::array<Field, N>& table, const std::string& where,
                                std::initializer_list<std::string_view> extra = {}) {
    // Member access on a value that is no object is not allowed in RapidJSON, so this comes first.
    // Callers rely on it too and pass values in unchecked.
    if (!object.IsObject()) {
        return eng::Fail(where + " is no object");
    }
    // Names are checked before anything is written, because a misspelt field would otherwise look
    // like a missing one and quietly become "N".
    for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
        const std::string_view name = NameOf(m->name);
        bool known = false;
        for (const Field& f : table) {
            known = known || f.name == name;
        }
        for (std::string_view e : extra) {
            known = known || e == name;
        }
        if (!known) {
            return eng::Fail(where + ": unknown field \"" + std::string(name) + "\"");
        }
    }
    std::string out;
    for (size_t i = 0; i < N; ++i) {
        const Field& f = table[i];
        if (i > 0) {
            out += ',';
        }
        const std::string at = where + " field \"" + std::string(f.name) + "\"";
        auto m = object.FindMember(Value(rapidjson::StringRef(f.name.data(), f.name.size())));
        // A missing or null field still takes its column, so later ones keep their place. A frame
        // with only nWidth 32 and nX 4 gives "32,N,N,4,N,N,N,N,N,N".
        if (m == object.MemberEnd() || m->value.IsNull()) {
            out += 'N';
            continue;
        }
        const Value& v = m->value;
        if (f.kind == Kind::Int) {
            // Testing for 64 bits first lets 3000000000 get the range message below instead of
            // being called no integer. A number written as 3.0 is refused here.
            if (!v.IsInt64()) {
                return eng::Fail(at + " needs an integer");
            }
            const int64_t n = v.GetInt64();
            if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
                return eng::Fail(at + " is outside 32 bits");
            }
            out += std::to_string(n);
            continue;
        }
        if (!v.IsString()) {
            return eng::Fail(at + " needs a text");
        }
        const std::string_view text = NameOf(v);
        // There is no escaping, so such a text is refused. "a,b" would read as two columns and
        // push the rest along by one.
        if (text.find_first_of(kReserved) != std::string_view::npos) {
            return eng::Fail(at + " holds a separator of the format or a line break");
        }
        // "N" already stands for the empty text, and an empty field reads as such too.
        out += text.empty() ? std::string_view("N") : text;
    }
    return out;
}

// The "!"-joined frames of `state`, or "" when it has none.
eng::Result<std::string> Frames(const Value& state, const std::string& where) {
    // FindMember needs an object. State calls Fields on the same value first, which has already
    // made sure of that.
    auto m = state.FindMember(Value(rapidjson::StringRef(kFrames.data(), kFrames.size())));
    if (m == state.MemberEnd()) {
        return std::string();
    }
    if (!m->value.IsArray()) {
        return eng::Fail(where + ": \"frames\" is no list");
    }
    std::string out;
    // An empty list runs no pass and gives "", the same as having no "frames" at all.
    for (rapidjson::SizeType i = 0; i < m->value.Size(); ++i) {
        auto frame = Fields(m->value[i], kFrameFields, where + " frame " + std::to_string(i));
        if (!frame) {
            return frame;
        }
        out += (i ? "!" : "") + *frame;
    }
    return out;
}

// Writes a state as its own fields, then "#" and its frames, then "#" and its children. Trailing
// parts that are empty are left out.
eng::Result<std::string> State(const Value& state, const std::string& where) {
    // The two nested members are named here so that Fields does not reject them as unknown; they
    // are handled below.
    auto own = Fields(state, kStateFields, where, {kFrames, kChildren});
    if (!own) {
        return own;
    }
    auto frames = Frames(state, where);
    if (!frames) {
        return frames;
    }
    std::string children;
    auto c = state.FindMember(Value(rapidjson::StringRef(kChildren.data(), kChildren.size())));
    if (c != state.MemberEnd()) {
        if (!c->value.IsArray()) {
            return eng::Fail(where + ": \"children\" is no list");
        }
        for (rapidjson::SizeType i = 0; i < c->value.Size(); ++i) {
            const std::string at = where + " child " + std::to_string(i);
            const Value& child = c->value[i];
            // Only "frames" is let through, so a child with "children" of its own fails as an
            // unknown field. Nesting stops at one level.
            auto childOwn = Fields(child, kStateFields, at, {kFrames});
            if (!childOwn) {
                return childOwn;
            }
            auto childFrames = Frames(child, at);
            if (!childFrames) {
                return childFrames;
            }
            // "%" separates children and "@" ties a child's frames to it. Children B and C, where
            // only C has a frame f, give "B%C@f".
            children += (i ? "%" : "") + *childOwn + (childFrames->empty() ? "" : "@" + *childFrames);
        }
    }
    std::string out = *own;
    // With children but no frames, the empty frames part is still written so that children stay in
    // third place: state A with child B becomes "A##B".
    if (!frames->empty() || !children.empty()) {
        out += "#" + *frames;
    }
    if (!children.empty()) {
        out += "#" + children;
    }
    return out;
}

// Builds one item's line without its line break: id, attributes and states, all joined by "$".
// Item 7 with two states gives "7$attributes$state$state". Errors name the item by its position in
// the list until the id is known, and by the id from then on.
eng::Result<std::string> Line(const Value& item, size_t index) {
    std::string where = "item " + std::to_string(index);
    if (!item.IsObject()) {
        return eng::Fail(where + " is no object");
    }
    for (auto m = item.MemberBegin(); m != item.MemberEnd(); ++m) {
        const std::string_view name = NameOf(m->name);
        if (name != "id" && name != "attributes" && name != "states") {
            return eng::Fail(where + ": unknown member \"" + std::string(name) + "\"");
        }
    }
    auto id = item.FindMember("id");
    if (id == item.MemberEnd() || !id->value.IsInt() || id->value.GetInt() <= 0) {
        // A line with no positive id would be skipped by the reader: never write one.
        return eng::Fail(where + " needs a positive 32-bit \"id\"");
    }
    where = "item " + std::to_string(id->value.GetInt());
    auto attributes = item.FindMember("attributes");
    if (attributes == item.MemberEnd()) {
        return eng::Fail(where + " needs \"attributes\"");
    }
    auto attr = Fields(attributes->value, kAttributeFields, where + " attributes");
    if (!attr) {
        return attr;
    }
    auto states = item.FindMember("states");
    // At least one state is required, so a line never ends right after the "$" that follows the
    // attributes.
    if (states == item.MemberEnd() || !states->value.IsArray() || states->value.Empty()) {
        return eng::Fail(where + " needs a non-empty list \"states\"");
    }
    std::string line = std::to_string(id->value.GetInt()) + "$" + *attr + "$";
    for (rapidjson::SizeType i = 0; i < states->value.Size(); ++i) {
        auto state = State(states->value[i], where + " state " + std::to_string(i));
        if (!state) {
            return state;
        }
        line += (i ? "$" : "") + *state;
    }
    return line;
}

}  // namespace

// Converts the whole document or returns the first error, never a partial text. An empty list
// gives an empty text.
eng::Result<std::string> GamePropTextFromJson(std::string_view json) {
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree) {
        return eng::Fail("not JSON: " + tree.error());
    }
    const Value& root = tree->Root();
    if (!root.IsArray()) {
        return eng::Fail("the document is no list of items");
    }
    std::string text;
    for (rapidjson::SizeType i = 0; i < root.Size(); ++i) {
        auto line = Line(root[i], i);
        if (!line) {
            return line;
        }
        // Each line ends with a break, the last one included. GameProp counts items by these
        // breaks.
        text += *line + "\n";
    }
    return text;
}

// Returns 2 for wrong usage, 1 when reading, converting, protecting or writing fails, and 0 once
// the file is written.
int GameProp(const std::vector<std::string>& args) {
    bool protect = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--protect") {
            protect = true;
        } else {
            // "--protect" may stand anywhere. Every other word counts as a file name, so a
            // mistyped option usually ends in the usage message through the count below.
            files.push_back(a);
        }
    }
    if (files.size() != 2) {
        std::fprintf(stderr, "wendle-cfgtool: usage: gameprop JSONFILE OUT [--protect]\n");
        return 2;
    }
    auto json = eng::Files::ReadRegular(files[0]);
    if (!json) {
        std::fprintf(stderr, "wendle-cfgtool: cannot read %s\n", json.error().text.c_str());
        return 1;
    }
    auto text = GamePropTextFromJson(*json);
    if (!text) {
        std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", files[0].c_str(), text.error().c_str());
        return 1;
    }
    // Counted before the text is moved away and before protection changes its bytes. Field texts
    // cannot contain a line break, so there is exactly one per item.
    const auto items = static_cast<size_t>(std::count(text->begin(), text->end(), '\n'));
    std::string out = std::move(*text);
    if (protect) {
        auto made = LocalFile::Protect(out);
        if (!made) {
            std::fprintf(stderr,
                         "wendle-cfgtool: %s: a byte would be stored as 0 at offset %zu of the protected file, "
                         "where the reader stops; not written\n",
                         files[0].c_str(), made.error().offset);
            return 1;
        }
        out = std::move(*made);
    }
    if (eng::Status written = eng::Files::WriteAtomic(files[1], out); !written) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", written.error().c_str());
        return 1;
    }
    std::printf("wendle-cfgtool: wrote %zu items to %s\n", items, files[1].c_str());
    return 0;
}

}  // namespace wendle::cfgtool
