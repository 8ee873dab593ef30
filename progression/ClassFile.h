// The class data file "cla" and the short class record a saved game carries.
#pragma once

#include "progression/ClassRules.h"

class ByteBuffer;

constexpr int kShortClassRecordBytes = 26; // race, perk/flaw slots 1..3, replacements 1..19
constexpr int kClassFileRecordBytes = 47;  // short record, level, games, kills, 3 best scores
constexpr int kClassFileBytes = 2 + 10 * kClassFileRecordBytes; // 472
constexpr int kClassFileReadLimit = 1024;                       // the file must be shorter
constexpr const char* kClassFile = "cla";
// Printed (with the file name) when the class data is rejected; the classes keep their starting values.
constexpr const char* kDamagedClassesMessage = "damaged %s: the classes start at their defaults\n";

// Short record: race (byte); perk and flaw of slots 1, 2, 3 in pairs (byte each, 255
// empty); replacements of skill-list positions 1..19 (byte each, 255 none).
void writeShortClassRecord(const ClassRecord& r, ByteBuffer& out);
// Reads a short record into r. Every value is checked first (race 0..9, perks and flaws
// 0..9 or 255, replacements 0..41 or 255, all 26 bytes present); on a fault r is left as
// it was, false is returned and `why` names the fault.
bool readShortClassRecord(ByteBuffer& in, ClassRecord& r, const char** why = nullptr);

// The class data: byte 0, byte 10, then per class in class order the short record, level
// (byte), games played, enemies killed and the best Classic scores at Normal, Hard and
// Harder (int each). Each record is normalised before it is written.
void writeClassFile(ClassRecord (&records)[10], ByteBuffer& out);
// Reads the class data from the read position of `in` (at least 472 bytes must follow; any
// after them are ignored) over records that hold their starting values. The whole file is
// checked first (second byte 10, the short records' ranges, games and kills not negative); on
// a fault nothing changes and false is returned. Levels above 10 read as 10, the Adventurer's
// level is always 1, and every record is normalised.
bool readClassFile(ByteBuffer& in, ClassRecord (&records)[10], const char** why = nullptr);

// The class data in the buffer App reads at start-up and writes when it is marked written:
// reading an empty or faulty buffer leaves the records as they are and the buffer unread;
// writing replaces the buffer's bytes and marks it written.
void readClassBuffer(ByteBuffer& buf, ClassRecord (&records)[10]);
void writeClassBuffer(ClassRecord (&records)[10], ByteBuffer& buf);
