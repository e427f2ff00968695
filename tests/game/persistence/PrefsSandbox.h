#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Culture.h"
#include "engine/core/Prefs.h"

namespace game_test {

// Each test gets its own preference directory, removed afterwards, and the invariant culture.
class PrefsSandbox : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() / ("trucks-persistence-" + std::to_string(::getpid()) + "-" +
                                                         info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        engine::Prefs::Open(dir_);
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::filesystem::remove_all(dir_);
        engine::Culture::SetCurrent(engine::Culture::Invariant());
    }
    // The next process reads only what was saved; the engine saves on pause and quit.
    void Restart() {
        engine::Prefs::Close();
        engine::Prefs::Open(dir_);
    }

    std::filesystem::path dir_;
};

}  // namespace game_test
