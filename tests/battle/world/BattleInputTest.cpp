// The battle inputs' stored forms and texts, and the replay record's wire form: written and read
// back field for field, and every refusal of a record that comes back from outside.
#include <string>

#include <gtest/gtest.h>

#include "battle/world/BattleInput.h"
#include "battle/world/PlaybackCodec.h"
#include "engine/codec/Base64.h"
#include "engine/json/RecordMapper.h"

namespace wendle::test {
namespace {

// Turns hand-written JSON into the form DecodePlaybackInput takes: the text's bytes in Base64. A
// case can so state fields that break a rule, without building a PlaybackInput first.
std::string Wire(std::string_view json) { return eng::codec::Base64Encode(eng::codec::AsBytes(json)); }

TEST(BattleInputTest, APlacementIsStoredInHundredthsAndLoggedWithItsMapPosition) {
    PlaceUnitInput_Data d;
    d.instanceId = 7;
    d.unitType = 301;
    d.unitLv = 1;
    d.x = ToHundredths(-12.5f);
    d.y = ToHundredths(3.25f);
    // -12.5 and 3.25 are exact in binary, so times 100 they give -1250 and 325 with nothing to
    // truncate; inexact values have their own test.
    EXPECT_EQ(d.x, -1250);
    EXPECT_EQ(d.y, 325);
    EXPECT_EQ(ToText(d), "PlaceUnitInput:【InstanceId:7/UnitType:301/UnitLv:1/Pos:(-12.5, 3.25)】");
}

// Scaling comes first, then the cut: 1.234 becomes 123.4 and then 123, and -0.004 becomes -0.4 and
// then 0, not -1. 400 would be 40000, past the 16-bit maximum, so it stops at 32767 instead of
// wrapping to a negative coordinate.
TEST(BattleInputTest, HundredthsTruncateTowardZeroAndSaturate) {
    const struct {
        float in;
        int16_t out;
    } cases[] = {{1.234f, 123}, {-0.5f, -50}, {0.0f, 0}, {-0.004f, 0}, {400.0f, 32767}, {-400.0f, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(ToHundredths(c.in), c.out) << c.in;
    }
}

TEST(BattleInputTest, EveryKindHasItsLogText) {
    DeployUnitInput_Data deploy{};
    deploy.instanceId = 9;
    deploy.unitType = 2;
    deploy.unitLv = 3;
    deploy.x = 100;
    // One hundredth below zero must keep its sign in the text, as -0.01, while the x of 100 shows
    // as a bare 1 without decimals.
    deploy.y = -1;
    PlaceReinforceInput_Data reinforce{};
    reinforce.x = 0;
    reinforce.y = 5;
    PlaceWeaponInput_Data weapon{};
    weapon.weaponType = 4;
    weapon.x = 250;
    weapon.y = 0;
    MoveToInput_Data move{};
    move.isAttacker = true;
    move.x = -10;
    move.y = 20;
    move.uniqueId = 12;
    AttackToInput_Data attack{};
    attack.attackeId = 3;
    // The largest unsigned 16-bit id; a signed reading would log it as -1.
    attack.targetId = 65535;
    // Value-initialised, so isAuto is false and the text has to spell it with a capital, as False.
    SwitchAutoInput_Data autoOff{};
    EXPECT_EQ(ToText(deploy), "DeployUnitInput:【InstanceId:9/UnitType:2/UnitLv:3/Pos:(1, -0.01)】");
    // Positions are hundredths times the single-precision divisor, so 5 shows as that float.
    EXPECT_EQ(ToText(reinforce), "PlaceReinforceInput:【Pos:(0, 0.049999997)】");
    EXPECT_EQ(ToText(weapon), "PlaceWeaponInput:【WeaponType:4/Pos:(2.5, 0)】");
    EXPECT_EQ(ToText(move), "MoveToInput:【UniqueID:12/IsAttacker:True/Pos:(-0.099999994, 0.19999999)】");
    EXPECT_EQ(ToText(attack), "AttackToInput:【AttackerId:3/TargetId:65535】");
    EXPECT_EQ(ToText(autoOff), "SwitchAutoInput:【IsAuto:False】");
    // Negative zero equals zero in a comparison but usually prints with a minus sign, so the text
    // has to drop that sign for both to read alike.
    EXPECT_EQ(VectorText({-0.0f, 0.0f}), "(0, 0)");
}

// Builds a record with one input of each kind the record stores, through the same JSON append path
// as AppendPlaybackInput's callers use. Each input has its own frame within 1 to 900, so the
// decoder's frame check accepts all of them. A failed EXPECT here marks the calling test as failed
// but still returns the record.
PlaybackInput FullRecord() {
    // The result is dereferenced and copied, so the record is a plain value from here on. The seed
    // lies above 2147483647, so a signed 32-bit step anywhere on the wire would change it.
    PlaybackInput r = *NewPlaybackInput(301, 4000000000u);
    r.frameTotal = 900;
    // Appending a placement also counts its unit type: the round trip finds placeUnitCounts[301]
    // at 1 although nothing here calls AddPlaceUnitCount.
    EXPECT_TRUE(AppendPlaybackInput(r, InputKind::PlaceUnit,
                                    R"({"instanceId":7,"unitType":301,"unitLv":1,"x":-1250,"y":325})", 2));
    EXPECT_TRUE(AppendPlaybackInput(r, InputKind::PlaceWeapon, R"({"weaponType":5,"x":1,"y":2})", 3));
    EXPECT_TRUE(AppendPlaybackInput(r, InputKind::PlaceReinforce, R"({"x":-3,"y":4})", 4));
    // The ends of the 16-bit ranges, signed for the position and unsigned for the id, to catch a
    // field that narrows on the way.
    EXPECT_TRUE(
        AppendPlaybackInput(r, InputKind::MoveTo, R"({"isAttacker":true,"x":32767,"y":-32768,"uniqueId":65535})", 5));
    EXPECT_TRUE(AppendPlaybackInput(r, InputKind::AttackTo, R"({"attackeId":1,"targetId":2})", 6));
    // Appended last with the lowest frame: each kind goes to its own list, so appends of different
    // kinds need no common frame order.
    EXPECT_TRUE(AppendPlaybackInput(r, InputKind::SwitchAuto, R"({"isAuto":true})", 1));
    r.md5 = "0123456789abcdef0123456789abcdef";
    return r;
}

TEST(BattleInputTest, ARecordSurvivesTheWireFormFieldForField) {
    const PlaybackInput r = FullRecord();
    const std::string wire = EncodePlaybackInput(r);
    ASSERT_FALSE(wire.empty());
    auto back = DecodePlaybackInput(wire);
    ASSERT_TRUE(back) << back.error();
    // The first star takes the value out of the result, the second follows the pointer to the
    // record. The ASSERT above has to stop the test on a refusal, since there would be no record
    // to follow.
    PlaybackInput& b = **back;
    // FullRecord never sets the version; NewPlaybackInput stamps it, and the decoder refuses a
    // record without it.
    EXPECT_EQ(b.version, "1.1");
    EXPECT_EQ(b.seed, 4000000000u);
    EXPECT_EQ(b.mode, 301);
    EXPECT_EQ(b.frameTotal, 900);
    // The list sizes are asserted, not just expected, because the element reads after them would
    // run past an empty list.
    ASSERT_EQ(b.placeUnitInputs.size(), 1u);
    EXPECT_EQ(b.placeUnitInputs[0].frameCount, 2);
    EXPECT_EQ(b.placeUnitInputs[0].data.instanceId, 7);
    EXPECT_EQ(b.placeUnitInputs[0].data.unitType, 301);
    EXPECT_EQ(b.placeUnitInputs[0].data.x, -1250);
    EXPECT_EQ(b.placeUnitInputs[0].data.y, 325);
    ASSERT_EQ(b.placeWeaponInputs.size(), 1u);
    EXPECT_EQ(b.placeWeaponInputs[0].data.weaponType, 5);
    ASSERT_EQ(b.placeReinforceInputs.size(), 1u);
    EXPECT_EQ(b.placeReinforceInputs[0].data.x, -3);
    ASSERT_EQ(b.moveToInputs.size(), 1u);
    EXPECT_TRUE(b.moveToInputs[0].data.isAttacker);
    EXPECT_EQ(b.moveToInputs[0].data.x, 32767);
    EXPECT_EQ(b.moveToInputs[0].data.y, -32768);
    EXPECT_EQ(b.moveToInputs[0].data.uniqueId, 65535);
    ASSERT_EQ(b.attackToInputs.size(), 1u);
    EXPECT_EQ(b.attackToInputs[0].data.attackeId, 1);
    EXPECT_EQ(b.attackToInputs[0].data.targetId, 2);
    ASSERT_EQ(b.switchAutoInputs.size(), 1u);
    EXPECT_TRUE(b.switchAutoInputs[0].data.isAuto);
    // The size is read before the look-up by key, which on a map would insert a missing type and
    // hide its absence.
    EXPECT_EQ(b.placeUnitCounts.size(), 1u);
    EXPECT_EQ(b.placeUnitCounts[301], 1);
    EXPECT_EQ(b.md5, r.md5);
    // The counts are keyed by decimal type ids on the wire.
    const std::string json = eng::json::ToJson(r);
    EXPECT_NE(json.find(R"("placeUnitCounts":{"301":1})"), std::string::npos) << json;
}

TEST(BattleInputTest, AReinforcementCountsEveryUnitByItsType) {
    PlaybackInput r = *NewPlaybackInput(301, 1);
    AddPlaceUnitCount(r, 1001, 3);
    AddPlaceUnitCount(r, 1002, 1);
    // Adding 0 units leaves type 1001 at 3 + 0 = 3 and makes no further entry.
    AddPlaceUnitCount(r, 1001, 0);
    EXPECT_EQ(r.placeUnitCounts[1001], 3);
    EXPECT_EQ(r.placeUnitCounts[1002], 1);
    EXPECT_EQ(r.placeUnitCounts.size(), 2u);
}

TEST(BattleInputTest, AnUnknownKindOrForeignDataAddsNothing) {
    PlaybackInput r = *NewPlaybackInput(301, 1);
    // This kind has a log text of its own, but the record keeps no list for it, so the append is
    // refused.
    EXPECT_FALSE(AppendPlaybackInput(r, "DeployUnitInput", R"({"x":1})", 1));
    // 40000 does not fit 16 bits. Here it is refused, unlike ToHundredths, which saturates: stored
    // data is taken exactly or not at all.
    EXPECT_FALSE(AppendPlaybackInput(r, InputKind::MoveTo, R"({"x":40000})", 1));
    EXPECT_FALSE(AppendPlaybackInput(r, InputKind::SwitchAuto, "not json", 1));
    // A refused input must leave no half-read entry behind, as a replay would act on it.
    EXPECT_TRUE(r.moveToInputs.empty());
    EXPECT_TRUE(r.switchAutoInputs.empty());
}

TEST(BattleInputTest, ARecordFromOutsideIsRefusedWithAReason) {
    const std::string valid = EncodePlaybackInput(FullRecord());
    // Used only with the valid record: its 900 frames exceed the 100 allowed. The list bound of 1
    // does not interfere, since no list there holds more than one input.
    PlaybackLimits small;
    small.maxInputsPerList = 1;
    small.maxFrameTotal = 100;
    // The reason is a fragment looked for in the error, so a record refused by the wrong check
    // fails the case. Together the frame cases fix the accepted range: with a frame total of 10,
    // inputs at 0 and 11 are both refused.
    const struct {
        const char* name;
        std::string wire;
        PlaybackLimits limits;
        const char* reason;
    } cases[] = {
        {"version 1.0", Wire(R"({"version":"1.0","frameTotal":10})"), {}, "version"},
        {"no version", Wire(R"({"frameTotal":10})"), {}, "version"},
        {"truncated Base64", valid.substr(0, valid.size() - 3), {}, "Base64"},
        {"invalid UTF-8", Wire("{\"version\":\"1.1\",\"md5\":\"\xC3\x28\",\"frameTotal\":10}"), {}, "UTF-8"},
        {"not JSON", Wire("[1,2"), {}, "readable"},
        {"frame total 0", Wire(R"({"version":"1.1","frameTotal":0})"), {}, "frame total"},
        {"frame total past the bound", valid, small, "frame total"},
        {"coordinate past 16 bits",
         Wire(R"({"version":"1.1","frameTotal":10,"moveToInputs":[{"frameCount":1,"data":{"x":32768}}]})"),
         {},
         "wrong form"},
        {"input at frame 0",
         Wire(R"({"version":"1.1","frameTotal":10,"switchAutoInputs":[{"frameCount":0,"data":{"isAuto":true}}]})"),
         {},
         "frame 0"},
        {"input after the end",
         Wire(R"({"version":"1.1","frameTotal":10,"switchAutoInputs":[{"frameCount":11,"data":{}}]})"),
         {},
         "frame 11"},
        {"list of the wrong form", Wire(R"({"version":"1.1","frameTotal":10,"moveToInputs":[5]})"), {}, "wrong form"},
        {"negative count", Wire(R"({"version":"1.1","frameTotal":10,"placeUnitCounts":{"5":-1}})"), {}, "units"},
    };
    for (const auto& c : cases) {
        auto r = DecodePlaybackInput(c.wire, c.limits);
        // Asserted because error() may be read only when the result holds no record.
        ASSERT_FALSE(r) << c.name;
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << c.name << ": " << r.error();
    }
    // A list past its bound.
    std::string many = R"({"version":"1.1","frameTotal":10,"switchAutoInputs":[)";
    // Three equal inputs at the same frame, one more than the limit of 2 set below.
    for (int i = 0; i < 3; ++i) {
        // The comma goes before each entry but the first, which keeps the text valid JSON.
        many += std::string(i ? "," : "") + R"({"frameCount":1,"data":{"isAuto":true}})";
    }
    many += "]}";
    PlaybackLimits two;
    two.maxInputsPerList = 2;
    auto r = DecodePlaybackInput(Wire(many), two);
    ASSERT_FALSE(r);
    // The same text passes under the default limits, so the refusal above came from the bound and
    // not from the repeated inputs or their form.
    EXPECT_TRUE(DecodePlaybackInput(Wire(many)));
}

}  // namespace
}  // namespace wendle::test
