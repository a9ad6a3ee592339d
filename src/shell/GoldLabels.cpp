/*
 * Gives effect labels the journey screens' gold look. goldLook sets the gold colour and, when
 * effects are on, a light highlight to the upper left and a deeper dark shadow to the lower right.
 * buildEffectLabels creates one label on the form for each row, sets its name, place, font and
 * alignment, then applies the look with effects always on.
 */
#include "shell/GoldLabels.h"

#include "controls/LblEffct.h"
#include "platform/Fonts.h"

namespace shell {

void goldLook(TLabelEffect *label, bool effects)
{
    label->setColourScheme(csCustom);
    label->setFontColor(QColor(236, 190, 80));
    // Without effects the label keeps only the custom scheme and the gold colour.
    if (!effects) {
        label->setEffectStyle(esNone);
        return;
    }
    label->setEffectStyle(esCustom);
    label->setColourHighlight(QColor(255, 236, 170));
    label->setDirectionHighlight(edUpLeft);
    label->setDepthHighlight(1);
    label->setColourShadow(QColor(20, 10, 0));
    label->setDirectionShadow(edDownRight);
    label->setDepthShadow(2);
}

void buildEffectLabels(QWidget *form, std::initializer_list<EffectLabelRow> table)
{
    for (const EffectLabelRow &s : table) {
        auto *label = new TLabelEffect(form);
        label->setObjectName(QString::fromLatin1(s.name));
        label->setGeometry(s.place);
        label->setFont(platform::font(QString::fromLatin1(s.family), s.pixelSize));
        label->setAlignment(s.alignment);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        goldLook(label, true);
        label->show();
    }
}

} // namespace shell
