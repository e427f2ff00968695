#pragma once
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace engine_test {

// A private Xvfb server for windowed tests and benchmarks. It picks a free display number itself (-displayfd),
// so parallel test processes never race for one, and DISPLAY points at it while it lives.
class VirtualDisplay {
public:
    // Null with the reason when Xvfb cannot be started.
    static std::unique_ptr<VirtualDisplay> Start(std::string& error, int width = 1280, int height = 720);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }

private:
    VirtualDisplay() = default;

    pid_t server_ = -1;
    std::string name_;
    std::optional<std::string> previousDisplay_;
};

}  // namespace engine_test
