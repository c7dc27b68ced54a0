// Message boxes: the framework's AfxMessageBox over QMessageBox, with a replaceable presenter so that
// tests (and a batch run) record messages instead of blocking on a modal box.
#pragma once

#include "platform/core/types.h"

#include <functional>
#include <memory>
#include <string>

enum MessageBoxStyle : UINT {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_TYPEMASK = 0x0F,
    MB_ICONHAND = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_ICONMASK = 0xF0,
};

enum DialogResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

struct MessageBoxRequest {
    std::string text; // UTF-8
    UINT style = MB_OK;
};

// Shows the request and returns the button chosen (IDOK, IDCANCEL, IDYES or IDNO).
using MessagePresenter = std::function<int(const MessageBoxRequest&)>;

// Installs a presenter and returns the one it replaces; an empty one restores the QMessageBox.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// Shows text with the application's name as the title. Without an icon in style, OK and OK/Cancel boxes
// get the exclamation mark and Yes/No boxes the question mark, as the framework gives them.
int AfxMessageBox(const std::string& text, UINT style = MB_OK);

// The message for memory that has run out. Showing a box needs memory (its widgets, icon, fonts and
// pixels) that is not to be had then, so the box is made and drawn once beforehand, and a reserve of
// memory is let go just before it shows and taken again afterwards. Show never throws and never
// shows the box twice at once; a presenter, when one is installed, gets the request instead. The text
// is the source text of a translation (translated_text.h), and the box follows the interface language.
class CPreparedMessage {
public:
    CPreparedMessage(const char* context, const char* text, UINT style);
    ~CPreparedMessage();
    CPreparedMessage(const CPreparedMessage&) = delete;
    CPreparedMessage& operator=(const CPreparedMessage&) = delete;

    void Show() noexcept;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
