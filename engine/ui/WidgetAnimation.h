#pragma once

namespace engine {

// Lets animation clips drive widgets: registers the writers of the anchored position, the colour of the first
// Graphic and the alpha of the first CanvasGroup with animation. Each of those components calls it when it is
// attached, so a clip finds the writers wherever such a widget exists; later calls do nothing.
class WidgetAnimation {
public:
    static void RegisterProperties();
};

}  // namespace engine
