// Walking the canvases into the UI batch.
#include "engine/render/UiCollector.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::Render {

namespace {

// How far past the screen's edge, in its own sizes, a world tree's rect may reach and still be
// looked at: its children (a number above a bar) may stand a little outside it.
constexpr float OffScreenMargin = 1.0f;

}  // namespace

void UiCollector::Begin(UiBatch& batch, Font& font) {
  batch.Clear();
  _batch = &batch;
  _font = &font;
  _clipped = false;
  _worldRoots.clear();
}

void UiCollector::CollectCanvases() {
  UI::Canvas::GetRootCanvases(_canvases);
  for (UI::Canvas* canvas : _canvases) Walk(*canvas->GetGameObject(), nullptr, 1.0f, glm::mat4{1.0f});
  _batch = nullptr;
}

void UiCollector::Collect(UiBatch& batch, Font& font) {
  Begin(batch, font);
  CollectCanvases();
}

void UiCollector::Collect(UiBatch& batch, Font& font, const CameraPose& camera, float aspect) {
  Begin(batch, font);
  FindWorldRoots(camera, aspect);
  for (const WorldRoot& root : _worldRoots) Walk(*root.Object, nullptr, 1.0f, glm::mat4{1.0f}, &root.Place);
  CollectCanvases();
}

void UiCollector::FindWorldRoots(const CameraPose& camera, float aspect) {
  // Every graphic names its tree's top rect. A wave has hundreds of trees of a few graphics each,
  // and each look for a component on a scene object tries every component it holds, so the work
  // is shared: a bare parent just met ends the next climb too, each top is looked at once, and
  // tops under one parent share the walk up the scene.
  _tops.clear();
  const Transform* bare = nullptr;  // the last parent found without a rect
  for (const UI::Graphic* graphic : UI::Graphic::Enabled()) {
    GameObject* object = graphic->GetGameObject();
    if (object == nullptr || !SceneRuntime::IsLive(*object)) continue;
    const UI::RectTransform* top = object->GetComponent<UI::RectTransform>();
    if (top == nullptr) continue;
    for (;;) {
      const Transform* parent = top->GetGameObject()->GetTransform().GetParent();
      if (parent == nullptr || parent == bare) break;
      const auto* above = parent->GetGameObject().GetComponent<UI::RectTransform>();
      if (above == nullptr) {
        bare = parent;
        break;
      }
      top = above;
    }
    _tops.push_back({top, top->GetGameObject()->GetTransform().GetParent()});
  }
  std::sort(_tops.begin(), _tops.end(), [](const Top& a, const Top& b) {
    return a.Parent != b.Parent ? a.Parent < b.Parent : a.Rect < b.Rect;
  });
  _tops.erase(std::unique(_tops.begin(), _tops.end(), [](const Top& a, const Top& b) { return a.Rect == b.Rect; }),
              _tops.end());

  const glm::mat4 view = ViewMatrix(camera);
  const glm::mat4 projection = ProjectionMatrix(camera, aspect);
  const glm::vec2 screen = UI::Screen::Size();
  const Transform* parent = nullptr;
  bool canvasAbove = true;
  for (const Top& candidate : _tops) {
    // As RectTransform::IsWorldRoot has it: a top with a parent, no canvas on it or above it.
    if (candidate.Parent == nullptr) continue;
    if (candidate.Parent != parent) {
      parent = candidate.Parent;
      canvasAbove = false;
      for (const Transform* above = parent; above != nullptr && !canvasAbove; above = above->GetParent()) {
        canvasAbove = above->GetGameObject().GetComponent<UI::Canvas>() != nullptr;
      }
    }
    const UI::RectTransform* top = candidate.Rect;
    GameObject* root = top->GetGameObject();
    if (canvasAbove || root->GetComponent<UI::Canvas>() != nullptr) continue;
    const Transform& transform = root->GetTransform();
    const glm::vec4 eye = view * glm::vec4(transform.GetPosition(), 1.0f);
    if (eye.z < NearClip) continue;
    const glm::vec4 clip = projection * eye;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 pixelsPerUnit = glm::vec2(projection[0][0], projection[1][1]) / clip.w * screen * 0.5f;
    WorldRoot found;
    found.Object = root;
    found.Depth = eye.z;
    found.Place.Pivot = (ndc * 0.5f + 0.5f) * screen;
    found.Place.Scale = glm::vec2(transform.GetLossyScale()) * pixelsPerUnit;
    found.Place.Frame = top->GetFrame();
    const UI::Rect rect = found.Place.Frame.World();
    const glm::vec2 reach = glm::max(glm::abs(rect.Min), glm::abs(rect.Max())) * glm::abs(found.Place.Scale);
    // Right before the lens a bar grows past the whole view (a wounded body flung past the
    // camera) and hides the game for as long as it stays there; a tree larger than the screen
    // cannot be read anyway.
    if (glm::any(glm::greaterThan(reach * 2.0f, screen))) continue;
    const glm::vec2 margin = reach * (1.0f + OffScreenMargin);
    if (glm::any(glm::lessThan(found.Place.Pivot + margin, glm::vec2(0.0f))) ||
        glm::any(glm::greaterThan(found.Place.Pivot - margin, screen))) {
      continue;
    }
    _worldRoots.push_back(found);
  }
  // Farthest first.
  std::sort(_worldRoots.begin(), _worldRoots.end(), [](const WorldRoot& a, const WorldRoot& b) {
    return a.Depth != b.Depth ? a.Depth > b.Depth : a.Object < b.Object;
  });
}

void UiCollector::Walk(GameObject& object, const UI::RectFrame* parentFrame, float alpha, const glm::mat4& transform,
                       const Placement* placement) {
  if (!object.IsActiveSelf()) return;
  if (const auto* canvas = object.GetComponent<UI::Canvas>(); canvas != nullptr && !canvas->IsEnabled()) return;
  if (const auto* group = object.GetComponent<UI::CanvasGroup>(); group != nullptr && group->IsEnabled()) {
    alpha = group->GetIgnoreParentGroups() ? group->GetAlpha() : alpha * group->GetAlpha();
  }
  UI::RectFrame frame;
  const UI::RectFrame* own = nullptr;
  glm::mat4 turned = transform;
  if (const auto* rect = object.GetComponent<UI::RectTransform>()) {
    if (parentFrame != nullptr) {
      frame = rect->GetFrameIn(*parentFrame);
    } else {
      frame = placement != nullptr ? placement->Frame : rect->GetFrame();
    }
    own = &frame;
    if (placement != nullptr) {
      frame.Pivot = placement->Pivot + placement->Scale * frame.Pivot;
      frame.Scale = placement->Scale;
    }
    // A world tree's top turns in the world (to face the view), not on the screen.
    const glm::quat rotation = object.GetTransform().GetLocalRotation();
    if (placement == nullptr && rotation != glm::quat{1.0f, 0.0f, 0.0f, 0.0f}) {
      const glm::vec3 pivot{frame.Pivot, 0.0f};
      turned = transform * glm::translate(glm::mat4{1.0f}, pivot) * glm::mat4_cast(rotation) *
               glm::translate(glm::mat4{1.0f}, -pivot);
    }
    if (alpha > 0.0f) {
      const UI::Rect world = frame.World();
      for (const auto& component : object.GetComponentList()) {
        const auto* graphic = dynamic_cast<const UI::Graphic*>(component.get());
        if (graphic != nullptr) Draw(*graphic, world, alpha, turned, frame.Scale);
      }
    }
  }
  const bool wasClipped = _clipped;
  const UI::Rect outer = _clip;
  const auto* scroll = object.GetComponent<UI::ScrollRect>();
  const UI::RectTransform* viewport = scroll != nullptr && scroll->IsEnabled() ? scroll->GetViewport() : nullptr;
  if (viewport != nullptr) {
    const UI::Rect view = viewport->GetWorldRect();
    glm::vec2 min = view.Min;
    glm::vec2 max = view.Max();
    if (_clipped) {
      min = glm::max(min, outer.Min);
      max = glm::max(glm::min(max, outer.Max()), min);
    }
    _clipped = true;
    _clip = UI::Rect{min, max - min};
    _batch->SetClip(min, max);
  }
  for (Transform* child : object.GetTransform().GetChildren()) Walk(child->GetGameObject(), own, alpha, turned);
  if (viewport != nullptr) {
    _clipped = wasClipped;
    _clip = outer;
    if (_clipped) {
      _batch->SetClip(_clip.Min, _clip.Max());
    } else {
      _batch->ClearClip();
    }
  }
}

void UiCollector::Draw(const UI::Graphic& graphic, const UI::Rect& rect, float alpha, const glm::mat4& transform,
                       glm::vec2 scale) {
  if (!graphic.IsActiveAndEnabled()) return;
  glm::vec4 color = graphic.GetColor() * graphic.GetTint();
  color.a *= alpha;
  if (const auto* image = dynamic_cast<const UI::Image*>(&graphic)) {
    if (color.a > 0.0f) AppendImage(*_batch, rect, FillOf(*image), color, _font->WhiteUv(), transform);
    return;
  }
  const auto* label = dynamic_cast<const UI::Label*>(&graphic);
  if (label == nullptr || !_font->IsLoaded() || label->GetText().empty()) return;
  // A label scaled to nothing (an arrow waiting for its pop) draws nothing.
  const float textScale = std::min(std::abs(scale.x), std::abs(scale.y));
  if (textScale < 1e-4f) return;
  // Colours from mark-up replace the label's own; both are tinted and faded alike.
  const TextSettings settings{rect, label->GetFontSize() * textScale, label->GetAlignment(), graphic.GetColor()};
  const glm::vec4 tint = graphic.GetTint() * glm::vec4{1.0f, 1.0f, 1.0f, alpha};
  for (const PlacedGlyph& glyph : _text.Layout(*_font, label->GetText(), settings)) {
    const glm::vec4 glyphColor = glyph.Color * tint;
    if (glyphColor.a > 0.0f) _batch->AddQuad(transform, glyph.Min, glyph.Max, glyph.UvMin, glyph.UvMax, glyphColor);
  }
}

}  // namespace Engine::Render
