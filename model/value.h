// CKValue: the base of every persisted model class. Its six operations, in this order, read and write
// an object's text form (a text data file, through a CKTextReader / CKTextWriter) and its archive form
// (a document file, through a CArchive). Composites call the same operations on their members in
// field order, so both file forms follow from the classes. Every override first calls its base.
//
// CKValue has no virtual destructor: values live by value inside their owners and are never deleted
// through a CKValue pointer.
#pragma once

#include "platform/core/types.h"

class CArchive;
class CKTextReader;
class CKTextWriter;

class CKValue {
public:
    virtual void ReadText(CKTextReader&) {}
    virtual bool ReservedInput() { return true; }
    virtual void Load(CArchive&) {}
    virtual void WriteText(CKTextWriter&) const {}
    virtual bool ReservedOutput() { return true; }
    virtual void Store(CArchive&) const {}

protected:
    CKValue() = default;
    CKValue(const CKValue&) = default;
    CKValue& operator=(const CKValue&) = default;
    ~CKValue() = default;
};
