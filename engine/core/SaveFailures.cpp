/*
 * Keeps one process-wide tally of failed saves, raised by one with each logged report.
 */
#include "engine/core/SaveFailures.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

int failures = 0;

}  // namespace

void SaveFailures::Report(const std::string& message) {
    ++failures;
    Log::Error(message);
}

int SaveFailures::count() { return failures; }

}  // namespace engine
