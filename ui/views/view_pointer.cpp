// The mouse in a view: zoom, pan, fit and the facts of a body.
#include "ui/views/view_pointer.h"

#include "display/screen_pointer.h"
#include "platform/qt/command_target.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "res/translatable.h"
#include "simulation/body_pick.h"
#include "simulation/run_loop.h"
#include "ui/views/view.h"
#include "window_document/document.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <cmath>

namespace {

// Turns mouse input into changes of the document's screen mapping or into a label with a body's
// facts. Press records the start, Drag begins to pan once the pointer has moved far enough, and
// Release shows the facts if no pan began. An empty `pressedAt` means that no press is being
// followed, and Drag and Release then do nothing. One label serves all views.
constexpr int kWheelNotch = 120;
// Where the facts stand from the pointer, so that they do not hide the body.
constexpr QPoint kFactsOffset{12, 12};

QPointer<QLabel>& Facts() {
    // A QPointer turns null when the label is deleted along with the widget it stands on, so it
    // never dangles.
    static QPointer<QLabel> facts;
    return facts;
}

CKVector2 PixelOf(const QPointF& at) {
    return CKVector2(at.x(), at.y());
}

QString Number(double value) {
    return QString::number(value, 'g', 8);
}

} // namespace

CKViewPointer::CKViewPointer(CKView& shown) : view(shown) {}

void CKViewPointer::Wheel(const QPointF& at, int angleDelta) {
    CKDocument* document = view.GetDocument();
    if (!document)
        return;
    // Fine wheels send less than a notch at a time: three turns of 50 make 150, which is one notch
    // with 30 left over. Division truncates towards zero, so turning back works alike.
    wheelRemainder += angleDelta;
    const int notches = wheelRemainder / kWheelNotch;
    wheelRemainder -= notches * kWheelNotch;
    if (notches == 0)
        return;
    const double factor = notches > 0 ? 1 / kWheelZoomFactor : kWheelZoomFactor;
    for (int k = 0; k < std::abs(notches); ++k)
        ZoomAbout(document->simulation.screen, PixelOf(at), factor);
    document->RepaintViews();
}

void CKViewPointer::Press(const QPointF& at) {
    pressedAt = at;
    lastAt = at;
    dragging = false;
}

void CKViewPointer::Drag(const QPointF& at) {
    CKDocument* document = view.GetDocument();
    if (!pressedAt || !document)
        return;
    // The threshold counts only until the pan begins; after that the smallest move pans, even back
    // near the start.
    if (!dragging && (at - *pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging = true;
    // At the first pan `lastAt` is still the pressed point, so the distance covered below the
    // threshold is not lost.
    PanBetween(document->simulation.screen, PixelOf(lastAt), PixelOf(at));
    lastAt = at;
    document->RepaintViews();
}

void CKViewPointer::Release(const QPointF& at, QWidget& shownOn, const QPoint& shownAt) {
    if (!pressedAt)
        return;
    // Takes in a move since the last mouse event and settles whether this was a drag or a click.
    Drag(at);
    if (!dragging)
        ShowFacts(at, shownOn, shownAt);
    pressedAt.reset();
    dragging = false;
}

void CKViewPointer::DoubleClick() {
    HideFacts();
    // The release that ends the double-click then finds no press and shows no facts.
    pressedAt.reset();
    if (CKDocument* document = view.GetDocument())
        document->OnCmdMsg(res::ID_VIEW_FIT, CmdCall::Execute, nullptr);
}

void CKViewPointer::ShowFacts(const QPointF& at, QWidget& shownOn, const QPoint& shownAt) {
    HideFacts();
    CKDocument* document = view.GetDocument();
    if (!document)
        return;
    const CKSimulation& simulation = document->simulation;
    const std::vector<CView*>& views = document->Views();
    // The eye follows from the view's place among the document's views.
    const Eye eye = EyeOfView(std::vector<CWnd*>(views.begin(), views.end()), &view);
    const std::optional<std::size_t> body = DrawnBodyNear(simulation, eye, PixelOf(at));
    if (!body)
        return;
    const CKBodyFacts facts = BodyFacts(simulation, *body);
    // The first arg() call fills the nine lowest place markers, the second the next one.
    const QString text =
        QCoreApplication::translate(res::kStringContext, res::LoadResourceString(res::IDS_BODY_FACTS))
            .arg(QString::number(facts.number), Number(facts.mass), Number(facts.position.x),
                 Number(facts.position.y), Number(facts.position.z), Number(facts.velocity.x),
                 Number(facts.velocity.y), Number(facts.velocity.z), Number(facts.speed))
            .arg(Number(facts.distanceFromCentre));
    auto* label = new QLabel(text, &shownOn);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    // Clicks on the label reach the widget beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    // Beside the pointer, moved left or up as far as needed to stay inside the widget.
    const QPoint wanted = shownAt + kFactsOffset;
    // A label 80 wide in a widget of 300, wanted at 262, goes to 220. The outer max keeps the left
    // and top edges visible when the label is larger than the widget.
    label->move(std::max(0, std::min(wanted.x(), shownOn.width() - label->width())),
                std::max(0, std::min(wanted.y(), shownOn.height() - label->height())));
    label->show();
    label->raise();
    Facts() = label;
}

bool CKViewPointer::HideFacts() {
    QLabel* label = Facts();
    if (!label)
        return false;
    // Cleared at once, since deleteLater() leaves the label alive for a while and a second call
    // would otherwise find it again.
    Facts() = nullptr;
    label->hide();
    label->deleteLater();
    return true;
}

QLabel* CKViewPointer::ShownFacts() {
    return Facts();
}
