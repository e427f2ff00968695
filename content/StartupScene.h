#pragma once

namespace content {

// Front-end A's boot scene: the objects that live for the whole process and the Initializer.
void BuildStartupScene();

}  // namespace content
