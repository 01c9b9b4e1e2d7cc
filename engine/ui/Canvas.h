// A screen-space canvas: the root of a tree of widgets that covers the screen. Canvases draw in
// ascending sort order (the same order in the order they were enabled), and within a canvas in
// hierarchy order, so later siblings lie on top. A disabled canvas hides its whole tree, nested
// canvases included; a nested canvas is laid out and drawn as part of its root canvas.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {

class Canvas final : public CloneComponent<Canvas, Behaviour> {
 public:
  int GetSortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // The topmost canvas among this object and its parents.
  Canvas* GetRootCanvas();
  bool IsRootCanvas() const;

  // The live, enabled root canvases in draw order (the last one is drawn on top).
  static void GetRootCanvases(std::vector<Canvas*>& out);
  // The canvas update: lays out the layout groups and size fitters of every live root canvas,
  // then brings every rect's Transform in step. The Late phase runs it each frame; code that
  // needs the layout at once (after adding children to a group) may call it.
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  int _sortingOrder = 0;
};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::Canvas, "Engine.UI.Canvas");
