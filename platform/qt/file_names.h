// File names between Qt and the program's files: the program keeps paths as the bytes the system
// takes (std::string), Qt as text; the conversion is the system's file name encoding both ways.
#pragma once

#include <QFile>
#include <QString>

#include <string>

inline QString FromFileName(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

inline std::string ToFileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
