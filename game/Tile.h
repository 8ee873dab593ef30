// Tile: one board cell's picture and contents, including the full state of an
// enemy when the tile is a skull.
#pragma once

#include <cstdint>

#include "game/BoardGeometry.h"
#include "game/Types.h"
#include "gfx/Quad.h"
#include "gfx/SoundIds.h"

class TextLabelBase;
class ByteBuffer;

// What a new tile needs to know about the game it enters. The defaults describe a tile alone,
// outside any game.
struct TileFacts {
    int turn = 0;
    int difficulty = DifficultyNormal;
    int level = 0;                // the player's experience level L
    bool sprintValues = false;    // the values are rolled again from the Rudazad Ireroz column
    bool normalColumn = false;    // the values come from the Normal column whatever the difficulty
    bool sprintSchedule = false;  // specials come on the special turns, not on the countdown
    bool specialDue = false;      // this skull becomes a special monster
    bool specialsEnabled = false; // a new special monster schedules the next one
    bool sneaky = false;          // flaw: every enemy has +1 health
    bool zealous = false;         // flaw: specials come one turn earlier
    bool noisy = false;           // flaw: specials have +5% health
    bool intimidating = false;    // perk: the mortal enemy comes half as often
    bool mortalChance = false;    // the class can meet its mortal enemy (not the Adventurer)
    int mortalEnemy = SpecialNone;
    int playerArmour = 0;             // the Doppelganger's defence
    bool invisibleElsewhere = false;  // an Invisible special stands on another cell
    bool halvePoisonedAttack = false; // the race shows a poisoned enemy's attack halved
    // The simulator's coverage aid: a new special becomes this kind with this percent chance (stream 1,
    // drawn only when set). Play never sets it.
    int favouredSpecial = SpecialNone;
    int favouredPercent = 0;
};

// What making a tile did that the game has to carry out.
struct TileOutcome {
    bool scheduledSpecial = false; // a special appeared; the next is due in nextSpecialIn turns
    int nextSpecialIn = 0;
};

class Tile : public Quad {
  public:
    static constexpr float kSize = board::kCellSize;
    static constexpr float kHalfSize = board::kHalfCell; // hit radius base
    static constexpr float kPopTime = 0.15f;             // selection pop

    Tile();
    ~Tile() override = default;
    Tile(const Tile&) = default;
    Tile& operator=(const Tile&) = default;
    void draw() override;

    // Resets the tile to a fresh tile of that kind (a skull gets enemy values,
    // or becomes special when one is due).
    TileOutcome setKind(int kind, const TileFacts& facts);
    // The same for a tile alone, outside any game.
    void setKind(int kind, int turn, int difficulty);
    // Attack, defence, health and maxHealth of a normal enemy (draws stream 1).
    TileOutcome rollEnemy(const TileFacts& facts);
    // Turns a skull into a random special monster.
    TileOutcome makeSpecial(const TileFacts& facts, bool hunterMadeFlag);
    void makeSpecialTile(int type);
    void breakTile();
    void makeArrow();
    void makeMagicSword();
    void makeMana();
    void makeAcid();
    void makeExplosive();
    void setFrozen(bool on);
    void setBurning(bool on, int damage, bool byPlayer);
    // The spinning aura of the race's mortal enemy (its speed is a cosmetic draw).
    void showMortalAura(bool on);
    // Rewrites the labels from the given values; halvePoisonedAttack shows a poisoned enemy's
    // attack halved, as the race sees it.
    void refreshLabels(int attackValue, int defenceValue, int healthValue, bool halvePoisonedAttack);
    void refreshLabels(bool halvePoisonedAttack) {
        refreshLabels(attack, defence, health, halvePoisonedAttack);
    }
    // Picks the picture from kind and variant states.
    void updatePicture();
    // One frame; mouseHeld is a mouse press that is still down (it pops newly selected tiles).
    void update(float dt, bool mouseHeld, bool halvePoisonedAttack);
    void drawLabels();
    void drawOverlays();
    // Starts the selection pop (a press selected the tile).
    void startPop() { popTimer = kPopTime; }
    // Nothing of the tile moves from frame to frame: no pop, no turning aura, the poison tint where
    // it is going.
    bool still() const {
        return popTimer <= 0.0f && !auraOn && poisonTint == (kind == Skull && hasPoison() ? 1.0f : 0.0f);
    }

    bool isPhylactery() const { return kind == Skull && special == SpecialLich && countdown == 1; }
    bool isSpecialSkull() const { return kind == Skull && special != SpecialNone; }
    // Poisoned this turn (halves the attack for one race).
    bool isPoisoned() const { return poisonQueue[0] > 0; }
    // Any poison still queued (the purple tint shows).
    bool hasPoison() const { return poisonQueue[0] > 0 || poisonQueue[1] > 0 || poisonQueue[2] > 0; }
    // The tile record of the saved game (the kind is stored by the caller
    // before the records). load expects `kind` set, reads the record of a file
    // of that version and sets pictures, labels and overlays; bytes past the
    // end read as 0 and out-of-range values are taken as plain.
    void save(ByteBuffer& buffer) const;
    void load(ByteBuffer& buffer, int version, int mortalEnemy = SpecialNone,
              bool halvePoisonedAttack = false);
    // Exchanges the contents (every field but the cell and the position) with
    // another tile, labels included.
    void swapContents(Tile& other);

    int column = 0, row = 0;
    float tileSize = kSize;
    float halfSize = kHalfSize;
    bool collected = false;
    bool selected = false;
    bool isNew = false; // generated this turn: does not attack, spared by blunting and spikes
    Vec2 fallTarget{0.0f, 0.0f};
    bool falling = false;
    float fallSpeed = 1.0f;
    float fallAccel = 0.0f;
    int kind = Potion;
    int specialTileType = SpecialTileNone;
    int attack = 0, defence = 0, health = 0, maxHealth = 0;
    float labelShift = -0.01f;
    // Labels are owned through pointers so that exchanging contents moves them
    // along; the Game owns the label objects.
    TextLabelBase* attackLabel = nullptr;
    TextLabelBase* defenceLabel = nullptr;
    TextLabelBase* healthLabel = nullptr;
    TextLabelBase* countdownLabel = nullptr;
    Quad aura;
    bool auraOn = false;
    float auraSpeed = 0.0f; // degrees per second
    Quad overlay;
    bool overlayOn = false;
    Quad lethalMark;
    bool lethalOn = false;
    int variant = 0; // picture column 0..7
    bool magicSword = false, arrow = false, manaPotion = false, acidPotion = false, explosivePotion = false;
    int poisonQueue[3] = {0, 0, 0};
    bool poisonTintOn = false;     // tint is (fading) in
    bool poisonTintTarget = false; // where the tint is heading
    float poisonTint = 0.0f;       // 0 white .. 1 full tint
    int special = SpecialNone;
    int countdown = 0;
    bool actedThisTurn = false;
    bool frozen = false, burning = false;
    bool burnIsPlayers = false;
    int burnDamage = 0;
    bool broken = false;
    bool hunterMade = false;
    bool phylacteryFresh = false;
    bool highlight = false;
    float popTimer = 0.0f;
    bool wasSelected = false;                     // selected in the previous frame (starts the pop)
    float idleOffsetX = 0.0f, idleOffsetY = 0.0f; // idle animation
    bool dimmed = false; // drawn at alpha 150 while a path is traced that it can not join
};

// The sound of pressing or passing a tile of that kind.
SoundId selectionSound(const Tile& t);

// Enemy values of one roll, before the special rules (specialrules::enemyValues).
struct EnemyRoll {
    int attack, defence, health, gap;
};

// The enemy values for turn T and a difficulty, drawing from stream 1 in the
// order attack, defence, health, gap (then the sprint draws). level is the
// player's experience level L; sprint selects the Rudazad Ireroz values;
// normalColumn forces the Normal column.
EnemyRoll rollEnemyValues(int turn, int difficulty, int level, bool sprint, bool normalColumn);
