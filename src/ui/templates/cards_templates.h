// The popups of the hero cards, built from the widget kit: the collection
// ("Collections", a `CollectionsView`), the new-card popup ("NewCard", a
// `NewCardView`), and the new-card badge of the main view's collection button.
#pragma once

namespace engine {
class GameObject;
class ViewManager;
}  // namespace engine

namespace Quorbel {
class CardItemBase;
}

namespace Quorbel::templates {

void BuildCollectionsPopup(engine::GameObject& root);
void BuildNewCardPopup(engine::GameObject& root);
/// One card of the collection (a `CardItem` on the root).
void BuildCollectionCard(engine::GameObject& root);
/// A card face on `parent`, filling a card of the collection's size, wired to `face`.
void AddCardFace(engine::GameObject& parent, CardItemBase& face);
/// The badge on the collection button (a `BtnCollectionCard` on the button).
void AddNewCardBadge(engine::GameObject& button);

/// Registers both popups under their names.
void RegisterCardPopups(engine::ViewManager& views);

}  // namespace Quorbel::templates
