// The item property records: reading a game property line or a tree, and the record's look-ups.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "config/ConfigLog.h"
#include "config/items/ItemLookups.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/Item.gen.h"
#include "config/legacy/SpriteFrameCache.h"
#include "engine/json/FieldView.h"
#include "foundation/text/AsciiText.h"

namespace wendle {
namespace {

// How many fields the readers below take from each kind of record. They index the split result by
// constant, up to f[16], f[27] and f[9], so a count must not drop below the highest index used
// plus one.
constexpr size_t kAttributeFields = 17;
constexpr size_t kStateFields = 28;
constexpr size_t kFrameFields = 10;

// The first `N` fields of `s` split at `sep`; a text with fewer raises, further fields are ignored.
template <size_t N>
std::array<std::string_view, N> Fields(std::string_view s, char sep, const char* what) {
    // The result holds views into `s`, so it is good only while the caller's text lives. With N =
    // 2, "a,b,c" gives "a" and "b" and the loop ends before "c"; with N = 3, "a,b" stops at n = 2
    // and raises. An empty text counts as one field.
    std::array<std::string_view, N> out;
    size_t n = 0;
    size_t from = 0;
    while (n < N) {
        const size_t at = s.find(sep, from);
        if (at == std::string_view::npos) {
            out[n++] = s.substr(from);
            break;
        }
        out[n++] = s.substr(from, at - from);
        from = at + 1;
    }
    if (n < N) {
        throw GamePropFormatError(
            0, std::string(what) + " hold " + std::to_string(n) + " fields, fewer than " + std::to_string(N));
    }
    return out;
}

// A numeric field: "N" is 0, anything else must be a decimal integer.
int32_t Int(std::string_view s, const char* what, size_t field) {
    // Only this exact text means 0. The field number in the error below counts from 0, like the
    // index into the split fields.
    if (s == "N") {
        return 0;
    }
    if (std::optional<int32_t> v = ParseAsciiInt<int32_t>(s)) {
        return *v;
    }
    throw GamePropFormatError(
        0, std::string(what) + " field " + std::to_string(field) + " is neither \"N\" nor a 32-bit integer");
}

// A text field: "N" is the empty text.
std::string Text(std::string_view s) { return s == "N" ? std::string() : std::string(s); }

// Calls `each` with every part of `s` split at `sep` (an empty text is one empty part).
template <class F>
void EachPart(std::string_view s, char sep, F&& each) {
    // `each` runs at least once, and a separator at the end yields a last empty part: "a!" gives
    // "a" and "". Callers for whom an empty list is valid must test for it first.
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(sep, from);
        if (at == std::string_view::npos) {
            each(s.substr(from));
            return;
        }
        each(s.substr(from, at - from));
        from = at + 1;
    }
}

// Parts of `s` split at the first and second `sep`: up to three, absent ones none.
std::array<std::optional<std::string_view>, 3> ThreeParts(std::string_view s, char sep) {
    // The first part is set in every case, so a caller may dereference it untested. The third
    // keeps any further separators: "a#b#c#d" gives "a", "b" and "c#d". "a#" gives an empty second
    // part, not an absent one.
    std::array<std::optional<std::string_view>, 3> out;
    const size_t a = s.find(sep);
    if (a == std::string_view::npos) {
        out[0] = s;
        return out;
    }
    out[0] = s.substr(0, a);
    const size_t b = s.find(sep, a + 1);
    if (b == std::string_view::npos) {
        out[1] = s.substr(a + 1);
        return out;
    }
    out[1] = s.substr(a + 1, b - a - 1);
    out[2] = s.substr(b + 1);
    return out;
}

void ReadFrames(std::string_view frames, std::vector<FRAME_DATA>& into) {
    // An empty part raises in readFrameProp for want of fields, so the callers skip this for an
    // empty frame list.
    EachPart(frames, '!', [&into](std::string_view f) { into.push_back(Item::readFrameProp(f)); });
}

// The sprite of a "spriteFrame" state, registered under the state's name when its texture loads.
void RegisterSpriteFrame(const STATE_DATA& state) {
    std::shared_ptr<eng::Texture> texture = ItemLookups::Current().LoadTexture(state.strImagePath);
    if (!texture) {
        return;
    }
    auto frame = std::make_shared<SpriteFrame>();
    // The rectangle takes nY as it stands: the text reader has already passed it through flipY,
    // and a second flip here would undo the first.
    frame->Sprite = eng::Sprite::Create(state.strName, std::move(texture),
                                        eng::Rect{static_cast<float>(state.nX), static_cast<float>(state.nY),
                                                  static_cast<float>(state.nWidth), static_cast<float>(state.nHeight)},
                                        eng::Vector2{0.5f, 0.5f});
    // With both offsets 0 the frame keeps its default offset.
    if (state.nOX != 0 || state.nOY != 0) {
        frame->OffsetInPixels = {static_cast<float>(state.nOX), static_cast<float>(state.nOY)};
    }
    frame->OriginalSizeInPixels = {static_cast<float>(state.nFrameW), static_cast<float>(state.nFrameH)};
    SpriteFrameCache::AddSpriteFrame(std::move(frame), state.strName);
}

void AddState(ITEM_DATA& data, std::string key, std::shared_ptr<STATE_DATA> state) {
    // Tested first because InsertOrAssign would let the later state silently replace the earlier
    // one.
    if (data.stateList.Contains(key)) {
        throw GamePropFormatError(0, "two states of one line share a name");
    }
    data.stateList.InsertOrAssign(std::move(key), std::move(state));
}

// Copies the art record's geometry into the record's own fields.
void CopyGeometry(Item& item) {
    // A one-time copy, so it must run after m_data is filled; later changes to m_data do not reach
    // these fields.
    const ITEM_DATA& d = item.m_data;
    item.selectedRange = d.nSelectedRange;
    item.moveRows = d.nMoveRows;
    item.idleRows = d.nIdleRows;
    item.fireRows = d.nFireRows;
    item.loopLength = d.nLoopLength;
    item.shootX = d.nShootX;
    item.shootY = d.nShootY;
    item.sizeX = d.nSizeX;
    item.sizeY = d.nSizeY;
    item.radiusX = d.nRadiusX;
    item.radiusY = d.nRadiusY;
    item.column = d.nColumn;
    item.row = d.nRow;
}

// Takes 64-bit values so that list sizes and widened sums fit. `lo` must not exceed `hi`, which is
// why the look-ups turn empty lists away before passing size - 1, and both bounds must lie in the
// int range for the cast.
int32_t Clamp(int64_t v, int64_t lo, int64_t hi) { return static_cast<int32_t>(std::clamp(v, lo, hi)); }

}  // namespace

Item::Item(int32_t itemId, std::string_view attributes, std::string_view states) {
    // Set before InitProp, which copies it into m_data.nId; the attribute text itself carries no
    // id.
    id = itemId;
    InitProp(attributes);
    InitStates(states);
}

Item::Item(const Data* tree) {
    // A null tree leaves the record at its default values.
    if (tree) {
        InitPorp(*tree);
        InitStates(*tree);
    }
}

void Item::InitProp(std::string_view attributes) {
    const auto f = Fields<kAttributeFields>(attributes, ',', "the attributes");
    const char* what = "attributes";
    ITEM_DATA& d = m_data;
    // The attribute text has no field for this, so it gets a fixed value; the tree form reads it
    // from "fps".
    d.nFps = 3;
    d.nId = id;
    d.strName = Text(f[0]);
    d.strClass = Text(f[1]);
    d.nSizeX = Int(f[2], what, 2);
    d.nSizeY = Int(f[3], what, 3);
    d.nShootY = Int(f[4], what, 4);
    d.nRow = Int(f[5], what, 5);
    d.nColumn = Int(f[6], what, 6);
    d.strType = Text(f[7]);
    d.nMoveRows = Int(f[8], what, 8);
    d.nIdleRows = Int(f[9], what, 9);
    d.nLoopLength = Int(f[10], what, 10);
    d.nFireRows = Int(f[11], what, 11);
    d.nSelectedRange = Int(f[12], what, 12);
    d.nRadiusY = Int(f[13], what, 13);
    d.nRadiusX = Int(f[14], what, 14);
    d.nShootX = Int(f[15], what, 15);
    d.strCategory = Text(f[16]);
    CopyGeometry(*this);
    if (name.empty()) {
        name = d.strName;  // a name the statistics readers gave stays
    }
}

// Unlike the text form, this takes the id from the tree and replaces any name already set. A
// missing key reads as 0 or the empty text, while a text that is no number raises DataFormatError
// out of the constructor.
void Item::InitPorp(const Data& tree) {
    ITEM_DATA& d = m_data;
    d.strCategory = tree.getString("category");
    d.strClass = tree.getString("cls");
    d.strType = tree.getString("type");
    d.strName = tree.getString("name");
    d.nColumn = tree.getInteger("column");
    d.nFireRows = tree.getInteger("fireRows");
    d.nFps = tree.getInteger("fps");
    d.nId = tree.getInteger("id");
    d.nIdleRows = tree.getInteger("idleRows");
    d.nLayer = tree.getInteger("layer");
    d.nLoopLength = tree.getInteger("loopLength");
    d.nMoveRows = tree.getInteger("moveRows");
    d.nRadiusX = tree.getInteger("radiusX");
    d.nRadiusY = tree.getInteger("radiusY");
    d.nRow = tree.getInteger("row");
    d.nSelectedRange = tree.getInteger("selectedRange");
    d.nShootX = tree.getInteger("shootX");
    d.nShootY = tree.getInteger("shootY");
    d.nSizeX = tree.getInteger("sizeX");
    d.nSizeY = tree.getInteger("sizeY");
    id = d.nId;
    CopyGeometry(*this);
    name = d.strName;
}

void Item::InitStates(std::string_view states) {
    // The separators nest: '$' between states, '#' between a state's fields, frames and children,
    // '%' between children, '@' before a child's frames, '!' between frames. With letters for
    // comma lists, "S#F!G#C@H%D" is state S with frames F and G, child C with frame H, and child D
    // without frames. An empty text still makes one entry, which raises.
    m_data.stateList.clear();
    EachPart(TrimAscii(states), '$', [this](std::string_view entry) {
        const auto parts = ThreeParts(entry, '#');
        std::shared_ptr<STATE_DATA> state = readStateProp(*parts[0]);
        // Tested before frames and children are read, so those parts of such an entry are ignored
        // and its name cannot clash in the state list.
        if (state->strType == "spriteFrame") {
            RegisterSpriteFrame(*state);
            return;  // never stored, whether or not its texture loaded
        }
        if (parts[1] && !parts[1]->empty()) {
            ReadFrames(*parts[1], state->frameList);
        }
        if (parts[2] && !parts[2]->empty()) {
            EachPart(*parts[2], '%', [&state](std::string_view childEntry) {
                // Without an '@' this is npos, and substr(0, npos) yields the whole entry. An '@'
                // at the very end counts as no frames.
                const size_t at = childEntry.find('@');
                std::shared_ptr<STATE_DATA> child = readStateProp(childEntry.substr(0, at));
                if (at != std::string_view::npos && at + 1 < childEntry.size()) {
                    ReadFrames(childEntry.substr(at + 1), child->frameList);
                }
                state->childStateList.push_back(std::move(child));
            });
        }
        // Copied out in its own statement: inside the call below, `state` could be moved from
        // before its name is read.
        std::string key = state->strName;
        AddState(m_data, std::move(key), std::move(state));
    });
}

void Item::InitStates(const Data& tree) {
    m_data.stateList.clear();
    const Data* states = tree.getItem("states");
    // A missing or wrongly typed "states" is logged and leaves the list empty; the text form
    // raises on bad input instead.
    if (!states || !states->getDictionary()) {
        ConfigLogError("Wrong data!!!");
        return;
    }
    auto readFrames = [](const Data& stateTree, STATE_DATA& into) {
        if (const Data* frames = stateTree.getItem("frames"); frames && frames->getArray()) {
            for (const auto& f : *frames->getArray()) {
                into.frameList.push_back(readFrameProp(*f));
            }
        }
    };
    // States are stored under their dictionary key here, not under their "name" as in the text
    // form, so getState must be asked for the key.
    for (const auto& [key, stateTree] : *states->getDictionary()) {
        std::shared_ptr<STATE_DATA> state = readStateProp(*stateTree);
        // Skipped without registering a sprite; only the text form does that.
        if (state->strType == "spriteFrame") {
            continue;
        }
        readFrames(*stateTree, *state);
        // Children are read one level deep: a "child" list inside a child is not looked at.
        if (const Data* children = stateTree->getItem("child"); children && children->getArray()) {
            for (const auto& c : *children->getArray()) {
                std::shared_ptr<STATE_DATA> child = readStateProp(*c);
                readFrames(*c, *child);
                state->childStateList.push_back(std::move(child));
            }
        }
        AddState(m_data, key, std::move(state));
    }
}

std::shared_ptr<STATE_DATA> Item::readStateProp(std::string_view fields) {
    // The indexes below are positions in the text and follow no grouping, so geometry, names and
    // offsets are interleaved. fScale has no field here and keeps its default.
    const auto f = Fields<kStateFields>(fields, ',', "a state's fields");
    const char* what = "state";
    auto s = std::make_shared<STATE_DATA>();
    // An "N" here leaves just the folder prefix, so the path is never empty.
    s->strImagePath = "images/" + Text(f[0]);
    s->nFrameH = Int(f[1], what, 1);
    s->nOffsetX = Int(f[2], what, 2);
    s->nFrameW = Int(f[3], what, 3);
    s->nOffsetY = Int(f[4], what, 4);
    s->strType = Text(f[5]);
    s->strName = Text(f[6]);
    s->nRow = Int(f[7], what, 7);
    s->strInit = Text(f[8]);
    s->nColumn = Int(f[9], what, 9);
    s->nWidth = Int(f[10], what, 10);
    s->nCollideX = Int(f[11], what, 11);
    s->nX = Int(f[12], what, 12);
    s->nIndex = Int(f[13], what, 13);
    s->nCollideHeight = Int(f[14], what, 14);
    s->nHeight = Int(f[15], what, 15);
    s->nCollideY = Int(f[16], what, 16);
    // Needs nHeight, so field 15 has to be read before field 17 is flipped.
    s->nY = flipY(Int(f[17], what, 17), s->nHeight);
    s->nCollideWidth = Int(f[18], what, 18);
    s->nShootY = Int(f[19], what, 19);
    s->nRadiusY = Int(f[20], what, 20);
    s->nRadiusX = Int(f[21], what, 21);
    s->nOX = Int(f[22], what, 22);
    s->nOY = Int(f[23], what, 23);
    s->nOW = Int(f[24], what, 24);
    s->nOH = Int(f[25], what, 25);
    s->nOFX = Int(f[26], what, 26);
    s->nOFY = Int(f[27], what, 27);
    return s;
}

std::shared_ptr<STATE_DATA> Item::readStateProp(const Data& tree) {
    // Missing keys give 0 or the empty text rather than an error, so an incomplete state still
    // yields a record.
    auto s = std::make_shared<STATE_DATA>();
    s->strInit = tree.getString("init");
    s->strName = tree.getString("name");
    s->strImagePath = "images/" + tree.getString("src");
    s->strType = tree.getString("type");
    s->nCollideWidth = tree.getInteger("collideWidth");
    s->nCollideHeight = tree.getInteger("collideHeight");
    s->nCollideX = tree.getInteger("collideX");
    s->nCollideY = tree.getInteger("collideY");
    s->nRow = tree.getInteger("row");
    s->nColumn = tree.getInteger("column");
    s->nFrameH = tree.getInteger("frameH");
    s->nFrameW = tree.getInteger("frameW");
    s->nWidth = tree.getInteger("width");
    s->nHeight = tree.getInteger("height");
    s->nIndex = tree.getInteger("index");
    s->nOffsetX = tree.getInteger("offsetX");
    s->nOffsetY = tree.getInteger("offsetY");
    s->nShootY = tree.getInteger("shootY");
    s->nRadiusX = tree.getInteger("radiusX");
    s->nRadiusY = tree.getInteger("radiusY");
    s->nX = tree.getInteger("x");
    // Taken unflipped, unlike in the text form.
    s->nY = tree.getInteger("y");
    s->nOX = tree.getInteger("oX");
    s->nOY = tree.getInteger("oY");
    s->nOW = tree.getInteger("oW");
    s->nOH = tree.getInteger("oH");
    s->nOFX = tree.getInteger("oFX");
    s->nOFY = tree.getInteger("oFY");
    s->fScale = tree.getFloat("scale");
    return s;
}

FRAME_DATA Item::readFrameProp(std::string_view fields) {
    const auto f = Fields<kFrameFields>(fields, ',', "a frame's fields");
    const char* what = "frame";
    FRAME_DATA fr;
    fr.nWidth = Int(f[0], what, 0);
    fr.nHeight = Int(f[2], what, 2);
    // The height comes after y in the text but must be read first, because the flip uses it. With
    // y 100 and height 48, nY becomes 2048 - 100 - 48 = 1900.
    fr.nY = flipY(Int(f[1], what, 1), fr.nHeight);
    fr.nX = Int(f[3], what, 3);
    fr.nOX = Int(f[4], what, 4);
    fr.nOH = Int(f[5], what, 5);
    fr.nOY = Int(f[6], what, 6);
    fr.nOW = Int(f[7], what, 7);
    fr.nOFX = Int(f[8], what, 8);
    fr.nOFY = Int(f[9], what, 9);
    return fr;
}

FRAME_DATA Item::readFrameProp(const Data& tree) {
    // As with states, the tree's y is stored without flipping and absent keys read as 0.
    FRAME_DATA fr;
    fr.nX = tree.getInteger("x");
    fr.nY = tree.getInteger("y");
    fr.nWidth = tree.getInteger("width");
    fr.nHeight = tree.getInteger("height");
    fr.nOX = tree.getInteger("oX");
    fr.nOY = tree.getInteger("oY");
    fr.nOW = tree.getInteger("oW");
    fr.nOH = tree.getInteger("oH");
    fr.nOFX = tree.getInteger("oFX");
    fr.nOFY = tree.getInteger("oFY");
    return fr;
}

// Computed wide and kept in the int range: a file's extreme values must not overflow.
int32_t Item::flipY(int32_t y, int32_t height) {
    // Flipping twice with the same height gives y back: 100 with height 48 becomes 1900, and 1900
    // becomes 100. Two "N" fields therefore give 2048, not 0. The smallest int as y, with height
    // 0, would give 2147485696 and is cut to 2147483647.
    return Clamp(int64_t{2048} - y - height, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

std::shared_ptr<STATE_DATA> Item::getState(std::string_view stateName) const {
    // Searches top-level states only; children are reached through their parent's childStateList.
    // An unknown name gives null.
    const std::shared_ptr<STATE_DATA>* s = m_data.stateList.Find(std::string(stateName));
    return s ? *s : nullptr;
}

int32_t Item::Get(std::string_view listName, int32_t index) const {
    // The list is found by its field name at run time, so renaming a field breaks callers without
    // a compile error. An unknown name or a field of another type ends as a null list and reads as
    // 0.
    const std::optional<eng::json::FieldView> field = eng::json::FieldView::Find(*this, listName);
    const std::vector<int32_t>* list = field ? field->As<std::vector<int32_t>>() : nullptr;
    if (!list || list->empty()) {
        return 0;
    }
    // Out-of-range indexes take the nearest end: in {10, 20, 30}, index 7 gives 30 and index -2
    // gives 10.
    return (*list)[static_cast<size_t>(Clamp(index, 0, static_cast<int64_t>(list->size()) - 1))];
}

void Item::GetBuildingStats(int32_t level, STATS_DATA& stats) const {
    if (!statsList.empty()) {
        // The level is used directly as a 0-based index, so level 1 reads the second entry when
        // there is one. With an empty list `stats` stays as the caller passed it.
        stats = statsList[static_cast<size_t>(Clamp(level, 0, static_cast<int64_t>(statsList.size()) - 1))];
    }
}

const HERO_STAR_DATA* Item::GetHeroStar(int32_t starLv) const {
    // The two ends differ: a star level above the list gives null, one below 1 gives the first
    // record. With 5 records, 6 is null, 5 is index 4, and 0 or -3 is index 0. The pointer refers
    // into heroStarList, so it must not be kept across changes to that list.
    if (heroStarList.empty() || static_cast<int64_t>(heroStarList.size()) < starLv) {
        return nullptr;
    }
    return &heroStarList[static_cast<size_t>(
        Clamp(int64_t{starLv} - 1, 0, static_cast<int64_t>(heroStarList.size()) - 1))];
}

int32_t Item::GetHeroCardAddition(int32_t quality, int32_t level) const {
    // Quality counts from 1 and is not clamped; only ids from 9000 up have an addition.
    if (quality <= 0 || id <= 8999 || static_cast<int64_t>(heroCardAddition.size()) < quality) {
        return 0;
    }
    const std::vector<int32_t>& list = heroCardAddition[static_cast<size_t>(quality - 1)];
    if (list.empty()) {
        return 0;
    }
    // The level is clamped to 1..size before the 1 is taken off: in {5, 8, 12}, level 0 gives 5
    // and level 9 gives 12.
    return list[static_cast<size_t>(Clamp(level, 1, static_cast<int64_t>(list.size())) - 1)];
}

std::string Item::getMd5ByLevel(int32_t level) const {
    // Levels count from 1 and are not clamped, so a level outside the list gives the empty text.
    // Testing below 1 first keeps a negative level from turning into a huge size_t.
    if (level < 1 || static_cast<size_t>(level) > unitMd5.size()) {
        return {};
    }
    return unitMd5[static_cast<size_t>(level - 1)];
}

}  // namespace wendle
