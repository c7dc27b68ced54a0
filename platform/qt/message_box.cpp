// AfxMessageBox: the style's buttons and icon on a QMessageBox, or the installed presenter.
#include "platform/qt/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

QMessageBox::Icon IconOf(UINT style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int ResultOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

int ShowMessageBox(const MessageBoxRequest& request) {
    QMessageBox box(IconOf(request.style), QApplication::applicationDisplayName(),
                    QString::fromStdString(request.text), ButtonsOf(request.style),
                    QApplication::activeWindow());
    return ResultOf(box.exec());
}

MessagePresenter& Presenter() {
    static MessagePresenter presenter;
    return presenter;
}

} // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
    return std::exchange(Presenter(), std::move(presenter));
}

int AfxMessageBox(const std::string& text, UINT style) {
    if ((style & MB_ICONMASK) == 0)
        style |= (style & MB_TYPEMASK) == MB_OK || (style & MB_TYPEMASK) == MB_OKCANCEL ? MB_ICONEXCLAMATION
                                                                                        : MB_ICONQUESTION;
    const MessageBoxRequest request{text, style};
    return Presenter() ? Presenter()(request) : ShowMessageBox(request);
}
