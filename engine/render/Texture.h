#pragma once
#include <cstdint>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// What every texture has: a size, sampling settings and a version the renderer compares to re-upload.
class Texture {
public:
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t version() const { return version_; }

protected:
    Texture(int width, int height);
    void Touch() { ++version_; }
    int width_;
    int height_;

private:
    std::uint64_t version_ = 1;
};

}  // namespace engine
