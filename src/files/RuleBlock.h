#pragma once
#include "platform/Form.h"
#include "core/TextStore.h"

#include <QStringList>
#include <array>
#include <optional>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace files {

// One block of "rules.txt" or "helps.txt": the key line, the room's name, then
// up to twelve text lines, ended early by a line "xx".
struct RuleBlock {
    static constexpr int maxLines = 12;
    QString name;
    QStringList lines;
};

// The block for key among the key lines 0..666. A key that stands there twice
// gives the later block, whole: its lines never mix with the earlier block's.
std::optional<RuleBlock> findRuleBlock(const core::TextStore &store, const QString &key);

// The common face of the rules and help screens: the papyrus picture "zar411",
// the room's name and twelve text lines, filled from a text file of the
// current language that is read once, when the screen is made.
class RuleBlockScreen : public platform::Form {
    Q_OBJECT
public:
    QString nameShown() const;
    // Text line k (1..12) as shown.
    QString lineShown(int k) const;
    // The papyrus, the name and text line k (1..12; nullptr outside), where they stand
    // and how they are drawn.
    const platform::Image *papyrus() const { return Image1; }
    const platform::Label *nameLabel() const { return LNamn; }
    const platform::Label *lineLabel(int k) const;

protected:
    RuleBlockScreen(const QString &name, const QString &fileName, const QColor &textColor);

    // Empties the labels, then shows the block for key and makes its name the
    // room's title. False when the key has no block (nothing is shown then).
    bool fill(const QString &key);
    void showName(const QString &name);
    void emptyLabels();
    // Closes the screen and keeps the key from reaching anything else.
    void closeOnKey(int &key);
    // A key still held from opening the screen (F1, F2) repeats: that is no
    // request to close it.
    bool eventFilter(QObject *watched, QEvent *event) override;

    core::TextStore MFingerad; // the whole file, kept for the run
    platform::Image *Image1 = nullptr;
    platform::Label *LNamn = nullptr;
    std::array<platform::Label *, RuleBlock::maxLines> Labels{}; // Label1..Label12
};

} // namespace files
