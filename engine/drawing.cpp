/*
 * Stores canvas calls as values and plays them back later in the order they were made.
 * DrawingRecorder appends one variant entry per call to the Drawing it is building; finish() hands
 * that drawing out as const, and replay() turns each entry back into the matching canvas call.
 */
#include "engine/drawing.h"

#include <type_traits>

namespace engine {

void Drawing::replay(Canvas& canvas, const Affine& placement) const {
  for (const Call& call : calls_) {
    std::visit(
        [&](const auto& c) {
          using C = std::decay_t<decltype(c)>;
          // The recorded transform applies first, then the placement: a call recorded at (10, 0)
          // and replayed under a scale of 2 lands at (20, 0).
          const Affine world = placement.then_after(c.world);
          if constexpr (std::is_same_v<C, Picture>)
            canvas.picture(c.name, c.size, world, c.opacity, c.tint);
          else if constexpr (std::is_same_v<C, Rectangle>)
            canvas.rect(c.size, world, c.color);
          else if constexpr (std::is_same_v<C, Text>)
            canvas.text(c.text, c.style, c.box, world, c.opacity);
          else if constexpr (std::is_same_v<C, Dot>)
            canvas.soft_dot(c.centre, c.diameter, world, c.color);
          else
            canvas.drawing(c.drawing, c.size, world, c.opacity, c.tint);
        },
        call);
  }
}

void DrawingRecorder::picture(const std::string& name, Size size, const Affine& world, unsigned char opacity,
                              Color3 tint) {
  drawing_->calls_.emplace_back(Drawing::Picture{name, size, world, opacity, tint});
}

void DrawingRecorder::rect(Size size, const Affine& world, Color4 color) {
  drawing_->calls_.emplace_back(Drawing::Rectangle{size, world, color});
}

void DrawingRecorder::text(const std::string& text, const TextStyle& style, Size box, const Affine& world,
                           unsigned char opacity) {
  drawing_->calls_.emplace_back(Drawing::Text{text, style, box, world, opacity});
}

void DrawingRecorder::soft_dot(Vec2 centre, float diameter, const Affine& world, Color4 color) {
  drawing_->calls_.emplace_back(Drawing::Dot{centre, diameter, world, color});
}

void DrawingRecorder::drawing(const std::shared_ptr<const Drawing>& drawing, Size size, const Affine& world,
                              unsigned char opacity, Color3 tint) {
  // A null drawing is dropped here, so replay() has no null to pass on.
  if (drawing) drawing_->calls_.emplace_back(Drawing::Nested{drawing, size, world, opacity, tint});
}

std::shared_ptr<const Drawing> DrawingRecorder::finish() {
  auto done = std::move(drawing_);
  // Recording goes on in a fresh object of the same size; appending to the old one would change a
  // drawing already handed out.
  drawing_ = std::make_shared<Drawing>(done->size());
  return done;
}

}  // namespace engine
