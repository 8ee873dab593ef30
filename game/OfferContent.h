// The content of the offer screens and the skill buttons, as pure functions: the view the offer
// screen reads from the waiting offers, and a skill's texts.
#pragma once

#include "game/Screens.h"
#include "progression/Offers.h"

class BitmapFont;
class Player;

// The offer screen's view of the waiting offers; the wrapped descriptions go into texts. font (may
// be null) wraps the skills' descriptions.
void fillOfferView(const OfferSet& o, OfferTexts& texts, const Player& p, const BitmapFont* font,
                   bool horizontal, OfferView& v);

// A skill's name and description ("" outside the table).
const char* skillNameOf(int kind);
const char* skillDescriptionOf(int kind);
