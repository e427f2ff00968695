#include "app/SceneList.h"

#include "content/FrontEndA.h"
#include "content/FrontEndB.h"

namespace app {

std::vector<std::string> RegisterScenes(char frontEnd) {
    return frontEnd == 'b' ? content::RegisterFrontEndB() : content::RegisterFrontEndA();
}

}  // namespace app
