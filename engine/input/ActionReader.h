#pragma once
#include <functional>

namespace engine {

class Runtime;

// Runs a reader of the input actions once a frame, after they settle and before any Update, from Start to Stop:
// what the reader hands on (a truck's pedals, a car's inputs) is then there for every Update of that frame,
// whatever order the objects were enabled in. Readers run in the order they started.
class ActionReader {
public:
    ActionReader() = default;
    ~ActionReader() { Stop(); }
    ActionReader(const ActionReader&) = delete;
    ActionReader& operator=(const ActionReader&) = delete;

    // Into the current Runtime; a second Start replaces the first.
    void Start(std::function<void()> read);
    void Stop();

private:
    Runtime* runtime_ = nullptr;
    int hookId_ = 0;
};

}  // namespace engine
