#pragma once

namespace content {

// The loading scene every later scene change of front-end A passes through.
void BuildLoaderScene();

}  // namespace content
