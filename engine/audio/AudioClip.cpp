/*
 * Holds interleaved samples behind a shared pointer to a constant block. Create checks the format
 * before constructing, reads copy out of the current block, and writes build a full copy and then
 * replace the pointer. Whoever holds the earlier block therefore still sees its old contents.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (channels < 1 || frequency < 1 || samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error("AudioClip '" + name + "': " + std::to_string(samples.size()) + " samples, " +
                   std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz do not make a clip");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

// Expects arguments that Create has checked, as it divides by channels. Members initialise in
// declaration order, so frames_ reads the sample count before data_ moves the vector away.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int>(samples.size() / static_cast<std::size_t>(channels))),
      data_(std::make_shared<const std::vector<float>>(std::move(samples))) {}

bool AudioClip::GetData(std::vector<float>& out, int offsetFrames) const {
    // An offset equal to the length is accepted and copies nothing.
    if (offsetFrames < 0 || offsetFrames > frames_) return false;
    const auto begin = data_->begin() + static_cast<std::ptrdiff_t>(offsetFrames) * channels_;
    // For 10 stereo frames, offset 8 and room for 10 values, only the 4 remaining samples are
    // copied; the rest of out is left as it was.
    const auto count = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(out.size()), data_->end() - begin);
    std::copy(begin, begin + count, out.begin());
    return true;
}

bool AudioClip::SetData(const std::vector<float>& samples, int offsetFrames) {
    if (offsetFrames < 0 || offsetFrames > frames_) return false;
    // Copies the whole clip however few samples change, so frequent small writes to a long clip
    // are costly.
    auto copy = std::make_shared<std::vector<float>>(*data_);
    const auto begin = copy->begin() + static_cast<std::ptrdiff_t>(offsetFrames) * channels_;
    const auto count = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(samples.size()), copy->end() - begin);
    std::copy(samples.begin(), samples.begin() + count, begin);
    data_ = std::move(copy);
    return true;
}

}  // namespace engine
