/*
 * Draws a table of values, rows by columns with a name for each, as a bar chart, a line chart or a
 * pie into an off-screen picture, and shows that picture scaled to the control. Every setter
 * stores its data and then goes through changed(), which redraws only when automatic updating is
 * on. paintGraph() lays out the header, legend, axis titles and plot, and then hands the plot
 * rectangle to the drawing routine of the graph type. Series colours come from an INI colour file
 * by scheme and series number, with built-in defaults when nothing is stored there. While drawing,
 * each bar, point or slice records a hit area in m_hits, which a left click reads back to show the
 * value under the mouse as a tooltip.
 */
#include "controls/VexorGraph.h"

#include "platform/IniFile.h"
#include "platform/MessageBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

struct NamedColour {
    const char *name;
    QRgb rgb;
};
// The colour names of the colour-set file.
const NamedColour namedColours[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x800000}, {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080},  {"clPurple", 0x800080}, {"clTeal", 0x008080},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0xFF0000},   {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},  {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF}, {"clWhite", 0xFFFFFF},
};

// Whole numbers are printed without decimals and others with four significant digits: 2.0 gives
// "2" and 3.14159 gives "3.142".
QString formatted(double v)
{
    return std::abs(v - std::round(v)) < 1e-9 ? QString::number(static_cast<qint64>(std::llround(v)))
                                               : QString::number(v, 'g', 4);
}

} // namespace

TVexorGraph::TVexorGraph(QWidget *parent) : GraphicControl(parent)
{
    // Gives a default size and a white background; clear() then fills the grid and, through
    // changed(), may draw the first picture.
    resize(320, 240);
    setColor(Qt::white);
    m_graphType = m_defaultGraphType;
    clear();
}

void TVexorGraph::changed()
{
    // Without automatic updating the stored picture keeps its old content until paintGraph() runs.
    if (m_autoUpdateGraph)
        paintGraph();
}

void TVexorGraph::clear()
{
    m_values.assign(static_cast<size_t>(maxRows) * maxColumns, 0.0);
    m_columnNames = QStringList();
    m_rowNames = QStringList();
    // Rows are named by their numbers and column names start empty, so a tooltip shows only the
    // row name until a column is named.
    for (int i = 1; i <= maxRows; ++i) {
        m_rowNames << QString::number(i);
        m_columnNames << QString();
    }
    m_negative = false;
    m_header.clear();
    m_itemTitle.clear();
    m_valueTitle.clear();
    // One row and no columns in use: paintGraph() then draws only the header and the legend.
    m_rowsInUse = 1;
    m_columnsInUse = 0;
    m_scaleSteps = m_defaultYLegends;
    changed();
}

void TVexorGraph::setHeader(const QString &text)
{
    // Every text setter cuts its text to maxText characters.
    m_header = text.left(maxText);
    changed();
}

void TVexorGraph::setAxisTitles(const QString &items, const QString &values)
{
    m_itemTitle = items.left(maxText);
    m_valueTitle = values.left(maxText);
    changed();
}

QString TVexorGraph::columnName(int column) const
{
    // Columns are 1-based; any other number gives an empty string.
    return column >= 1 && column <= maxColumns ? m_columnNames[column - 1] : QString();
}

void TVexorGraph::setColumnName(int column, const QString &text)
{
    if (column < 1 || column > maxColumns)
        return;
    m_columnNames[column - 1] = text.left(maxText);
    // Naming a column puts it in use even if it holds no values yet, so the chart gets a slot for
    // it.
    m_columnsInUse = std::max(m_columnsInUse, column);
    changed();
}

QString TVexorGraph::rowName(int row) const { return row >= 1 && row <= maxRows ? m_rowNames[row - 1] : QString(); }

void TVexorGraph::setRowName(int row, const QString &text)
{
    if (row < 1 || row > maxRows)
        return;
    m_rowNames[row - 1] = text.left(maxText);
    m_rowsInUse = std::max(m_rowsInUse, row);
    changed();
}

double TVexorGraph::value(int row, int column) const
{
    if (row < 1 || row > maxRows || column < 1 || column > maxColumns)
        return 0;
    // Values are stored row by row, maxColumns to a row; an index out of range reads as 0.
    return m_values[static_cast<size_t>(row - 1) * maxColumns + (column - 1)];
}

void TVexorGraph::setValue(int row, int column, double v)
{
    if (row < 1 || row > maxRows || column < 1 || column > maxColumns)
        return;
    m_values[static_cast<size_t>(row - 1) * maxColumns + (column - 1)] = v;
    // Only a value of -1 or below sets the negative mark, and only clear() removes it; the mark
    // blocks switching to a pie.
    if (v <= -1)
        m_negative = true;
    // The counts of rows and columns in use only grow here, never shrink.
    m_rowsInUse = std::max(m_rowsInUse, row);
    m_columnsInUse = std::max(m_columnsInUse, column);
    changed();
}

void TVexorGraph::transpose()
{
    // Swaps the names and each value at (r, c) with the one at (c, r), then the counts in use; it
    // redraws whether or not automatic updating is on.
    std::swap(m_rowNames, m_columnNames);
    for (int r = 0; r < maxRows; ++r)
        for (int c = r + 1; c < maxColumns; ++c)
            std::swap(m_values[static_cast<size_t>(r) * maxColumns + c], m_values[static_cast<size_t>(c) * maxColumns + r]);
    std::swap(m_rowsInUse, m_columnsInUse);
    paintGraph();
}

void TVexorGraph::setGraphType(int type)
{
    // Choosing the pie again returns without a redraw; any other number is stored here, and
    // paintGraph() reports the ones it cannot draw.
    if (type == Pie) {
        if (m_graphType == Pie)
            return;
        if (m_negative) {
            platform::MessageBox::show(QStringLiteral("Not supported for negative values."));
            return;
        }
    }
    m_graphType = type;
    changed();
}

QString TVexorGraph::colorToString(const QColor &color)
{
    // Alpha is ignored, and a colour equal to a named one is written by its name.
    const QRgb rgb = color.rgb() & 0xffffff;
    for (const NamedColour &n : namedColours)
        if (n.rgb == rgb)
            return QString::fromLatin1(n.name);
    // Any other colour is written as "$00" followed by blue, green and red in hex: QColor(0x12,
    // 0x34, 0x56) becomes "$00563412".
    return QStringLiteral("$00%1%2%3")
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor TVexorGraph::stringToColor(const QString &text)
{
    const QString t = text.trimmed();
    for (const NamedColour &n : namedColours)
        if (t.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(n.rgb);
    bool ok = false;
    // Accepts "$" with hex or a plain decimal in the same layout, red in the lowest byte:
    // "$000000FF" and "255" both give red. Text that is neither a name nor a number gives an
    // invalid colour, which seriesColor() treats as nothing stored.
    const uint bgr = t.startsWith(QLatin1Char('$')) ? t.mid(1).toUInt(&ok, 16) : t.toUInt(&ok, 10);
    if (!ok)
        return QColor();
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

QString TVexorGraph::defaultSeriesColorName(int series)
{
    // Series -1 and -2 are white and series above 10 grey; other numbers not listed fall back to
    // black.
    switch (series) {
    case -2:
    case -1: return QStringLiteral("clWhite");
    case 0:
    case 9: return QStringLiteral("clBlack");
    case 1: return QStringLiteral("clLime");
    case 2: return QStringLiteral("clBlue");
    case 3: return QStringLiteral("clRed");
    case 4: return QStringLiteral("clGreen");
    case 5: return QStringLiteral("clMaroon");
    case 6: return QStringLiteral("clOlive");
    case 7: return QStringLiteral("clSilver");
    case 8: return QStringLiteral("clTeal");
    case 10: return QStringLiteral("clAqua");
    default: break;
    }
    return series > 10 ? QStringLiteral("$00888888") : QStringLiteral("clBlack");
}

void TVexorGraph::setSeriesColor(int set, int series, const QColor &color)
{
    platform::IniFile ini(m_colorFile);
    // The section is "Scheme" with the set number, and the key is the series number.
    ini.WriteString(QStringLiteral("Scheme") + QString::number(set), QString::number(series), colorToString(color));
    changed();
}

QColor TVexorGraph::seriesColor(int set, int series) const
{
    // The file is opened again on every call, and the drawing routines ask once for each bar,
    // series, slice or legend entry.
    platform::IniFile ini(m_colorFile);
    const QColor stored = stringToColor(ini.ReadString(QStringLiteral("Scheme") + QString::number(set), QString::number(series)));
    return stored.isValid() ? stored : stringToColor(defaultSeriesColorName(series));
}

QFont TVexorGraph::fontOf(int points, bool bold) const
{
    QFont f(QStringLiteral("Arial"));
    // Points become pixels at 96 per inch: 10 pt gives 13 px, with 6 px as the smallest size.
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    return f;
}

TVexorGraph::Scale TVexorGraph::scale() const
{
    // Starting both ends at 0 keeps zero on the scale even when all values are positive or all are
    // negative.
    double low = 0, high = 0;
    for (int r = 1; r <= m_rowsInUse; ++r)
        for (int c = 1; c <= m_columnsInUse; ++c) {
            low = std::min(low, value(r, c));
            high = std::max(high, value(r, c));
        }
    // Equal values, such as an all-zero table, give a range one unit high.
    if (high - low <= 0)
        high = low + 1;
    // A round step near the range divided into the scale steps: 1, 2, 2.5 or 5 times a power of ten.
    const double raw = (high - low) / std::max(1, m_scaleSteps);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10;
    // Picks the first multiple of the power of ten that covers the raw step: values up to 37 over
    // 5 steps give raw 7.4, power 1, step 10 and a scale of 0 .. 40.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (power * m >= raw - 1e-12) {
            step = power * m;
            break;
        }
    // Both ends are rounded outward to whole multiples of the step.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

void TVexorGraph::drawValueAxis(QPainter &p, const QRect &plot, const Scale &s)
{
    p.setFont(fontOf(m_axisFontSize));
    const QFontMetrics fm(p.font());
    // Maps low to the plot's bottom edge and high to its top edge.
    const auto yOf = [&](double v) { return plot.bottom() - (v - s.low) / (s.high - s.low) * plot.height(); };
    const int steps = static_cast<int>(std::lround((s.high - s.low) / s.step));
    // Only as many numbers as fit above each other.
    const int every = std::max(1, static_cast<int>(std::ceil(steps * (fm.height() + 2.0) / std::max(1, plot.height()))));
    // A line's values are read off the scale: fainter lines halve each step.
    if (m_graphType == Lines)
        for (int i = 0; i < steps; ++i) {
            const double y = yOf(s.low + (i + 0.5) * s.step);
            p.setPen(QPen(QColor(0xc8, 0xc6, 0xc0), 1, Qt::DashLine));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    for (int i = 0; i <= steps; ++i) {
        const double v = s.low + i * s.step;
        const double y = yOf(v);
        p.setPen(QPen(QColor(0xb8, 0xb8, 0xc8), 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (i % every == 0) {
            p.setPen(m_axisFontColor);
            p.drawText(QRectF(0, y - fm.height() / 2.0, plot.left() - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter, formatted(v));
        }
    }
    p.setPen(QPen(m_axisFontColor, m_axisLineWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    // The zero line is clamped into the scale so it always lies on the plot.
    const double zero = yOf(std::clamp(0.0, s.low, s.high));
    p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
}

void TVexorGraph::drawRowNames(QPainter &p, const QRect &plot, const std::vector<double> &centres)
{
    p.setFont(fontOf(m_axisFontSize));
    p.setPen(m_axisFontColor);
    const QFontMetrics fm(p.font());
    // The slot width is the distance between the first two centres, or the whole plot width for
    // one row; names are shortened to fit it.
    const double slot = centres.size() > 1 ? centres[1] - centres[0] : plot.width();
    for (size_t i = 0; i < centres.size(); ++i)
        p.drawText(QRectF(centres[i] - slot / 2, plot.bottom() + m_axisLineWidth + 2, slot, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, fm.elidedText(rowName(static_cast<int>(i) + 1), Qt::ElideRight, static_cast<int>(slot)));
}

void TVexorGraph::drawBars(QPainter &p, const QRect &plot)
{
    const Scale s = scale();
    drawValueAxis(p, plot, s);
    const int rows = m_rowsInUse, cols = std::max(1, m_columnsInUse);
    // Each row gets an equal slot and its bars share 70% of it: a plot 300 wide with 3 rows and 2
    // columns gives slots of 100 and bars 35 wide, the first row's at left + 15 .. 50 and 50 ..
    // 85.
    const double slot = double(plot.width()) / rows;
    const double barW = slot * 0.7 / cols;
    const auto yOf = [&](double v) { return plot.bottom() - (v - s.low) / (s.high - s.low) * plot.height(); };
    const double zero = yOf(std::clamp(0.0, s.low, s.high));
    std::vector<double> centres;
    p.setFont(fontOf(m_axisFontSize, true));
    const QFontMetrics fm(p.font());
    for (int r = 1; r <= rows; ++r) {
        const double centre = plot.left() + slot * (r - 0.5);
        centres.push_back(centre);
        for (int c = 1; c <= m_columnsInUse; ++c) {
            const double v = value(r, c);
            const double x = centre - slot * 0.35 + (c - 1) * barW;
            // A bar runs from the zero line to its value, so negative values hang below the line.
            QRectF bar(QPointF(x, std::min(zero, yOf(v))), QPointF(x + barW, std::max(zero, yOf(v))));
            const QColor colour = seriesColor(m_colorScheme, c);
            p.setPen(QPen(colour.darker(160), 1));
            p.setBrush(colour);
            p.drawRect(bar);
            Hit hit{QPainterPath(), r, c};
            // The hit area reaches one pixel past the bar so that its outline also counts.
            hit.area.addRect(bar.adjusted(-1, -1, 1, 1));
            m_hits.push_back(hit);
            // The value stands above its bar, so that it can be read exactly.
            p.setPen(m_axisFontColor);
            // The label goes above a bar at zero or more and below a negative one.
            const QRectF label(x - 10, v >= 0 ? bar.top() - fm.height() - 1 : bar.bottom() + 1, barW + 20, fm.height());
            p.drawText(label, Qt::AlignCenter, formatted(v));
        }
    }
    drawRowNames(p, plot, centres);
}

void TVexorGraph::drawLines(QPainter &p, const QRect &plot)
{
    const Scale s = scale();
    drawValueAxis(p, plot, s);
    const int rows = m_rowsInUse;
    const double slot = double(plot.width()) / rows;
    const auto yOf = [&](double v) { return plot.bottom() - (v - s.low) / (s.high - s.low) * plot.height(); };
    std::vector<double> centres;
    for (int r = 1; r <= rows; ++r)
        centres.push_back(plot.left() + slot * (r - 0.5));
    // One polyline per column, through the row centres in order.
    for (int c = 1; c <= m_columnsInUse; ++c) {
        const QColor colour = seriesColor(m_colorScheme, c);
        QPolygonF line;
        for (int r = 1; r <= rows; ++r)
            line << QPointF(centres[static_cast<size_t>(r - 1)], yOf(value(r, c)));
        p.setPen(QPen(colour, m_thickLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        p.setBrush(colour);
        for (int r = 1; r <= rows; ++r) {
            const QPointF pt = line[r - 1];
            p.setPen(QPen(colour.darker(170), 1));
            p.drawEllipse(pt, m_thickLineWidth + 2.0, m_thickLineWidth + 2.0);
            Hit hit{QPainterPath(), r, c};
            // The hit circle has a radius 4 pixels larger than the drawn marker, so a point is
            // easier to click.
            hit.area.addEllipse(pt, m_thickLineWidth + 6.0, m_thickLineWidth + 6.0);
            m_hits.push_back(hit);
        }
    }
    drawRowNames(p, plot, centres);
}

void TVexorGraph::drawPie(QPainter &p, const QRect &plot)
{
    // One pie of the first series: a slice for each row.
    double total = 0;
    // Negative values count as zero, both in the total and in the slices.
    for (int r = 1; r <= m_rowsInUse; ++r)
        total += std::max(0.0, value(r, 1));
    const int d = std::min(plot.width(), plot.height());
    const QRectF circle(plot.center().x() - d / 2.0, plot.center().y() - d / 2.0, d, d);
    // With nothing positive to show, only the outline of the pie is drawn.
    if (total <= 0) {
        p.setPen(QPen(m_axisFontColor, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
        return;
    }
    p.setFont(fontOf(m_axisFontSize, true));
    const QFontMetrics fm(p.font());
    // Qt counts angles counter-clockwise from three o'clock, so 90 is twelve and a negative span
    // sweeps clockwise.
    double start = 90.0; // from twelve o'clock, clockwise
    for (int r = 1; r <= m_rowsInUse; ++r) {
        const double v = std::max(0.0, value(r, 1));
        const double span = v / total * 360.0;
        // Slices are coloured by row, matching the legend, which lists rows for a pie.
        const QColor colour = seriesColor(m_colorScheme, r);
        QPainterPath slice;
        slice.moveTo(circle.center());
        slice.arcTo(circle, start, -span);
        slice.closeSubpath();
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.setBrush(colour);
        p.drawPath(slice);
        m_hits.push_back({slice, r, 1});
        // The slice's name in the middle of it, on a white patch so any colour reads.
        if (span >= 8) {
            // The label sits at the middle angle of the slice, 0.32 of the diameter from the
            // centre; the sine is negated because screen y grows downward. Slices under 8 degrees
            // get no label.
            const double mid = qDegreesToRadians(start - span / 2);
            const QPointF at = circle.center() + QPointF(std::cos(mid), -std::sin(mid)) * (d * 0.32);
            const QString name = rowName(r);
            const QRectF box(at.x() - fm.horizontalAdvance(name) / 2.0 - 3, at.y() - fm.height() / 2.0,
                             fm.horizontalAdvance(name) + 6, fm.height());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 210));
            p.drawRoundedRect(box, 3, 3);
            p.setPen(m_axisFontColor);
            p.drawText(box, Qt::AlignCenter, name);
        }
        start -= span;
    }
}

void TVexorGraph::drawLegend(QPainter &p, const QRect &area, bool byRow)
{
    p.setFont(fontOf(m_legendFontSize));
    const QFontMetrics fm(p.font());
    // A pie's legend lists rows, the other charts list columns.
    const int count = byRow ? m_rowsInUse : m_columnsInUse;
    const int line = fm.height() + 4;
    // The entries are centred vertically; when they do not fit they start at the top.
    int y = area.top() + std::max(0, (area.height() - count * line) / 2);
    for (int i = 1; i <= count; ++i, y += line) {
        const QColor colour = seriesColor(m_colorScheme, i);
        const QRect swatch(area.left() + 4, y + (line - fm.height()) / 2, fm.height(), fm.height());
        p.setPen(QPen(colour.darker(160), 1));
        p.setBrush(colour);
        p.drawRect(swatch);
        p.setPen(m_legendFontColor);
        const QString name = byRow ? rowName(i) : columnName(i);
        p.drawText(QRect(swatch.right() + 5, y, area.right() - swatch.right() - 5, line), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(name, Qt::ElideRight, area.right() - swatch.right() - 5));
    }
}

void TVexorGraph::paintGraph()
{
    // An unknown type is reported and the picture keeps its previous content.
    if (m_graphType != Bars && m_graphType != Lines && m_graphType != Pie) {
        platform::MessageBox::show(QStringLiteral("DefaultGraphType not supported"));
        return;
    }
    // The picture is at least 60x60 even when the control is smaller.
    const QSize sz = QWidget::size().expandedTo(QSize(60, 60));
    m_picture = QImage(sz, QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(color());
    // Hit areas are rebuilt by the drawing routines below, so the tooltip always follows the
    // latest drawing.
    m_hits.clear();
    QPainter p(&m_picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRect area = m_picture.rect().adjusted(6, 6, -6, -6);
    if (!m_header.isEmpty()) {
        p.setFont(fontOf(m_headerFontSize, true));
        p.setPen(m_headerFontColor);
        const int h = QFontMetrics(p.font()).height();
        p.drawText(QRect(area.left(), area.top(), area.width(), h), Qt::AlignCenter, m_header);
        area.setTop(area.top() + h + 6);
    }
    const bool pie = m_graphType == Pie;
    // A legend too narrow to hold a name is left out.
    if (m_showLegend && m_legendWidth >= 30 && area.width() > m_legendWidth + 60) {
        drawLegend(p, QRect(area.right() - m_legendWidth + 1, area.top(), m_legendWidth, area.height()), pie);
        // The plot area gives up the legend's width plus a 6-pixel gap.
        area.setRight(area.right() - m_legendWidth - 6);
    }
    // Nothing in use: update() still shows the header and legend already drawn.
    if (m_rowsInUse < 1 || m_columnsInUse < 1) {
        update();
        return;
    }
    if (pie) {
        drawPie(p, area);
    } else {
        const QFontMetrics axis(fontOf(m_axisFontSize));
        const Scale s = scale();
        // The left margin fits the wider of the top and bottom numbers of the scale.
        const int labelW = std::max(axis.horizontalAdvance(formatted(s.high)), axis.horizontalAdvance(formatted(s.low)));
        // The value axis's title stands above its numbers, the items' title under their names.
        const int over = m_valueTitle.isEmpty() ? 0 : axis.height() + 2;
        const int under = m_itemTitle.isEmpty() ? 0 : axis.height() + 2;
        // The plot leaves half a label's height above the top number plus the value title, and
        // below it room for the row names, the axis line and the items' title.
        const QRect plot = area.adjusted(labelW + 10, axis.height() + 4 + over, -4,
                                         -(axis.height() + m_axisLineWidth + 4 + under));
        QFont titleFont = fontOf(m_axisFontSize, true);
        titleFont.setItalic(true);
        p.setFont(titleFont);
        p.setPen(m_axisFontColor);
        if (over)
            p.drawText(QRect(area.left(), area.top(), area.width(), axis.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       m_valueTitle);
        if (under)
            p.drawText(QRect(plot.left(), area.bottom() - axis.height() + 1, plot.width(), axis.height()),
                       Qt::AlignHCenter | Qt::AlignVCenter, m_itemTitle);
        if (m_graphType == Bars)
            drawBars(p, plot);
        else
            drawLines(p, plot);
    }
    update();
}

QRect TVexorGraph::pictureRect() const
{
    if (m_picture.isNull())
        return QRect();
    // Scaled to the control and centred.
    const QSize scaled = m_picture.size().scaled(QWidget::size(), Qt::KeepAspectRatio);
    // The picture keeps its proportions and is centred in the control.
    return QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

void TVexorGraph::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_picture);
}

QString TVexorGraph::valueInfoAt(const QPoint &pos) const
{
    const QRect target = pictureRect();
    if (target.isEmpty())
        return QString();
    // Maps the widget position back into picture pixels, undoing the scaling of pictureRect().
    const QPointF at((pos.x() - target.left()) * double(m_picture.width()) / target.width(),
                     (pos.y() - target.top()) * double(m_picture.height()) / target.height());
    // Searched from the last shape drawn, so the one painted on top wins where shapes overlap.
    for (auto it = m_hits.rbegin(); it != m_hits.rend(); ++it)
        if (it->area.contains(at)) {
            const QString series = columnName(it->column);
            // Reads "row, column: value", or "row: value" when the column has no name.
            return (series.isEmpty() ? rowName(it->row) : rowName(it->row) + QStringLiteral(", ") + series)
                + QStringLiteral(": ") + formatted(value(it->row, it->column));
        }
    return QString();
}

void TVexorGraph::mousePressEvent(QMouseEvent *event)
{
    GraphicControl::mousePressEvent(event);
    // The base handler runs first; the tooltip appears only for left clicks and only when
    // m_mouseInfo is set.
    if (!m_mouseInfo || event->button() != Qt::LeftButton)
        return;
    const QString info = valueInfoAt(event->position().toPoint());
    QToolTip::showText(event->globalPosition().toPoint(), info.isEmpty() ? QStringLiteral("No values here!") : info, this);
}
