#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Selectable;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Turns the pages of the card book, which holds more cards than a phone screen shows
// at once: one page of entries is shown at a time.
class CardBookPages final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::Text> pageLabel;  // "page/pages"
    engine::Ref<engine::Selectable> previousButton;
    engine::Ref<engine::Selectable> nextButton;

    int CurrentPage() const { return current_; }
    // For the page buttons; nothing happens past the first or the last page.
    void NextPage();
    void PreviousPage();

    void OnStart() override;

    static void Reflect(engine::TypeBuilder<CardBookPages>& type);

private:
    void ShowPage(int page);

    int current_ = 0;
};

}  // namespace game
