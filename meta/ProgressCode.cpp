// Base64 and CRC-32 of the progress block, and the decoder that reads untrusted text.
#include "meta/ProgressCode.h"

#include <zlib.h>

#include <cstring>

namespace {

// Standard Base64 order: each 6-bit value 0..63 is its index here.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kGroupChars = 4;
constexpr int kGroupBytes = 3;
// Four characters, the length of "MK2-".
constexpr int kPrefixChars = static_cast<int>(kProgressPrefix.size());

// The value of a Base64 character, -1 for any other byte.
int base64Value(unsigned char c) {
    // This is the inverse of kAlphabet: 'A'..'Z' give 0..25, 'a'..'z' give 26..51 and '0'..'9'
    // give 52..61.
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// These are the blanks that decodeProgressBlock skips anywhere in the text, so a code broken
// across lines or padded with spaces still reads.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A prefix of another format version: "MK", any character, "-".
bool otherVersionPrefix(const char (&p)[kPrefixChars]) {
    // Only the third character, the version digit, may differ.
    return p[0] == kProgressPrefix[0] && p[1] == kProgressPrefix[1] && p[3] == kProgressPrefix[3];
}

// Least significant byte first, the order in which sealProgressBlock stores the CRC.
uint32_t readLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

const char* progressCodeMessage(ProgressCodeError error) {
    switch (error) {
    case ProgressCodeError::None:
        return "";
    case ProgressCodeError::Empty:
        return "The clipboard is empty";
    case ProgressCodeError::NoCode:
        return "The clipboard holds no progress code";
    case ProgressCodeError::BadCharacters:
        return "The progress code is damaged (bad characters)";
    case ProgressCodeError::Incomplete:
        return "The progress code is incomplete";
    case ProgressCodeError::OtherVersion:
        return "The progress code is from another version";
    case ProgressCodeError::Checksum:
        return "The progress code is damaged (checksum)";
    case ProgressCodeError::InvalidValues:
        return "The progress code holds invalid values";
    }
    // Reached only for a value outside the enum's named cases.
    return "";
}

uint32_t progressCrc(const uint8_t* bytes, size_t n) {
    // crc32(0, Z_NULL, 0) yields zlib's starting value, so the result is the plain CRC-32 of the n
    // bytes.
    return static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(n)));
}

void sealProgressBlock(ProgressBlock& block) {
    // Covers bytes 0..859, everything before the CRC field itself.
    const uint32_t crc = progressCrc(block, kProgressCrcAt);
    // Example: a CRC of 0x11223344 is stored as the bytes 44, 33, 22, 11.
    for (int k = 0; k < 4; ++k)
        block[kProgressCrcAt + k] = static_cast<uint8_t>(crc >> (8 * k));
}

void encodeProgressBlock(const ProgressBlock& block, char (&text)[kProgressCodeBytes]) {
    // 864 bytes are 288 groups of 3, so no "=" is ever written.
    static_assert(kProgressBlockBytes % kGroupBytes == 0, "the block needs no padding");
    std::memcpy(text, kProgressPrefix.data(), kPrefixChars);
    char* out = text + kPrefixChars;
    // 288 groups of four characters give 1152 characters after the 4-character prefix, so the zero
    // lands at index 1156.
    for (int i = 0; i < kProgressBlockBytes; i += kGroupBytes) {
        // Three bytes form 24 bits, which are cut into four 6-bit indices from the top: bytes 0,
        // 0, 1 give v = 1 and the characters "AAAB".
        const uint32_t v = static_cast<uint32_t>(block[i]) << 16 | static_cast<uint32_t>(block[i + 1]) << 8 |
                           static_cast<uint32_t>(block[i + 2]);
        *out++ = kAlphabet[v >> 18 & 63];
        *out++ = kAlphabet[v >> 12 & 63];
        *out++ = kAlphabet[v >> 6 & 63];
        *out++ = kAlphabet[v & 63];
    }
    *out = '\0';
}

ProgressCodeError decodeProgressBlock(std::string_view text, ProgressBlock& block) {
    char prefix[kPrefixChars] = {};
    int kept = 0;       // characters other than blanks seen up to the end of the prefix
    size_t decoded = 0; // bytes the Base64 text stands for; only the first 864 are stored
    int group[kGroupChars] = {};
    int inGroup = 0;     // characters of the current group of four
    int pads = 0;        // "=" in the current group
    bool closed = false; // a group ended with "=": nothing may follow it

    for (const char c : text) {
        if (isBlank(c))
            continue;
        // The first four non-blank characters form the prefix. Once four are in, anything that is
        // neither "MK2-" nor "MK?-" is NoCode at once.
        if (kept < kPrefixChars) {
            prefix[kept++] = c;
            if (kept == kPrefixChars && kProgressPrefix != std::string_view(prefix, kPrefixChars) &&
                !otherVersionPrefix(prefix))
                return ProgressCodeError::NoCode;
            continue;
        }
        // A prefix of another version is reported only when a character follows it; with nothing
        // after it, the end checks give NoCode.
        if (kProgressPrefix != std::string_view(prefix, kPrefixChars))
            return ProgressCodeError::OtherVersion; // "MK?-" and at least one more character

        // A padded group ended the data, so any further character is BadCharacters.
        if (closed)
            return ProgressCodeError::BadCharacters;
        int v = 0;
        if (c == kPad) {
            // "=" may only be the third or fourth character of a group ("xx==" or "xxx="), and it
            // counts as value 0.
            if (inGroup < 2)
                return ProgressCodeError::BadCharacters;
            ++pads;
        } else {
            v = base64Value(static_cast<unsigned char>(c));
            // A data character after "=" in the same group, as in "xx=x", is BadCharacters.
            if (v < 0 || pads > 0)
                return ProgressCodeError::BadCharacters;
        }
        group[inGroup++] = v;
        if (inGroup < kGroupChars)
            continue;
        const uint32_t bits = static_cast<uint32_t>(group[0]) << 18 | static_cast<uint32_t>(group[1]) << 12 |
                              static_cast<uint32_t>(group[2]) << 6 | static_cast<uint32_t>(group[3]);
        // A group yields 3 bytes less one per "=". decoded counts every byte, but only the first
        // 864 are stored, so an overlong text gives Incomplete instead of writing past the block.
        for (int k = 0; k < kGroupBytes - pads; ++k, ++decoded)
            if (decoded < static_cast<size_t>(kProgressBlockBytes))
                block[decoded] = static_cast<uint8_t>(bits >> (16 - 8 * k));
        closed = pads > 0;
        inGroup = 0;
        pads = 0;
    }

    // The text was empty or held nothing but blanks.
    if (kept == 0)
        return ProgressCodeError::Empty;
    if (kept < kPrefixChars || kProgressPrefix != std::string_view(prefix, kPrefixChars))
        return ProgressCodeError::NoCode; // too short, or "MK?-" with nothing after it
    if (inGroup != 0)
        return ProgressCodeError::BadCharacters; // not a whole number of groups
    if (decoded != static_cast<size_t>(kProgressBlockBytes))
        return ProgressCodeError::Incomplete;
    // The CRC of bytes 0..859 is compared with the stored one before the version byte is looked
    // at, so any damaged byte, the version byte included, reads as Checksum.
    if (progressCrc(block, kProgressCrcAt) != readLe32(block + kProgressCrcAt))
        return ProgressCodeError::Checksum;
    if (block[kProgressVersionAt] != kProgressVersion)
        return ProgressCodeError::OtherVersion;
    return ProgressCodeError::None;
}
