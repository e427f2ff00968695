/*
 * Owns the Dear ImGui context: the constructor creates it, loads fonts and attaches the SDL and
 * OpenGL backends, and the destructor undoes this in reverse. Drawing goes between BeginFrame and
 * EndFrame, into the background draw list, which EndFrame renders. FontFor chooses among the baked
 * sizes.
 */
#include "engine/backend/sdl_gl/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <filesystem>
#include <imgui.h>

#include "engine/core/Log.h"

namespace engine::window {
namespace {

// Pick takes the first size that is large enough, so these must ascend.
constexpr float kBakedSizes[] = {14.0f, 24.0f, 40.0f, 72.0f};
// Latin with its supplements and extensions, general punctuation and the euro sign.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x024F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0};

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from using its settings and log files on disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    regular_ = Bake(kFontPath);
    bold_ = Bake(kBoldFontPath);
    // Guarantees one regular font, which Pick needs because it calls back() on the list.
    if (regular_.empty()) {
        Log::Warning(std::string("Font not found, using the built-in one: ") + kFontPath);
        regular_.push_back({13.0f, io.Fonts->AddFontDefault()});
    }
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

ImDrawList& ImGuiLayer::drawList() const { return *ImGui::GetBackgroundDrawList(); }

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

std::vector<ImGuiLayer::BakedFont> ImGuiLayer::Bake(const char* path) {
    std::vector<BakedFont> fonts;
    if (!std::filesystem::exists(path)) return fonts;
    ImFontConfig config;
    config.OversampleH = 2;
    for (const float size : kBakedSizes)
        fonts.push_back({size, ImGui::GetIO().Fonts->AddFontFromFileTTF(path, size, &config, kGlyphRanges)});
    return fonts;
}

// Size 20 gets the 24 font; size 100 exceeds all the baked sizes and gets the 72 one.
ImFont* ImGuiLayer::Pick(const std::vector<BakedFont>& fonts, float pixelSize) {
    for (const BakedFont& baked : fonts)
        if (baked.size >= pixelSize) return baked.font;
    return fonts.back().font;
}

ImFont* ImGuiLayer::FontFor(float pixelSize, bool bold) const {
    // Bold text falls back to the regular face when no bold font was loaded.
    return Pick(bold && !bold_.empty() ? bold_ : regular_, pixelSize);
}

}  // namespace engine::window
