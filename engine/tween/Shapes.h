// The built-in tween shapes that are not a plain blend from start to end: a punch (an elastic
// swing that comes back to where it began), a shake (random offsets that settle back) and a
// jump (a move along arcs). Each is a pure function of eased progress, so a pooled record needs
// no per-tween buffers: the shake's random keyframes are recomputed from a per-tween seed.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace Engine::Tween::Shapes {

// Number of swings (or shake keyframes) for a shape of `duration` seconds vibrating `vibrato`
// times a second; never fewer than two, so there is always a way out and a way back.
int Segments(int vibrato, float duration);

// Offset from the start at progress e (0..1): toward `punch` first at full strength, then
// alternating, the swings back scaled by `elasticity` (0..1) and all of them decaying to zero.
glm::vec3 PunchOffset(const glm::vec3& punch, int segments, float elasticity, float e);

// Offset from the start at progress e: a path through `segments - 1` random points and back
// to zero. Each point lies along a random axis flipped at every point, turned away from it by
// up to `randomness` degrees, scaled by `strength` per axis and, with `fadeOut`, shrinking
// toward the end. The same seed gives the same path.
glm::vec3 ShakeOffset(const glm::vec3& strength, int segments, float randomness, bool fadeOut,
                      std::uint32_t seed, float e);

// Height above the straight path at progress e: `jumps` parabolic arcs of height `power`.
float JumpHeight(float power, int jumps, float e);

}  // namespace Engine::Tween::Shapes
