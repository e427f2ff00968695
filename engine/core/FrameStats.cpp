/*
 * Splits frame time into physics, drawing and a remainder. Paired hooks take the time before and
 * after the fixed step and the GUI pass and add the difference to running totals, while BeginFrame
 * and EndFrame measure the whole frame. A new clock belongs before BeginFrame, as times with
 * different origins can't be subtracted. Summarize turns the totals into means per frame, and
 * Report prints them.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/HookOrder.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr double kMs = 1000.0;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Picks a stored sample without interpolating: 20 values at 95 give index 19, and 4 values at 50
// give index 2, the upper of the middle pair. The list must be sorted and not empty, since size()
// - 1 wraps at zero.
double Percentile(const std::vector<float>& sorted, std::size_t percent) {
    return sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
}

}  // namespace

// Both spans share spanStart_, so they must not overlap. The lambdas capture this, so the
// destructor has to remove all four hooks.
FrameStats::FrameStats(Runtime& runtime) : runtime_(runtime), now_(SteadySeconds) {
    RuntimeHooks& hooks = runtime_.hooks;
    hooks_[0] = hooks.fixedStep.Add([this](float) { spanStart_ = now_(); }, HookOrder::kTimingStart);
    hooks_[1] = hooks.fixedStep.Add([this](float) { physics_ += Span(); }, HookOrder::kTimingEnd);
    hooks_[2] = hooks.beforeGui.Add([this] { spanStart_ = now_(); }, HookOrder::kTimingStart);
    hooks_[3] = hooks.gui.Add([this] { drawing_ += Span(); }, HookOrder::kTimingEnd);
}

FrameStats::~FrameStats() {
    RuntimeHooks& hooks = runtime_.hooks;
    hooks.fixedStep.Remove(hooks_[0]);
    hooks.fixedStep.Remove(hooks_[1]);
    hooks.beforeGui.Remove(hooks_[2]);
    hooks.gui.Remove(hooks_[3]);
}

void FrameStats::SetClock(Now now) { now_ = std::move(now); }

double FrameStats::Span() const { return inFrame_ ? now_() - spanStart_ : 0.0; }

void FrameStats::BeginFrame() {
    frameStart_ = now_();
    inFrame_ = true;
}

void FrameStats::EndFrame() {
    // A second EndFrame in a row adds no sample.
    if (!inFrame_) return;
    inFrame_ = false;
    const double seconds = now_() - frameStart_;
    frameMs_.push_back(static_cast<float>(seconds * kMs));
    total_ += seconds;
}

void FrameStats::AddDrawing(double seconds) {
    if (inFrame_) drawing_ += seconds;
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary summary;
    summary.frames = static_cast<int>(frameMs_.size());
    if (frameMs_.empty()) return summary;
    std::vector<float> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    summary.medianMs = Percentile(sorted, 50);
    summary.p95Ms = Percentile(sorted, 95);
    summary.worstMs = sorted.back();
    const double perFrame = kMs / static_cast<double>(frameMs_.size());
    summary.meanMs = total_ * perFrame;
    summary.physicsMs = physics_ * perFrame;
    summary.drawingMs = drawing_ * perFrame;
    // Logic is what remains, held at zero if the measured parts exceed the total. With 0.010 s
    // over 2 frames, 0.004 physics and 0.002 drawing, perFrame is 500: mean 5 ms, physics 2,
    // drawing 1, logic 2.
    summary.logicMs = std::max(0.0, total_ - physics_ - drawing_) * perFrame;
    return summary;
}

std::string FrameStats::Report() const {
    const Summary s = Summarize();
    char line[256];
    // Microseconds show: a headless frame takes a few of them.
    std::snprintf(
        line, sizeof line,
        "Frame stats: %d frames; frame time median %.3f ms, p95 %.3f ms, worst %.3f ms, mean %.3f ms; mean per "
        "frame: game logic %.3f ms, physics %.3f ms, drawing %.3f ms",
        s.frames, s.medianMs, s.p95Ms, s.worstMs, s.meanMs, s.logicMs, s.physicsMs, s.drawingMs);
    return line;
}

}  // namespace engine
