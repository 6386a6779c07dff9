// The new-card popup: one opens for each unlock, and each keeps its own hero
// while it waits behind the others.
#include <gtest/gtest.h>

#include "engine/views/popup.h"
#include "ui/cards/new_card_view.h"
#include "ui/support/hud_stage.h"
#include "ui/templates/cards_templates.h"

namespace ui_test {
namespace {

class NewCard : public HudStage {
 protected:
  NewCard() {
    Quorbel::templates::RegisterCardPopups(*views);
    Start(3, 0);
  }
  Quorbel::NewCardView* Unlock(const std::string& id) {
    Profile().AddUnlockedCharacter(id);
    engine::Popup* popup = views->ShowPopup("NewCard");
    return popup ? popup->Owner().Get<Quorbel::NewCardView>() : nullptr;
  }
};

TEST_F(NewCard, EachPopupShowsTheHeroOfItsOwnUnlock) {
  const engine::Ref<Quorbel::NewCardView> first(Unlock("M1"));
  const engine::Ref<Quorbel::NewCardView> second(Unlock("M2"));
  ASSERT_TRUE(first && second);
  Wait(1);
  EXPECT_EQ(first->ShownID(), "M1");
  ASSERT_TRUE(Tap("ok"));
  Wait(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->ShownID(), "M2");
}

}  // namespace
}  // namespace ui_test
