// Opening and writing the two files of a simulation by path: the document file (.Kvi, the archive
// form) and the text data file (.Txt, the text form inside the export's framing). Each writer goes
// through a temporary file that replaces the target only after the whole write succeeded.
// Failures come back as exceptions: CFileException (the system refused), CArchiveException (a
// document file that is cut short or malformed), or TextFileOpenError.
#pragma once

#include <stdexcept>
#include <string>

class CKSimulation;
class CKTextFile;

class TextFileOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void SaveDocumentFile(const CKSimulation& simulation, const std::string& path);
// Loads into `simulation`, which should be a fresh one: a failed load leaves it partly loaded.
void LoadDocumentFile(CKSimulation& simulation, const std::string& path);

// The export's framing around the simulation's text form, written into an open file.
void WriteTextData(const CKSimulation& simulation, CKTextFile& file);
// The import: the simulation's text form read from an open file.
void ReadTextData(CKSimulation& simulation, CKTextFile& file);

void ExportTextFile(const CKSimulation& simulation, const std::string& path);
void ImportTextFile(CKSimulation& simulation, const std::string& path);
