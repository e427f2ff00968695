#pragma once
#include <climits>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Work handed to the main thread for a later frame. Posting is safe from any thread; the platform's frame
// hook runs what is due, in posting order. A task never runs inside the call that posted it, nor in the frame
// it was posted in when that was the main thread.
class MainThreadQueue {
public:
    MainThreadQueue();

    void Post(std::function<void()> task) { PostAfterFrames(std::move(task), 1); }
    // Runs `frames` (at least 1) frames after the current one.
    void PostAfterFrames(std::function<void()> task, int frames);
    // Runs every task due by `frame`; tasks posted meanwhile wait for their own frame.
    void RunDue(int frame);
    std::size_t pending() const;
    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    struct Task {
        int dueFrame;
        std::function<void()> run;
    };
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    std::thread::id mainThread_;
};

}  // namespace engine
