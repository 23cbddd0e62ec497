// The client's lines about the home base's managers under --verbose: the map buffs held, the
// buildings and the wallet.
#pragma once

#include <string>

namespace wendle::app {

/// "buffs: N owned, M working": the owned map buffs and those running now.
[[nodiscard]] std::string DescribeBuffs();
/// "buildings: N (base centre level L), upgrading K, repairing R": the owned buildings, the base
/// centre's level (0 without one) and the running upgrades and repairs.
[[nodiscard]] std::string DescribeBuildings();
/// "units: N, ground G and air A of a cap of C, in production P; power U/M": the owned units,
/// their ground and air population against the ground cap, the ground population queued, and the
/// base's power used against produced.
[[nodiscard]] std::string DescribeUnits();
/// "base: B buildings, U units, H heroes, R research running": the home base after the hall.
[[nodiscard]] std::string DescribeBase();
/// "overlay: N widgets in use (time T, hp H, tip P, produce Q)": the base-map overlay's widgets
/// handed out, all and of four kinds; 0 while no overlay is open.
[[nodiscard]] std::string DescribeOverlay();
/// "heroes: N (best level L), cards C, training slots S".
[[nodiscard]] std::string DescribeHeroes();
/// "equipment: N pieces (W worn), X exclusive".
[[nodiscard]] std::string DescribeEquipment();
/// "medals: A active of N".
[[nodiscard]] std::string DescribeMedals();
/// "hero bag: U of S (max M)": places used (heroes and fragment kinds) of the bag's size.
[[nodiscard]] std::string DescribeHeroBag();
/// "arena: season S, score X".
[[nodiscard]] std::string DescribeArena();
/// "research: N owned, R running": the player's research and those counting down.
[[nodiscard]] std::string DescribeResearch();
/// "slg research: N owned, R running": the world-map research after the login.
[[nodiscard]] std::string DescribeSlgResearch();
/// "soldiers: H healthy, I injured": the world-map soldiers in stock.
[[nodiscard]] std::string DescribeSoldiers();
/// "weapons: N, M mounted": the weapon cards owned and those in a slot.
[[nodiscard]] std::string DescribeWeapons();
/// "turrets: N, R replacing": the turrets on the defence platforms and those being installed.
[[nodiscard]] std::string DescribeTurrets();
/// "traps: N, R replacing": the super traps on the trap bases and those being installed.
[[nodiscard]] std::string DescribeTraps();
/// "super weapons: S in stock, C carried": the stock and the set carried into battle.
[[nodiscard]] std::string DescribeSuperWeapons();
/// "wallet: r1 A/B, r2 ..., r5 ..., r6 ...; credits C + D; tickets T": the base resources with
/// their maxima, both kinds of credits and the tickets.
[[nodiscard]] std::string DescribeWallet();

}  // namespace wendle::app
