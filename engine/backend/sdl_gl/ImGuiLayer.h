#pragma once
#include <string>
#include <vector>

struct ImFont;
struct ImDrawList;
struct SDL_Window;

namespace engine::window {

// Dear ImGui on the window: the 2D layer that UI, Gui, toasts and overlays draw into, with DejaVu Sans baked at
// a few sizes so text at any size scales from the nearest larger one.
class ImGuiLayer {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    ImGuiLayer(SDL_Window* window, void* glContext);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void BeginFrame();
    // Everything drawn this frame, in submission order.
    ImDrawList& drawList() const;
    void EndFrame();

    // The baked font to scale for text of this pixel size (the built-in one when DejaVu is missing).
    ImFont* FontFor(float pixelSize, bool bold = false) const;

private:
    struct BakedFont {
        float size;
        ImFont* font;
    };
    // Both lists stay empty of a face whose file is missing; the regular list falls back to the built-in font.
    static std::vector<BakedFont> Bake(const char* path);
    static ImFont* Pick(const std::vector<BakedFont>& fonts, float pixelSize);

    std::vector<BakedFont> regular_;
    std::vector<BakedFont> bold_;
};

}  // namespace engine::window
