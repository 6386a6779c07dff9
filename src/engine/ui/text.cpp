#include "engine/ui/text.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

const TextLayout& Text::Refresh(float pixelsPerUnit) {
  auto* ui = GetWorld().Service<UiSystem>();
  auto* rect = Get<RectTransform>();
  if (!ui || !rect) return layout;
  const glm::vec2 box = glm::round(rect->Size() * pixelsPerUnit);
  // Asked at every paint: compared in place, so that no copy of the text is made while nothing changed.
  if (laidOut.text == text && laidOut.style == style && laidOut.box == box && laidOut.pixelsPerUnit == pixelsPerUnit)
    return layout;
  ParseRichText(text, style, work);
  auto aspect = [ui](int index) {
    const Sprite* sprite = ui->TextSprite(index);
    return sprite && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1.0f;
  };
  // The outline and the lip stand outside the box, as they do around a word in a button.
  FitText(work.spans, style, ui->Fonts(), pixelsPerUnit, box, aspect, layout, work);
  // Assigned in place: the kept string's room takes the new text.
  laidOut.text = text;
  laidOut.style = style;
  laidOut.box = box;
  laidOut.pixelsPerUnit = pixelsPerUnit;
  return layout;
}

void Text::Paint(UiPainter& painter) {
  auto* rect = Get<RectTransform>();
  if (!rect || text.empty()) return;
  // Drawn at the canvas's own resolution: a scale animation stretches the
  // picture for a moment instead of drawing it again every frame.
  const float pixelsPerUnit = painter.canvas->Scale();
  Refresh(pixelsPerUnit);
  UiSystem& ui = painter.Ui();
  if (drawn != laidOut) {
    RasteriseText(layout, style, ui.Fonts(), pixelsPerUnit, picture, rasterWork);
    ImageStore& images = ui.Images();
    if (picture.image.width == 0) {
      if (image) images.Remove(image);
      image = 0;
      imageSize = glm::vec2(0.0f);
    } else {
      imageSize = {picture.image.width, picture.image.height};
      if (image) {
        picture.image = images.Exchange(image, std::move(picture.image));  // the old pixels' room for next time
      } else {
        image = images.Add(std::move(picture.image));
      }
    }
    blockOrigin = picture.blockOrigin;
    spots.assign(picture.sprites.begin(), picture.sprites.end());
    drawn = laidOut;
  }
  if (!image) return;

  // Place the text block by the style's alignment inside the box, snapped to whole
  // pixels so that the picture maps one to one onto the screen.
  const Rect box = rect->LocalRect();
  const glm::vec2 block = layout.size / pixelsPerUnit;
  glm::vec2 topLeft(box.min.x + (box.size.x - block.x) * style.align.x,
                    box.Max().y - (box.size.y - block.y) * (1 - style.align.y));
  const glm::vec2 onCanvas = rect->LocalToCanvas(topLeft);
  topLeft += glm::round(onCanvas * pixelsPerUnit) / pixelsPerUnit - onCanvas;
  const glm::vec2 origin = topLeft + glm::vec2(-blockOrigin.x, blockOrigin.y) / pixelsPerUnit;  // the image's top left
  const glm::vec2 size = imageSize / pixelsPerUnit;
  painter.Add(RectQuad({{origin.x, origin.y - size.y}, size}), colour, image);

  for (const auto& spot : spots) {
    const Sprite* sprite = ui.TextSprite(spot.sprite);
    if (!sprite) continue;
    const glm::vec2 at = origin + glm::vec2(spot.min.x, -spot.min.y) / pixelsPerUnit;
    const glm::vec2 s = spot.size / pixelsPerUnit;
    painter.Add(RectQuad({{at.x, at.y - s.y}, s}, sprite->uv), glm::vec4(1, 1, 1, colour.a), sprite->image);
  }
}

void Text::OnDestroy() {
  if (!image) return;
  if (auto* ui = GetWorld().Service<UiSystem>()) ui->Images().Remove(image);
  image = 0;
}

}  // namespace engine::ui
