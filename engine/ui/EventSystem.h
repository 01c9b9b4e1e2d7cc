// The event system: takes the primary pointer (a mouse button, the first touch) from whoever
// feeds it (the window's SDL events, the headless runner, tests) and delivers pointer events to
// the widgets under it. It runs once a frame, in the Input phase.
//
// A press goes to the widget hit at the press point: to the pointer-down handlers of the hit
// object, or of its nearest parent that has any. The release goes to the object that took the
// press, and a click follows when the click handler found at the release point is the one
// found at the press point.
//
// Hit-testing looks through the live root canvases from the highest sort order down, each from
// its last-drawn widget back (later siblings lie on top), and takes the first graphic that is
// active and enabled, is a raycast target, lies under the point, belongs to a canvas whose
// object has an enabled GraphicRaycaster and is not under a canvas group that lets raycasts
// through, and, under a scroll view, lies inside its viewport (where it is drawn). Such a
// graphic blocks the widgets below it even when it handles nothing.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Canvas;
class Graphic;

class EventSystem {
 public:
  static EventSystem& Current();

  // The pointer as the source sees it now: down or not, and where, in screen pixels with the
  // origin at the bottom-left corner (the window turns SDL's top-left origin around). Call it
  // once a frame or on every change; a press and a release between two frames are both kept.
  void SetPointer(bool down, glm::vec2 position);
  // One frame: delivers the presses and releases set since the last one, in order.
  void Process();
  // Forgets the pointer, pending presses and releases, and the widget being pressed.
  void Reset();

  // The pointer as the last Process left it.
  bool IsPointerHeld() const { return _held; }
  bool WasPressedThisFrame() const { return _pressedThisFrame; }
  bool WasReleasedThisFrame() const { return _releasedThisFrame; }
  glm::vec2 GetPointerPosition() const { return _position; }
  // The object that took the current press (null when none, or when it is gone).
  GameObject* GetPressedObject() const;

  // The topmost graphic under a screen point that takes the pointer, or null.
  Graphic* Raycast(glm::vec2 screenPoint);

 private:
  EventSystem() = default;
  void Press(glm::vec2 position);
  void Release(glm::vec2 position);
  template <class Handler, class Call>
  bool Execute(GameObject* object, Call&& call);
  template <class Handler, class Call>
  GameObject* ExecuteInParents(GameObject* object, Call&& call);

  struct Change {
    bool Down = false;
    glm::vec2 Position{0.0f};
  };
  static constexpr std::size_t MaxChanges = 16;  // more between two frames is not a real pointer
  std::array<Change, MaxChanges> _changes{};
  std::size_t _changeCount = 0;
  bool _sourceDown = false;
  glm::vec2 _sourcePosition{0.0f};

  bool _held = false;
  bool _pressedThisFrame = false;
  bool _releasedThisFrame = false;
  glm::vec2 _position{0.0f};
  glm::vec2 _pressPosition{0.0f};
  Ref<GameObject> _pressTarget;
  Ref<GameObject> _clickTarget;

  std::vector<Canvas*> _canvases;   // scratch, kept to not allocate per press
  std::vector<ObjectId> _handlers;  // scratch; nested deliveries stack on it
};

}  // namespace Engine::UI
