#pragma once
#include "tests/engine/core/Recorder.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {

// A headless engine whose Recorders write to `log` while the test runs.
class CoreFixture : public HeadlessFixture {
protected:
    void SetUp() override { CallLog::current = &log; }
    void TearDown() override { CallLog::current = nullptr; }

    CallLog log;
};

}  // namespace engine_test
