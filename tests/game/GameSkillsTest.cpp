// Skills cast in play and offers taken, on hand-set boards: what Game::castSkill carries out on the real
// tiles and slots, what it refuses, and how applyOffer puts a chosen offer into the player.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "TraceInput.h"
#include "game/RandomStreams.h"
#include "headless/Headless.h"
#include "progression/SkillRules.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A board without skulls: potions, shields and coins in stripes, a column of swords.
constexpr const char* kCalm = "P S C P S W\n"
                              "S C P S C W\n"
                              "C P S C P W\n"
                              "P S C P S W\n"
                              "S C P S C W\n"
                              "C P S C P W\n";

// Fixture for the skill tests. Each test, and each case of a looping test that calls SetUp again,
// starts from newGame(4242), so the board, the player and the random streams start out the same
// every time.
class GameSkills : public ::testing::Test {
  protected:
    void SetUp() override { h.newGame(4242); }
    Game& g() { return h.game(); }
    Player& p() { return h.game().player; }
    void board(const char* picture) { ASSERT_TRUE(h.setBoard(picture)); }
    // The player holds these skills, each fully charged.
    void hold(std::initializer_list<int> kinds) {
        // Fills slots 0 to n-1 in the order given. Passing nullptr and false makes each one a
        // fresh skill rather than an upgrade. Slots past n are not touched; only skillCount limits
        // which slots count.
        int n = 0;
        for (int k : kinds)
            setUpSkillOffer(p().skills[n++], k, nullptr, false);
        p().skillCount = n;
    }
    // The leading :: selects the free traceAndRelease from TraceInput.h and passes it this
    // fixture's harness. Without it, the call would resolve to this member and call itself.
    void traceAndRelease(const Cells& cells) { ::traceAndRelease(h, cells); }
    // Adds the per-kind counts of collectedThisTurn, so a cast's whole collection is checked as
    // one number. For example, the Hack then Slash test expects 35.
    int collectedThisTurn() {
        int n = 0;
        for (int k : g().turnState.collectedThisTurn)
            n += k;
        return n;
    }
    Headless h;
};

// Each case sets up one reason for castSkill to refuse and returns false. The state hash, the
// charge, the cast tally and the sound queue must all come out of the refusal unchanged.
TEST_F(GameSkills, ARefusedCastChangesNothing) {
    struct Case {
        const char* what;
        int kind;
        const char* picture;
        // prepare runs after hold, so it can change the charge that hold has just filled.
        void (*prepare)(Game&);
    };
    const Case cases[] = {
        {"not charged", kSkillRepair, kCalm, [](Game& g) { g.player.skills[0].charge -= 1; }},
        {"no target: Heal without a plain potion", kSkillHeal,
         "S S C C S W\nS C C S C W\nC C S C C W\nC S C C S W\nS C C S C W\nC C S C C W\n", [](Game&) {}},
        {"no target: Explosive Armour without armour", kSkillExplosiveArmour,
         "K S C P S W\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nC P S C P W\n",
         [](Game& g) { g.player.armour = 0; }},
        {"a path is held", kSkillRepair, kCalm, [](Game& g) { g.turnState.touchPhase = TouchPhase::Held; }},
        {"tiles still fall", kSkillTeleport, kCalm,
         [](Game& g) {
             // This Teleport is cast as a scroll only to leave tiles falling. An ASSERT inside the
             // lambda returns from the lambda alone, but its failure still counts against the
             // test.
             ASSERT_TRUE(g.castScroll(kSkillTeleport));
             EXPECT_TRUE(g.board.anythingFalling());
         }},
        {"the enemies attack", kSkillRepair, kCalm,
         [](Game& g) { g.turnState.enemyPhase = EnemyPhase::Darken; }},
        {"a screen is open", kSkillRepair, kCalm, [](Game& g) { g.modal = ModalScreen::GameMenu; }},
        {"the game is over", kSkillRepair, kCalm, [](Game& g) { g.gameOver = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        board(c.picture);
        hold({c.kind});
        c.prepare(g());
        // The baseline is read after prepare, so the prepared changes are part of it and only the
        // refused cast is measured.
        const uint64_t before = h.stateHash();
        const int charge = p().skills[0].charge;
        const auto casts = g().progressTally.cast[c.kind];
        // Clearing the queue keeps sounds queued during setup, such as those of the scroll in the
        // falling-tiles case, out of the count.
        g().soundQueue.clear();
        EXPECT_FALSE(g().castSkill(0));
        EXPECT_EQ(g().soundQueue.count, 0) << "a refusal plays nothing: the button stays charged";
        EXPECT_EQ(h.stateHash(), before) << "no tile, player value or stream moved";
        EXPECT_EQ(p().skills[0].charge, charge);
        EXPECT_EQ(g().progressTally.cast[c.kind], casts);
    }
    // Slots that hold nothing.
    SetUp();
    board(kCalm);
    hold({kSkillRepair});
    // Slot 1 is empty because only one skill is held. The other values lie outside the held slots,
    // so each must be refused as well.
    for (int slot : {-1, 1, 4, 99})
        EXPECT_FALSE(g().castSkill(slot)) << slot;
}

// kCalm has ten shields: two each in rows 0, 1, 3 and 4, and one each in rows 2 and 5. Repair
// should therefore collect exactly 10.
TEST_F(GameSkills, ACastCarriesItsChangesOutAndSpendsTheCharge) {
    board(kCalm);
    hold({kSkillRepair, kSkillGoldenTouch});
    // Armour starts at zero, so any armour after settling can only come from the collected
    // shields.
    p().armour = 0;
    ASSERT_TRUE(g().castSkill(0));
    EXPECT_EQ(p().skills[0].charge, 0) << "spent";
    EXPECT_EQ(g().turnState.collectedThisTurn[Shield], 10) << "every shield collected as a shield";
    EXPECT_EQ(g().progressTally.effect[kSkillRepair], 1);
    // The collected units fly as effects; advanceUntilIdle lets them land before the armour is
    // read.
    h.advanceUntilIdle();
    EXPECT_GT(p().armour, 0) << "the shield units arrived";
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_FALSE(g().board.tileAt(c, r).isNew) << "a cast before the move leaves no new tiles";

    // Golden Touch is held in slot 1. All six swords in column 5 must have changed kind, and
    // Treasure's 10-coin count elsewhere shows they became coins.
    ASSERT_TRUE(g().castSkill(1));
    for (int r = 0; r < 6; ++r)
        EXPECT_NE(g().board.tileAt(5, r).kind, Sword) << "Golden Touch turned the swords into coins";
}

// Drives the real touch entry points, touchBegan, touchMoved, touchEnded and touchCancelled, and
// checks that only a press that both starts and ends on Skill1 casts.
TEST_F(GameSkills, TheSkillButtonCastsOnAReleaseOnItThroughTheTouchEntryPoints) {
    // Presses in App's units (y divided by 1.5) at the strip's own button centres.
    const auto at = [](HudAnchor a, float dy = 0.0f) {
        const Vec2 p = hudCentre(a);
        return Vec2{p.x, (p.y + dy) / 1.5f};
    };
    // In play, button is the centre of Skill1 (slot 0, Repair) and off is the centre of Skill2
    // (slot 1, Golden Touch). A cast from the second button would show in the Golden Touch tally.
    struct Case {
        const char* what;
        void (*play)(Game&, Vec2 button, Vec2 off);
        bool casts;
    };
    const Case cases[] = {
        {"press and release on the button",
         [](Game& g, Vec2 b, Vec2) {
             g.touchBegan(b.x, b.y, true);
             g.updateWith(kDt);
             g.touchEnded();
             g.updateWith(kDt);
         },
         true},
        {"a press held over frames, released on the button",
         [](Game& g, Vec2 b, Vec2) {
             g.touchBegan(b.x, b.y, false);
             // 40 frames at kDt come to about two thirds of a second.
             for (int i = 0; i < 40; ++i) // long enough to show the tooltip
                 g.updateWith(kDt);
             g.touchEnded();
             g.updateWith(kDt);
         },
         true},
        {"two presses in one frame: the later one is the press",
         [](Game& g, Vec2 b, Vec2 off) {
             // Two begins arrive with no end between them. The later begin, on Skill1, is the one
             // the release completes.
             g.touchBegan(off.x, off.y, true);
             g.touchBegan(b.x, b.y, true);
             g.updateWith(kDt);
             g.touchEnded();
             g.updateWith(kDt);
         },
         true},
        {"a press moved off the button before the release",
         [](Game& g, Vec2 b, Vec2 off) {
             g.touchBegan(b.x, b.y, true);
             g.updateWith(kDt);
             g.touchMoved(off.x, off.y);
             g.updateWith(kDt);
             g.touchEnded();
             g.updateWith(kDt);
         },
         false},
        {"a press cancelled on the button",
         [](Game& g, Vec2 b, Vec2) {
             g.touchBegan(b.x, b.y, true);
             g.updateWith(kDt);
             g.touchCancelled();
             g.updateWith(kDt);
         },
         false},
        {"a release without a press",
         [](Game& g, Vec2, Vec2) {
             g.touchEnded();
             g.updateWith(kDt);
         },
         false},
        {"a press beside the button released onto it",
         [](Game& g, Vec2 b, Vec2 off) {
             // The press starts on Skill2 and is dragged onto Skill1. The release on Skill1 still
             // must not cast, so the slot pressed first decides.
             g.touchBegan(off.x, off.y, true);
             g.updateWith(kDt);
             g.touchMoved(b.x, b.y);
             g.updateWith(kDt);
             g.touchEnded();
             g.updateWith(kDt);
         },
         false},
        {"the enemies attack",
         [](Game& g, Vec2 b, Vec2) {
             // Putting the enemy phase at Darken with the board busy places the press in the
             // enemies' part of the turn, when the button must not cast.
             g.turnState.enemyPhase = EnemyPhase::Darken;
             g.turnState.boardIdle = false;
             g.touchBegan(b.x, b.y, true);
             g.updateWith(kDt);
             g.touchEnded();
             g.updateWith(kDt);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        board(kCalm);
        hold({kSkillRepair, kSkillGoldenTouch});
        p().armour = 0;
        // One frame runs before the tallies are read, so each case starts from a game that has
        // already updated once.
        h.frame();
        // The tallies sum over games.
        const long long repairs = g().progressTally.cast[kSkillRepair];
        const long long goldenTouches = g().progressTally.cast[kSkillGoldenTouch];
        c.play(g(), at(HudAnchor::Skill1), at(HudAnchor::Skill2));
        EXPECT_EQ(g().progressTally.cast[kSkillRepair] - repairs, c.casts ? 1 : 0);
        // A skill from hold starts full, with its charge equal to its cooldown. A cast leaves 0;
        // any other outcome must leave the charge at the cooldown.
        EXPECT_EQ(p().skills[0].charge, c.casts ? 0 : p().skills[0].cooldown);
        EXPECT_EQ(g().progressTally.cast[kSkillGoldenTouch], goldenTouches) << "the other button never casts";
        // Whether or not a cast happened, no slot may remain marked as pressed once the touch is
        // over.
        EXPECT_EQ(g().screens.hud.pressedSlot, -1);
        EXPECT_TRUE(g().trace.path.empty()) << "a press on the strip traces no path";
    }
}

TEST_F(GameSkills, ANewSkillTakenOnALevelUpIsReadyAtOnce) {
    board(kCalm);
    OfferSet& o = g().offerSet;
    // close clears the offers newGame may have left, so only the two offers set below exist.
    o.close();
    o.kind = kMenuLevelUp;
    o.count = 2;
    setUpSkillOffer(o.levelUp[0], kSkillRepair, nullptr, false);
    // The damage choice is the second offer. Taking it raises baseDamage by 2 and counts one
    // statTaken for kChoiceDamage.
    setUpStatChoice(o.levelUp[1], p(), kChoiceDamage);
    const int baseDamage = p().baseDamage;
    g().applyOffer(kMenuLevelUp, 0);
    EXPECT_EQ(o.kind, kMenuLevelUp) << "a level-up takes two offers";
    // Taking offer 0 a second time must be ignored; the skill count staying at 1 shows it.
    g().applyOffer(kMenuLevelUp, 0);
    EXPECT_EQ(p().skillCount, 1) << "an offer already taken is not taken again";
    g().applyOffer(kMenuLevelUp, 1);
    EXPECT_EQ(o.kind, kMenuNone) << "closed after the second";
    EXPECT_EQ(p().baseDamage, baseDamage + 2);
    EXPECT_EQ(g().progressTally.statTaken[kChoiceDamage], 1);
    ASSERT_EQ(p().skillCount, 1);
    EXPECT_EQ(p().skills[0].kind, kSkillRepair);
    EXPECT_TRUE(g().castSkill(0)) << "ready at once";
}

// An upgrade lowers the cooldown by one. For example, a full 15 of 15 becomes 14 of 14, because
// the charge is held within the new cooldown. A partial 3 or an empty 0 stays as it was.
TEST_F(GameSkills, AnUpgradeKeepsTheChargeWithinTheNewCooldown) {
    struct Case {
        int charge, cooldown;
        int chargeAfter, cooldownAfter;
    };
    const Case cases[] = {{15, 15, 14, 14}, {3, 15, 3, 14}, {0, 15, 0, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charge);
        SetUp();
        hold({kSkillHeal});
        p().skills[0].cooldown = c.cooldown;
        p().skills[0].charge = c.charge;
        OfferSet& o = g().offerSet;
        o.close();
        o.kind = kMenuLevelUp;
        o.count = 1;
        // Passing the held skill's address makes this an upgrade of that slot rather than a new
        // skill, which is why skillCount stays at 1 and the level becomes 2.
        setUpSkillOffer(o.levelUp[0], kSkillHeal, &p().skills[0], false);
        g().applyOffer(kMenuLevelUp, 0);
        EXPECT_EQ(o.kind, kMenuNone) << "no offer left open";
        ASSERT_EQ(p().skillCount, 1);
        EXPECT_EQ(p().skills[0].level, 2);
        EXPECT_EQ(p().skills[0].cooldown, c.cooldownAfter);
        EXPECT_EQ(p().skills[0].charge, c.chargeAfter);
    }
}

// gold is indexed by the bool cast: index 0 is the run without Boost Gold, index 1 the run with
// it.
TEST_F(GameSkills, BoostGoldCastAfterTheReleaseDoublesTheRestOfTheTurnAndTheNext) {
    // The same turn twice: a path of six coins, with and without Boost Gold cast once the tiles have
    // settled while the coins still fly.
    int gold[2] = {};
    for (bool cast : {false, true}) {
        SCOPED_TRACE(cast);
        SetUp();
        board("C C C C C C\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n");
        hold({kSkillBoostGold});
        const int goldBefore = p().totalGold();
        traceAndRelease({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
        // Waits, at most 600 frames, until no tile falls. The cast then comes after the board
        // settled while the six coins are still tokens in flight.
        for (int i = 0; i < 600 && g().board.anythingFalling(); ++i)
            h.frame();
        ASSERT_TRUE(g().effects.tokensLive()) << "the coins are still on their way";
        if (cast) {
            ASSERT_TRUE(g().castSkill(0));
            EXPECT_TRUE(g().skillFlags.active[SkillFlag::BoostGold]);
            EXPECT_TRUE(g().skillFlags.next[SkillFlag::BoostGold]) << "cast after the release";
            EXPECT_TRUE(p().skills[0].usedThisTurn);
        }
        h.advanceUntilIdle();
        gold[cast] = p().totalGold() - goldBefore;
        // advanceUntilIdle carries the game into the next turn. The flag is still active there
        // only if it was cast, because next was set and then used up.
        EXPECT_EQ(g().skillFlags.active[SkillFlag::BoostGold], cast) << "the next turn too";
        EXPECT_FALSE(g().skillFlags.next[SkillFlag::BoostGold]);
    }
    // The same six-coin path must pay more with Boost Gold, so the boost reached coins that were
    // already in flight.
    EXPECT_GT(gold[1], gold[0]);
}

TEST_F(GameSkills, HackThenSlashCollectsTheWholeBoardAndRemovesNoSkill) {
    // One special monster, K@15, sits at column 3, row 2. The check at the end finds it as
    // SpecialMage.
    board("P S C P S W\nS C P S C W\nC P S K@15 P W\nP S C P S W\nS C P S C W\nC P S C P W\n");
    hold({kSkillHack, kSkillSlash});
    ASSERT_TRUE(g().castSkill(0));
    // Hack only sets its mark. The collection happens when Slash is cast with the mark on, and the
    // cast then clears both marks.
    EXPECT_TRUE(g().skillMarks.on[skillrules::kMarkHack]);
    h.advanceUntilIdle();
    ASSERT_TRUE(g().castSkill(1));
    // The board has 36 cells. Every tile but the special is collected: 36 - 1 = 35.
    EXPECT_EQ(collectedThisTurn(), 35) << "every tile but the special monster";
    EXPECT_FALSE(g().skillMarks.on[skillrules::kMarkHack]);
    EXPECT_FALSE(g().skillMarks.on[skillrules::kMarkSlash]);
    EXPECT_TRUE(g().skillMarks.on[skillrules::kMarkWishCast]);
    EXPECT_EQ(p().skillCount, 2) << "no skill leaves the slots";
    // Read straight after the cast, before any frame. The flag is already false, because the
    // collect-all refill has been done within castSkill.
    EXPECT_FALSE(g().turnState.collectAllRefill) << "the collect-all mark ends with its refill";
    h.advanceUntilIdle();
    int specials = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            specials += g().board.tileAt(c, r).special == SpecialMage;
    EXPECT_EQ(specials, 1) << "the special monster stayed";
}

TEST_F(GameSkills, WishLeavesTheSlotsAndTheSkillsAfterItMoveUp) {
    board(kCalm);
    hold({kSkillRepair, kSkillWish, kSkillBoostGold, kSkillTrap});
    // Wish is in slot 1. It leaves, slots 2 and 3 each move up by one, and the freed last slot
    // holds kind -1.
    ASSERT_TRUE(g().castSkill(1));
    ASSERT_EQ(p().skillCount, 3);
    EXPECT_EQ(p().skills[0].kind, kSkillRepair);
    EXPECT_EQ(p().skills[1].kind, kSkillBoostGold);
    EXPECT_EQ(p().skills[2].kind, kSkillTrap);
    EXPECT_EQ(p().skills[3].kind, -1);
    EXPECT_TRUE(p().skills[1].ready()) << "the moved skills keep their charge";
}

// The sounds queued since the queue was last cleared, counted by id.
int queued(const Game& g, SoundId id) {
    int n = 0;
    // Counts every matching entry, so a sound queued twice gives 2, not 1.
    for (int i = 0; i < g.soundQueue.count; ++i)
        n += g.soundQueue.ids[i] == id;
    return n;
}

// Each case fakes a turn that has already played its explosion sound and already counted tiles.
// The cases then show which collecting skills reset the counts and play the explosion sound again.
TEST_F(GameSkills, CollectingSkillsStartTheTurnsCountsAgainAndMostReArmTheExplosionSound) {
    // An explosion has already played its sound this turn, and the turn has counted collected tiles. An
    // explosive potion on the edge and a Kamikaze (it explodes when it goes) are on the board.
    struct Case {
        const char* what;
        int kind;
        bool rearms;
    };
    const Case cases[] = {
        {"Charge", kSkillCharge, true},
        {"Banish", kSkillBanish, false},
        {"Teleport", kSkillTeleport, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        board("Pe S C P S W\nS C P S C W\nC P S K@10 P W\nP S C P S W\nS C P S C W\nC P S C P W\n");
        hold({c.kind});
        // 50 is more than the 36 cells of a board, so one cast cannot reach it. Any count below 50
        // afterwards shows the counts were reset.
        for (int& n : g().turnState.collectedThisTurn)
            n = 50;
        // Marks the current turn as one whose explosion sound has already played.
        g().explosionSoundTurn = g().turn;
        g().soundQueue.clear();
        const long long explosions = g().progressTally.explosions;
        ASSERT_TRUE(g().castSkill(0));
        EXPECT_EQ(queued(g(), kSoundExplosion), c.rearms ? 1 : 0)
            << "only a re-arming skill's first explosion plays the sound again";
        if (c.kind == kSkillCharge) {
            // The explosive potion Pe is at (0, 0), on the edge of the board.
            EXPECT_GT(g().progressTally.explosions, explosions) << "the edge's explosive potion went off";
        }
        for (int n : g().turnState.collectedThisTurn)
            EXPECT_LT(n, 50) << "the counts start again from the skill's own tiles";
    }
    // With no explosion yet this turn, a Kamikaze banished plays the sound once.
    SetUp();
    board("P S C P S W\nS C P S C W\nC P S K@10 P W\nP S C P S W\nS C P S C W\nC P S C P W\n");
    hold({kSkillBanish});
    g().soundQueue.clear();
    ASSERT_TRUE(g().castSkill(0));
    EXPECT_EQ(queued(g(), kSoundExplosion), 1);
}

TEST_F(GameSkills, TilesBroughtInByACastCountAsNewOnlyAfterTheMove) {
    // Repair before the move leaves no new tiles; the same cast while the move resolves keeps the marks of
    // the tiles its refill brought in, so they count as this turn's new tiles.
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed);
        SetUp();
        board(kCalm);
        hold({kSkillRepair});
        // Setting moveCommitted directly places the cast in the part of the turn after the move is
        // committed.
        g().turnState.moveCommitted = committed;
        ASSERT_TRUE(g().castSkill(0));
        int fresh = 0;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                fresh += g().board.tileAt(c, r).isNew;
        // Repair collects kCalm's ten shields, so its refill brings in exactly ten tiles.
        EXPECT_EQ(fresh, committed ? 10 : 0) << "the ten shields' cells were refilled";
    }
}

// Two answers to "can skill k be cast on this board" exist: the counted facts the shop filters its scroll
// with, and the cell facts a cast checks. A scroll the shop offers must be castable when it is bought, so
// the two agree on every board, variants of potions, swords and skulls included.
TEST_F(GameSkills, TheShopsCastableSkillsAreTheOnesACastAccepts) {
    // Thirteen cell codes from the board notation, variants included, for the random boards below.
    const char* const cells[] = {"P", "Pm", "Px", "Pe", "K", "K@15", "K@4", "C", "S", "Sb", "W", "Wr", "Wg"};
    const int kinds = static_cast<int>(std::size(cells));
    // A small linear congruential generator with a fixed seed, so the same 300 boards come up on
    // every run. next(n) takes the state's bits from 16 up, modulo n, giving 0 to n-1.
    uint32_t state = 12345;
    auto next = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<uint32_t>(n));
    };
    for (int round = 0; round < 300; ++round) {
        // Mostly one kind of tile, so that boards lacking a kind come up often.
        const int common = next(kinds);
        std::string picture;
        for (int i = 0; i < 36; ++i) {
            // next(3) > 0 for two draws in three, so about two thirds of the cells take the
            // round's common code. The rest take any of the thirteen.
            picture += cells[next(3) > 0 ? common : next(kinds)];
            // A newline after every sixth cell, and a space otherwise, gives the 6 by 6 picture
            // that setBoard reads.
            picture += i % 6 == 5 ? "\n" : " ";
        }
        ASSERT_TRUE(h.setBoard(picture.c_str())) << picture;
        // Armour is either 0 or 3, so skills that need armour are tried both with and without it.
        p().armour = next(2) * 3;
        skillrules::SkillBoard cellFacts;
        // The cell facts come from gatherSkillBoard, and the counted facts from boardFacts. Each
        // skill kind must get the same answer from skillCastable and hasTarget.
        g().gatherSkillBoard(cellFacts);
        const BoardFacts counted = g().boardFacts();
        for (int k = 0; k < kSkillCount; ++k)
            ASSERT_EQ(skillCastable(k, counted), skillrules::hasTarget(k, cellFacts, p().armour))
                << "skill " << k << " on\n"
                << picture << "armour " << p().armour;
    }
}

// Every skill, held and ready on a board that gives each one something to act on, is cast through the
// button's entry, changes the board or the player, and leaves a whole, settled board behind.
TEST_F(GameSkills, EverySkillCastInPlayActsAndTheBoardSettles) {
    // Normal enemies with defence and attack above the floor (Shatter), one next to a coin (Greed), a
    // special monster (Exorcise, Banish), plain potions, shields, coins and plain swords.
    const char* const rich = "K5a3d2 C P S W P\n"
                             "C K4a2d1 S P W C\n"
                             "P S K@4 C W S\n"
                             "W P C K3 S P\n"
                             "S W P C K2a2 W\n"
                             "C P W S P K3\n";
    // Each skill kind is cast alone from slot 0 on the same board. Armour 3 gives the armour-based
    // skills something to use.
    for (int k = 0; k < kSkillCount; ++k) {
        SCOPED_TRACE(kSkillTable[k].name);
        SetUp();
        board(rich);
        hold({k});
        p().armour = 3;
        ASSERT_TRUE(g().castSkill(0));
        EXPECT_EQ(g().progressTally.effect[k], 1) << "the cast changed the board or the player";
        // Up to four rounds of settling and then handling any offer screen the cast opened. The
        // loop ends early once playOfferScreen reports that no screen was played; a negative
        // return from advanceUntilIdle fails the test.
        for (int guard = 0; guard < 4; ++guard) {
            ASSERT_GE(h.advanceUntilIdle(), 0);
            if (!h.playOfferScreen())
                break;
        }
        EXPECT_EQ(g().modal, ModalScreen::None);
        EXPECT_FALSE(g().board.anythingFalling());
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                EXPECT_FALSE(g().board.tileAt(c, r).collected) << "a hole at " << c << "," << r;
        // Wish removes itself from its slot. Every other skill stays in slot 0 with its charge
        // spent.
        if (k == kSkillWish) {
            EXPECT_EQ(p().skillCount, 0) << "a Wish leaves its slot";
        } else {
            EXPECT_EQ(p().skillCount, 1);
            EXPECT_FALSE(p().skills[0].ready()) << "the charge was spent";
        }
    }
}

TEST_F(GameSkills, AMageKeepsEverySkillFromChargingAtTheEndOfTheTurn) {
    for (bool mage : {false, true}) {
        SCOPED_TRACE(mage);
        SetUp();
        // Only the first picture has the special K@15, at (4, 0). In both pictures the path takes
        // the three potions at the start of row 0.
        board(mage ? "P P P S K@15 S\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nC P S C P W\n"
                   : "P P P S C S\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nC P S C P W\n");
        hold({kSkillRepair, kSkillHeal});
        // Both charges are set below full, so a charge gained at the end of the turn shows.
        p().skills[0].charge = 0;
        p().skills[1].charge = 3;
        const int turn = g().turn;
        traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
        h.advanceUntilIdle();
        ASSERT_EQ(g().turn, turn + 1);
        // Without a Mage, each skill gains one at the end of the turn: 0 to 1 and 3 to 4. With the
        // Mage on the board, neither gains.
        EXPECT_EQ(p().skills[0].charge, mage ? 0 : 1);
        EXPECT_EQ(p().skills[1].charge, mage ? 3 : 4);
    }
}

TEST_F(GameSkills, TheDragonkinBonusBurnsOneNormalEnemyAfterAButtonCastOnly) {
    // The only enemy is a normal K5 at (0, 0), so the burn can only land there.
    const char* picture = "K5 S C P S W\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nC P S C P W\n";
    for (bool dragonkin : {false, true}) {
        SCOPED_TRACE(dragonkin);
        SetUp();
        g().classes[g().currentClass].race = dragonkin ? kRaceDragonkin : kRaceElf;
        board(picture);
        hold({kSkillBoostDamage});
        ASSERT_TRUE(g().castSkill(0));
        EXPECT_EQ(g().board.tileAt(0, 0).burning, dragonkin);
        if (dragonkin) {
            // The fire carries the player's base damage as its burn damage.
            EXPECT_EQ(g().board.tileAt(0, 0).burnDamage, p().baseDamage);
        }
        // A scroll never brings the bonus.
        g().board.tileAt(0, 0).setBurning(false, 0, false);
        ASSERT_TRUE(g().castScroll(kSkillBoostHealth));
        EXPECT_FALSE(g().board.tileAt(0, 0).burning);
    }
}

TEST_F(GameSkills, AShopScrollIsCastWhenItsOfferIsBought) {
    board(kCalm);
    OfferSet& o = g().offerSet;
    o.close();
    o.kind = kMenuShop;
    // One improved item per shop offer, built from the player's items in order. The test expects
    // offer 1 to be the helmet's improvement.
    o.count = kShopOffers;
    for (int i = 0; i < kShopOffers; ++i)
        makeImprovedItem(o.shop[i], p().items[i], p());
    setUpSkillOffer(o.scroll, kSkillTreasure, nullptr, false);
    // scrollOffer 1 ties the scroll to offer 1. Buying that offer both improves the item and casts
    // Treasure at once, without the scroll being held.
    o.scrollOffer = 1;
    const int helmetTier = o.shop[1].tier;
    g().applyOffer(kMenuShop, 1);
    EXPECT_EQ(o.kind, kMenuNone);
    EXPECT_EQ(p().items[kSlotHelmet].tier, helmetTier) << "bought";
    EXPECT_EQ(g().progressTally.itemImproved[kSlotHelmet], 1);
    // kCalm holds ten coins: one each in rows 0 and 3, and two each in the other rows.
    EXPECT_EQ(g().turnState.collectedThisTurn[Coin], 10) << "the scroll's Treasure collected every coin";
    EXPECT_EQ(p().skillCount, 0) << "a scroll is not held";
    EXPECT_EQ(g().progressTally.cast[kSkillTreasure], 1);
}

TEST_F(GameSkills, EnchantOpensTheItemUpgradeScreenWhoseChoiceRaisesAnItemStat) {
    board(kCalm);
    hold({kSkillEnchant});
    // Adds every stat of every item, so a rise in any single stat raises the total.
    int before = 0;
    for (const Item& it : p().items)
        for (int s : it.stats)
            before += s;
    const int upgradesBanked = p().upgradesBanked;
    ASSERT_TRUE(g().castSkill(0));
    // One frame lets the screen requested by the cast open.
    h.frame();
    ASSERT_EQ(g().modal, ModalScreen::ItemUpgrade) << "the cast opens the item-upgrade screen";
    ASSERT_EQ(g().offers().kind, kMenuItemUpgrade);
    ASSERT_TRUE(h.playOfferScreen()) << "an offer chosen on the screen";
    int after = 0;
    for (const Item& it : p().items)
        for (int s : it.stats)
            after += s;
    EXPECT_GT(after, before) << "one item stat went up";
    EXPECT_EQ(p().upgradesBanked, upgradesBanked) << "no upgrade points were spent";
    EXPECT_EQ(g().offers().kind, kMenuNone) << "nothing waits once the screen closed";
    EXPECT_EQ(g().modal, ModalScreen::None);
}

TEST_F(GameSkills, ACastBeforeTheMoveOnlyCoversThisTurn) {
    board("P P P S C S\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nC P S C P W\n");
    hold({kSkillBoostArmour, kSkillHack});
    // Both are cast before any path is traced. Boost Armour is set for this turn only, and next
    // stays false.
    ASSERT_TRUE(g().castSkill(0));
    ASSERT_TRUE(g().castSkill(1));
    EXPECT_TRUE(g().skillFlags.active[SkillFlag::BoostArmour]);
    EXPECT_FALSE(g().skillFlags.next[SkillFlag::BoostArmour]);
    h.advanceUntilIdle();
    // Three potions in row 0. After this path's turn ends, the flag, the used mark and the Hack
    // mark must all be cleared.
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    h.advanceUntilIdle();
    EXPECT_FALSE(g().skillFlags.active[SkillFlag::BoostArmour]) << "gone with the turn";
    EXPECT_FALSE(p().skills[0].usedThisTurn);
    EXPECT_FALSE(g().skillMarks.on[skillrules::kMarkHack]) << "the marks end with the turn";
}

constexpr int kManaUnit = 1; // the sub-kind of a mana potion's unit

// Counts the skull tiles for which keep is true. The tests pass capture-free lambdas, which
// convert to this function pointer.
int skulls(Game& g, bool (*keep)(const Tile&)) {
    int n = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const Tile& t = g.board.tileAt(c, r);
            n += t.kind == Skull && keep(t);
        }
    return n;
}

TEST_F(GameSkills, TheChargeIsSpentAfterTheEffect) {
    // Whatever the cast itself brings back to the skills, the cast skill ends spent: a mana potion its
    // own Slash collects never picks it (nor draws for it), and a Changeling's refill after a kill of
    // its Explosive Armour does not leave it ready.
    const char* const manaInEveryRow = "Pm S C P S W\nS Pm P S C W\nC P Pm C P W\n"
                                       "P S C Pm S W\nS C P S Pm W\nC P S C P Pm\n";
    // A special monster with 5 health. With armour 5 the Explosive Armour kills it, assuming the
    // twice-the-armour damage checked in the test below: 2 × 5 = 10 damage.
    const char* const weakSpecial = "K5@1 S C P S W\nS C P S C W\nC P S C P W\n"
                                    "P S C P S W\nS C P S C W\nC P S C P W\n";
    constexpr int kNone = -1;
    struct Case {
        const char* what;
        const char* picture;
        int race;
        int cast, second; // the held skills: the one cast, and one beside it or kNone
        int manaUnits;    // launched by the cast, all for the second skill
        int secondAfter;  // its charge (2 before) once they landed
    } cases[] = {
        {"Slash alone: its mana potion has no skill to charge", manaInEveryRow, kRaceHuman, kSkillSlash,
         kNone, 0, kNone},
        {"Slash beside a skill that charges: the mana goes there", manaInEveryRow, kRaceHuman, kSkillSlash,
         kSkillHeal, 1, 3},
        {"a Changeling's Explosive Armour kills a special", weakSpecial, kRaceChangeling,
         kSkillExplosiveArmour, kNone, 0, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g().classes[g().currentClass].race = c.race;
        board(c.picture);
        if (c.second == kNone) {
            hold({c.cast});
        } else {
            hold({c.cast, c.second});
            // The second skill starts at charge 2, so one mana unit landing shows as 3.
            p().skills[1].charge = 2;
        }
        p().armour = 5;
        ASSERT_TRUE(g().castSkill(0));
        int mana = 0;
        for (const Token& t : g().effects.tokens)
            if (t.active && t.unitKind == kUnitPotion && t.subKind == kManaUnit) {
                ++mana;
                EXPECT_EQ(t.value, 1) << "never the skill being cast";
            }
        EXPECT_EQ(mana, c.manaUnits);
        // The charge is 0 straight after the cast and must still be 0 once every unit has landed.
        EXPECT_EQ(p().skills[0].charge, 0);
        h.advanceUntilIdle();
        EXPECT_EQ(p().skills[0].charge, 0) << "nothing that landed charged the cast skill";
        if (c.second != kNone) {
            EXPECT_EQ(p().skills[1].charge, c.secondAfter);
        }
    }
}

TEST_F(GameSkills, TrapCoversTheSkullsTheTurnGeneratesNotAConversions) {
    struct Case {
        const char* what;
        const char* picture;
        void (*play)(Game&);
        // counted picks the skulls each case creates. Masochism's are the skulls not marked new,
        // Charge's refill counts every skull, and the Overseer's are those without a special.
        bool (*counted)(const Tile&); // the skulls the case makes
        bool healthOne;
    };
    const Case cases[] = {
        {"Masochism turns coins into skulls with their rolled health", kCalm,
         [](Game& g) { ASSERT_TRUE(g.castSkill(1)); }, [](const Tile& t) { return !t.isNew; }, false},
        {"the refill of a collecting skill generates them with 1 health", kCalm,
         [](Game& g) { ASSERT_TRUE(g.castSkill(2)); }, [](const Tile&) { return true; }, true},
        {"an Overseer's skull made from a sword has 1 health",
         "P S C P S W\nS C P S C W\nC P K9@11 C P W\nP S C P S W\nS C P S C W\nC P S C P W\n",
         [](Game& g) { g.endTurn(); }, [](const Tile& t) { return t.special == SpecialNone; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        board(c.picture);
        hold({kSkillTrap, kSkillMasochism, kSkillCharge});
        // Trap is cast first from slot 0. Masochism (slot 1) or Charge (slot 2) is then cast, or
        // the turn is ended, while Trap is active.
        ASSERT_TRUE(g().castSkill(0));
        ASSERT_TRUE(g().skillFlags.active[SkillFlag::Trap]);
        c.play(g());
        // Requires at least one counted skull, so the health checks below never pass on an empty
        // set.
        ASSERT_GT(skulls(g(), c.counted), 0);
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 6; ++col) {
                const Tile& t = g().board.tileAt(col, r);
                if (t.kind != Skull || !c.counted(t))
                    continue;
                if (c.healthOne) {
                    EXPECT_EQ(t.health, 1) << col << "," << r;
                } else {
                    EXPECT_GT(t.health, 1) << col << "," << r;
                }
            }
    }
}

TEST_F(GameSkills, ExplosiveArmourHurtsWithoutThePlayersOwnAttackEffects) {
    // Not the player's attack: no Steal coin, no poison from an item, no Orc freeze, even when the draws
    // would give them.
    struct Case {
        const char* what;
        void (*prepare)(Game&);
    };
    const Case cases[] = {
        {"Steal is active", [](Game& g) { g.skillFlags.active[SkillFlag::Steal] = true; }},
        {"an item poisons", [](Game& g) { g.player.poisonDamage = 3; }},
        {"the race is Orc, and the next rules draw would freeze",
         [](Game& g) {
             g.classes[g.currentClass].race = kRaceOrc;
             // A rules-stream state whose next draw of 1..100 is below 11.
             uint32_t state = 1;
             for (;; ++state) {
                 RandomStreams::setState(static_cast<int>(RandomStream::Rules), state);
                 if (RandomStreams::randomInt(1, 100, RandomStream::Rules) < 11)
                     break;
             }
             RandomStreams::setState(static_cast<int>(RandomStream::Rules), state);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        board("K20 S C P S W\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nC P S C P W\n");
        hold({kSkillExplosiveArmour});
        p().armour = 3;
        c.prepare(g());
        ASSERT_TRUE(g().castSkill(0));
        const Tile& t = g().board.tileAt(0, 0);
        // K20 has 20 health and the armour is 3: 20 - 2 × 3 = 14.
        EXPECT_EQ(t.health, 14) << "two times the armour";
        EXPECT_FALSE(g().effects.tokensLive()) << "no coin flies";
        EXPECT_FALSE(t.hasPoison());
        EXPECT_FALSE(t.frozen);
    }
}

TEST_F(GameSkills, TeleportsRefillBringsNoSkullsAndKeepsAnEarlierNoSkullsRule) {
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "an Unstable's no-skulls rule already holds" : "no rule before");
        SetUp();
        // Four normal skulls and the special K@15. Teleport must leave no skull of any kind.
        board("K5 K@15 C P S W\nS K9 P S C W\nC P S C P W\nP S C K2 S W\nS C P S C W\nC P S C P W\n");
        hold({kSkillTeleport});
        g().turnState.newTilesNoSkulls = earlier;
        // With the move committed, a refill would normally mark its tiles as new, as in the Repair
        // test. Here no tile may be marked new.
        g().turnState.moveCommitted = true;
        ASSERT_TRUE(g().castSkill(0));
        EXPECT_EQ(skulls(g(), [](const Tile&) { return true; }), 0) << "the special went too";
        EXPECT_EQ(g().turnState.newTilesNoSkulls, earlier) << "the rule ends with Teleport's refill";
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 6; ++col)
                EXPECT_FALSE(g().board.tileAt(col, r).isNew) << "cleared even after the move";
        // A later refill follows the rule as it stood before the cast.
        ASSERT_TRUE(g().castScroll(kSkillCharge));
        if (earlier) {
            EXPECT_EQ(skulls(g(), [](const Tile&) { return true; }), 0);
        }
    }
}

TEST_F(GameSkills, TwoNewSkillsOnOneLevelUpTakeTheNextSlotsInTheOrderChosen) {
    // The player holds two skills; the level-up offers two new ones and both are taken. The one taken
    // second is the fourth skill, which perk 3 shortens by one more turn.
    struct Case {
        const char* what;
        bool quicken, perk;
        int first; // the offer taken first
    } cases[] = {
        {"plain", false, false, 0},
        {"taken the other way round", false, false, 1},
        {"perk 3", false, true, 0},
        {"perk 3, the other way round", false, true, 1},
        {"Quicken on an item", true, false, 0},
        {"Quicken and perk 3", true, true, 0},
    };
    const int kinds[2] = {kSkillSlash, kSkillTreasure};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        board(kCalm);
        // Only the perk cases put kPerkCunning in the first perk slot. The other cases leave it
        // empty.
        g().classes[g().currentClass].perks[0] = c.perk ? kPerkCunning : kEmptySlot;
        hold({kSkillHeal, kSkillRepair});
        p().items[kSlotWeapon].stats[kStatQuicken] = c.quicken ? 1 : 0;
        // Recomputing from items applies the weapon's Quicken stat to the player before any offer
        // is taken.
        p().recomputeFromItems();
        OfferSet& o = g().offerSet;
        o.close();
        o.kind = kMenuLevelUp;
        o.count = 2;
        for (int i = 0; i < 2; ++i)
            setUpSkillOffer(o.levelUp[i], kinds[i], nullptr, false);
        g().applyOffer(kMenuLevelUp, c.first);
        // 1 - c.first picks the other offer, so both are taken in the case's order.
        g().applyOffer(kMenuLevelUp, 1 - c.first);
        ASSERT_EQ(p().skillCount, 4);
        const int third = kinds[c.first], fourth = kinds[1 - c.first];
        EXPECT_EQ(p().skills[2].kind, third);
        EXPECT_EQ(p().skills[3].kind, fourth);
        const int q = c.quicken ? 1 : 0;
        EXPECT_EQ(p().skills[2].cooldown, kSkillTable[third].baseCooldown - q);
        // With a base cooldown of 10, for example, Quicken and the perk give 9 for the third skill
        // and 8 for the fourth.
        EXPECT_EQ(p().skills[3].cooldown, kSkillTable[fourth].baseCooldown - q - (c.perk ? 1 : 0));
        for (int i = 2; i < 4; ++i)
            EXPECT_TRUE(p().skills[i].ready()) << "new skills arrive ready at their shortened cooldown";
    }
}

TEST_F(GameSkills, AResumedGameKeepsItsQuickenedCooldownsAndQuickensTheNextSkill) {
    for (bool quicken : {false, true}) {
        SCOPED_TRACE(quicken ? "Quicken on an item" : "no Quicken");
        SetUp();
        board(kCalm);
        hold({kSkillHeal, kSkillRepair});
        // A partial charge of 4 checks that the charge itself, not just the cooldown, survives the
        // save.
        p().skills[1].charge = 4;
        p().items[kSlotHelmet].stats[kStatQuicken] = quicken ? 1 : 0;
        p().recomputeFromItems();
        const int q = quicken ? 1 : 0;
        ASSERT_EQ(p().skills[0].cooldown, kSkillTable[kSkillHeal].baseCooldown - q);
        g().writeSavedGame();

        Headless resumed;
        // The second harness restarts from what writeSavedGame wrote for this game, so the player
        // is rebuilt from the save.
        ASSERT_TRUE(resumed.restartFrom(g()));
        Player& r = resumed.game().player;
        EXPECT_EQ(r.quickenActive, quicken);
        ASSERT_EQ(r.skillCount, 2);
        // The saved cooldown already includes the Quicken reduction. Applying it again on load
        // would come out one lower.
        EXPECT_EQ(r.skills[0].cooldown, kSkillTable[kSkillHeal].baseCooldown - q) << "not shortened twice";
        EXPECT_EQ(r.skills[1].cooldown, kSkillTable[kSkillRepair].baseCooldown - q);
        EXPECT_EQ(r.skills[1].charge, 4);
        // The next skill taken is shortened as in the game before the restart.
        OfferSet& o = resumed.game().offerSet;
        o.close();
        o.kind = kMenuLevelUp;
        o.count = 1;
        setUpSkillOffer(o.levelUp[0], kSkillTreasure, nullptr, false);
        resumed.game().applyOffer(kMenuLevelUp, 0);
        ASSERT_EQ(r.skillCount, 3);
        EXPECT_EQ(r.skills[2].cooldown, kSkillTable[kSkillTreasure].baseCooldown - q);
    }
}

TEST_F(GameSkills, OnlyDamageCountsTowardTheGamesKills) {
    // Normal enemies on the edge: a skill that collects them gives their rewards but no kills; one that
    // damages them to death counts each.
    const char* edge = "K2 S C P S K2\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nK2 P S C P K2\n";
    struct Case {
        const char* what;
        int kind;
        int kills;
    } cases[] = {
        {"Charge collects them", kSkillCharge, 0},
        {"Wish collects them", kSkillWish, 0},
        {"Explosive Armour kills them", kSkillExplosiveArmour, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        board(edge);
        hold({c.kind});
        // Armour 2 gives Explosive Armour 2 × 2 = 4 damage, enough to kill each 2-health enemy.
        p().armour = 2;
        const int kills = g().gameKills;
        ASSERT_TRUE(g().castSkill(0));
        EXPECT_EQ(g().turnState.collectedThisTurn[Skull], 4) << "all four enemies are gone";
        EXPECT_EQ(g().gameKills - kills, c.kills);
    }
}

} // namespace
