/*
 * Named constants for the colours, text sizes and one bar height that the widget builders and
 * screens pass to the engine. They are inline constexpr, so every source file that includes them
 * shares one definition, and a changed value takes effect only where the including code is
 * rebuilt. Some HUD entries are aliases of dialog entries and follow them, while others merely
 * hold equal numbers and have to be changed one by one.
 */
#pragma once
#include "engine/math/Color.h"

// The colours and type sizes of every scene's widgets.
namespace content::style {

// The main menu and its panels.
inline constexpr engine::Color kShade{0.02f, 0.03f, 0.02f, 0.72f};
inline constexpr engine::Color kBackdrop{0.10f, 0.13f, 0.10f, 1.0f};
inline constexpr engine::Color kBar{0.05f, 0.06f, 0.05f, 0.78f};
inline constexpr engine::Color kBox{0.13f, 0.15f, 0.13f, 0.97f};
inline constexpr engine::Color kCard{0.20f, 0.23f, 0.19f, 1.0f};
inline constexpr engine::Color kCardEdge{1.0f, 0.62f, 0.10f, 1.0f};

// The slider fill below repeats these numbers without referring to them, so a new accent colour
// has to be entered in both places.
inline constexpr engine::Color kPrimary{0.95f, 0.55f, 0.08f, 1.0f};
inline constexpr engine::Color kSecondary{0.22f, 0.42f, 0.62f, 1.0f};
// Holds the same numbers as kSwitchOn, which stays a separate constant so that switches can be
// recoloured without touching buttons.
inline constexpr engine::Color kPositive{0.20f, 0.62f, 0.25f, 1.0f};
inline constexpr engine::Color kNegative{0.72f, 0.20f, 0.16f, 1.0f};
inline constexpr engine::Color kNeutral{0.32f, 0.35f, 0.32f, 1.0f};

inline constexpr engine::Color kText{0.96f, 0.95f, 0.90f, 1.0f};
inline constexpr engine::Color kDimText{0.72f, 0.74f, 0.68f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.80f, 0.15f, 1.0f};
inline constexpr engine::Color kStarOff{0.30f, 0.30f, 0.30f, 1.0f};
// Black at 62% opacity: what lies beneath keeps about 38% of its brightness and stays
// recognisable.
inline constexpr engine::Color kLock{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr engine::Color kLockBand{0.11f, 0.12f, 0.11f, 1.0f};

inline constexpr engine::Color kSwitchTrack{0.30f, 0.32f, 0.30f, 1.0f};
inline constexpr engine::Color kSwitchOn{0.20f, 0.62f, 0.25f, 1.0f};
inline constexpr engine::Color kSwitchKnob{0.96f, 0.96f, 0.94f, 1.0f};
inline constexpr engine::Color kSliderTrack{0.30f, 0.32f, 0.30f, 1.0f};
inline constexpr engine::Color kSliderFill{0.95f, 0.55f, 0.08f, 1.0f};

// The height of the strip along the top of the main menu's panels.
inline constexpr float kTopBarHeight = 92.0f;

// Font sizes, handed to the label builders as they are; captions do not shrink to fit, so a larger
// size needs a larger box.
inline constexpr int kTitleSize = 54;
inline constexpr int kHeadingSize = 38;
inline constexpr int kBodySize = 28;
inline constexpr int kSmallSize = 22;

// The start-up, loading and quit screens.
inline constexpr engine::Color kSplash{0.09f, 0.11f, 0.08f, 1.0f};
inline constexpr engine::Color kLoadingBackground{0.05f, 0.05f, 0.07f, 1.0f};
inline constexpr engine::Color kDialogShade{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color kDialogBox{0.12f, 0.12f, 0.16f, 0.95f};
inline constexpr engine::Color kPlainButton{0.18f, 0.45f, 0.75f, 1.0f};
inline constexpr int kPlainButtonSize = 28;

// Front-end B's garage and level selection (their primary is kPrimary, their go button kPositive).
inline constexpr engine::Color kFrontBBar{0.05f, 0.06f, 0.07f, 0.8f};
inline constexpr engine::Color kFrontBGrey{0.3f, 0.32f, 0.35f, 1.0f};

// A track's HUD and its pause, continue and finish menus.
inline constexpr engine::Color kHudShade = kDialogShade;
inline constexpr engine::Color kHudBox{0.12f, 0.14f, 0.12f, 0.95f};
// Follows kPlainButton in the same way, although the caption size below is a number of its own.
inline constexpr engine::Color kHudButton = kPlainButton;
inline constexpr engine::Color kHudGas{0.2f, 0.65f, 0.25f, 0.85f};
inline constexpr engine::Color kHudBrake{0.75f, 0.2f, 0.15f, 0.85f};
inline constexpr engine::Color kHudSteer{0.2f, 0.2f, 0.22f, 0.7f};
inline constexpr engine::Color kHudGold{1.0f, 0.8f, 0.1f, 1.0f};
inline constexpr engine::Color kHudStarOff{0.35f, 0.35f, 0.35f, 1.0f};
inline constexpr engine::Color kHudFuel{1.0f, 0.55f, 0.1f, 1.0f};
inline constexpr engine::Color kHudLabelRim{0.16f, 0.09f, 0.0f, 0.9f};
inline constexpr engine::Color kHudGaugeTrack{0.1f, 0.1f, 0.1f, 0.8f};
inline constexpr engine::Color kHudWarning{0.95f, 0.1f, 0.05f, 1.0f};
inline constexpr engine::Color kHudText = engine::Color::white;
inline constexpr int kHudButtonSize = 30;
inline constexpr int kHudHoldButtonSize = 28;

}  // namespace content::style
