#include "app/SceneList.h"

#include "content/FrontEndA.h"

namespace app {

std::vector<std::string> RegisterScenes() { return content::RegisterFrontEndA(); }

}  // namespace app
