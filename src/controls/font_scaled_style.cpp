#include "controls/font_scaled_style.h"

#include <QApplication>
#include <QPainter>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace tw {
namespace {

constexpr double kDesignPoints = 9.0;

double ScaleOf(const QWidget* widget) {
    return widget ? FontScale(widget->font()) : 1.0;
}

// A filled triangle of the style's proportions (8 by about 4.6 pixels at 9 points), centred.
void DrawArrow(QPainter& painter, QRectF rect, Qt::ArrowType type, const QColor& colour,
               double scale) {
    const double across = std::min({8.0 * scale, rect.width(), rect.height()});
    QRectF box(0, 0, across, across * 8.0 / 14.0);
    if (type == Qt::LeftArrow || type == Qt::RightArrow)
        box = box.transposed();
    box.moveCenter(rect.center());
    QPolygonF triangle;
    switch (type) {
    case Qt::DownArrow:
        triangle << box.topLeft() << box.topRight() << QPointF(box.center().x(), box.bottom());
        break;
    case Qt::UpArrow:
        triangle << box.bottomLeft() << box.bottomRight() << QPointF(box.center().x(), box.top());
        break;
    case Qt::RightArrow:
        triangle << box.topLeft() << box.bottomLeft() << QPointF(box.right(), box.center().y());
        break;
    default:
        triangle << box.topRight() << box.bottomRight() << QPointF(box.left(), box.center().y());
        break;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolygon(triangle);
    painter.restore();
}

Qt::ArrowType ArrowOf(QStyle::PrimitiveElement element) {
    switch (element) {
    case QStyle::PE_IndicatorArrowUp:
        return Qt::UpArrow;
    case QStyle::PE_IndicatorArrowDown:
        return Qt::DownArrow;
    case QStyle::PE_IndicatorArrowLeft:
        return Qt::LeftArrow;
    case QStyle::PE_IndicatorArrowRight:
        return Qt::RightArrow;
    default:
        return Qt::NoArrow;
    }
}

// At 9 points everything is the base style's own; above, the sizes grow and the arrows are
// drawn here, since the base style draws them at one fixed size whatever room they get.
class TFontScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_MenuButtonIndicator:
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
            return qRound(size * ScaleOf(widget));
        default:
            return size;
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return rect;
        const int grown = ArrowGrowth(option, widget);
        // The arrow widens inwards, the field gives way to it.
        const bool rightToLeft = option->direction == Qt::RightToLeft;
        if (part == SC_ComboBoxArrow)
            return rightToLeft ? rect.adjusted(0, 0, grown, 0) : rect.adjusted(-grown, 0, 0, 0);
        return rightToLeft ? rect.adjusted(grown, 0, 0, 0) : rect.adjusted(0, 0, -grown, 0);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_ComboBox) {
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option))
                size.rwidth() += ArrowGrowth(combo, widget);
        }
        return size;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const double scale = ScaleOf(widget);
        const Qt::ArrowType arrow = ArrowOf(element);
        if (scale <= 1.0 || arrow == Qt::NoArrow) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        DrawArrow(*painter, option->rect, arrow, option->palette.buttonText().color(), scale);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const double scale = ScaleOf(widget);
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !combo || scale <= 1.0 ||
            !(combo->subControls & SC_ComboBoxArrow)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The box without its arrow; a state bit the base style does not draw keeps its cached
        // picture of such a box apart from that of a whole one.
        QStyleOptionComboBox box = *combo;
        box.subControls &= ~SC_ComboBoxArrow;
        box.state |= State_Mini;
        QProxyStyle::drawComplexControl(control, &box, painter, widget);
        QColor colour = combo->palette.buttonText().color();
        colour.setAlpha(160);
        DrawArrow(*painter, subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget),
                  Qt::DownArrow, colour, scale);
    }

private:
    // The pixels the arrow part of a combo box gains over its width at 9 points.
    int ArrowGrowth(const QStyleOptionComplex* option, const QWidget* widget) const {
        const double scale = ScaleOf(widget);
        if (scale <= 1.0)
            return 0;
        const int arrow =
            QProxyStyle::subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget).width();
        return qRound(arrow * scale) - arrow;
    }
};

} // namespace

double FontScale(const QFont& font) {
    return std::max(1.0, font.pointSizeF() / kDesignPoints);
}

int FontScaled(int length, const QFont& font) {
    return qRound(length * FontScale(font));
}

void InstallFontScaledStyle() {
    QApplication::setStyle(new TFontScaledStyle(QApplication::style()->name()));
}

} // namespace tw
