// File names between Qt and the program's files: the program keeps paths as the bytes the system
// takes (std::string), Qt as text. A name is any bytes, not always UTF-8, so the conversion keeps
// every byte: valid UTF-8 becomes its characters, and each byte that is not part of it becomes a lone
// surrogate U+DC80..U+DCFF, which turns back into the same byte. Such a text is for holding a name,
// not for showing it: ShownFileName puts U+FFFD in place of those bytes.
#pragma once

#include <QString>

#include <string>

QString FromFileName(const std::string& path);
std::string ToFileName(const QString& path);
// The name as it is shown on screen.
QString ShownFileName(const QString& path);
