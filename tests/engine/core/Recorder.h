#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine_test {

// A shared, ordered record of lifecycle calls ("a:Awake").
struct CallLog {
    // Where new Recorders write; tests point it at their own log.
    static inline CallLog* current = nullptr;
    std::vector<std::string> calls;
    void Add(const std::string& who, const char* what) { calls.push_back(who + ":" + what); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// Records its lifecycle callbacks into CallLog::current under its label (its object's name when empty);
// frame callbacks too when `frames` is set. Hooks let a test act inside callbacks.
class Recorder : public engine::Behaviour {
public:
    std::string label;
    bool frames = true;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        if (frames) Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (frames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) {
        if (CallLog::current) CallLog::current->Add(label.empty() ? name() : label, what);
    }
};

}  // namespace engine_test
