// Offers and skill texts for the screens: the waiting offers shown through the offer screen's view.
#include "game/OfferContent.h"

#include <cstdio>

#include "gfx/BitmapFont.h"
#include "gfx/TextWrap.h"
#include "progression/LevelUp.h"
#include "progression/Player.h"
#include "progression/Shop.h"
#include "progression/SkillData.h"
#include "progression/SkillRules.h"

namespace {

constexpr float kOfferWrapWidth = 0.675f; // a level-up skill description's line width
constexpr int kDescriptionLines = 2;
// A description too long for two lines at the full size is set smaller, in these steps, down to at
// most this size (every skill's description fits well above it).
constexpr float kShrinkStep = 0.001f;
constexpr float kSmallestLineSize = 0.045f;

// Every text an offer row is given fits the label that shows it (the offer screen's labels are sized
// for these sources): titles are names, lines 1 and 2 an item's stat texts, an upgrade's description
// and value or a wrapped description, later lines a level-up offer's own lines (a stat choice's
// effects, a skill's cooldown). A skill row has its title, two lines at most and the cooldown.
static_assert(sizeof(Skill::name) - 1 <= kOfferTitleChars && sizeof(Item::name) - 1 <= kOfferTitleChars &&
                  sizeof(ItemUpgrade::name) - 1 <= kOfferTitleChars,
              "an offer's title fits its label");
static_assert(sizeof(Item::lines[0]) - 1 <= TextLabel::kMaxChars &&
                  sizeof(ItemUpgrade::description) - 1 <= TextLabel::kMaxChars &&
                  sizeof(ItemUpgrade::valueLine) - 1 <= TextLabel::kMaxChars &&
                  sizeof(OfferTexts::wrapped[0][0]) - 1 <= TextLabel::kMaxChars,
              "an offer's first two lines fit their labels");
static_assert(sizeof(Skill::lines[0]) - 1 <= kOfferExtraLineChars &&
                  1 + kDescriptionLines + 1 <= kMaxOfferLines,
              "a level-up offer's later lines fit their labels");
static_assert(sizeof(Item::name) - 1 <= kHeldNameChars, "a held item's name fits the shop's fourth row");

// Where each stat's text sits in an item's two lines, for the shop's colouring.
void itemSpans(const Item& item, StatSpan* spans, int& count) {
    count = 0;
    for (int k = 0; k < kItemStatCount && count < kMaxStatSpans; ++k) {
        if (item.stats[k] == 0 || item.statLine[k] < 0 || item.statLine[k] > 1)
            continue;
        StatSpan& s = spans[count++];
        s.stat = int8_t(k);
        s.line = int8_t(item.statLine[k] + 1);
        s.start = uint8_t(item.statStart[k]);
        s.end = uint8_t(item.statEnd[k]);
        s.value = item.stats[k];
    }
}

} // namespace

void fillOfferView(const OfferSet& o, OfferTexts& texts, const Player& p, const BitmapFont* font,
                   bool horizontal, OfferView& v) {
    v = OfferView{};
    v.horizontal = horizontal;
    switch (o.kind) {
    case kMenuLevelUp:
        v.mode = FoldoutMode::LevelUp;
        v.offerCount = o.count;
        for (int j = 0; j < o.count; ++j) {
            const Skill& s = o.levelUp[j];
            OfferRowView& row = v.offers[j];
            row.lines[0] = s.name;
            if (s.isStatChoice()) {
                row.icon = atlas::statIcon(s.kind - kStatChoiceBase);
                row.lineCount = 1;
                for (int k = 0; k < s.lineCount && row.lineCount < kMaxOfferLines; ++k)
                    row.lines[row.lineCount++] = s.lines[k];
                continue;
            }
            // A skill: its description wrapped, an empty line under a one-line description, then the
            // cooldown line, which the screen sets small on the title row.
            row.icon = atlas::skillIcon(s.kind);
            row.skill = true;
            const SkillInfo* info = skillInfo(s.kind);
            const char* text = info ? info->description : "";
            int n = 0;
            if (font) {
                // Two lines fit under the title before the next row: a longer description is set
                // smaller until it fits in two, never cut.
                TextLines lines;
                float size = kOfferLineSize;
                wrapText(*font, text, size, kOfferWrapWidth, lines);
                while ((lines.count > kDescriptionLines || lines.truncated) && size > kSmallestLineSize) {
                    size -= kShrinkStep;
                    wrapText(*font, text, size, kOfferWrapWidth, lines);
                }
                row.lineSize = size;
                // The room of the row's lines: its title and cooldown line around the description.
                for (int k = 0; k < lines.count && n < kMaxOfferLines - 2; ++k, ++n)
                    std::snprintf(texts.wrapped[j][n], sizeof texts.wrapped[j][n], "%.*s", TextLabel::kMaxChars,
                                  lines.lines[k]);
            } else {
                std::snprintf(texts.wrapped[j][n++], sizeof texts.wrapped[j][0], "%.*s", TextLabel::kMaxChars,
                              text);
            }
            row.lineCount = 1;
            for (int k = 0; k < n; ++k)
                row.lines[row.lineCount++] = texts.wrapped[j][k];
            if (n == 1)
                row.lines[row.lineCount++] = "";
            row.lines[row.lineCount++] = s.lines[0];
        }
        break;
    case kMenuShop:
        v.mode = FoldoutMode::Shop;
        v.offerCount = kShopOffers;
        for (int j = 0; j < kShopOffers; ++j) {
            const Item& item = o.shop[j];
            OfferRowView& row = v.offers[j];
            row.icon = atlas::itemIcon(item.icon);
            row.iconSlot = atlas::kSlotIcons;
            row.lines[0] = item.name;
            row.lines[1] = item.lines[0];
            row.lines[2] = item.lines[1];
            row.lineCount = 3;
            row.itemSlot = item.slot;
            itemSpans(item, row.spans, row.spanCount);
            if (j == o.scrollOffer && o.scroll.kind >= 0) {
                const SkillInfo* info = skillInfo(o.scroll.kind);
                row.scroll = true;
                row.scrollIcon = atlas::skillIcon(o.scroll.kind);
                row.scrollName = info ? info->name : "";
                row.scrollDescription = info ? info->description : "";
            }
        }
        for (int s = 0; s < kItemSlots; ++s) {
            const Item& held = p.items[s];
            HeldItemView& h = v.held[s];
            h.icon = atlas::itemIcon(held.icon);
            h.name = held.name;
            h.lines[0] = held.lines[0];
            h.lines[1] = held.lines[1];
            itemSpans(held, h.spans, h.spanCount);
        }
        break;
    case kMenuItemUpgrade:
        v.mode = FoldoutMode::ItemUpgrade;
        v.offerCount = kItemUpgradeOffers;
        for (int j = 0; j < kItemUpgradeOffers; ++j) {
            const ItemUpgrade& u = o.upgrades[j];
            OfferRowView& row = v.offers[j];
            const int slot = u.slot >= 0 && u.slot < kItemSlots ? u.slot : 0;
            row.heldIcon = atlas::itemIcon(p.items[slot].icon);
            row.icon = atlas::upgradeIcon(u.statKind);
            row.lines[0] = u.name;
            row.lines[1] = u.description;
            row.lines[2] = u.valueLine;
            row.lineCount = 3;
        }
        break;
    case kMenuNone:
        break;
    }
}

const char* skillNameOf(int kind) {
    const SkillInfo* info = skillInfo(kind);
    return info ? info->name : "";
}

const char* skillDescriptionOf(int kind) {
    const SkillInfo* info = skillInfo(kind);
    return info ? info->description : "";
}
