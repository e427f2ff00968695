/*
 * Fills a grid of prepared entries from MoreGames on start and turns a clicked entry back into an
 * index by reading the number in its name. Filling goes by position in allIconObj while clicking
 * goes by name, so both must agree: the entry at position 3 has to be named "Item3".
 */
#include "game/services/UISdkMoreGame.h"

#include <charconv>

#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/MoreGames.h"

namespace game {
namespace {

template <class T>
T* ChildComponent(const engine::GameObject& entry, const char* name) {
    engine::Transform* child = entry.transform()->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

std::optional<int> UISdkMoreGame::IndexIn(const std::string& name, std::size_t prefix) {
    // A name no longer than the prefix, such as "Item", has no number to read.
    if (name.size() <= prefix) return std::nullopt;
    int index = 0;
    const char* begin = name.data() + prefix;
    // Parsing stops at the first non-digit, so "Item3 (Clone)" still gives 3; a number too large
    // for int gives nullopt.
    const auto [end, error] = std::from_chars(begin, name.data() + name.size(), index);
    if (error != std::errc() || end == begin) return std::nullopt;
    return index;
}

void UISdkMoreGame::InitPage() {
    MoreGames* games = MoreGames::Instance();
    for (std::size_t i = 0; i < allIconObj.size(); ++i) {
        engine::GameObject* entry = allIconObj[i].get();
        if (!entry) continue;
        const int index = static_cast<int>(i);
        // Entries beyond the number of promoted games are hidden, and without MoreGames the whole
        // grid is.
        if (!games || index >= MoreGames::count) {
            entry->SetActive(false);
            continue;
        }
        if (auto* icon = ChildComponent<engine::RawImage>(*entry, "Icon"))
            icon->texture = games->GetNormalIconTexture(index);
        if (auto* title = ChildComponent<engine::Text>(*entry, "Title")) title->text = games->GetMoreGameTitle(index);
        if (auto* des = ChildComponent<engine::Text>(*entry, "Des")) des->text = games->GetMoreGameDes(index);
    }
}

void UISdkMoreGame::ClickIconURL(const engine::GameObject& entry) {
    const std::optional<int> index = IndexIn(entry.name, kIconPrefix);
    MoreGames* games = MoreGames::Instance();
    if (index && games) games->ClickUrl(*index);
}

void UISdkMoreGame::OnBtnCloseClick() {
    if (MoreGames* games = MoreGames::Instance()) games->CloseMoreGames();
}

}  // namespace game
