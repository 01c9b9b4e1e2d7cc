// Maths helpers with the engine's conventions: left-handed, +Y up, +Z forward; Euler angles in
// degrees applied Z, then X, then Y (q = qY * qX * qZ). glm's right-handed rotation matrices
// already give these conventions: +90 degrees about Y maps +Z to +X.
#pragma once

#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"

namespace Engine::Math {

inline constexpr float Rad2Deg = 57.29577951308232f;
inline constexpr float Deg2Rad = 0.017453292519943295f;

glm::quat Euler(glm::vec3 degrees);
glm::vec3 ToEuler(glm::quat rotation);  // degrees, each in [0, 360)
// Looks along `forward` with +Y of the result as close to `up` as possible; identity for a
// zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});
glm::quat AngleAxis(float degrees, glm::vec3 axis);
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

float Clamp01(float value);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
glm::vec3 LerpUnclamped(glm::vec3 a, glm::vec3 b, float t);
glm::vec4 Lerp(glm::vec4 a, glm::vec4 b, float t);
float InverseLerp(float a, float b, float value);  // 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta);
glm::quat Slerp(glm::quat a, glm::quat b, float t);
glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t);
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta);
float Angle(glm::quat a, glm::quat b);      // degrees
float Angle(glm::vec3 from, glm::vec3 to);  // degrees, 0..180
// Degrees from `from` to `to`, signed by the turn's sense about `axis`.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);
float DeltaAngle(float current, float target);  // shortest difference, -180..180
float Repeat(float t, float length);
float PingPong(float t, float length);
bool Approximately(float a, float b);

// Critically damped spring toward `target`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(),
                 float deltaTime = Time::DeltaTime());
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed = std::numeric_limits<float>::infinity(),
                     float deltaTime = Time::DeltaTime());

}  // namespace Engine::Math
