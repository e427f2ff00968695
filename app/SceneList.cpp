#include "app/SceneList.h"

#include "content/FrontEndA.h"
#include "content/FrontEndB.h"
#include "content/kitdemo/KitDemoScene.h"

namespace app {

std::vector<std::string> RegisterScenes(std::string_view frontEnd) {
    if (frontEnd == "b") return content::RegisterFrontEndB();
    if (frontEnd == "kit") return content::RegisterFrontEndKit();
    return content::RegisterFrontEndA();
}

}  // namespace app
