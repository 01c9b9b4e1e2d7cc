// A canvas group: alpha, interactability and raycast blocking for an object and everything
// under it. Groups combine down the tree (alphas multiply, a false flag wins) up to a group that
// ignores its parents; a disabled group counts for nothing.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {

class CanvasGroup final : public CloneComponent<CanvasGroup, Behaviour> {
 public:
  float GetAlpha() const { return _alpha; }
  void SetAlpha(float alpha);  // clamped to 0..1
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool GetBlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
  bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

  // The combined groups of an object and its parents.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

  void VisitFields(FieldVisitor& visitor) override;

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI

LF_TYPE_NAME(Engine::UI::CanvasGroup, "Engine.UI.CanvasGroup");
