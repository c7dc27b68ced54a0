// The physics block of a document file: the softening length, merging on contact, and with them G
// and the unit time, written after the fields of the document only when softening or merging is on,
// so that such a document reopens exactly as it was saved. A document without the block is the
// classic file, byte for byte, and reads as it always has.
//
// Layout, little-endian, 29 bytes: the tag "Kph1" (4 bytes), G, the unit time and the softening
// length (each an IEEE double), and one byte of flags (1: merging on). Bytes after the classic
// fields that do not begin with the tag are ignored, as they always were; bytes that begin with it
// (or are a part of it) are a block, and a block cut short throws CArchiveException(endOfFile), one
// with a value out of range, unknown flags or anything after it CArchiveException(badIndex).
#pragma once

class CArchive;
class CKBodySystem;

// Whether the list's physics needs the block.
bool NeedsPhysicsBlock(const CKBodySystem& list);
// Writes the block of the list's physics.
void StorePhysicsBlock(CArchive& archive, const CKBodySystem& list);
// Reads a block if one follows into the list's G, unit time, softening and merging; leaves the list
// as it is when the file ends or holds no block.
void LoadPhysicsBlock(CArchive& archive, CKBodySystem& list);
