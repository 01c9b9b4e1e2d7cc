// Turns the live UI into the 2D batch: root canvases in draw order (Canvas.h), each tree in
// hierarchy order, every active and enabled image and label with its colour times its tint
// times the alpha of the canvas groups above it. Inactive objects and disabled canvases hide
// their trees. A UI object's rotation turns it and its children about its pivot, for drawing
// only. A scroll view clips its children to its viewport (nested views to the overlap of both).
//
// Widgets placed under scene objects (RectTransform.h) are drawn first, seen through a camera:
// each such tree stands at the screen point of its top object's position, facing the screen,
// one of its units as many pixels as a metre at that depth (times the object's scale), the
// farthest first so that nearer bars lie on top. A tree whose point is behind the camera, or
// which lies wholly off the screen, is left out. No GL here.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/CameraRig.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Engine::UI {
class Canvas;
class Graphic;
}  // namespace Engine::UI

namespace Engine::Render {

class UiCollector {
 public:
  // Refills `batch` with the screen's canvases. Without a loaded font, labels are left out.
  void Collect(UiBatch& batch, Font& font);
  // The same, after the widgets in the world as `camera` sees them in a view of `aspect`
  // (width over height) covering the UI screen.
  void Collect(UiBatch& batch, Font& font, const CameraPose& camera, float aspect);

  // Trees placed in the world that the last collection drew.
  std::size_t WorldTreeCount() const { return _worldRoots.size(); }

 private:
  // Where a world tree's top rect stands on the screen: its pivot in pixels and pixels per unit,
  // and its own frame in its object's plane.
  struct Placement {
    glm::vec2 Pivot{0.0f};
    glm::vec2 Scale{1.0f};
    UI::RectFrame Frame;
  };
  struct Top {
    const UI::RectTransform* Rect = nullptr;
    const Transform* Parent = nullptr;
  };
  struct WorldRoot {
    GameObject* Object = nullptr;
    float Depth = 0.0f;
    Placement Place;
  };

  void Begin(UiBatch& batch, Font& font);
  void CollectCanvases();
  void FindWorldRoots(const CameraPose& camera, float aspect);
  void Walk(GameObject& object, const UI::RectFrame* parentFrame, float alpha, const glm::mat4& transform,
            const Placement* placement = nullptr);
  // `scale` is the frame's scale from its own and its parents' transforms: text grows with it.
  void Draw(const UI::Graphic& graphic, const UI::Rect& rect, float alpha, const glm::mat4& transform, glm::vec2 scale);

  std::vector<UI::Canvas*> _canvases;
  std::vector<WorldRoot> _worldRoots;
  std::vector<Top> _tops;  // while finding the world roots
  bool _clipped = false;
  UI::Rect _clip;
  TextLayout _text;
  UiBatch* _batch = nullptr;
  Font* _font = nullptr;
};

}  // namespace Engine::Render
