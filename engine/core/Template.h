#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// A loaded object template (what a prefab was): a factory that builds a fresh object hierarchy.
class Template {
public:
    using Factory = std::function<GameObject*()>;

    Template() = default;
    Template(std::string path, std::shared_ptr<const Factory> factory)
        : path_(std::move(path)), factory_(std::move(factory)) {}

    const std::string& path() const { return path_; }
    explicit operator bool() const { return static_cast<bool>(factory_); }
    bool operator==(const Template& other) const { return factory_ == other.factory_; }

private:
    friend class Runtime;
    std::string path_;
    std::shared_ptr<const Factory> factory_;
};

}  // namespace engine
