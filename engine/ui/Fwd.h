// Forward declarations of the UI toolkit's types, for headers that only pass them around by
// pointer or reference.
#pragma once

namespace Engine::UI {

struct Rect;
struct RectFrame;
class RectTransform;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class Graphic;
class Image;
class Label;
class Selectable;
class Button;
class Toggle;
class ToggleGroup;
class Slider;
class ScrollRect;
class InputField;
class LayoutGroup;
class ContentSizeFitter;
class EventSystem;
struct PointerEventData;
template <class... Args>
class Event;

}  // namespace Engine::UI
