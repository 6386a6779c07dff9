// The drag hint's loop: in, across, out, a pause, and in again; hidden, it rests.
#include "ui/hud/ui_hand_drag.h"
#include "ui/support/hud_stage.h"

namespace ui_test {
namespace {

using Quorbel::UIHandDrag;
using HandState = UIHandDrag::State;

class Hands : public HudStage {};

TEST_F(Hands, TheDragHintLoopsUntilItIsHidden) {
  Start(9, 0);
  hud->SetupDragHand({-200, -100}, {150, -100});
  hud->SetHandDragVisible(true);
  UIHandDrag& hand = *hud->handDrag;
  EXPECT_EQ(hand.GetState(), HandState::FADE_IN);
  EXPECT_TRUE(hud->IsDragHandShow());

  struct Phase {
    float seconds;
    HandState then;
  };
  const Phase cycle[] = {{hand.fadeTimer, HandState::MOVING},
                         {hand.movingTimer, HandState::FADE_OUT},
                         {hand.fadeTimer, HandState::DELAY},
                         {hand.delayTimer, HandState::FADE_IN}};
  for (const Phase& p : cycle) {
    int frames = 0;
    const HandState from = hand.GetState();
    while (hand.GetState() == from && frames < 600) {
      Step();
      ++frames;
    }
    EXPECT_EQ(hand.GetState(), p.then);
    EXPECT_NEAR(frames * kFrame, p.seconds, 2 * kFrame);
  }
  hand.SetState(HandState::FADE_IN);  // already fading in: it goes on as it was
  EXPECT_EQ(hand.GetState(), HandState::FADE_IN);

  hud->ForceHideAllHands();
  EXPECT_EQ(hand.GetState(), HandState::NONE);
  EXPECT_FALSE(hud->IsDragHandShow());
}

}  // namespace
}  // namespace ui_test
