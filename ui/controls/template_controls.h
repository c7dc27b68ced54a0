// The kinds of dialog control that the templates use and Qt lacks, as the dialog layout creates them:
//
// - CStaticText: a static text (label or a text the dialog fills in). It draws its text from the top
//   left and never beyond its rectangle, which was sized for the template's font: a text a little too
//   wide for it is drawn narrower (text_fit.h), so that a label stays whole in the stand-in font; a
//   longer one (a number of hundreds of digits) ends in "…" and shows in full as the tool tip. Unless
//   it is a no-prefix static, "&x" underlines x and Alt+x runs the mnemonic action that the layout
//   gives it (focusing the control after it).
// - COwnerDrawButton: a button that its dialog paints (BS_OWNERDRAW); the dialog sets the drawing
//   function, which gets the whole button rectangle in every state.
// - CManualCheckBox: a check box that a click does not toggle (BS_CHECKBOX); it only reports the click,
//   and the dialog sets the state itself.
// - CGroupBox: a group box drawn as the window system draws one: its rectangle is the template's, the
//   caption stands at its top left and the etched frame's top edge runs through the middle of the
//   caption's line, so that the frame stays clear of the controls the template puts inside.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "ui/controls/text_fit.h"

#include <functional>

class CStaticText : public QLabel {
    Q_OBJECT
public:
    static constexpr double kMinCompression = kMinTextCompression;

    CStaticText(const QString& text, bool noPrefix, QWidget* parent);

    // Runs when the mnemonic key is pressed; the mnemonic is grabbed when this is set.
    void SetMnemonicAction(std::function<void()> action);
    // What is drawn: the text, cut with "…" when it does not fit even compressed.
    QString DisplayedText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int TextFlags() const;
    TextFit Fit() const;

    bool noPrefix;
    int shortcutId = 0;
    std::function<void()> mnemonicAction;
};

class COwnerDrawButton : public QAbstractButton {
    Q_OBJECT
public:
    using DrawItem = std::function<void(QPainter& painter, const QRect& item)>;

    explicit COwnerDrawButton(QWidget* parent);
    void SetDrawItem(DrawItem draw);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawItem drawItem;
};

class CManualCheckBox : public QCheckBox {
    Q_OBJECT
public:
    CManualCheckBox(const QString& text, QWidget* parent);

protected:
    void nextCheckState() override;
};

class CGroupBox : public QGroupBox {
    Q_OBJECT
public:
    CGroupBox(const QString& title, QWidget* parent);

    // The rectangle that the frame's lines run round, and the place of the caption over it.
    QRect FrameRect() const;
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
