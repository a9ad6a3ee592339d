#pragma once
#include "controls/GraphicControl.h"

#include <QPainterPath>
#include <vector>

// Business graphics (bars, lines, pie) drawn from a table of values into the
// control's own picture. The series colours are kept per colour set in the
// initialisation file "ORBITAL.INI" in the player's configuration folder.
class TVexorGraph : public GraphicControl {
    Q_OBJECT
public:
    static constexpr int maxRows = 100;
    static constexpr int maxColumns = 100;
    static constexpr int maxText = 70;
    enum GraphType { Bars = 1, Lines = 3, Pie = 6 };

    explicit TVexorGraph(QWidget *parent = nullptr);

    int colorScheme() const { return m_colorScheme; }
    void setColorScheme(int set) { m_colorScheme = set; changed(); }
    int defaultGraphType() const { return m_defaultGraphType; }
    void setDefaultGraphType(int type) { m_defaultGraphType = type; }
    int defaultYLegends() const { return m_defaultYLegends; }
    void setDefaultYLegends(int steps) { m_defaultYLegends = std::max(1, steps); }
    bool autoUpdateGraph() const { return m_autoUpdateGraph; }
    void setAutoUpdateGraph(bool on) { m_autoUpdateGraph = on; }
    // Editing values with the mouse is not offered: the one screen that shows
    // graphs asks questions about the values drawn.
    bool mouseEdit() const { return m_mouseEdit; }
    void setMouseEdit(bool on) { m_mouseEdit = on; }
    // A click tells the value under the pointer.
    bool mouseInfo() const { return m_mouseInfo; }
    void setMouseInfo(bool on) { m_mouseInfo = on; }
    bool showLegend() const { return m_showLegend; }
    void setShowLegend(bool on) { m_showLegend = on; changed(); }
    int legendWidth() const { return m_legendWidth; }
    void setLegendWidth(int pixels) { m_legendWidth = std::max(0, pixels); changed(); }
    int thickLineWidth() const { return m_thickLineWidth; }
    void setThickLineWidth(int pixels) { m_thickLineWidth = std::max(1, pixels); changed(); }
    int axisLineWidth() const { return m_axisLineWidth; }
    void setAxisLineWidth(int pixels) { m_axisLineWidth = std::max(1, pixels); changed(); }
    int headerFontSize() const { return m_headerFontSize; }
    void setHeaderFontSize(int points) { m_headerFontSize = std::max(1, points); changed(); }
    int legendFontSize() const { return m_legendFontSize; }
    void setLegendFontSize(int points) { m_legendFontSize = std::max(1, points); changed(); }
    int axisFontSize() const { return m_axisFontSize; }
    void setAxisFontSize(int points) { m_axisFontSize = std::max(1, points); changed(); }
    QColor headerFontColor() const { return m_headerFontColor; }
    void setHeaderFontColor(const QColor &c) { m_headerFontColor = c; changed(); }
    QColor legendFontColor() const { return m_legendFontColor; }
    void setLegendFontColor(const QColor &c) { m_legendFontColor = c; changed(); }
    QColor axisFontColor() const { return m_axisFontColor; }
    void setAxisFontColor(const QColor &c) { m_axisFontColor = c; changed(); }

    // The graph data. Rows and columns are numbered from 1; indexes outside
    // 1..100 are ignored.
    void clear();
    QString header() const { return m_header; }
    void setHeader(const QString &text);
    QString columnName(int column) const;
    void setColumnName(int column, const QString &text);
    QString rowName(int row) const;
    void setRowName(int row, const QString &text);
    double value(int row, int column) const;
    void setValue(int row, int column, double value);
    void transpose();
    int rowsInUse() const { return m_rowsInUse; }
    int columnsInUse() const { return m_columnsInUse; }
    bool hasNegativeValues() const { return m_negative; }
    int scaleSteps() const { return m_scaleSteps; }
    // What the items under the bars or points are and what the value axis counts
    // (bars and lines; empty: none). Clear empties them.
    void setAxisTitles(const QString &items, const QString &values);
    QString itemAxisTitle() const { return m_itemTitle; }
    QString valueAxisTitle() const { return m_valueTitle; }

    // 1 bars, 3 lines, 6 pie.
    int graphType() const { return m_graphType; }
    void setGraphType(int type);

    // Colour sets, kept in the colour-set file.
    QString colorFileName() const { return m_colorFile; }
    void setSeriesColor(int set, int series, const QColor &color);
    QColor seriesColor(int set, int series) const;

    // Draws the graph into the picture (and shows it).
    void paintGraph();
    const QImage &picture() const { return m_picture; }

    // Colours in the notation of the colour-set file: "clRed", or "$00BBGGRR".
    static QString colorToString(const QColor &color);
    static QColor stringToColor(const QString &text);
    static QString defaultSeriesColorName(int series);

    // What a click at a point of the control tells (empty over no value).
    QString valueInfoAt(const QPoint &pos) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Hit {
        QPainterPath area; // in picture coordinates
        int row, column;
    };
    void changed();
    QRect pictureRect() const;
    void drawBars(QPainter &p, const QRect &plot);
    void drawLines(QPainter &p, const QRect &plot);
    void drawPie(QPainter &p, const QRect &plot);
    void drawLegend(QPainter &p, const QRect &area, bool byRow);
    struct Scale {
        double low, high, step;
    };
    Scale scale() const;
    void drawValueAxis(QPainter &p, const QRect &plot, const Scale &s);
    void drawRowNames(QPainter &p, const QRect &plot, const std::vector<double> &centres);
    QFont fontOf(int points, bool bold = false) const;

    int m_colorScheme = 1;
    int m_defaultGraphType = 1;
    int m_defaultYLegends = 20;
    bool m_autoUpdateGraph = false;
    bool m_mouseEdit = true;
    bool m_mouseInfo = true;
    bool m_showLegend = true;
    int m_legendWidth = 150;
    int m_thickLineWidth = 3;
    int m_axisLineWidth = 3;
    int m_headerFontSize = 16;
    int m_legendFontSize = 7;
    int m_axisFontSize = 9;
    QColor m_headerFontColor = QColor(0, 0, 128);
    QColor m_legendFontColor = QColor(0, 0, 128);
    QColor m_axisFontColor = QColor(0, 0, 128);

    std::vector<double> m_values; // maxRows x maxColumns, row-major
    QStringList m_rowNames;
    QStringList m_columnNames;
    QString m_header;
    QString m_itemTitle;
    QString m_valueTitle;
    int m_rowsInUse = 1;
    int m_columnsInUse = 0;
    int m_graphType = 1;
    bool m_negative = false;
    int m_scaleSteps = 20;
    QString m_colorFile = QStringLiteral("ORBITAL.INI");

    QImage m_picture;
    std::vector<Hit> m_hits;
};
