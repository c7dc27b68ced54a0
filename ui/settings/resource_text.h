// The texts of the resource tables in the interface language: each is looked up through Qt's
// translators under the context of its table, and stays as the table has it when no translation is
// installed (Japanese) or the translation has none.
#pragma once

#include "platform/core/types.h"

#include <QString>

QString MenuText(const char* text);
QString DialogText(const char* text);
// An example document's name from the table of names (or any other, which stays as it is).
QString ExampleText(const QString& name);
// String id of the string table; empty when the table has none.
QString StringText(UINT id);
