// Turns the live UI into the 2D batch: root canvases in draw order (Canvas.h), each tree in
// hierarchy order, every active and enabled image and label with its colour times its tint
// times the alpha of the canvas groups above it. Inactive objects and disabled canvases hide
// their trees. A UI object's rotation turns it and its children about its pivot, for drawing
// only. A scroll view clips its children to its viewport (nested views to the overlap of both).
// No GL here.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Canvas;
class Graphic;
}  // namespace Engine::UI

namespace Engine::Render {

class UiCollector {
 public:
  // Refills `batch`. Without a loaded font, labels are left out.
  void Collect(UiBatch& batch, Font& font);

 private:
  void Walk(GameObject& object, const UI::RectFrame* parentFrame, float alpha, const glm::mat4& transform);
  // `scale` is the frame's scale from its own and its parents' transforms: text grows with it.
  void Draw(const UI::Graphic& graphic, const UI::Rect& rect, float alpha, const glm::mat4& transform, glm::vec2 scale);

  std::vector<UI::Canvas*> _canvases;
  bool _clipped = false;
  UI::Rect _clip;
  TextLayout _text;
  UiBatch* _batch = nullptr;
  Font* _font = nullptr;
};

}  // namespace Engine::Render
