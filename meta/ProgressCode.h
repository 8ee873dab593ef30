// The progress code: the 864-byte progress block as "MK2-" followed by its Base64 text, with the
// block's CRC-32, and the decoding of untrusted text back into a block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "meta/AchievementState.h"
#include "progression/ClassFile.h"

// Block layout: version, the class data as "cla" holds it, the trophy countdown, the
// achievement block, and the CRC-32 of everything before it (least significant byte first).
constexpr int kProgressVersion = 2;
constexpr int kProgressVersionAt = 0;
constexpr int kProgressClassesAt = 1;
constexpr int kProgressTrophyAt = kProgressClassesAt + kClassFileBytes;          // 473
constexpr int kProgressAchievementsAt = kProgressTrophyAt + 1;                   // 474
constexpr int kProgressCrcAt = kProgressAchievementsAt + kAchievementBlockBytes; // 860
constexpr int kProgressBlockBytes = kProgressCrcAt + 4;                          // 864
static_assert(kProgressBlockBytes == 864, "the progress block is 864 bytes");

constexpr int kMaxTrophyCountdown = 30;
constexpr std::string_view kProgressPrefix = "MK2-";
constexpr int kProgressCodeChars = 4 + kProgressBlockBytes / 3 * 4; // 1156
constexpr int kProgressCodeBytes = kProgressCodeChars + 1;          // with the terminating zero

using ProgressBlock = uint8_t[kProgressBlockBytes];

// Why a text is not a usable progress code; the number is the one players see in reports.
enum class ProgressCodeError : int {
    None = 0,
    Empty = 1,
    NoCode = 2,
    BadCharacters = 3,
    Incomplete = 4,
    OtherVersion = 5,
    Checksum = 6,
    InvalidValues = 7,
};

// The banner text of an error ("" for None).
const char* progressCodeMessage(ProgressCodeError error);

// zlib's CRC-32 (IEEE 802.3) of n bytes.
uint32_t progressCrc(const uint8_t* bytes, size_t n);

// Stores the CRC-32 of bytes 0..859 in bytes 860..863.
void sealProgressBlock(ProgressBlock& block);

// The code text of a block: "MK2-" and 1152 Base64 characters, zero-terminated.
void encodeProgressBlock(const ProgressBlock& block, char (&text)[kProgressCodeBytes]);

// Turns a text of any length and content into a block, stopping at the first failing step:
// blanks (space, tab, line feed, carriage return) are skipped; nothing left: Empty; no "MK2-"
// in front: OtherVersion when the text has five or more characters and reads "MK?-", else NoCode;
// Base64 that is not groups of four from the alphabet with "=" only closing the last group:
// BadCharacters; not exactly 864 bytes: Incomplete; a CRC that does not match: Checksum; a
// version byte other than 2: OtherVersion. The text is read once, front to back, and the
// decoded bytes are written only into `block`, never past it.
ProgressCodeError decodeProgressBlock(std::string_view text, ProgressBlock& block);
