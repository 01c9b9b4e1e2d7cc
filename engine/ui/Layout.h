// Runs the layout of a tree: for each axis, horizontal first, every active layout group
// measures its children (inner groups before the groups around them), then every size fitter
// sizes its rect and every group places its children (outer before inner, so that an inner
// group places its children in the size it was given). The vertical measure may depend on the
// horizontal placing (a flexible grid's rows on its width), hence the axis-by-axis order.
#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::UI::Layout {

void Rebuild(GameObject& root);

}  // namespace Engine::UI::Layout
