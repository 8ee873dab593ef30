// The content of the offer screens and the skill buttons, as pure functions over the player, the
// class records and the board: building the offers of a level-up, shop or item upgrade, the view the
// offer screen reads, applying a chosen offer, and a skill's texts and cast condition.
#pragma once

#include "game/Screens.h"
#include "game/Tile.h"
#include "gfx/SoundIds.h"

class BitmapFont;
class Player;
struct ClassRecord;

using BoardTiles = Tile[board::kSize][board::kSize];

// Draws the offers of kind into the stock (level-up on stream 3, shop on stream 2, upgrades on 4).
void buildOffers(OfferStock& o, MenuRequest kind, const Player& p, const ClassRecord* classes,
                 int currentClass, const BoardTiles& board);
// The offer screen's view of the stock; font (may be null) wraps the skills' descriptions.
void fillOfferView(OfferStock& o, const Player& p, const BitmapFont* font, bool horizontal, OfferView& v);
// Applies offer `choice` of the stock; an index outside the offers changes nothing.
void applyOfferChoice(OfferStock& o, MenuRequest kind, int choice, Player& p);

// A skill's name and description ("" outside the table).
const char* skillNameOf(int kind);
const char* skillDescriptionOf(int kind);
// Whether a skill's cast condition holds on this board.
bool skillCastableOn(int kind, const BoardTiles& board, int playerArmour);
// The button's side of a cast: a held, charged skill spends its charge; false otherwise. sound is
// the skill's own.
bool spendButtonCast(Player& p, int slot, SoundId& sound);
