#include "FitToFont.h"

#include "RelativeFont.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double kStep = 1.04;
// For a font of the forms' base size; a larger desktop font may take more.
constexpr double kLargestFactorAtBase = 3.0;

// The controls of the form description; Qt's own parts of a control
// (a tab widget's pages, a tab row's scroll buttons, a text box's scroll
// bars) are placed by it.
bool IsPlacedByForm(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    const QString name = widget.objectName();
    return parent && !parent->layout() && !qobject_cast<const QStackedWidget*>(parent) &&
           !qobject_cast<const QTabBar*>(parent) && !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool LabelFits(const QLabel& label)
{
    if (label.text().isEmpty())
        return true;
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                     -label.margin());
    const QRect needed = label.fontMetrics().boundingRect(
        room.left(), room.top(), room.width(), 10000, label.alignment() | (label.wordWrap() ? Qt::TextWordWrap : 0),
        label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool ButtonFits(const QPushButton& button)
{
    if (button.text().isEmpty())
        return true;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (button.isDefault() || button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QStyle* style = button.style();
    const QRect label = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // Some styles let the label run up to the frame; the text keeps the
    // button's margin clear all the same.
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    const QRect room = label.intersected(button.rect().adjusted(0, 0, -margins, -margins));
    const QFontMetrics metrics = button.fontMetrics();
    int needed = metrics.horizontalAdvance(button.text());
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    return needed <= room.width() && metrics.height() <= room.height();
}

// An amount field shows as many of the widest digits as it takes.
bool FieldFits(const QLineEdit& field)
{
    if (field.maxLength() > 64)
        return true;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                                        : 0;
    const QRect room = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const QFontMetrics metrics = field.fontMetrics();
    constexpr int kTextMargins = 2 * 2 + 1;  // QLineEdit's own margins and the cursor
    return metrics.horizontalAdvance(QString(field.maxLength(), QLatin1Char('0'))) + kTextMargins <= room.width() &&
           metrics.height() <= room.height();
}

// The tab row, each tab as wide as its caption asks, ends inside the tab
// widget and before any fixed-size control lying over the row.
bool TabRowFits(const QTabWidget& tabs, const QWidget& form, const QList<QWidget*>& keepSize)
{
    const QSize bar = tabs.tabBar()->sizeHint();
    const int rowWidth = bar.width();
    const int rowHeight = bar.height();
    const QPoint origin = tabs.mapTo(&form, QPoint(0, 0));
    int end = origin.x() + tabs.width();
    const QRect row(origin, QSize(tabs.width(), rowHeight));
    for (const QWidget* over : keepSize) {
        const QRect place(over->mapTo(&form, QPoint(0, 0)), over->size());
        if (place.intersects(row))
            end = std::min(end, place.left());
    }
    return origin.x() + rowWidth <= end;
}

// The room a parent gives its controls. A page of a tab widget gets its size
// only once it is shown: its room is the tab widget's below the tab row.
QRect RoomOf(const QWidget& parent)
{
    const QWidget* stack = parent.parentWidget();
    const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!tabs || !qobject_cast<const QStackedWidget*>(stack))
        return parent.contentsRect();
    const int frame = tabs->documentMode() ? 0
                                           : tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    return QRect(0, 0, tabs->width() - 2 * frame, tabs->height() - tabs->tabBar()->sizeHint().height() - 2 * frame);
}

// A control ends inside its parent's frame, which is drawn over it otherwise.
bool InsideParent(const QWidget& widget)
{
    return RoomOf(*widget.parentWidget()).contains(widget.geometry());
}

bool EverythingFits(QWidget& form, const QList<QWidget*>& keepSize)
{
    for (const QWidget* widget : form.findChildren<QWidget*>())
        if (IsPlacedByForm(*widget) && !InsideParent(*widget))
            return false;
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (IsPlacedByForm(*label) && !LabelFits(*label))
            return false;
    for (const QPushButton* button : form.findChildren<QPushButton*>())
        if (IsPlacedByForm(*button) && !ButtonFits(*button))
            return false;
    for (const QLineEdit* field : form.findChildren<QLineEdit*>())
        if (IsPlacedByForm(*field) && !FieldFits(*field))
            return false;
    for (const QTabWidget* tabs : form.findChildren<QTabWidget*>())
        if (!TabRowFits(*tabs, form, keepSize))
            return false;
    return true;
}

int Scaled(int value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

QRect ScaledPlace(const QRect& place, const QSize& parentSize, const QSize& scaledParentSize, double factor,
                  bool keepSize)
{
    if (!keepSize)
        return QRect(Scaled(place.x(), factor), Scaled(place.y(), factor), Scaled(place.width(), factor),
                     Scaled(place.height(), factor));
    const int rightGap = parentSize.width() - place.right() - 1;
    return QRect(
        QPoint(scaledParentSize.width() - Scaled(rightGap, factor) - place.width(), Scaled(place.y(), factor)),
        place.size());
}

}  // namespace

double FitFormToFont(QWidget& form, const QList<QWidget*>& keepSize)
{
    QList<QWidget*> placed;
    QHash<QWidget*, QRect> original;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (IsPlacedByForm(*widget)) {
            placed.append(widget);
            original.insert(widget, widget->geometry());
        }
    }
    // Parents before children, so that a child is placed in its parent's new size.
    std::stable_sort(placed.begin(), placed.end(), [&form](const QWidget* a, const QWidget* b) {
        auto depth = [&form](const QWidget* w) {
            int d = 0;
            for (; w && w != &form; w = w->parentWidget())
                ++d;
            return d;
        };
        return depth(a) < depth(b);
    });
    const QSize formSize = form.size();
    auto originalSize = [&](QWidget* parent) {
        return parent == &form ? formSize : (original.contains(parent) ? original[parent].size() : parent->size());
    };

    const double largestFactor = kLargestFactorAtBase * std::max(1.0, form.font().pointSizeF() / kFormBasePoints);
    double factor = 1.0;
    while (!EverythingFits(form, keepSize) && factor < largestFactor) {
        factor *= kStep;
        form.resize(Scaled(formSize.width(), factor), Scaled(formSize.height(), factor));
        for (QWidget* widget : placed) {
            QWidget* parent = widget->parentWidget();
            widget->setGeometry(ScaledPlace(original[widget], originalSize(parent), parent->size(), factor,
                                            keepSize.contains(widget)));
        }
    }
    return factor;
}

int TextHeightAtWidth(const QPlainTextEdit& box, const QString& text)
{
    // From the box's own size: while it is hidden its viewport may not
    // have been laid out yet.
    int viewportWidth = box.contentsRect().width();
    if (box.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        viewportWidth -= box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
    const QTextDocument* document = box.document();
    const qreal margin = document->documentMargin();
    const qreal width = viewportWidth - 2 * margin - box.cursorWidth();
    QTextLayout layout(text, box.font());
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(box.wordWrapMode());
    layout.setTextOption(option);
    const qreal lineSpacing = QFontMetricsF(box.font()).lineSpacing();
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += std::max(line.height(), lineSpacing);
    }
    layout.endLayout();
    // The text box counts the document's margin above and below the text,
    // and once more, and a pixel, before it shows the last line as seen.
    return static_cast<int>(std::ceil(height + 3 * margin)) + 1;
}

}  // namespace velmora
