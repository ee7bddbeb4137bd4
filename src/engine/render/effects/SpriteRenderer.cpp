/*
 * Draws a sprite as a single card, which is sized, tinted, hung from its pivot and lifted before
 * it is painted.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/reflect/Register.h"
#include "engine/render/effects/Card.h"

REGISTER(SpriteRenderer, Renderer, FIELDS(sprite, color, width, pivot, billboard, lift));

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite) {
        return;
    }
    const Surface surface = TintedSurface(*this, color);
    Card card = Card::UnitSquare(Owner(), billboard, list.GetView());
    card.across *= width;
    // A sprite of 200 by 100 at width 3 becomes 1.5 high.
    card.upward *= width * sprite.Size().y / sprite.Size().x;
    card.color = surface.color;
    card.HangFrom(pivot);
    card.Lift(lift, list.GetView());
    CardPainter(list, sprite, surface.blend, Length(card.across)).Add(card);
}
