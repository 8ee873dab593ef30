// Game: construction, start-up, the new-game reset and the ways a game starts.
#include "game/Game.h"

#include <chrono>

#include "game/RandomStreams.h"
#include "game/SaveConvert.h"
#include "game/SavedGame.h"
#include "gfx/Atlas.h"
#include "progression/ClassFile.h"

namespace {

const uint32_t kAttackColour = rgba(255, 255, 255, 255);
const uint32_t kDefenceColour = rgba(173, 177, 255, 255);
const uint32_t kHealthColour = rgba(255, 70, 60, 255);

} // namespace

// Each cell's tile gets four labels from enemyLabels[cell] by pointer, so the tiles depend on that
// array staying in place. Cell 7 maps to row 7 / 6 = 1, column 7 % 6 = 1.
Game::Game(int width, int height) {
    screens.setFonts(&mainFont, &scoreFont);
    for (int cell = 0; cell < kCells; ++cell) {
        Tile& t = board[cell / kBoardSize][cell % kBoardSize];
        NumberLabel* set = enemyLabels[cell];
        set[0].setColour(kAttackColour);
        set[1].setColour(kDefenceColour);
        set[2].setColour(kHealthColour);
        set[3].setColour(rgba(0, 0, 0, 255));
        t.attackLabel = &set[0];
        t.defenceLabel = &set[1];
        t.healthLabel = &set[2];
        t.countdownLabel = &set[3];
    }
    // The layout uses the current mode's offset. start, newGame and resumeGame lay the cells out
    // again, since the mode can change in between.
    board.layoutCells(setup().modeTable().boardOffsetY);
    layout.resize(width, height, panelLayout);
}

// All three loads run even when one fails (no short-circuit), and the labels get their fonts
// either way. fontsLoaded is true only when all three loaded.
bool Game::loadFonts(const char* mainPath, const char* menuPath, const char* scorePath) {
    const bool a = mainFont.load(mainPath, kFontSetups[0]);
    const bool b = menuFont.load(menuPath, kFontSetups[1]);
    const bool c = scoreFont.load(scorePath, kFontSetups[2]);
    for (auto& set : enemyLabels)
        for (NumberLabel& l : set)
            l.font = &mainFont;
    // Numbers the painter draws in passing use the score font.
    painter.numberLabel.font = &scoreFont;
    screens.setFonts(&mainFont, &scoreFont);
    fontsLoaded = a && b && c;
    return fontsLoaded;
}

void Game::start(bool soundOnAtStart) {
    // With fixedSeed the random streams keep their current seeding, so the play can be reproduced.
    if (!fixedSeed) {
        RandomStreams::seedFromClock();
        // The idle effects' own generator; xorshift needs a state other than 0.
        const uint32_t seed =
            static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // The cast keeps the timestamp's low 32 bits. If those are 0, the idle generator keeps its
        // previous state.
        if (seed != 0)
            idle.random.state = seed;
    }
    soundOn = soundOnAtStart;
    board.layoutCells(setup().modeTable().boardOffsetY);

    // Preview numbers, the enemy-attack overlays and the armour-break picture.
    for (PreviewNumber& p : effects.previews)
        p = PreviewNumber();
    // The 4 × 4 quad centred at (0.5, 0.75) covers the whole 1 × 1.5 view. The flashes copy it and
    // differ only in colour, starting at alpha 0.
    effects.darkOverlay.setSize(4.0f, 4.0f);
    effects.darkOverlay.position = {0.5f, 0.75f};
    effects.darkOverlay.setColour(rgba(0, 0, 0, 120));
    effects.darkOverlay.useTexCoords = false;
    effects.redFlash = effects.darkOverlay;
    effects.redFlash.setColour(rgba(255, 0, 0, 0));
    effects.yellowFlash = effects.darkOverlay;
    effects.yellowFlash.setColour(rgba(255, 255, 0, 0));
    effects.armourBreakProgress = 1.0f;
    const atlas::CellId halves[2] = {atlas::kArmourBreakLeft, atlas::kArmourBreakRight};
    for (int i = 0; i < 2; ++i) {
        const atlas::Cell& cell = atlas::cell(halves[i]);
        atlas::setPicture(effects.armourBreakHalves[i], halves[i]);
        // Atlas pixels are divided by 320, the view width in pixels, to give board units: a
        // 64-pixel cell becomes 0.2 wide.
        effects.armourBreakHalves[i].setSize(cell.rect.w / 320.0f, cell.rect.h / 320.0f);
    }

    // Skill slots and class records, then the stored class data.
    for (Skill& s : player.skills)
        s.clear();
    player.skillCount = 0;
    for (int c = 0; c < kClassCount; ++c) {
        classes[c].initNew(c);
    }
    readClassBuffer(classBuffer, classes);
    currentClass = playableClass(classes, currentClass);
    currentClassChanged = true;
    started = true;

    // No title screen yet: play starts at once, in the saved game when there is one.
    if (!resumeGame())
        newClassicGame();
}

// The class rules name their achievements by number; they are these.
static_assert(kEventClassUnlockBase + kClassRanger == static_cast<int>(AchievementId::UnlockRanger) &&
                  kEventRaceUnlockBase + kRaceElf == static_cast<int>(AchievementId::UnlockElf) &&
                  kEventClassMasterBase + kClassRanger == static_cast<int>(AchievementId::MasterRanger) &&
                  kEventAllClassesMastered == static_cast<int>(AchievementId::Classy),
              "the class events are the achievements of classes, races and mastery");

void Game::newGame() {
    // Each new game is reseeded from the clock unless the seed is fixed.
    if (!fixedSeed)
        RandomStreams::seedFromClock();
    board.layoutCells(setup().modeTable().boardOffsetY);
    // Every unlocked class reports its achievements again.
    const ClassEvents classEvents = newGameClassEvents(classes, difficulty);
    // Every new game raises the class events again for the current difficulty.
    for (int i = 0; i < classEvents.count; ++i)
        achievementQueue.raise(static_cast<AchievementId>(classEvents.ids[i]), difficulty);

    sprintSurvived = false;
    pretzelScore = pathBonus = overlapTier = overlapRecord = overlapAverage = overlapPaths = 0;
    turn = 0;
    for (PreviewNumber& p : effects.previews)
        p = PreviewNumber();
    trace.damagePreview = trace.leechPreview = trace.burnPreview = trace.spikyPreview = 0;
    trace.pathHasSkull = trace.pathHasSpiky = false;
    trophiesDropped = 0;
    gameKills = 0;
    poisonOnPlayer = 0;
    turnState.killsThisTurn = turnState.killHealth = 0;
    turnState.attackTotal = turnState.poisonAttack = 0;
    for (int& n : turnState.collectedThisTurn)
        n = 0;
    turnState.tilesSpawnedThisTurn = turnState.skullsSpawnedThisTurn = 0;
    turnState.moveCommitted = false;
    gameOver = false;
    endVerdict = attackrules::DeathVerdict::Alive;
    endCause = attackrules::DeathCause::None;
    attackAnim = AttackAnimation();
    // The once-per-turn sounds and marks are keyed by turn, which starts again at 0.
    explosionSoundTurn = poisonSoundTurn = tileConversionTurn = -1;

    specialsEnabled = true;
    // The first special countdown depends on the mode's sprint schedule and on the Zealous flaw.
    specialCountdown =
        specialrules::startingCountdown(setup().modeTable().sprintSchedule, setup().hasFlaw(kFlawZealous));

    skillFlags.clear();
    skillrules::clearMarks(skillMarks);
    offerSet.close();
    // This flag is set only while the fill loop below runs and is cleared right after it, together
    // with newTilesNoSwords.
    turnState.newTilesNoSkulls = true;
    turnState.collectAllRefill = false;
    turnState.saveDue = false;

    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            // Each tile goes back to its cell centre with every per-turn flag cleared before a new
            // tile is generated into it.
            Tile& t = board[r][c];
            t.position = board.cellCentre[r][c];
            t.collected = false;
            t.isNew = false;
            t.selected = false;
            t.wasSelected = false;
            t.dimmed = false;
            t.lethalOn = false;
            t.actedThisTurn = false;
            t.idleOffsetX = t.idleOffsetY = 0.0f;
            generateTile(t);
        }
    turnState.newTilesNoSkulls = false;
    turnState.newTilesNoSwords = false;

    const moderules::ModeRules& rules = setup().modeTable();
    // The player is reset after the board, with the current class record and the mode index, or -1
    // in a Classic game.
    player.reset(&setup().currentClassRecord(), modeActive ? mode : -1, difficulty,
                 {rules.rewardRate, rules.startMaxHealth, rules.itemsAddMaxHealth});
    // The perks and flaws that act through the start values.
    for (const int p : {kPerkStrong, kPerkFrugal, kPerkTough})
        classTally.perkActed[p] += setup().hasPerk(p);
    for (const int f : {kFlawFrail, kFlawReckless, kFlawCautious, kFlawSlim})
        classTally.flawActed[f] += setup().hasFlaw(f);

    turnState.enemyPhase = EnemyPhase::Idle;
    turnState.boardIdle = true;
    pendingMenu = kMenuNone;
    modal = ModalScreen::None;
    ruleEvents.clear();
    trace.path.clear();
    trace.passedOver.clear();
    // Every transient list and effect is emptied, so nothing from the last game keeps moving on
    // the new board.
    board.fallingTiles.clear();
    effects.tokens.clear();
    effects.hitFlashes.clear();
    effects.popups.clear();
    effects.markers.clear();
    effects.sparks.clear();
    effects.darkAlpha = 0.0f;
    effects.armourBreakProgress = 1.0f;
    pathBonusShown = false;
    idle.stop(board);
    hudReset();
}

void Game::enterPlay(bool specialModeFlag, bool tutorial) {
    openSetupScreen(specialModeFlag);
    helpPages = tutorial;
    armTutorialBubbles(tutorial);
    hudReset();
}

void Game::newClassicGame() {
    modeActive = false;
    newGame();
    enterPlay(false, false);
}

void Game::newSpecialGame() {
    modeActive = true;
    newGame();
    enterPlay(true, false);
}

void Game::newTutorialGame() {
    modeActive = false;
    // The difficulty is a member, so it stays Easy for later games until it is changed.
    difficulty = DifficultyEasy;
    newGame();
    enterPlay(false, true);
}

bool Game::resumeGame() {
    if (saveBuffer.empty())
        return false;
    // One static record is shared by every call.
    static SavedGameRecord rec; // large; resuming is never re-entered
    // The buffer is rewound both before and after the read, so a later read starts at the
    // beginning again.
    saveBuffer.rewind();
    const bool ok = ::readSavedGame(saveBuffer, rec);
    saveBuffer.rewind();
    if (!ok)
        return false;
    // The game's setting comes first, so the reset starts the board, the player and the special
    // schedule for this mode, difficulty and class; the stored state then replaces what it holds.
    modeActive = rec.modeActive;
    if (rec.modeActive)
        mode = rec.mode; // a Classic game leaves the chosen special mode alone
    // difficultyChanged is raised only when the saved difficulty differs.
    if (difficulty != rec.difficulty) {
        difficulty = rec.difficulty;
        difficultyChanged = true;
    }
    if (rec.hasClassPart()) {
        if (currentClass != rec.currentClass) {
            currentClass = rec.currentClass;
            currentClassChanged = true;
        }
        // The saved class part is written into the current class's record and normalised before
        // newGame, so the reset starts from it.
        saveconvert::savedToClass(rec.classPart, classes[currentClass]);
        normaliseClassRecord(classes[currentClass]);
    } else if (currentClass != kClassAdventurer) {
        currentClass = kClassAdventurer; // files before classes existed were the Adventurer's
        currentClassChanged = true;
    }
    newGame();
    // newGame builds a fresh game for the restored setting, and savedToGame then overwrites it. On
    // false, start falls back to a new Classic game.
    if (!saveconvert::savedToGame(rec, *this))
        return false;
    // The cells are laid out again, since the restored mode can have a different board offset.
    board.layoutCells(setup().modeTable().boardOffsetY);
    hudReset();
    return true;
}
