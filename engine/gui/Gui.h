#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gui/GuiRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

class GuiSkin;
class GuiStyle;
class Texture;

// The immediate-mode GUI for debug tools, called from Behaviour::OnGUI. Rectangles are screen pixels from the
// top-left corner, y down. Every call is recorded for the frame (the window draws the records; tests read
// them). A button reports a click when the left mouse button is released over it after being pressed over it
// in the same pass's frame, or when a test pressed it by its text (delivered in the next pass). The first
// control in call order that takes a click consumes it. The state below is reset at the start of every pass.
class Gui {
public:
    // Null: GuiSkin::Default().
    static inline std::shared_ptr<GuiSkin> skin;
    static inline Color color = Color::white;
    static inline Color contentColor = Color::white;
    static inline Color backgroundColor = Color::white;
    // Lower depths draw on top of higher ones (across behaviours).
    static inline int depth = 0;
    static inline Matrix4x4 matrix = Matrix4x4::identity;
    // Off: controls are drawn but take no clicks.
    static inline bool enabled = true;

    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    static void Box(const Rect& rect, std::string_view text);
    static void Box(const Rect& rect, std::string_view text, const GuiStyle& style);
    static bool Button(const Rect& rect, std::string_view text);
    static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
    // The new value: flipped when clicked.
    static bool Toggle(const Rect& rect, bool value, std::string_view text);
    static bool Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style);
    static void DrawTexture(const Rect& rect, std::shared_ptr<Texture> texture);

    // The skin in use (Gui::skin or the default).
    static const GuiSkin& currentSkin();

    // What the last completed pass drew, in call order.
    static const std::vector<GuiRecord>& records();
    // The first record of the last pass with that text, or null.
    static const GuiRecord* FindRecord(std::string_view text);
    // Queues a click on the button or toggle with that text for the next pass.
    static void PressButton(std::string_view text);
    // Whether the presses queued before the last pass were all taken by a control.
    static bool lastPressesTaken();
};

}  // namespace engine
