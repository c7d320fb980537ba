/*
 * Keeps one page index, current_, and derives everything visible from it in ShowPage. Start and
 * both page buttons go through that method, so the pages, the label and the buttons' state follow
 * the same number.
 */
#include "game/ui/CardBookPages.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/SetLabel.h"

namespace game {

void CardBookPages::OnStart() { ShowPage(0); }

void CardBookPages::NextPage() {
    // With three pages and current_ at 2, 2 + 1 < 3 fails and the last page stays. An empty list
    // fails the test too.
    if (current_ + 1 < static_cast<int>(pages.size())) ShowPage(current_ + 1);
}

void CardBookPages::PreviousPage() {
    if (current_ > 0) ShowPage(current_ - 1);
}

void CardBookPages::ShowPage(int page) {
    current_ = page;
    const int count = static_cast<int>(pages.size());
    for (int i = 0; i < count; ++i) {
        if (pages[static_cast<std::size_t>(i)]) pages[static_cast<std::size_t>(i)]->SetActive(i == page);
    }
    // The index counts from 0 but the label from 1: index 0 of three pages passes 1 and 3.
    SetLabel(pageLabel.Get(), RatioText(page + 1, count));
    if (previousButton) previousButton->SetInteractable(page > 0);
    if (nextButton) nextButton->SetInteractable(page + 1 < count);
}

void CardBookPages::Reflect(engine::TypeBuilder<CardBookPages>& type) {
    type.Name("CardBookPages")
        .Base<engine::Behaviour>()
        .Field("pages", &CardBookPages::pages)
        .Field("pageLabel", &CardBookPages::pageLabel)
        .Field("previousButton", &CardBookPages::previousButton)
        .Field("nextButton", &CardBookPages::nextButton)
        .Operation("NextPage", &CardBookPages::NextPage)
        .Operation("PreviousPage", &CardBookPages::PreviousPage);
}

}  // namespace game
