#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine::window {

// GPU copies of engine data shared through std::shared_ptr, rebuilt when the source's version counter moves on.
// An entry holds a weak reference to its source, so a new source at a freed one's address is never mistaken for
// it. Entries nobody asked for during `kIdleFrames` frames are dropped, which frees what destroyed sources left.
template <class Resource>
class ResourceCache {
public:
    static constexpr std::uint64_t kIdleFrames = 120;

    // `update(resource)` fills a new or stale resource; it is not called while the version holds.
    template <class Update>
    Resource& Get(const std::shared_ptr<const void>& source, std::uint64_t version, Update&& update) {
        auto [it, inserted] = entries_.try_emplace(source.get());
        Entry& entry = it->second;
        entry.lastUsed = frame_;
        if (inserted || entry.version != version || entry.source.expired()) {
            if (!entry.resource) entry.resource = std::make_unique<Resource>();
            update(*entry.resource);
            entry.version = version;
            entry.source = source;
            ++uploads_;
        }
        return *entry.resource;
    }

    void EndFrame() {
        ++frame_;
        std::erase_if(entries_, [this](const auto& item) {
            return item.second.source.expired() || frame_ - item.second.lastUsed > kIdleFrames;
        });
    }

    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    // Uploads since creation; tests and the benchmark read it to see that steady frames upload nothing.
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        std::unique_ptr<Resource> resource;
        std::weak_ptr<const void> source;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<const void*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine::window
