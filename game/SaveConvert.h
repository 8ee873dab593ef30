// The conversion between the running game's parts and the saved game's record, both ways. The
// record (game/SavedGame.h) is what the file holds; these functions decide which of the game's
// fields go into it and how a resumed game is rebuilt from it. Each part has its own pair, so a
// part that grows a stored field changes only its own pair.
#pragma once

struct SavedGameRecord;
struct SavedTile;
struct SavedClassPart;
struct ClassRecord;
class Tile;
class Player;
class Game;

namespace saveconvert {

// One cell: kind, variant flags, frozen or burning, and a skull's values, special and poison.
void tileToSaved(const Tile& t, SavedTile& out);
// Rebuilds a cell's contents from its record: flags, overlays, pictures and labels. The cell, its
// position and its label objects stay; the tile is settled (not new, not collected, not falling).
// mortalEnemy lights the aura of that special kind; halvePoisonedAttack as the race shows it.
void savedToTile(const SavedTile& s, Tile& t, int mortalEnemy, bool halvePoisonedAttack);

// The stored part of a class record (race, perk and flaw slots 1..3, replacements 1..19).
void classToSaved(const ClassRecord& r, SavedClassPart& out);
void savedToClass(const SavedClassPart& s, ClassRecord& r);

// The player: bonus chances, stats, health and armour, the three totals, items and skills.
void playerToSaved(const Player& p, SavedGameRecord& rec);
// Rebuilds the player from the record over a player the new-game reset prepared (its class,
// mode and difficulty already set): values, items and skills, then the level, bars and derived
// values from the totals, and the saved armour and health set back. False when an item or a
// skill can not be rebuilt (the record did not come from the reader).
bool savedToPlayer(const SavedGameRecord& rec, Player& p);

// The player's health once the leech, burn and spiky numbers still flying to the health display
// have landed (in that order, as they land together). A game saved while they fly resumes with
// what they bring, as the uninterrupted game has it a moment later.
int healthAfterLandings(const Game& g);

// Everything of the game the record holds: mode, the Rizered Eded counters, the current class
// with its stored part, trophies, the board, turn, kills, poison, the special countdown, the
// player (health as healthAfterLandings), the name, random streams 1..5, the help flags and the
// difficulty.
void gameToSaved(const Game& g, SavedGameRecord& rec);
// Applies a record to a game that has just been reset for it (mode, difficulty and class set
// from the record before the reset, see Game::readSavedGame). False when the player can not be
// rebuilt.
bool savedToGame(const SavedGameRecord& rec, Game& g);

} // namespace saveconvert
