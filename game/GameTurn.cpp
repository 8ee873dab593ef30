// The end of the player's turn: the death check and the end of the turn that advances what lasts
// from turn to turn. The order of the steps and their death checks come from attackrules; each step
// is carried out here on the game's parts.
#include <algorithm>

#include "game/AttackRules.h"
#include "game/Game.h"
#include "game/ModeRules.h"
#include "game/RandomStreams.h"
#include "gfx/MathUtil.h"
#include "progression/ClassFile.h"
#include "progression/SkillRules.h"

namespace {

constexpr int kPopupTurn = 0;

// Runs the game's end-of-turn steps in the order attackrules gives, with its death checks. A check
// names what the step before it could have taken health by: the first check follows the enemies'
// attack, the others the player's poison and the special monsters' actions.
class EndTurnAdapter : public attackrules::EndTurnHost {
  public:
    explicit EndTurnAdapter(Game& game) : g(game) {}
    void runStep(attackrules::EndTurnStep step) override {
        last = step;
        ran = true;
        g.runEndTurnStep(step);
    }
    bool checkDeath() override { return g.checkDeath(causeAfter()); }

  private:
    attackrules::DeathCause causeAfter() const {
        using attackrules::DeathCause;
        using attackrules::EndTurnStep;
        if (!ran)
            return DeathCause::Other;
        switch (last) {
        case EndTurnStep::AdvanceTurn:
            return DeathCause::Attack;
        case EndTurnStep::PlayerPoison:
            return DeathCause::Poison;
        case EndTurnStep::CheckAfterSpecials:
            return DeathCause::SpecialAction;
        default:
            return DeathCause::Other;
        }
    }

    Game& g;
    attackrules::EndTurnStep last = attackrules::EndTurnStep::AdvanceTurn;
    bool ran = false;
};

} // namespace

void Game::fleeingForcedDown(Tile& t) {
    player.health = specialrules::healthAfterFleeingForcedDown(player.health, effectiveAttack(t));
    effects.addPopup(board.cellCentre[t.row][t.column], -effectiveAttack(t), rgba(255, 90, 90, 255),
                     kPopupTurn);
    playSound(kSoundAttackHit);
    playSound(kSoundDamage);
    checkDeath(attackrules::DeathCause::FleeingMoved);
}

bool Game::checkDeath(attackrules::DeathCause cause) {
    attackrules::DeathFacts f;
    f.alreadyOver = gameOver;
    f.sprint = setup().modeTable().lastTurn > 0;
    f.byThrownEnemy = cause == attackrules::DeathCause::ThrownEnemy;
    f.sprintSurvived = sprintSurvived;
    f.health = player.health;
    f.fullHealth = player.effectiveMaxHealth();
    f.mortalEnemyOnBoard =
        setup().mortalEnemy() != SpecialNone && board.specialOnBoard(setup().mortalEnemy());
    f.lastStandActive = skillFlags.active[SkillFlag::LastStand];
    f.lastStandPrevious = skillFlags.lastStandPrevious;
    const attackrules::DeathResult r = attackrules::checkDeath(f);
    for (int i = 0; i < r.eventCount; ++i)
        achievementQueue.raise(r.events[i], settings.difficulty);
    switch (r.verdict) {
    case attackrules::DeathVerdict::Alive:
        return false;
    case attackrules::DeathVerdict::LastStand:
        player.health = r.health;
        playSound(kSoundAbility);
        effects.addPopup({0.5f, 0.75f}, r.health, rgba(100, 255, 100, 255), kPopupTurn);
        return false;
    case attackrules::DeathVerdict::AlreadyOver:
        return true;
    case attackrules::DeathVerdict::Died:
    case attackrules::DeathVerdict::Survived:
        break;
    }
    // Game over: the class statistics are counted and stored, and the saved game is removed. The
    // score record is taken by its screen; until the game-over screen exists the board stops and
    // the next release starts a new game.
    gameOver = true;
    endVerdict = r.verdict;
    endCause = r.verdict == attackrules::DeathVerdict::Survived ? attackrules::DeathCause::None : cause;
    if (settings.currentClass >= 0 && settings.currentClass < kClassCount)
        classes[settings.currentClass].countFinishedGame(gameKills, !modeActive, settings.difficulty, score());
    writeClassBuffer(classes, classBuffer);
    saveBuffer.reset();
    saveBuffer.written = true;
    return true;
}

void Game::endTurn() {
    EndTurnAdapter adapter(*this);
    attackrules::runEndTurn(adapter);
}

void Game::runEndTurnStep(attackrules::EndTurnStep step) {
    using attackrules::EndTurnStep;
    const bool halve = setup().halvesPoisonedAttack();
    switch (step) {
    case EndTurnStep::AdvanceTurn:
        turn = saturatingAdd(turn, 1);
        break;
    case EndTurnStep::ChargeSkills: {
        const unsigned ready = chargeSkills(player, board.specialOnBoard(SpecialMage));
        for (int i = 0; i < kHeldSkillSlots; ++i)
            if (ready & (1u << i))
                playSound(kSoundAbilityReady);
        break;
    }
    case EndTurnStep::ShiftSkillFlags:
        skillFlags.shift(FlagStep::AfterCharge);
        skillrules::clearMarks(skillMarks);
        for (int& n : turnState.collectedThisTurn)
            n = 0;
        break;
    case EndTurnStep::ThawAndBurn: {
        bool shattered = false;
        for (int c = 0; c < kBoardSize; ++c)
            for (int r = 0; r < kBoardSize; ++r) {
                Tile& t = board[r][c];
                const Vec2 at = board.cellCentre[r][c];
                if (t.frozen) {
                    t.setFrozen(false);
                    effects.addSpark(at, rgba(100, 230, 255, 255));
                    if (!shattered)
                        playSound(kSoundShatter);
                    shattered = true;
                } else if (t.burning) {
                    effects.addSpark(at, rgba(240, 150, 10, 255));
                    if (t.kind == Skull && !t.collected && !t.isPhylactery()) {
                        const int burn = t.burnDamage;
                        t.health -= burn;
                        effects.addPopup(at, -burn, rgba(240, 150, 10, 255), kPopupTurn);
                        if (t.health <= 0) {
                            t.health = 0;
                            t.setBurning(false, 0, false);
                            // Dragonkin's breath counts the enemies it kills (a Lich rising
                            // as its phylactery is not killed).
                            if (damageEnemy(t, 0, false) && setup().race() == kRaceDragonkin)
                                achievementQueue.raise(AchievementId::Burninator, settings.difficulty);
                            continue;
                        }
                        t.refreshLabels(halve);
                    }
                    t.setBurning(false, 0, false);
                }
            }
        break;
    }
    case EndTurnStep::Regenerate: {
        const int full = player.effectiveMaxHealth();
        const int h = attackrules::regenerated(player.health, full, player.regenerate);
        if (h != player.health) {
            effects.addPopup({0.8625f, 1.24f}, h - player.health, rgba(100, 255, 100, 255), kPopupTurn);
            player.health = h;
            playSound(kSoundPotion);
        }
        break;
    }
    case EndTurnStep::PlayerPoison:
        if (poisonOnPlayer > 0) {
            playSound(kSoundPoison);
            const attackrules::PoisonTick tick = attackrules::poisonPlayer(player.health, poisonOnPlayer);
            if (tick.overkill)
                achievementQueue.raise(AchievementId::Poisoned, settings.difficulty);
            player.health = tick.health;
        }
        break;
    case EndTurnStep::EnemyPoison:
        for (int c = 0; c < kBoardSize; ++c)
            for (int r = 0; r < kBoardSize; ++r) {
                Tile& t = board[r][c];
                if (t.kind != Skull || t.collected || !t.hasPoison())
                    continue;
                const int amount = attackrules::tickEnemyPoison(t.poisonQueue);
                if (!t.hasPoison())
                    t.poisonTintTarget = false;
                if (amount <= 0 || t.isPhylactery())
                    continue;
                effects.addPopup(board.cellCentre[r][c], -amount, rgba(120, 255, 80, 255), kPopupTurn);
                t.health -= amount;
                if (t.health > 0) {
                    t.refreshLabels(halve);
                    continue;
                }
                t.health = 0;
                if (setup().race() == kRaceElf)
                    achievementQueue.raise(AchievementId::JustAFleshWound, settings.difficulty);
                // Collected with its rewards; not one of the game's kills, which count damage only.
                collectTile(t, kReasonOwnKind);
            }
        break;
    case EndTurnStep::ClearActed:
        for (auto& row : board)
            for (Tile& t : row)
                t.actedThisTurn = false;
        break;
    case EndTurnStep::CullWeakEnemies:
        if (setup().race() != kRaceWerewolf)
            break;
        for (int c = 0; c < kBoardSize; ++c)
            for (int r = 0; r < kBoardSize; ++r) {
                Tile& t = board[r][c];
                if (t.kind == Skull && !t.collected && t.special == SpecialNone && t.health < t.defence) {
                    effects.addPopup(board.cellCentre[r][c], -t.health, rgba(255, 90, 90, 255), kPopupTurn);
                    collectTile(t, kReasonOwnKind); // not a kill by damage: the game's kills stay
                    ++classTally.raceActed[kRaceWerewolf];
                    achievementQueue.raise(AchievementId::AnotherOneBitesTheDust, settings.difficulty);
                }
            }
        break;
    case EndTurnStep::SpecialActions:
        runSpecialActions();
        break;
    case EndTurnStep::ShiftLastStand:
        skillFlags.shift(FlagStep::LastStand);
        break;
    case EndTurnStep::CheckAfterSpecials:
        break; // the death check runs after this step
    case EndTurnStep::RefillBoard:
        refill();
        for (auto& row : board)
            for (Tile& t : row)
                t.isNew = false;
        break;
    case EndTurnStep::ShiftTrapAndTreasure:
        skillFlags.shift(FlagStep::AfterRefill);
        break;
    case EndTurnStep::TickSpecialCountdown:
        specialCountdown = specialrules::countdownAtEndOfTurn(specialCountdown);
        break;
    case EndTurnStep::ClearTileRestrictions:
        turnState.newTilesNoSkulls = turnState.newTilesNoSwords = false;
        break;
    case EndTurnStep::ClearMoveAndSprint:
        turnState.moveCommitted = false;
        sprintSurvived = setup().modeTable().lastTurn > 0 && turn == setup().modeTable().lastTurn;
        turnState.killsThisTurn = turnState.killHealth = 0;
        turnState.tilesSpawnedThisTurn = turnState.skullsSpawnedThisTurn = 0;
        break;
    case EndTurnStep::SaveGame:
        // Units launched by the end of the turn (an enemy killed by poison or fire) credit the
        // player when they land; the saved game waits for them, so it holds what they bring.
        if (effects.tokensLive())
            turnState.saveDue = true;
        else
            writeSavedGame();
        break;
    }
}

int Game::score() const {
    moderules::ScoreFacts f;
    f.mode = setup().playMode();
    f.xpBanked = player.xpBanked;
    f.xpBar = player.xpBar;
    f.goldBanked = player.goldBanked;
    f.goldBar = player.goldBar;
    f.upgradesBanked = player.upgradesBanked;
    f.upgradeBar = player.upgradeBar;
    f.turn = turn;
    for (int i = 0; i < player.skillCount && i < kHeldSkillSlots; ++i)
        f.skillLevels += player.skills[i].level;
    f.pretzelScore = pretzelScore;
    f.sprintSurvived = sprintSurvived;
    return moderules::score(f);
}
