/*
 * Gives the widget tests a known screen and short helpers for building canvases, rectangles,
 * images and buttons. The helpers build on one another: MakeButton adds to the object from
 * MakeImage, which adds to the one from MakeRect, so all of them share the same placement rules.
 * ScreenPoint turns a canvas position into the pixel that a simulated pointer has to hit.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/UiPointer.h"

namespace engine_test {

// A headless engine with the default screen and helpers that build small canvases.
class UiFixture : public HeadlessFixture {
protected:
    // The resolution is global state, so it is set before a derived fixture builds its widgets and
    // put back afterwards for whatever test runs next.
    UiFixture() { engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
    ~UiFixture() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
    }

    // A child rectangle anchored at the parent's centre.
    static engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name,
                                           engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // The parent comes first and without keeping the screen position, so the size and position
        // set next are relative to it.
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    static engine::Image* MakeImage(engine::Transform* parent, const std::string& name, engine::Vector2 position = {},
                                    engine::Vector2 size = {100, 100}) {
        return MakeRect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
    }

    static engine::Button* MakeButton(engine::Transform* parent, const std::string& name, engine::Vector2 position = {},
                                      engine::Vector2 size = {100, 100}) {
        // The image goes on before the button, and tests read the button's targetGraphic without
        // assigning it themselves.
        engine::Image* image = MakeImage(parent, name, position, size);
        return image->gameObject()->AddComponent<engine::Button>();
    }

    // The screen point at a canvas position measured from the screen centre in reference pixels.
    static engine::Vector2 ScreenPoint(const engine::Canvas& canvas, engine::Vector2 fromCentre) {
        // Offsets are scaled but the screen's centre is not. At 2340 x 1080 with a scale of about
        // 1.656, (100, 0) becomes roughly (1335.6, 540).
        const float s = canvas.scaleFactor();
        return {engine::Screen::width() * 0.5f + fromCentre.x * s, engine::Screen::height() * 0.5f + fromCentre.y * s};
    }
};

}  // namespace engine_test
