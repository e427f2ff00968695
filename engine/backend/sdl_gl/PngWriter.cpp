/*
 * Checks the pixel buffer, encodes it with libpng into a temporary file beside the target, then
 * renames that file into place. Failures come back as false with a message in the error string,
 * which libpng's error callback fills directly.
 */
#include "engine/backend/sdl_gl/PngWriter.h"

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <png.h>
#include <vector>

namespace engine::window {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng does not allow its error handler to return, so control jumps back to the setjmp in
    // Encode, which frees the structures.
    std::longjmp(png_jmpbuf(png), 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Kept free of C++ objects with destructors: libpng reports errors by longjmp.
bool Encode(std::FILE* file, int width, int height, png_bytep* rows, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Both pointers are set before setjmp and not changed until the final destroy, so they still
    // hold their values after a jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngWriter::Write(const std::string& path, int width, int height, std::span<const std::uint8_t> rgb,
                      std::string& error) {
    const size_t stride = static_cast<size_t>(width) * 3;
    // Bytes beyond the image are accepted and ignored; a 4 by 2 image needs 24. A negative width
    // makes the stride meaningless, but the first test stops before it is used.
    if (width <= 0 || height <= 0 || rgb.size() < stride * static_cast<size_t>(height)) {
        error = "no image to write";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(rgb.data() + y * stride);

    const std::string temporary = path + ".tmp";
    bool written = false;
    {
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(temporary.c_str(), "wb"));
        if (!file) {
            error = "cannot open " + temporary;
            return false;
        }
        // Flushing here exposes a failed buffered write, since the result of fclose is dropped.
        // The scope then closes the file before it is renamed or removed, which Windows requires.
        written = Encode(file.get(), width, height, rows.data(), error) && std::fflush(file.get()) == 0;
    }
    std::error_code ignored;
    if (!written) {
        if (error.empty()) error = "cannot encode " + path;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        error = "cannot write " + path + ": " + renameError.message();
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace engine::window
