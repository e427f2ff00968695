// Under LeakSanitizer: the X, GL and sound libraries keep a few allocations for the life of the process, and
// SDL unloads the ones it opened before the leak check runs, so their stacks lose their names. Keeping them
// loaded keeps the names, and these suppressions then name them. Our own code is not suppressed.
#include <dlfcn.h>
#include <initializer_list>

// The name is the sanitizer runtime's hook, reserved for it on purpose.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libxcb\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libasound.so\n"
           "leak:libpulse\n";
}

namespace engine_test {
namespace {

const bool kLibrariesPinned = [] {
    for (const char* library : {"libGLX_mesa.so.0", "libX11.so.6", "libasound.so.2", "libpulse.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    return true;
}();

}  // namespace
}  // namespace engine_test
