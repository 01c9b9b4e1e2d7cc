// Every physics layer the game's content writes, and which of them meet. The enemies, the field
// upgrades and the knights all register their types through `Apply`, so the matrix is the same
// whichever of them a process registers, in whatever order.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Modules::QX::Data::PhysicsLayers {

// The enemies' hit colliders, which every damage query looks for.
inline constexpr int Enemy = 9;
inline constexpr std::string_view EnemyName = "Enemy";
// An enemy's wall-climb trigger, which looks for the wall only.
inline constexpr int EnemyClimb = 10;
// The enemy catapult's seat, which looks for riders only.
inline constexpr int CatapultSeat = 11;
// The hero's body.
inline constexpr int Player = 12;
// The hold spheres of ladders and barrels.
inline constexpr int PlayerInteract = 13;
// The field upgrades' damage zones (spikes, saws, the blade ring).
inline constexpr int DamageZone = 14;
// The knights' body and attack triggers.
inline constexpr int KnightTrigger = 20;

constexpr std::uint32_t Bits(std::initializer_list<int> layers) {
  std::uint32_t bits = 0;
  for (const int layer : layers) bits |= std::uint32_t{1} << static_cast<unsigned>(layer);
  return bits;
}

struct Row {
  int Index;
  std::string_view Name;
  // True: the layer meets the listed layers only; false: every layer but the listed ones.
  bool OnlyListed;
  std::uint32_t Listed;
};

// A pair of layers meets when the rows of both allow it; a layer without a row allows all.
inline constexpr std::array<Row, 7> Rows = {{
    // A heavy wave packs hundreds of enemies together; nothing reads their contacts with each
    // other, so those pairs are skipped before any contact test.
    {Enemy, EnemyName, false, Bits({Enemy, EnemyClimb})},
    // The climb triggers look for the wall alone: no behaviour of the hero's or of an enemy's
    // takes anything from their contacts with the hero, which the crowd's upkeep would pay for.
    {EnemyClimb, "EnemyClimb", false, Bits({Enemy, EnemyClimb, CatapultSeat, Player})},
    // The one trigger that must see enemies (its riders), but not their climb triggers.
    {CatapultSeat, "CatapultSeat", false, Bits({EnemyClimb, CatapultSeat})},
    {Player, "Player", false, 0},
    // Only the hero may work a hold: an enemy or an arrow passing through would start a hold of
    // its own or, on leaving, empty the hero's bar.
    {PlayerInteract, "PlayerInteract", true, Bits({Player})},
    // Zones and blades hurt enemies and must not fire for the hero, the walls, the arrows nor the
    // enemies' own climb triggers.
    {DamageZone, "DamageZone", true, Bits({Enemy})},
    // Knights fight enemies and nothing else (not the hero, the walls, the arrows, the zones).
    {KnightTrigger, "KnightTrigger", true, Bits({Enemy})},
}};

// Whether the table lets the two layers meet.
bool Meet(int layerA, int layerB);

// Names the layers (a name some layer already has is left where it is) and sets every pair that
// involves one of them in the collision matrix. Calling it again changes nothing.
void Apply();

}  // namespace Modules::QX::Data::PhysicsLayers
