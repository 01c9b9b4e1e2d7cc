// Forward declarations of the core's types, for headers that only hold pointers, references
// or handles and should not pull in the whole object model.
#pragma once

namespace Engine {

class Object;
class Asset;
class Component;
class Behaviour;
class GameObject;
class Transform;
class Scene;
class SceneManager;
class AsyncOperation;
class Runtime;
class Routine;
class Random;
class FieldVisitor;
class RefBase;
template <class T>
class Ref;
struct ObjectId;
struct RoutineHandle;
struct HookId;
enum class FramePhase;
enum class LoadSceneMode;

}  // namespace Engine
