// Where every picture lies on the picture sheets: one table shared by the asset
// generator, which paints each cell, and the game, which draws it.
//
// Sheets are 1024 x 1024 pixels. A cell is a pixel rectangle on one sheet
// (texture slot 1 "tiles", 3 "icons" or 4 "menus"); texture coordinates are
// pixel / 1024. Cells never overlap. Cells packed edge to edge (the 53-pixel
// board pictures, the portraits) keep their outermost pixel ring transparent
// (flag kClearRim), every other cell has at least one transparent pixel
// between it and its neighbours, so linear filtering never bleeds one picture
// into another.
#pragma once

#include <cstdint>

class Quad;

namespace atlas {

constexpr int kSheetPixels = 1024;

// Texture slots of the picture sheets (the font sheets are 2, 5 and 6).
constexpr uint8_t kSlotTiles = 1;
constexpr uint8_t kSlotIcons = 3;
constexpr uint8_t kSlotMenus = 4;

struct Rect {
    int16_t x, y, w, h; // sheet pixels, top-left corner and size
};

struct TexRect {
    float u0, v0, u1, v1; // normalised texture coordinates
};

enum class Family : uint8_t {
    TileKind,        // index kind * 8 + variant
    ManaPotion,      // index variant
    AcidPotion,      // index variant
    ExplosivePotion, // index variant
    Special,         // index special kind - 1
    SkillIcon,       // index skill 0..39 (Shock and Awe share cells of others)
    StatIcon,        // index stat choice 0..7
    UpgradeIcon,     // index item-upgrade stat kind 0..19
    ItemIcon,        // index item icon 0..399
    ClassPortrait,   // index class 0..9
    RaceIcon,        // index race 0..9
    PerkIcon,        // index perk 0..9
    FlawIcon,        // index flaw 0..9
    Single,          // one picture of its own; index 0
};

// Cell flags.
constexpr uint8_t kClearRim = 1;  // the outermost pixel ring is transparent
constexpr uint8_t kNineSlice = 2; // a framed box cut into nine pieces (see framePiece)

struct Cell {
    const char* name; // unique lower-case name, shown on the contact sheet
    uint8_t slot;     // texture slot of the sheet
    Family family;
    uint16_t index; // index within the family
    Rect rect;
    uint8_t flags;
};

// Every cell, numbered. Families occupy consecutive ranges; single pictures
// follow with their own names.
enum CellId : uint16_t {
    kTileKind0 = 0,         // 5 kinds x 8 variants, "tiles"
    kManaPotion0 = 40,      // 8
    kAcidPotion0 = 48,      // 8
    kExplosivePotion0 = 56, // 8
    kSpecial1 = 64,         // 32 special monsters, kinds 1..32
    kSkillIcon0 = 96,       // 40, right half of "tiles"
    kStatIcon0 = 136,       // 8
    kUpgradeIcon0 = 144,    // 20
    kItemIcon0 = 164,       // 400, "icons"
    kClassPortrait0 = 564,  // 10, "menus"
    kRaceIcon0 = 574,       // 10, "menus"
    kPerkIcon0 = 584,       // 10, "menus"
    kFlawIcon0 = 594,       // 10, "menus"

    // "tiles": board pictures on the 53-pixel grid
    kPhylactery = 604,
    kBrokenSword,
    kBrokenShield,
    kArrow, // the arrow sword
    kChain,
    kTrophy,
    kFrozenOverlay,   // drawn over a tile at alpha 255
    kBurningOverlay,  // drawn over a tile at alpha 200
    kLethalMark,      // on a skull the current path kills
    kMortalAura,      // glow behind a mortal enemy, rotates (86 x 86)
    kExperienceToken, // the flying experience picture
    kSpark,           // white rotating flash, tinted when drawn
    kHitFlash,        // white burst on a tile that was hit
    kDeathMark,       // game-over mark under an enemy picture
    kArmourBreakLeft, // the two halves of the armour-break picture
    kArmourBreakRight,

    // "tiles": status strip
    kHudStrip,          // strip background, 320 x 80
    kHudSkillButton,    // skill button ground 53 x 53
    kHudSkillHighlight, // glow ring of a charged or active skill, 53 x 53
    kHudMenuButton,     // opens the game menu
    kHudStatsButton,    // opens the statistics screen
    kHudArmourIcon,
    kHudWeaponIcon, // weapon damage
    kHudBaseDamageIcon,
    kHudPoisonIcon,
    kHudBarFrame,      // 104 x 14 around a 100 x 10 bar
    kHudBarExperience, // 8 x 10 fill strip, stretched
    kHudBarUpgrade,
    kHudBarGhost, // preview fill, white, tinted when drawn
    kHudVial,     // health vial glass, 80 x 80
    kHudVialFill, // its liquid, cropped from the bottom by the fill height
    kHudGoldCoin, // one coin of a gold column, seen edge-on

    // "tiles": menu framework and offer screens (1 sheet pixel per design unit)
    kOfferFrame,         // 53 x 53 at (1, 382)
    kOfferFrameSelected, // 53 x 53 at (55, 382)
    kFramePanel,         // nine-slice frames, 29 x 29 (see framePiece)
    kFrameTooltip,
    kFrameBubble,
    kFrameInset,
    kBubblePointer,   // tail of a tutorial bubble under its box, pointing down, 24 x 24
    kBubblePointerUp, // the tail over its box, pointing up, 24 x 24
    kOfferArrow,      // 20 x 21
    kSelectBand,      // cap 3, bar 1, cap 3 by 55
    kFourthBand,      // cap 3, bar 1, cap 3 by 53
    kConfirmTab,      // 91 x 52
    kConfirmButton,   // 53 x 35
    kMenuResume,      // game menu buttons 89 x 26, captions in the picture
    kMenuSettings,
    kMenuDebug,
    kMenuTitle,
    kTitleLevelUp, // offer screen titles 121 x 29, 141 x 29, 123 x 29
    kTitleShop,
    kTitleUpgrade,
    kSubtitleLevelUp, // subtitles 156 x 21, 127 x 21, 159 x 21
    kSubtitleShop,
    kSubtitleUpgrade,
    kDiedLettering,     // (833, 676) to (922, 957), drawn rotated -90 degrees
    kSurvivedLettering, // (73, 887) to (303, 960)
    kBanner,            // notification banner ground, three slices (kBannerCap)

    // "menus": title and story screens (2 sheet pixels per design unit; the
    // backgrounds, stretched over the whole screen, have fewer)
    kTitleBackground, // on "tiles", the one sheet with room: 320 x 480, one pixel per unit
    kStoryBackground, // the intro story's screen, 160 x 240 (dark and soft, text goes over it)
    kTitleLogo,       // the game's name, drawn over the background's top
    kStartupPlate,
    kTitleContinue, // title buttons 0..4
    kTitleClassic,
    kTitleChallenge,
    kTitleTutorial,
    kTitleHighScores,
    kTitleAchievements,
    kTitleSettings,
    kTitleQuit,
    kSavedGamePanel, // "a saved game will be lost" panel with its wording
    kYesButton,
    kNoButton,

    // "menus": setup, class, settings, tables and lists
    kFrameMenu, // nine-slice frames, 29 x 29
    kFrameField,
    kFrameRow,
    kFrameTinted, // pale neutral rim for screens that tint their frame
    kButtonPlain, // nine-slice button ground for captions drawn as text
    kTab,         // nine-slice tab of a tabbed screen, closed
    kTabSelected, // the open tab: no bottom rim, joins the frame under it
    kButtonRandom,
    kButtonEdit,
    kButtonBack,
    kButtonHelp,
    kButtonInfo, // "i" button of an explanation
    kButtonClose,
    kButtonPrev,
    kButtonNext,
    kDiffEasy,
    kDiffNormal,
    kDiffHard,
    kDiffHarder,
    kModeRudazad,
    kModeRizered,
    kClassButton, // ground of a class button
    kPadlock,
    kEmptySlot,
    kIconHighlight, // gold ring around a pressed, chosen or targeted 64-pixel icon, 80 x 80
    kKeyboardBack,
    kKey, // letter key, blank (its letter is text)
    kKeyPressed,
    kKeyWide, // shift and delete keys
    kKeyWidePressed,
    kKeySpace,
    kKeySpacePressed,
    kKeyOk,
    kKeyOkPressed,
    kShiftOff, // symbols drawn on the wide keys
    kShiftOn,
    kDeleteSymbol,
    kCheckOn,
    kCheckOff,
    kSliderBar,
    kSliderKnob,
    kScrollTrack,
    kScrollThumb,
    kAchievementUnlocked,
    kAchievementLocked,
    kLevelOn, // class level buttons
    kLevelOff,

    kCellCount
};

// The whole table, indexed by CellId.
const Cell& cell(CellId id);
inline int cellCount() {
    return kCellCount;
}

// Normalised texture coordinates of a cell or of any pixel rectangle.
TexRect texRect(const Rect& r);
TexRect texRect(CellId id);
// Shows cell `id` of the sheet on the quad (with Quad, in gfx/Quad.cpp: the asset tool reads the
// table without quads).
void setPicture(Quad& q, CellId id);

// The icon grids (skill area of "tiles", items of "icons") have a pitch of
// 50.03 pixels; this is the one place it is rounded to whole pixels.
int iconGridOrigin(int index);
constexpr int kIconGridCell = 49;

// Board pictures. Out-of-range arguments are clamped, never read past the table.
CellId tilePicture(int kind, int variant); // ordinary kinds 0..4, variants 0..7
CellId manaPotionPicture(int variant);
CellId acidPotionPicture(int variant);
CellId explosivePotionPicture(int variant);
CellId specialPicture(int special); // 1..32

// Icons.
CellId skillIcon(int skill);   // 0..41; Shock and Awe use the cells of others
CellId statIcon(int stat);     // 0..7
CellId upgradeIcon(int kind);  // item-upgrade stat kind 0..19
CellId itemIcon(int icon);     // 0..399
CellId classPortrait(int cls); // 0..9
CellId raceIcon(int race);     // 0..9
CellId perkIcon(int perk);     // 0..9
CellId flawIcon(int flaw);     // 0..9

// Nine-slice frames: a 29 x 29 picture whose left column is 13 pixels, the
// middle 1 and the right 15 (it carries a drop shadow); rows likewise 13, 1,
// 15. Piece 0..8 row by row: top-left, top edge, top-right, left edge,
// centre, right edge, bottom-left, bottom edge, bottom-right. Other pieces
// than a whole corner can be cut from the same picture at will.
constexpr int kFrameLeft = 13;
constexpr int kFrameRight = 15;
constexpr int kFrameTop = 13;
constexpr int kFrameBottom = 15;
constexpr int kFrameSize = kFrameLeft + 1 + kFrameRight;
Rect framePiece(CellId frame, int piece);

// The tutorial bubble's tails are drawn over the bubble frame's border so
// that it opens into them: bubble_pointer with its first kPointerDownOverlap
// rows over the box's bottom edge (its top at the box's bottom - 8),
// bubble_pointer_up with its last kPointerUpOverlap rows over the top edge
// (its bottom at the box's top + 6). Both have their tip half-way across.
constexpr int kPointerDownOverlap = 8;
constexpr int kPointerUpOverlap = 6;

// The banner is three slices: kBannerCap columns on each side keep their
// shape, the column between them stretches to the text's width. It carries
// the banner's colour (20, 20, 35) at alpha 225 itself: drawn white, with
// the fade's factor as alpha.
constexpr int kBannerCap = 14;

// An open tab's inside runs out of its foot: drawn with its last
// kTabJoinRows rows over the top border of frame_tinted (outer ink, rim,
// inner ink), it opens into the frame.
constexpr int kTabJoinRows = 6;

} // namespace atlas
