// CDialog: the framework's dialog on QDialog. It knows its controls by their ids (in the order of
// its template, which is the tab order and bounds the radio groups), moves data between its members
// and its controls with DoDataExchange, and runs OnInitDialog once, before it first becomes visible.
//
// The OK and Cancel buttons (ids IDOK and IDCANCEL), the Enter and Escape keys and the close box go to
// OnOK and OnCancel. OnOK stores and validates the data and ends the dialog with IDOK only when that
// succeeds. Control notifications connected with OnNotify are not delivered while the data exchange
// runs: moving the focus to a field that failed its check, or a message box taking the focus, must not
// start another exchange.
#pragma once

#include "platform/core/types.h"

#include <QDialog>
#include <QPointer>

#include <utility>
#include <vector>

class CDataExchange;

class CDialog : public QDialog {
    Q_OBJECT
public:
    CDialog(UINT templateId, QWidget* parent);

    UINT TemplateId() const { return templateId; }

    // Adds a control under id, after those registered before; a control taking an id again replaces
    // the one there.
    void RegisterControl(int id, QWidget* control);
    QWidget* GetDlgItem(int id) const;
    // The control with id and those registered after it, in order; empty when id is unknown.
    std::vector<QWidget*> ControlsFrom(int id) const;
    // Puts control in the place of the control registered under id (a stand-in laid out from the
    // template): its geometry, font, enabled and hidden state, tab position, and for line edits the
    // alignment and read-only state. The stand-in is deleted. Without one, control is registered as a
    // child of the dialog. Nothing happens when control already holds the id.
    void AttachControl(int id, QWidget& control);

    // The data exchange: from the controls into the members with validation (TRUE) or the other way;
    // FALSE when a check failed (its message has been shown) or a control was missing.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Runs the dialog modally; returns IDOK, IDCANCEL or the value given to EndDialog.
    int DoModal();
    void EndDialog(int result);
    // Centres the dialog on its parent window (on the screen when the parent is hidden or minimised),
    // kept inside the screen's available geometry.
    void CenterWindow();

    // Fills the controls from the members; TRUE lets the first control take the focus, an edit
    // control with its whole text selected (so that typing replaces it).
    virtual BOOL OnInitDialog();

    // Connects a notification of a control to handler, which does not run while the data exchange does.
    template <typename Sender, typename Signal, typename Handler>
    void OnNotify(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, [this, handler] {
            if (!updatingData)
                handler();
        });
    }

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    virtual void OnOK();
    virtual void OnCancel();

    void accept() override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    // The first control of the tab order that can take the focus gets it.
    void SetFirstFocus();

    UINT templateId;
    std::vector<std::pair<int, QPointer<QWidget>>> controls;
    bool initialized = false;
    bool updatingData = false;
};
