// CKDocument: one simulation as a document of the window program. It owns the CKSimulation, which
// it saves and opens through the framework's serialization (the document file), and it connects the
// simulation to the window: the run's timer messages are integrated on the integration thread and
// the completed ticks drawn into the document's two views (threaded_run.h), each view is repainted
// for its eye, and the commands that act on the simulation are handled here: the view commands,
// start, pause, reset, the settings dialogs (which plug in through document_dialogs.h) and the
// export and import of text data.
//
// The document never marks itself modified: only the save commands write its file.
//
// The initial name of the text data dialogs is shared by all documents: each document loads it from
// the settings (through document_settings.h) when it is constructed and stores it there when destroyed.
#pragma once

#include "platform/qt/document.h"
#include "simulation/simulation.h"
#include "simulation/threaded_run.h"
#include "window_document/energy_sampler.h"

#include <QObject>

#include <memory>
#include <span>
#include <string>
#include <vector>

class CDC;
class CKTickMailbox;
class CWnd;

class CKDocument : public CDocument {
public:
    // The command table, one row per command this target handles.
    static std::span<const CommandEntry<CKDocument>> CommandTable();
    CKDocument();
    ~CKDocument() override;

    // Storing: the simulation's Store; loading: its Load.
    void Serialize(CArchive& archive) override;
    // Stops the run, then closes the frames and the document.
    void OnCloseDocument() override;
    BOOL OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) override;

    // One timer message of the run: its integration starts on the integration thread unless a tick
    // is out already. When memory runs out the run stops with a message.
    void OnTimerTick();
    // One timer message while the run is paused, drawn when its tick is back (threaded_run.h); nothing
    // while the run goes on or a tick is still out. When memory runs out the message shows.
    void StepRun();
    // Ticks back to back instead of one per timer message (threaded_run.h).
    void SetFastestRun(bool fastest) { run.SetFastest(fastest); }
    bool FastestRun() const { return run.Fastest(); }
    // Memory ran out elsewhere in the program: every document's run stops, and the message shows
    // once. The documents stay open and can be saved.
    static void StopEveryRunForLackOfMemory();
    // Repaints the view that dc belongs to, for that view's eye.
    void DrawView(CDC& dc);
    // Repaints every view at once: trails are replaced by one dot per marker.
    void RepaintViews();
    // The import of the text data command from a file known already; false (after the message
    // "File Open Error.") when it cannot be read.
    bool ReadTextDataFile(const std::string& path);

    // The initial file name of both text data dialogs ("*.Txt" until one is chosen or loaded).
    static std::string& TextFileName();
    // The colour mode that the random-objects dialog starts with (4, random colours, at first).
    static int& RandomColorMode();

    CKSimulation simulation;

    // The energy of the run, sampled for the readouts and the energy graph alike.
    CKEnergySampler& EnergySampler() { return energySampler; }
    const CKEnergySampler& EnergySampler() const { return energySampler; }

private:
    std::vector<CWnd*> ViewWindows() const;
    // The run's launcher: computes the job on the integration thread and brings it back through the
    // mailbox to OnTickComputed, unless the document is gone by then.
    void LaunchTick(std::shared_ptr<CKTickJob> job);
    // A tick that the integration thread computed, back on the interface thread.
    void OnTickComputed(const std::shared_ptr<CKTickJob>& job);
    void StopForLackOfMemory();
    // TextFileName() from the settings and back; nothing stored leaves the name as it is.
    static void LoadTextFileName();
    static void StoreTextFileName();

    // Commands; each handler has the command id.
    void OnFileWriteText(UINT);
    void OnFileReadText(UINT);
    void OnViewCommand(UINT id);
    // The world rectangle fitted to the bodies, as the batch mode's --fit does it.
    void OnViewFit(UINT id);
    void OnStart(UINT);
    void OnObjects(UINT);
    void OnRandomObjects(UINT);
    void OnScreen(UINT);
    void OnTimer(UINT);
    void OnColors(UINT);
    void OnDrawMode(UINT);

    // A handler written as a function beside the command table, which needs no member here: its row
    // names &CKDocument::Call<&Function>.
    template <void (*handler)(CKDocument& document, UINT id)> void Call(UINT id) { handler(*this, id); }

    static const CommandEntry<CKDocument> kCommands[];

    // The computed ticks come back through the mailbox to this object, on the interface thread.
    QObject tickReceiver;
    std::shared_ptr<CKTickMailbox> tickMailbox;
    CKThreadedRun run;
    CKEnergySampler energySampler{simulation};
};
