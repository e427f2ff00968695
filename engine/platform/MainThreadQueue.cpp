/*
 * Keeps tasks under one mutex, each with the frame it falls due, until RunDue takes them out. The
 * thread that constructs the queue counts as the main one.
 */
#include "engine/platform/MainThreadQueue.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

MainThreadQueue::MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

void MainThreadQueue::PostAfterFrames(std::function<void()> task, int frames) {
    // Another thread cannot read the frame clock; its tasks run at the next pump.
    const int due = onMainThread() ? Time::frameCount() + std::max(frames, 1) : INT_MIN;
    std::lock_guard lock(mutex_);
    tasks_.push_back({due, std::move(task)});
}

void MainThreadQueue::RunDue(int frame) {
    std::vector<Task> due;
    {
        std::lock_guard lock(mutex_);
        // Waiting tasks move to the front and due ones to the back; the stable form keeps posting
        // order in both.
        const auto split =
            std::stable_partition(tasks_.begin(), tasks_.end(), [frame](const Task& t) { return t.dueFrame > frame; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(tasks_.end()));
        tasks_.erase(split, tasks_.end());
    }
    // Runs outside the lock, since a task that posts again would otherwise deadlock on mutex_.
    for (Task& t : due) t.run();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace engine
