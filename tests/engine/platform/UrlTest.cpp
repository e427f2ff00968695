/*
 * Checks which addresses Application::OpenURL accepts and how the desktop opener is started. The
 * first test feeds a table of addresses through OpenURL and reads the result from the list kept by
 * PlatformStandIns and from the captured log. The second calls UrlOpener directly and starts a
 * real process, with a fake xdg-open placed ahead on PATH to report what it was given.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine_test {
namespace {

using engine::Application;
using engine::LogCapture;
using engine::LogLevel;
using engine::Platform;
using engine::UrlOpener;

class UrlTest : public PlatformFixture {};

TEST_F(UrlTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.offroad.trucks", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path", true},
        {"market://details?id=com.offroad.trucks", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://exa mple.com", false},
        {"https://example.com\n--help", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https://exämple.com", false},
        {"", false},
        // A real host: a name, or a bracketed IPv6 literal, with an optional port.
        {"https://?q=1", false},
        {"https://#frag", false},
        {"https://:443/", false},
        {"https://@/", false},
        {"https://user@example.com/", false},
        {"https://example.com:8080/path?q=1#top", true},
        {"https://example.com:/", true},
        {"http://127.0.0.1/", true},
        {"http://[::1]:8080/", true},
        {"http://[fe80::1]", true},
        {"http://[]/", false},
        {"http://[example.com]/", false},
        {"https://example..com/", false},
        {"https://.example.com/", false},
        {"https://exa_mple.com/", false},
        {"https://example.com:99999999/", false},
        {"https://example.com:80a/", false},
        {"https://example.com?q=1", true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each address keeps its warning count apart from the other cases.
        LogCapture logs;
        // The list can already hold addresses from earlier cases, so growth, not content, tells
        // whether this one was opened.
        const auto before = PlatformStandIns::openedUrls().size();
        Application::OpenURL(c.url);
        const bool opened = PlatformStandIns::openedUrls().size() > before;
        EXPECT_EQ(opened, c.opened) << c.url;
        // A refusal must be reported by exactly one warning, and an accepted address must log
        // none.
        EXPECT_EQ(logs.Count(LogLevel::Warning), c.opened ? 0u : 1u) << c.url;
        if (opened) {
            EXPECT_EQ(PlatformStandIns::openedUrls().back(), c.url);
        }
    }
}

// A stand-in for xdg-open on PATH that writes its argument count and first argument to a file.
class FakeOpener {
public:
    explicit FakeOpener(const std::filesystem::path& dir) : dir_(dir), out_(dir / "opened.txt") {
        const auto script = dir / "xdg-open";
        // The script writes to a .part file and then renames it, so once opened.txt exists its
        // content is complete and Received cannot read half of it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s:%s' \"$#\" \"$1\" > \"" << out_.string() << ".part\"\nmv \""
                              << out_.string() << ".part\" \"" << out_.string() << "\"\n";
        // Without the execute permission the PATH search could not start the script.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // The value is copied before setenv, which may invalidate the pointer from getenv.
        oldPath_ = path ? path : "";
        // The directory goes in front so that this xdg-open is found before an installed one. The
        // rest of PATH stays because the script itself needs mv.
        setenv("PATH", (dir.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }

    // Waits for the opener's process (bounded); empty when it never wrote.
    std::string Received() const {
        // The opener runs as a separate process, so the file is polled for: 500 waits of 10 ms
        // give it about five seconds.
        for (int i = 0; i < 500 && !std::filesystem::exists(out_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path dir_, out_;
    std::string oldPath_;
};

TEST_F(UrlTest, TheDesktopOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    // The object must live until the result is read, since its destructor puts the old PATH back.
    FakeOpener opener(runtime.prefsDir());
    // Shell syntax that would run commands or split words if a shell saw it.
    const std::string url = "https://example.com/?q=$(id)&r=`id`;id|id>x";
    ASSERT_TRUE(UrlOpener::IsOpenable(url));
    ASSERT_TRUE(UrlOpener::LaunchDesktopOpener(url));
    // The script prints its argument count, a colon and the first argument, so "1:" followed by
    // the whole address shows that nothing was split or expanded.
    EXPECT_EQ(opener.Received(), "1:" + url);
    // A shell would have taken the trailing >x as a redirection and created a file x in the
    // working directory.
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST_F(UrlTest, TestsRecordAddressesWithoutLaunchingAnything) {
    EXPECT_FALSE(Platform::Current().settings().launchUrls);
}

}  // namespace
}  // namespace engine_test
