#pragma once
#include <QRect>
#include <QString>
#include <initializer_list>

class QWidget;
class TLabelEffect;

namespace shell {

// One effect label of a screen's component table: name, place and font.
struct EffectLabelRow {
    const char *name;
    QRect place;
    const char *family;
    int pixelSize;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// Creates the effect labels of a table on form, in the journey screens' look:
// gold letters, lit from the upper left, with a dark shadow that keeps them
// readable over the pictures. The labels let clicks through to what lies below.
void buildEffectLabels(QWidget *form, std::initializer_list<EffectLabelRow> table);

// The journey screens' look for one effect label; plain letters when the screen
// has 256 colours or fewer.
void goldLook(TLabelEffect *label, bool effects);

} // namespace shell
