// The views that the services layer shows by itself: the info popup (a title,
// a message, a small title and one OK button, above every other popup) and the
// view "Loading" (the darkening with a bar that stands while a full-screen ad
// opens, and the timed bar of `LoadingManager`).
#pragma once

namespace engine {
class GameObject;
class ViewManager;
}  // namespace engine

namespace content {

/// Registers the info popup's template and adds the loading view.
void AddServiceViews(engine::ViewManager& views);

/// The templates themselves. The info popup's labels are, in order, the title,
/// the message and the small title; its one button is "ok".
void BuildInfoPopup(engine::GameObject& root);
void BuildLoadingView(engine::GameObject& root);

}  // namespace content
