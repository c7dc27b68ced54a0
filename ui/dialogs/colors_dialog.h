// CKColorsDialog: the colour dialog (template 204). It shows the background colour, the colour of the
// centre-of-mass marker and the colour of the body chosen in the list 1024 as swatches, each with a
// button that opens Qt's colour picker on it. It works on copies; OK writes the body colours, the
// background and the centre colour to the caller's values, Cancel leaves them untouched.
//
// The picker is Qt's own dialog rather than the desktop's, so that the application's event loop, and
// with it a running simulation, goes on while it is open.
#pragma once

#include "platform/core/types.h"
#include "ui/dialogs/dialog.h"

#include <vector>

class QComboBox;
class QPainter;

class CKColorsDialog : public CKDialog {
    Q_OBJECT
public:
    // One colour per body in bodyColors.
    CKColorsDialog(std::vector<COLORREF>& bodyColors, COLORREF& background, COLORREF& centreColor,
                   QWidget* parent);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    // Paints the swatch with this id: background, centre or selected body colour, black for others.
    void OnDrawItem(int id, QPainter& painter, const QRect& item);
    COLORREF SwatchColor(int id) const;
    void RedrawSwatch(int id);
    void OnBodySelected();
    // Opens the picker on value; OK takes the picked colour and redraws the swatch.
    void PickColor(COLORREF& value, int swatchId);

    QComboBox* bodyCombo;
    UINT count;
    UINT selected = 0;
    std::vector<COLORREF>* target;
    std::vector<COLORREF> colors;
    COLORREF background;
    COLORREF* backgroundTarget;
    COLORREF centreColor;
    COLORREF* centreTarget;
};
