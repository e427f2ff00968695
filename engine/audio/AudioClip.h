#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound data made in code: interleaved float samples (−1..1) of `channels` channels at `frequency` Hz.
// The sample block is immutable once published; SetData swaps in a new block, so the mixer's audio thread can
// keep reading the old one safely.
class AudioClip {
public:
    using SampleData = std::shared_ptr<const std::vector<float>>;

    // Null, with an error, when channels < 1, frequency < 1 or the samples are no whole frames.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel.
    int samples() const { return frames_; }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    const SampleData& data() const { return data_; }

    // Copies interleaved samples starting at frame `offsetFrames`, as many as fit `out`; false when out of range.
    bool GetData(std::vector<float>& out, int offsetFrames) const;
    // Overwrites from frame `offsetFrames`; the clip keeps its length (extra samples are dropped).
    bool SetData(const std::vector<float>& samples, int offsetFrames);

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

private:
    std::string name_;
    int channels_;
    int frequency_;
    int frames_;
    SampleData data_;
};

}  // namespace engine
