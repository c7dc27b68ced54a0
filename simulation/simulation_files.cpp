// The document and text data files of a simulation opened and written by path.
#include "simulation/simulation_files.h"

#include "model/text_cursor.h"
#include "model/text_file.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "simulation/simulation.h"

// Joins a simulation's archive and text forms to files named by path. Each function opens its
// file, turns a failed open into an exception, and hands the content to the simulation. The text
// functions leave the framing to WriteTextData and ReadTextData, which work on a file that is
// already open.
void SaveDocumentFile(const CKSimulation& simulation, const std::string& path) {
    CSaveFile file;
    if (!file.Open(path))
        throw CFileException(file.ErrorText());
    CArchive archive(&file, CArchive::store);
    simulation.Store(archive);
    // Closed before Commit, so that all the archive holds has reached the file when it replaces
    // the target. A throw from Store skips both.
    archive.Close();
    file.Commit();
}

void LoadDocumentFile(CKSimulation& simulation, const std::string& path) {
    CFile file;
    // Others may read the file during the load but not write to it, so it cannot change halfway.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        throw CFileException(file.ErrorText());
    CArchive archive(&file, CArchive::load);
    simulation.Load(archive);
}

void WriteTextData(const CKSimulation& simulation, CKTextFile& file) {
    CKTextWriter root(file, "K Data Text");
    root.WriteComment("Text File for K Ver.1.0.");
    root.WriteComment("is first character of comment.");
    CKTextWriter objects = root.Child("DrawObjects");
    simulation.WriteText(objects);
    objects.WriteComment("End of File.");
}

void ReadTextData(CKSimulation& simulation, CKTextFile& file) {
    CKTextWriter root(file, "");
    simulation.ReadText(root);
}

void ExportTextFile(const CKSimulation& simulation, const std::string& path) {
    CKTextFile file(path, CKTextFile::writing);
    if (!file.IsOpen())
        throw TextFileOpenError(file.ErrorText());
    WriteTextData(simulation, file);
    file.Close();
}

void ImportTextFile(CKSimulation& simulation, const std::string& path) {
    CKTextFile file(path, CKTextFile::reading);
    if (!file.IsOpen())
        throw TextFileOpenError(file.ErrorText());
    ReadTextData(simulation, file);
    file.Close();
}
