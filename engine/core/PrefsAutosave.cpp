/*
 * Both entry points go through Save, which clears the deadline dueAt_ or pushes it back.
 */
#include "engine/core/PrefsAutosave.h"

#include "engine/core/Prefs.h"

namespace engine {

void PrefsAutosave::Tick(double now) {
    if (!Prefs::HasPendingChanges()) {
        dueAt_.reset();
        retrying_ = false;
        return;
    }
    if (!dueAt_) {
        dueAt_ = now + kDelay;
    } else if (now >= *dueAt_) {
        Save(now);
    }
}

void PrefsAutosave::SceneLoaded(double now) {
    // retrying_ is true only while dueAt_ is set, so the dereference holds; during that wait a
    // scene load does not write.
    if (!Prefs::HasPendingChanges() || (retrying_ && now < *dueAt_)) return;
    Save(now);
}

void PrefsAutosave::Save(double now) {
    retrying_ = !Prefs::Save();
    if (retrying_) {
        dueAt_ = now + kRetryDelay;
    } else {
        dueAt_.reset();
    }
}

}  // namespace engine
