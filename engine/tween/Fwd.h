// Forward declarations of the tween scheduler's types, for headers that only pass them on.
#pragma once

namespace Engine::Tween {

enum class Ease;
enum class LoopType;
enum class UpdateType;
class HandleBase;
class TweenHandle;
class SequenceHandle;
class Scheduler;

}  // namespace Engine::Tween
