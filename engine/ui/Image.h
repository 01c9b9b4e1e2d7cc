// An image: a sprite named by content (the renderer finds the picture, or draws the colour
// alone), optionally filled part-way: progress bars and radial timers set the fill amount.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// Sliced and tiled images are drawn as simple ones; the values exist so that content keeps them.
enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image final : public CloneComponent<Image, Graphic> {
 public:
  const std::string& GetSprite() const { return _sprite; }
  void SetSprite(std::string_view name) { _sprite.assign(name); }
  ImageType GetType() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  float GetFillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 90:
  // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial 180: 0 bottom, 1 left,
  // 2 top, 3 right. Radial 360: 0 bottom, 1 right, 2 top, 3 left.
  int GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool GetFillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  bool GetPreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

  void VisitFields(FieldVisitor& visitor) override;

 private:
  std::string _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  float _fillAmount = 1.0f;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::ImageType> {
  static constexpr EnumValue Values[] = {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}};
};
template <>
struct Engine::EnumNames<Engine::UI::FillMethod> {
  static constexpr EnumValue Values[] = {
      {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}};
};

LF_TYPE_NAME(Engine::UI::Image, "Engine.UI.Image");
