#pragma once

namespace engine {

// How a full-screen ad ended, with the video-ad client's values.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace engine
